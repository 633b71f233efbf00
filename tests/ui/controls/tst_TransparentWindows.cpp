/*
 * Exercises the frameless windows: their style masks, dragging by the background, fading a widget
 * in and out, and their handling of Escape, Return and Tab. The mask and drag tests run the same
 * steps over three window kinds, built by one factory and told apart by a number in the data
 * table. Drags use hand-made mouse events with chosen global positions, while the keyboard tests
 * first make the window active and then send keys to the target a shared helper names. Time
 * matters only in the fade test, which waits on the real clock.
 */
#include "TestMain.h"
#include "KeyboardSteps.h"

#include "ui/buttons/LightButtonStandard.h"
#include "ui/controls/views/FadeTransitionAnimator.h"
#include "ui/controls/windows/TransparentWindow.h"
#include "ui/controls/windows/TransparentWindowMovableByBackground.h"
#include "ui/controls/windows/TransparentWindowMovableByBackgroundClosable.h"
#include "ui/controls/windows/WindowCloseButton.h"

#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QPushButton>

#include <memory>

namespace tst_TransparentWindows {

namespace {

// Kind 0 is the plain window, 1 the movable one, and another number the closable one. The caller
// owns the result through the base type, so the tests can use only what the base offers.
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

// Sends the event directly to the widget, so the real pointer plays no part and the global
// position is exactly the one given.
void sendMouse(QWidget *w, QEvent::Type type, QPoint local, QPoint global)
{
    // Qt reports the buttons still held after the event, so a release carries none, while a press
    // or a move carries the left button.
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
        // The movable kinds discard the mask they are given: titled and resizable go in, 0x8000
        // comes out. The closable kind adds one bit, 0x8000 | 0x2 = 0x8002.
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
        // Holds even for the plain window that keeps the resizable bit in its mask: the bit is
        // remembered but does not make the window resizable.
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
        // Read after the window is exposed, since the window system may place it elsewhere than
        // asked; later positions are compared with this one.
        const QPoint start = w->pos();
        const QPoint g = start + QPoint(50, 50);
        sendMouse(w.get(), QEvent::MouseButtonPress, {50, 50}, g);
        sendMouse(w.get(), QEvent::MouseMove, {60, 40}, g + QPoint(10, -10));
        // Offsets count from the press, not from the last move: after (10, -10) and then (30, -20)
        // the window must be at (30, -20), not at the sum (40, -30).
        sendMouse(w.get(), QEvent::MouseMove, {80, 30}, g + QPoint(30, -20));
        sendMouse(w.get(), QEvent::MouseButtonRelease, {80, 30}, g + QPoint(30, -20));
        QCOMPARE(w->pos(), start + moved);
        // A later move without a press does not drag.
        sendMouse(w.get(), QEvent::MouseMove, {90, 90}, g + QPoint(90, 90));
        // sendMouse marks the left button as held for this move too, so the window has to know
        // from the release that the drag is over; the button state alone would move it again.
        QCOMPARE(w->pos(), start + moved);
    }

    void fadePresentationAndDismissal()
    {
        QWidget host;
        host.setGeometry(40, 30, 300, 200);
        host.show();
        // Created without a parent: the animator puts it into the host, which would then delete it
        // as its child.
        auto *presented = new QWidget;
        FadeTransitionAnimator animator;
        animator.animatePresentationOfViewController(presented, &host);
        QCOMPARE(presented->parentWidget(), &host);
        // The widget fills the host in the host's own coordinates, (0, 0, 300, 200), without the
        // host's offset of (40, 30).
        QCOMPARE(presented->geometry(), host.rect());
        auto *effect = qobject_cast<QGraphicsOpacityEffect *>(presented->graphicsEffect());
        QVERIFY(effect);
        // The animation is a child of the opacity effect, which lets the test reach it without
        // help from the animator.
        auto *fade = effect->findChild<QPropertyAnimation *>();
        QVERIFY(fade);
        QCOMPARE(fade->duration(), 2000);
        QCOMPARE(fade->endValue().toReal(), 1.0);

        QSignalSpy done(&animator, &FadeTransitionAnimator::dismissalFinished);
        // Dismissal starts while the two-second fade in has barely begun, so it also has to cope
        // with a presentation still running.
        animator.animateDismissalOfViewController(presented, &host);
        QTest::qWait(500);
        QCOMPARE(presented->parentWidget(), &host); // still fading
        // The limit of 4000 ms leaves room for a slow machine, and the count must be exactly one.
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 4000);
        QVERIFY(!presented->parentWidget());
        QVERIFY(!presented->isVisible());
        // Once dismissed the widget has no parent, so the host no longer deletes it and the test
        // must.
        delete presented;
    }

    // Escape closes a window that asks for it, once nothing inside took the
    // key; any other window keeps it.
    void escapeClosesOnlyAWindowThatAsks_data()
    {
        QTest::addColumn<bool>("asks");
        QTest::addColumn<bool>("fromAButton");
        QTest::newRow("asks, nothing focused") << true << false;
        QTest::newRow("asks, a button focused") << true << true;
        // A button has the focus here, so the key passes through a child first and still must not
        // close the window.
        QTest::newRow("does not ask") << false << true;
    }
    void escapeClosesOnlyAWindowThatAsks()
    {
        QFETCH(bool, asks);
        QFETCH(bool, fromAButton);
        TransparentWindowMovableByBackgroundClosable window(QRect(100, 100, 200, 120), 0);
        window.setClosesOnEscape(asks);
        auto *button = new QPushButton(QStringLiteral("Apply"), &window);
        tempelo_test::showActive(&window);
        if (fromAButton)
            button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(tempelo_test::keyTarget(&window), Qt::Key_Escape);
        QCOMPARE(window.isVisible(), !asks);
    }

    // Return presses the first marked button the user can see; with none
    // seen it presses nothing; a push button the user tabbed to answers it
    // itself.
    void returnPressesTheDefaultButton_data()
    {
        QTest::addColumn<bool>("firstShown");
        QTest::addColumn<bool>("secondShown");
        QTest::addColumn<bool>("otherFocused");
        QTest::addColumn<int>("pressed"); // 0 none, 1 first, 2 second, 3 the other
        QTest::newRow("both seen: the first") << true << true << false << 1;
        QTest::newRow("the first hidden: the second") << false << true << false << 2;
        QTest::newRow("none seen: nothing") << false << false << false << 0;
        QTest::newRow("another button focused: that one") << true << true << true << 3;
    }
    void returnPressesTheDefaultButton()
    {
        QFETCH(bool, firstShown);
        QFETCH(bool, secondShown);
        QFETCH(bool, otherFocused);
        QFETCH(int, pressed);
        TransparentWindowMovableByBackgroundClosable window(QRect(100, 100, 300, 120), 0);
        // Made before the others and never marked, so a window that simply pressed its first
        // button would be caught.
        auto *plain = new QPushButton(QStringLiteral("Other"), &window);
        plain->setGeometry(10, 10, 60, 24);
        auto *first = new QPushButton(QStringLiteral("Next"), &window);
        first->setGeometry(80, 10, 60, 24);
        auto *second = new LightButtonStandard(&window);
        second->setGeometry(150, 10, 100, 30);
        // Marking a second button does not replace the first; the order of the calls is the order
        // of preference.
        TransparentWindowBase::setDefaultButton(first);
        TransparentWindowBase::setDefaultButton(second);
        QSignalSpy firstPressed(first, &QAbstractButton::clicked);
        QSignalSpy secondPressed(second, &LightButtonBase::actionSent);
        QSignalSpy plainPressed(plain, &QAbstractButton::clicked);
        tempelo_test::showActive(&window);
        // Hidden only after both were marked and the window was shown, so the choice has to be
        // made when Return arrives.
        first->setVisible(firstShown);
        second->setVisible(secondShown);
        if (otherFocused)
            plain->setFocus(Qt::TabFocusReason);
        QTest::keyClick(tempelo_test::keyTarget(&window), Qt::Key_Return);
        // Checking three spies catches a Return that presses two buttons, as well as one that
        // presses the wrong one.
        QCOMPARE(firstPressed.count(), pressed == 1 ? 1 : 0);
        QCOMPARE(secondPressed.count(), pressed == 2 ? 1 : 0);
        QCOMPARE(plainPressed.count(), pressed == 3 ? 1 : 0);
    }

    // Tab and Shift+Tab pass over what cannot be seen: a close dot drawn only
    // under the pointer, a control of no size, one faded out to nothing, one
    // still waiting outside the window; so Space after Tab never presses an
    // unseen control.
    void tabStopsOnlyAtSeenControls()
    {
        TransparentWindowMovableByBackgroundClosable window(QRect(100, 100, 400, 200), 0);
        auto *close = new WindowCloseButton(&window);
        close->move(4, 4);
        auto *first = new QPushButton(QStringLiteral("First"), &window);
        first->setGeometry(20, 40, 80, 24);
        auto *empty = new QPushButton(&window);
        empty->setGeometry(110, 40, 0, 0);
        auto *faded = new QPushButton(QStringLiteral("Faded"), &window);
        faded->setGeometry(120, 40, 80, 24);
        // At zero opacity the button still counts as visible to Qt and keeps its size, so the
        // effect itself has to be looked at.
        auto *fade = new QGraphicsOpacityEffect(faded);
        fade->setOpacity(0.0);
        faded->setGraphicsEffect(fade);
        auto *outside = new LightButtonStandard(&window);
        // x = 900 lies beyond the window's width of 400, though the button has a normal size and
        // is not hidden.
        outside->setGeometry(900, 40, 80, 24);
        auto *last = new QPushButton(QStringLiteral("Last"), &window);
        last->setGeometry(220, 40, 80, 24);
        tempelo_test::showActive(&window);
        first->setFocus(Qt::TabFocusReason);

        QList<QWidget *> forward;
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(tempelo_test::keyTarget(&window), Qt::Key_Tab);
            forward << QApplication::focusWidget();
        }
        // Two rounds through the only two stops. Starting on First, a stop at an unseen control
        // would shift the list at once.
        QCOMPARE(forward, (QList<QWidget *>{last, first, last, first}));
        QTest::keyClick(tempelo_test::keyTarget(&window), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), last);
        QTest::keyClick(tempelo_test::keyTarget(&window), Qt::Key_Space);
        // Space went to Last; had the focus been on the close dot, the window could have closed.
        QVERIFY(window.isVisible());
    }
};

TEMPELO_TEST_MAIN(TestTransparentWindows)

} // namespace tst_TransparentWindows

#include "tst_TransparentWindows.moc"
