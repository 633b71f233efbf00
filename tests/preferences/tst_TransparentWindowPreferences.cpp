/*
 * Checks the preferences window's frameless, see-through setup, that dragging its background
 * leaves it in place, and that closing it calls the installed dismiss callback. Mouse events are
 * sent straight to the widget, and the callback is static state shared by the tests, so it is
 * cleared after each one.
 */
#include "TestMain.h"

#include "preferences/TransparentWindowPreferences.h"

#include <QMouseEvent>

#include <memory>

namespace tst_TransparentWindowPreferences {

namespace {
void sendMouse(QWidget *w, QEvent::Type type, QPoint local, QPoint global)
{
    // A release reports no button as still held, while a press or move reports the left one, as Qt
    // does for a real drag.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(local), QPointF(global), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
} // namespace

class TestTransparentWindowPreferences : public QObject
{
    Q_OBJECT
private slots:
    // Runs after each data row too, so the callback, which refers to a local list, is gone before
    // the next row.
    void cleanup() { TransparentWindowPreferences::setDismissPreferences({}); }

    void clearFramelessAtTheNormalLevel()
    {
        const int mask = WindowStyleMask::titled | WindowStyleMask::closable | WindowStyleMask::fullSizeContentView;
        TransparentWindowPreferences w(QRect(100, 100, 300, 200), mask);
        QCOMPARE(w.styleMask(), mask);
        QVERIFY(w.isTitleHidden());
        QVERIFY(!w.isMovableByWindowBackground());
        QVERIFY(!w.isOpaque());
        QVERIFY(!w.hasShadow());
        QVERIFY(w.testAttribute(Qt::WA_TranslucentBackground));
        const Qt::WindowFlags flags = w.windowFlags();
        QVERIFY(flags & Qt::FramelessWindowHint);
        QVERIFY(flags & Qt::NoDropShadowWindowHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(flags & Qt::WindowStaysOnTopHint));
        QCOMPARE(w.geometry(), QRect(100, 100, 300, 200));
    }

    void backgroundDragDoesNotMove()
    {
        TransparentWindowPreferences w(QRect(100, 100, 300, 200));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QPoint start = w.pos();
        const QPoint g = start + QPoint(50, 50);
        sendMouse(&w, QEvent::MouseButtonPress, {50, 50}, g);
        // Local and global points shift by the same (30, -20), so a window that followed the drag
        // would end at start plus that offset.
        sendMouse(&w, QEvent::MouseMove, {80, 30}, g + QPoint(30, -20));
        sendMouse(&w, QEvent::MouseButtonRelease, {80, 30}, g + QPoint(30, -20));
        QCOMPARE(w.pos(), start);
    }

    void closingAsksToDismiss_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::newRow("with the program's request") << true;
        QTest::newRow("without one") << false;
    }
    void closingAsksToDismiss()
    {
        QFETCH(bool, installed);
        QList<QWidget *> senders;
        if (installed)
            TransparentWindowPreferences::setDismissPreferences([&](QWidget *sender) { senders << sender; });
        // Declared after senders and so destroyed before it, which keeps the callback's reference
        // valid for the window's whole life.
        TransparentWindowPreferences w(QRect(100, 100, 300, 200));
        w.show();
        QVERIFY(senders.isEmpty());
        QVERIFY(w.close());
        QVERIFY(!w.isVisible());
        // Comparing whole lists also catches a second call for one close. Without a callback the
        // window must still close and hide.
        QCOMPARE(senders, installed ? QList<QWidget *>{&w} : QList<QWidget *>{});
    }
};

TEMPELO_TEST_MAIN(TestTransparentWindowPreferences)

} // namespace tst_TransparentWindowPreferences

#include "tst_TransparentWindowPreferences.moc"
