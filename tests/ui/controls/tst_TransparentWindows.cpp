#include "TestMain.h"

#include "ui/controls/views/FadeTransitionAnimator.h"
#include "ui/controls/windows/TransparentWindow.h"
#include "ui/controls/windows/TransparentWindowMovableByBackground.h"
#include "ui/controls/windows/TransparentWindowMovableByBackgroundClosable.h"

#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPropertyAnimation>

#include <memory>

namespace tst_TransparentWindows {

namespace {

std::unique_ptr<TransparentWindowBase> makeWindow(int kind, int mask)
{
    const QRect r(100, 100, 200, 120);
    switch (kind) {
    case 0:
        return std::make_unique<TransparentWindow>(r, mask);
    case 1:
        return std::make_unique<TransparentWindowMovableByBackground>(r, mask);
    default:
        return std::make_unique<TransparentWindowMovableByBackgroundClosable>(r, mask);
    }
}

void sendMouse(QWidget *w, QEvent::Type type, QPoint local, QPoint global)
{
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(local), QPointF(global), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

class TestTransparentWindows : public QObject
{
    Q_OBJECT
private slots:
    void setUp_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("given");
        QTest::addColumn<int>("mask");
        QTest::addColumn<bool>("movable");
        QTest::addColumn<bool>("titleHidden");
        const int titledResizable = WindowStyleMask::titled | WindowStyleMask::resizable;
        QTest::newRow("plain keeps a titled mask") << 0 << titledResizable << titledResizable << false << false;
        QTest::newRow("plain stays borderless") << 0 << 0 << 0 << false << false;
        QTest::newRow("movable replaces the mask") << 1 << titledResizable << 0x8000 << true << true;
        QTest::newRow("closable adds the close flag") << 2 << titledResizable << 0x8002 << true << true;
    }
    void setUp()
    {
        QFETCH(int, kind);
        QFETCH(int, given);
        auto w = makeWindow(kind, given);
        QTEST(w->styleMask(), "mask");
        QTEST(w->isMovableByWindowBackground(), "movable");
        QTEST(w->isTitleHidden(), "titleHidden");
        QVERIFY(!w->isResizable());
        QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(w->windowFlags() & Qt::NoDropShadowWindowHint);
        QVERIFY(w->testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(w->geometry(), QRect(100, 100, 200, 120));
    }

    void backgroundDrag_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QPoint>("moved");
        QTest::newRow("plain stays") << 0 << QPoint(0, 0);
        QTest::newRow("movable follows") << 1 << QPoint(30, -20);
        QTest::newRow("closable follows") << 2 << QPoint(30, -20);
    }
    void backgroundDrag()
    {
        QFETCH(int, kind);
        QFETCH(QPoint, moved);
        auto w = makeWindow(kind, WindowStyleMask::titled);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const QPoint start = w->pos();
        const QPoint g = start + QPoint(50, 50);
        sendMouse(w.get(), QEvent::MouseButtonPress, {50, 50}, g);
        sendMouse(w.get(), QEvent::MouseMove, {60, 40}, g + QPoint(10, -10));
        sendMouse(w.get(), QEvent::MouseMove, {80, 30}, g + QPoint(30, -20));
        sendMouse(w.get(), QEvent::MouseButtonRelease, {80, 30}, g + QPoint(30, -20));
        QCOMPARE(w->pos(), start + moved);
        // A later move without a press does not drag.
        sendMouse(w.get(), QEvent::MouseMove, {90, 90}, g + QPoint(90, 90));
        QCOMPARE(w->pos(), start + moved);
    }

    void fadePresentationAndDismissal()
    {
        QWidget host;
        host.setGeometry(40, 30, 300, 200);
        host.show();
        auto *presented = new QWidget;
        FadeTransitionAnimator animator;
        animator.animatePresentationOfViewController(presented, &host);
        QCOMPARE(presented->parentWidget(), &host);
        QCOMPARE(presented->geometry(), host.rect());
        auto *effect = qobject_cast<QGraphicsOpacityEffect *>(presented->graphicsEffect());
        QVERIFY(effect);
        auto *fade = effect->findChild<QPropertyAnimation *>();
        QVERIFY(fade);
        QCOMPARE(fade->duration(), 2000);
        QCOMPARE(fade->endValue().toReal(), 1.0);

        QSignalSpy done(&animator, &FadeTransitionAnimator::dismissalFinished);
        animator.animateDismissalOfViewController(presented, &host);
        QTest::qWait(500);
        QCOMPARE(presented->parentWidget(), &host); // still fading
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 4000);
        QVERIFY(!presented->parentWidget());
        QVERIFY(!presented->isVisible());
        delete presented;
    }
};

TEMPELO_TEST_MAIN(TestTransparentWindows)

} // namespace tst_TransparentWindows

#include "tst_TransparentWindows.moc"
