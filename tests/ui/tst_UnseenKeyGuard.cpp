#include "KeyboardSteps.h"
#include "TestMain.h"

#include "ui/UnseenKeyGuard.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>

namespace tst_UnseenKeyGuard {

// Longer than any test takes to type, however loaded the machine; the
// tests end it themselves.
constexpr int kMoment = 600000;

// A window that takes the keyboard by itself, with the two buttons a
// ringing alarm has.
struct GuardedWindow
{
    explicit GuardedWindow(UnseenKeyGuard::UserTurn userTurn = UnseenKeyGuard::UserTurn::guarded)
    {
        window.setGeometry(100, 100, 300, 120);
        first->setGeometry(20, 40, 100, 30);
        second->setGeometry(160, 40, 100, 30);
        for (QPushButton *button : {first, second})
            button->setFocusPolicy(Qt::StrongFocus);
        guard = UnseenKeyGuard::install(&window, kMoment, userTurn);
    }
    void type(Qt::Key key, bool autoRepeat = false)
    {
        QWidget *target = tempelo_test::keyTarget(&window);
        QTest::sendKeyEvent(QTest::Press, target, key, QString(), Qt::NoModifier);
        if (!autoRepeat)
            QTest::sendKeyEvent(QTest::Release, target, key, QString(), Qt::NoModifier);
    }
    void typeAutoRepeat(Qt::Key key)
    {
        QWidget *target = tempelo_test::keyTarget(&window);
        QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(target, &repeat);
    }
    void endMoment()
    {
        guard->setMoment(0);
        QVERIFY(guard->takesKeys());
    }
    void release(Qt::Key key)
    {
        QWidget *target = tempelo_test::keyTarget(&window);
        QTest::sendKeyEvent(QTest::Release, target, key, QString(), Qt::NoModifier);
    }

    QWidget window;
    QPushButton *first = new QPushButton(QStringLiteral("Snooze"), &window);
    QPushButton *second = new QPushButton(QStringLiteral("Stop"), &window);
    QSignalSpy firstClicks{first, &QPushButton::clicked};
    QSignalSpy secondClicks{second, &QPushButton::clicked};
    UnseenKeyGuard *guard;
};

class TestUnseenKeyGuard : public QObject
{
    Q_OBJECT

private slots:
    // As it takes the keyboard no button has the focus, and what the user
    // goes on typing (a Tab then a Space among it) acts on nothing. After
    // the moment Tab reaches the first button, then the second, and Space
    // or Return presses the one focused.
    void keysOfTheFirstMomentActOnNothing_data()
    {
        QTest::addColumn<Qt::Key>("press");
        QTest::newRow("Tab, Space") << Qt::Key_Space;
        QTest::newRow("Tab, Return") << Qt::Key_Return;
    }
    void keysOfTheFirstMomentActOnNothing()
    {
        QFETCH(Qt::Key, press);
        GuardedWindow w;
        tempelo_test::showActive(&w.window);
        QVERIFY(!w.guard->takesKeys());
        QCOMPARE(QApplication::focusWidget(), &w.window);
        for (Qt::Key key : {Qt::Key_H, Qt::Key_Space, Qt::Key_Tab, press, Qt::Key_Tab, press, Qt::Key_Return})
            w.type(key);
        QCOMPARE(QApplication::focusWidget(), &w.window);
        QCOMPARE(w.firstClicks.count() + w.secondClicks.count(), 0);

        w.endMoment();
        w.type(press);
        QCOMPARE(w.firstClicks.count() + w.secondClicks.count(), 0);
        w.type(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.first);
        w.type(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.second);
        w.type(Qt::Key_Space);
        QCOMPARE(w.secondClicks.count(), 1);
        QCOMPARE(w.firstClicks.count(), 0);
    }

    // A key held down as the window came acts on nothing when its repeats
    // come after the moment, until it is let go.
    void aKeyHeldFromBeforeStaysIgnored()
    {
        GuardedWindow w;
        tempelo_test::showActive(&w.window);
        w.type(Qt::Key_Tab, true);
        w.endMoment();
        w.typeAutoRepeat(Qt::Key_Tab);
        w.typeAutoRepeat(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &w.window);
        w.release(Qt::Key_Tab);
        w.type(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.first);
    }

    // Shown again (a snooze over) or given the keyboard again after another
    // window had it, it starts as it first did: the button focused before
    // has the focus no more, and the keys of the moment act on nothing.
    void everyReturnStartsAfresh_data()
    {
        QTest::addColumn<bool>("shownAgain");
        QTest::newRow("shown again") << true;
        QTest::newRow("keyboard given back") << false;
    }
    void everyReturnStartsAfresh()
    {
        QFETCH(bool, shownAgain);
        GuardedWindow w;
        tempelo_test::showActive(&w.window);
        w.endMoment();
        w.type(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.first);

        w.guard->setMoment(kMoment);
        // Meanwhile the user works in another window.
        QWidget other;
        other.setGeometry(500, 100, 200, 100);
        if (shownAgain)
            w.window.hide();
        tempelo_test::showActive(&other);
        QVERIFY(!w.guard->takesKeys());
        if (shownAgain) {
            tempelo_test::showActive(&w.window);
            QCOMPARE(QApplication::focusWidget(), &w.window);
        } else {
            w.window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&w.window));
        }
        QVERIFY(!w.guard->takesKeys());
        w.type(Qt::Key_Space);
        w.type(Qt::Key_Tab);
        w.type(Qt::Key_Space);
        QCOMPARE(w.firstClicks.count() + w.secondClicks.count(), 0);
        w.endMoment();
        if (shownAgain)
            w.type(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.first);
        w.type(Qt::Key_Space);
        QCOMPARE(w.firstClicks.count(), 1);
    }

    // A window the user may turn to: the keyboard the program gives it, or
    // that comes to it in its first moment in sight (a manager that gives a
    // new window the keyboard), brings the moment; the user's turn to it
    // once in sight lets Tab reach the first button and Space press it at
    // once. A window guarded on every turn ignores the keys of the moment
    // whoever gave it the keyboard.
    void theUsersTurnActsAtOnce_data()
    {
        QTest::addColumn<bool>("userTurnActs");
        QTest::addColumn<bool>("programGives");
        QTest::addColumn<int>("sight");
        QTest::addColumn<bool>("atOnce");
        QTest::newRow("the user turns to it in sight") << true << false << 0 << true;
        QTest::newRow("the program gives it the keyboard") << true << true << 0 << false;
        QTest::newRow("the keyboard comes in its first moment") << true << false << kMoment << false;
        QTest::newRow("guarded on every turn") << false << false << 0 << false;
    }
    void theUsersTurnActsAtOnce()
    {
        QFETCH(bool, userTurnActs);
        QFETCH(bool, programGives);
        QFETCH(int, sight);
        QFETCH(bool, atOnce);
        GuardedWindow w(userTurnActs ? UnseenKeyGuard::UserTurn::actsAtOnce : UnseenKeyGuard::UserTurn::guarded);
        w.guard->setSightBeforeTurn(sight);
        w.window.show();
        // The user works in another window as it comes.
        QWidget other;
        other.setGeometry(500, 100, 200, 100);
        tempelo_test::showActive(&other);
        QVERIFY(!w.guard->takesKeys());
        if (programGives)
            UnseenKeyGuard::giveKeyboard(&w.window);
        else
            w.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QCOMPARE(w.guard->takesKeys(), atOnce);
        QCOMPARE(QApplication::focusWidget(), &w.window);
        w.type(Qt::Key_Tab);
        w.type(Qt::Key_Space);
        QCOMPARE(w.firstClicks.count(), atOnce ? 1 : 0);
        QCOMPARE(QApplication::focusWidget(), atOnce ? static_cast<QWidget *>(w.first) : &w.window);
        QCOMPARE(w.secondClicks.count(), 0);
    }

    // Keys for other windows of the program pass as always.
    void otherWindowsKeepTheirKeys()
    {
        GuardedWindow w;
        w.window.show();
        QWidget other;
        other.setGeometry(500, 100, 200, 100);
        auto *button = new QPushButton(QStringLiteral("Other"), &other);
        button->setFocusPolicy(Qt::StrongFocus);
        QSignalSpy clicks(button, &QPushButton::clicked);
        tempelo_test::showActive(&other);
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
        QCOMPARE(clicks.count(), 1);
    }
};

TEMPELO_TEST_MAIN(TestUnseenKeyGuard)

} // namespace tst_UnseenKeyGuard

#include "tst_UnseenKeyGuard.moc"
