#include "FakeKeyClock.h"
#include "KeyboardSteps.h"
#include "TestMain.h"

#include "ui/UnseenKeyGuard.h"

#include <QApplication>
#include <QPushButton>
#include <QLineEdit>
#include <QSignalSpy>

#include <memory>
#include <optional>
#include <vector>

namespace tst_UnseenKeyGuard {

// Longer than any test takes to type, however loaded the machine.
constexpr int kLong = 600000;

// A window that takes the keyboard by itself, with the two buttons a
// ringing alarm has.
struct GuardedWindow
{
    // Its own clock for the user's keys unless given one another window
    // reads too.
    explicit GuardedWindow(UnseenKeyGuard::UserTurn userTurn = UnseenKeyGuard::UserTurn::guarded,
                           bool hearsEveryProgram = false, tempelo_test::FakeKeyClock *shared = nullptr)
        : clock(shared ? *shared : ownClock.emplace(hearsEveryProgram))
    {
        window.setGeometry(100, 100, 300, 120);
        first->setGeometry(20, 40, 100, 30);
        second->setGeometry(160, 40, 100, 30);
        for (QPushButton *button : {first, second})
            button->setFocusPolicy(Qt::StrongFocus);
        guard = UnseenKeyGuard::install(&window, userTurn);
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
    // The user stops typing and looks.
    void endMoment()
    {
        clock.pause();
        QVERIFY(guard->takesKeys());
    }
    void release(Qt::Key key)
    {
        QWidget *target = tempelo_test::keyTarget(&window);
        QTest::sendKeyEvent(QTest::Release, target, key, QString(), Qt::NoModifier);
    }

    std::optional<tempelo_test::FakeKeyClock> ownClock;
    tempelo_test::FakeKeyClock &clock;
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
        QTest::newRow("the keyboard comes in its first moment") << true << false << kLong << false;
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

    // Where the X server tells of every program's keys: a key acts only in a
    // stream begun after the window could be seen and had the keyboard,
    // however long the stream before goes on and whichever way the keyboard
    // came. A pause, a click on the window or the switcher's chord begins a
    // new one. Where it tells of none, the keyboard coming is taken as a
    // stream going on until the next pause. Each row ends with a Tab then a
    // Space typed at a typist's pace: whether they press the first button.
    void aKeyActsOnlyInAStreamBegunInSight_data()
    {
        QTest::addColumn<bool>("hearsEveryProgram");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<bool>("acts");
        // type: a key for another program; own: one for another window of
        // the program; show: the window shows without the keyboard; give:
        // the program gives it the keyboard; focus: the window manager does
        // (a new window's, or the focus falling back as the user's window
        // closes); hold: a repeat of a Space held down; pause: the user
        // stops and looks; click: on the window; chord: the switcher's
        // Alt+Tab.
        QTest::newRow("a stream begun before it showed") << true << "type*5 show type*3 give" << false;
        QTest::newRow("a stream of half a minute") << true << "type*3 show type*200 focus" << false;
        QTest::newRow("a manager gives it the keyboard as it shows") << true << "type*5 show focus type*2" << false;
        QTest::newRow("typed for another window of the program") << true << "own*5 show own*3 give" << false;
        QTest::newRow("a key held from before") << true << "type*3 show give hold*100" << false;
        QTest::newRow("a pause, then a key") << true << "type*5 show give pause" << true;
        QTest::newRow("a click on it") << true << "type*5 show give click" << true;
        QTest::newRow("the switcher") << true << "type*5 show type*3 chord focus" << true;
        QTest::newRow("a stream begun after the keyboard came") << true << "show give pause type*3" << true;
        QTest::newRow("unheard: the keyboard comes as the user types") << false << "own*3 show give" << false;
        QTest::newRow("unheard: a pause, then a key") << false << "own*3 show give pause" << true;
    }
    void aKeyActsOnlyInAStreamBegunInSight()
    {
        QFETCH(bool, hearsEveryProgram);
        QFETCH(QString, steps);
        QFETCH(bool, acts);
        GuardedWindow w(UnseenKeyGuard::UserTurn::guarded, hearsEveryProgram);
        // Where the user types in the program.
        QWidget other;
        other.setGeometry(500, 100, 200, 100);
        auto *field = new QLineEdit(&other);
        tempelo_test::showActive(&other);
        field->setFocus();
        for (const QString &step : steps.split(QLatin1Char(' '))) {
            const QString name = step.section(QLatin1Char('*'), 0, 0);
            const int times = step.contains(QLatin1Char('*')) ? step.section(QLatin1Char('*'), 1).toInt() : 1;
            for (int i = 0; i < times; ++i) {
                if (name == QLatin1String("type")) {
                    w.clock.typeElsewhere();
                } else if (name == QLatin1String("chord")) {
                    w.clock.typeElsewhere(true);
                } else if (name == QLatin1String("own")) {
                    w.clock.advance(tempelo_test::FakeKeyClock::typingStep);
                    QTest::keyClick(field, Qt::Key_A);
                } else if (name == QLatin1String("show")) {
                    w.window.show();
                    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
                    tempelo_test::showActive(&other);
                } else if (name == QLatin1String("give") || name == QLatin1String("focus")) {
                    if (name == QLatin1String("give"))
                        UnseenKeyGuard::giveKeyboard(&w.window);
                    else
                        w.window.activateWindow();
                    QVERIFY(QTest::qWaitForWindowActive(&w.window));
                } else if (name == QLatin1String("hold")) {
                    w.clock.advance(30);
                    w.typeAutoRepeat(Qt::Key_Space);
                } else if (name == QLatin1String("pause")) {
                    w.clock.pause();
                } else if (name == QLatin1String("click")) {
                    w.clock.advance(tempelo_test::FakeKeyClock::typingStep);
                    QTest::mouseClick(&w.window, Qt::LeftButton, {}, QPoint(5, 5));
                } else {
                    QFAIL(qPrintable(QStringLiteral("no step ") + step));
                }
            }
        }
        QVERIFY(w.window.isActiveWindow());
        QCOMPARE(w.guard->takesKeys(), acts);
        for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Space}) {
            w.clock.advance(tempelo_test::FakeKeyClock::typingStep);
            w.type(key);
        }
        QCOMPARE(w.firstClicks.count(), acts ? 1 : 0);
        QCOMPARE(w.secondClicks.count(), 0);
    }

    // Ten alarms stopped one after another by keys: the user who turned to
    // the first goes on with Tab, Space as the keyboard passes from one to
    // the next, and each acts. A window the program gives the keyboard in
    // the middle of a stream by any other way still ignores it.
    void aHandOverKeepsTheUsersStream_data()
    {
        QTest::addColumn<bool>("handedOver");
        QTest::newRow("handed over") << true;
        QTest::newRow("given") << false;
    }
    void aHandOverKeepsTheUsersStream()
    {
        QFETCH(bool, handedOver);
        tempelo_test::FakeKeyClock clock(true);
        std::vector<std::unique_ptr<GuardedWindow>> windows;
        for (int i = 0; i < 10; ++i) {
            windows.push_back(std::make_unique<GuardedWindow>(UnseenKeyGuard::UserTurn::guarded, true, &clock));
            windows.back()->window.show();
        }
        for (size_t i = 0; i + 1 < windows.size(); ++i) {
            GuardedWindow *now = windows[i].get();
            QWidget *next = &windows[i + 1]->window;
            QObject::connect(now->first, &QPushButton::clicked, &now->window, [now, next, handedOver] {
                now->window.hide();
                if (handedOver)
                    UnseenKeyGuard::handKeyboard(&now->window, next);
                else
                    UnseenKeyGuard::giveKeyboard(next);
            });
        }
        // Typing elsewhere as they came, the user turns to the first.
        for (int i = 0; i < 5; ++i)
            clock.typeElsewhere();
        UnseenKeyGuard::giveKeyboard(&windows.front()->window);
        QVERIFY(QTest::qWaitForWindowActive(&windows.front()->window));
        clock.pause();
        int acted = 0;
        for (const std::unique_ptr<GuardedWindow> &w : windows) {
            QVERIFY(QTest::qWaitForWindowActive(&w->window));
            for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Space}) {
                clock.advance(tempelo_test::FakeKeyClock::typingStep);
                w->type(key);
            }
            acted += int(w->firstClicks.count());
            if (!w->firstClicks.count())
                break;
        }
        QCOMPARE(acted, handedOver ? 10 : 1);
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
