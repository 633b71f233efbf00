#include "FakeOneShots.h"
#include "TestMain.h"
#include "X11Process.h"

#include "../platform/FakeSpeech.h"
#include "AlarmsFixture.h"
#include "FakeSoundOutput.h"
#include "KeyboardSteps.h"
#include "TypingElsewhere.h"
#include "ringing/RingingFakes.h"
#include "alarms/editor/AlarmWindowController.h"
#include "alarms/ringing/RingingAlarm.h"
#include "alarms/ringing/RingingAlarmWindow.h"
#include "alarms/ringing/RunningAlarms.h"
#include "breaktime/BreakTimeActiveWindowMainScreen.h"
#include "breaktime/BreakTimeMechanism.h"
#include "breaktime/BreakTimeOptions.h"
#include "breaktime/BreakTimeWindow.h"
#include "core/Globals.h"
#include "core/LaunchDefaults.h"
#include "ui/KeyStream.h"
#include "ui/UnseenKeyGuard.h"

#include <QPointer>
#include <QScopeGuard>
#include <QPushButton>

#include <optional>

namespace xtst_AlarmWindowsOnTheDesktop {

using tempelo_test::runTool;
using tempelo_test::waitUntil;

// The alarm editor and the ringing window on an X desktop with openbox: both
// ask the window manager for a close button and no minimise or maximise, and
// the editor opens over the middle of the preferences window it belongs to.
class TestAlarmWindowsOnTheDesktop : public QObject
{
    Q_OBJECT

    QProcess m_wm;

    // The window's request to the window manager for its functions and
    // buttons (_MOTIF_WM_HINTS: flags, functions, decorations, ...); empty
    // until the window has made it.
    static QList<uint> motifHints(QWidget *window)
    {
        const QString answer = runTool(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window->winId()),
                                                                 QStringLiteral("_MOTIF_WM_HINTS")});
        QList<uint> values;
        for (const QString &value : answer.section(QLatin1Char('='), 1).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            bool ok = false;
            values << value.trimmed().toUInt(&ok, 16);
            if (!ok)
                return {};
        }
        return values;
    }

    // Whether the window manager has given the window the keyboard.
    static bool activeOnServer(const QWidget *window)
    {
        return window && tempelo_test::rootWindowProperty("_NET_ACTIVE_WINDOW") == xcb_window_t(window->winId());
    }
    static bool stackedAbove(const QWidget *upper, const QWidget *lower)
    {
        return upper && lower && tempelo_test::stackedAbove(xcb_window_t(upper->winId()), xcb_window_t(lower->winId()));
    }
    // Whether the window manager shows the window in front of the other
    // program's and marks it for the user's attention.
    static bool inFrontAskingForAttention(const QWidget *window, const tempelo_test::TypingElsewhere &editor)
    {
        if (!window || !window->isVisible())
            return false;
        const auto id = xcb_window_t(window->winId());
        return tempelo_test::stackedAbove(id, editor.window())
               && tempelo_test::hasWindowState(id, "_NET_WM_STATE_ABOVE")
               && tempelo_test::hasWindowState(id, "_NET_WM_STATE_DEMANDS_ATTENTION");
    }
    // Gives the other program the keyboard and waits until the program
    // knows it has it no more.
    static void typeElsewhere(tempelo_test::TypingElsewhere &editor)
    {
        QVERIFY2(editor.takeKeyboard(), "the other program did not get the keyboard");
        QVERIFY(waitUntil([] { return !QApplication::activeWindow(); }, tempelo_test::stretched(5000)));
    }

private slots:
    void initTestCase()
    {
        registerDefaultSettings();
        BreakTimeOptions::loadBreakTimeOptions();
        tempelo_test::startWindowManager(m_wm);
        QVERIFY(tempelo_test::windowManagerSettled());
    }
    void cleanupTestCase() { tempelo_test::stopHelper(m_wm); }

    void askForNoMinimiseOrMaximise_data()
    {
        QTest::addColumn<bool>("editor");
        QTest::newRow("alarm editor") << true;
        QTest::newRow("ringing window") << false;
    }
    void askForNoMinimiseOrMaximise()
    {
        QFETCH(bool, editor);
        AlarmsFixture world;
        isEditingAlarm = false;
        QPointer<QWidget> window;
        if (editor)
            window = AlarmWindowController::open(nullptr);
        else
            window = new RingingAlarmWindow(nullptr);
        window->show();
        QList<uint> hints;
        QVERIFY(waitUntil([&] { return (hints = motifHints(window)).size() >= 3; }, tempelo_test::stretched(20000)));
        // The functions are named, and close is the only one beside move and
        // resize; no button but close.
        enum : uint { functionsGiven = 0x1, minimise = 0x8, maximise = 0x10, close = 0x20 };
        enum : uint { minimiseButton = 0x20, maximiseButton = 0x40 };
        const QString seen = QStringLiteral("flags %1, functions %2, decorations %3")
                                 .arg(hints[0], 0, 16)
                                 .arg(hints[1], 0, 16)
                                 .arg(hints[2], 0, 16);
        QVERIFY2(hints[0] & functionsGiven, qPrintable(seen));
        QVERIFY2(!(hints[1] & (minimise | maximise)) && (hints[1] & close), qPrintable(seen));
        QVERIFY2(!(hints[2] & (minimiseButton | maximiseButton)), qPrintable(seen));
        delete window.data();
    }

    // Wherever the preferences window stands, the editor's middle is its middle.
    void editorOpensOverTheMiddleOfThePreferences_data()
    {
        QTest::addColumn<QRect>("preferences");
        QTest::newRow("top left") << QRect(40, 60, 900, 640);
        QTest::newRow("lower right") << QRect(900, 380, 820, 600);
    }
    void editorOpensOverTheMiddleOfThePreferences()
    {
        QFETCH(QRect, preferences);
        AlarmsFixture world;
        isEditingAlarm = false;
        QWidget window;
        window.setWindowTitle(QStringLiteral("Preferences stand-in"));
        window.setGeometry(preferences);
        window.show();
        QVERIFY(waitUntil([&] { return window.isVisible() && window.geometry() == preferences; },
                          tempelo_test::stretched(20000)));
        QPointer<AlarmWindowController> editor = AlarmWindowController::open(&window);
        QPoint middle;
        // Where the manager has put it, and it stays.
        const bool centred = waitUntil(
            [&] {
                middle = editor->geometry().center();
                return (middle - preferences.center()).manhattanLength() <= 2;
            },
            tempelo_test::stretched(20000));
        QVERIFY2(centred, qPrintable(QStringLiteral("the editor's middle is at %1,%2, the preferences' at %3,%4")
                                         .arg(middle.x())
                                         .arg(middle.y())
                                         .arg(preferences.center().x())
                                         .arg(preferences.center().y())));
        delete editor.data();
    }

    // The window of ours that had the keyboard before an alarm rang gets it
    // back when Snooze or Stop puts the ringing window away, and comes to
    // the front with it: a desktop clock raised over the preferences in the
    // meantime no longer hides what the keys act on.
    void theKeyboardGoesBackToAWindowInSight_data()
    {
        QTest::addColumn<bool>("snooze");
        QTest::newRow("Snooze") << true;
        QTest::newRow("Stop") << false;
    }
    void theKeyboardGoesBackToAWindowInSight()
    {
        QFETCH(bool, snooze);
        AlarmsFixture world;
        RingClock clock;
        FakePlayers players{clock};
        FakeSpeech speech;
        FakeSoundOutput output(SystemVolumeManager::OutputState{false, 0.8f});
        QPointer<RingingAlarmWindow> ringingWindow;
        RunningAlarms::setWindowFactory([&ringingWindow](RingingAlarm *ringing) {
            return ringingWindow = new RingingAlarmWindow(ringing);
        });
        const auto cleanUp = qScopeGuard([] {
            RunningAlarms::stopAll();
            RunningAlarms::setWindowFactory({});
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });

        QWidget preferences;
        preferences.setWindowTitle(QStringLiteral("Preferences stand-in"));
        preferences.setGeometry(100, 100, 800, 560);
        auto *row = new QPushButton(QStringLiteral("Edit"), &preferences);
        row->setGeometry(20, 20, 80, 24);
        tempelo_test::showActive(&preferences);
        row->setFocus();
        QWidget desktopClock(nullptr, Qt::Window | Qt::FramelessWindowHint);
        desktopClock.setWindowTitle(QStringLiteral("Desktop clock stand-in"));
        desktopClock.setGeometry(300, 200, 300, 300);
        desktopClock.show();
        QVERIFY(QTest::qWaitForWindowExposed(&desktopClock));
        preferences.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&preferences));
        const auto stacking = [] { return tempelo_test::rootWindowList("_NET_CLIENT_LIST_STACKING"); };
        const auto above = [&](QWidget &upper, QWidget &lower) {
            const std::vector<xcb_window_t> order = stacking();
            const auto at = [&order](QWidget &w) {
                return std::find(order.begin(), order.end(), xcb_window_t(w.winId())) - order.begin();
            };
            return at(upper) < qsizetype(order.size()) && at(lower) < qsizetype(order.size()) && at(upper) > at(lower);
        };
        // Used just before, it stands over the preferences, which keep the keyboard.
        desktopClock.raise();
        QVERIFY(waitUntil([&] { return above(desktopClock, preferences); }, tempelo_test::stretched(10000)));
        QVERIFY(waitUntil([&] { return preferences.isActiveWindow(); }, tempelo_test::stretched(10000)));

        AlarmObject alarm = AlarmsFixture::alarm(QStringLiteral("Tea"), 7, 0);
        alarm = world.add(alarm);
        RunningAlarms::ring(alarm);
        QVERIFY(ringingWindow);
        QVERIFY(waitUntil([&] { return ringingWindow->isActiveWindow(); }, tempelo_test::stretched(10000)));
        QVERIFY(waitUntil([&] { return ringingWindow->takesKeys(); }, tempelo_test::stretched(10000)));
        LightButtonStandard *button = snooze ? ringingWindow->snoozeButton() : ringingWindow->stopButton();
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Space);
        // Stop silences the alarm and becomes Close, which puts it away.
        if (!snooze)
            QTest::keyClick(button, Qt::Key_Space);
        QVERIFY(!ringingWindow || !ringingWindow->isVisible());
        QVERIFY(waitUntil([&] { return preferences.isActiveWindow() && above(preferences, desktopClock); },
                          tempelo_test::stretched(10000)));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(row));
    }

    // Two alarms ring while the user types into another program: both come
    // in front of it asking for attention, and it keeps the keyboard and
    // every key typed. Turned to by the user, the newest takes the keys at
    // once: Tab reaches Snooze, Space snoozes it. The keyboard then goes to
    // the other ringing window by the program's doing, where the keys the
    // user goes on with act too. Back from its snooze while the user types
    // elsewhere again, the first takes nothing.
    void anotherProgramKeepsTheKeys()
    {
        AlarmsFixture world;
        RingClock clock;
        FakePlayers players{clock};
        FakeSpeech speech;
        FakeSoundOutput output(SystemVolumeManager::OutputState{false, 0.8f});
        QList<QPointer<RingingAlarmWindow>> windows;
        RunningAlarms::setWindowFactory([&windows](RingingAlarm *ringing) {
            windows << new RingingAlarmWindow(ringing);
            return windows.last().data();
        });
        const auto cleanUp = qScopeGuard([] {
            RunningAlarms::stopAll();
            RunningAlarms::setWindowFactory({});
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
        tempelo_test::TypingElsewhere editor;
        CHECKED(typeElsewhere(editor));

        editor.startTyping(tempelo_test::indentedCode(), 20);
        RunningAlarms::ring(world.add(AlarmsFixture::alarm(QStringLiteral("Tea"), 7, 0)));
        RunningAlarms::ring(world.add(AlarmsFixture::alarm(QStringLiteral("Call"), 7, 0)));
        QCOMPARE(windows.size(), 2);
        bool keptKeyboard = true;
        const auto bothInFront = [&] {
            keptKeyboard = keptKeyboard && editor.hasKeyboard();
            return inFrontAskingForAttention(windows[0], editor) && inFrontAskingForAttention(windows[1], editor)
                   && !editor.typing();
        };
        QVERIFY2(waitUntil(bothInFront, tempelo_test::stretched(20000)),
                 "the ringing windows are not in front asking for attention");
        QVERIFY2(keptKeyboard, "a ringing window took the keyboard");
        QVERIFY(editor.hasKeyboard());
        QCOMPARE(editor.saved(), editor.typed());
        for (const QPointer<RingingAlarmWindow> &window : std::as_const(windows)) {
            QVERIFY(window->isVisible());
            QVERIFY(window->ringing()->isSoundPlaying());
        }

        // Turned to by the user once in sight.
        QPointer<RingingAlarmWindow> newest = windows[1];
        QPointer<RingingAlarmWindow> older = windows[0];
        for (RingingAlarmWindow *window : {newest.data(), older.data()})
            window->keyGuard()->setSightBeforeTurn(0);
        runTool(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QString::number(newest->winId())});
        QVERIFY2(waitUntil([&] { return activeOnServer(newest) && newest->isActiveWindow(); },
                           tempelo_test::stretched(10000)),
                 "the switch did not give the ringing window the keyboard");
        // Once the user has stopped typing for the other program.
        QVERIFY(waitUntil([&] { return newest->takesKeys(); }, tempelo_test::stretched(5000)));
        QVERIFY(waitUntil([&] { return !tempelo_test::hasWindowState(xcb_window_t(newest->winId()),
                                                                     "_NET_WM_STATE_DEMANDS_ATTENTION"); },
                          tempelo_test::stretched(5000)));
        runTool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Tab")});
        QVERIFY2(waitUntil([&] { return QApplication::focusWidget() == newest->snoozeButton(); },
                           tempelo_test::stretched(5000)),
                 "Tab did not reach Snooze");
        runTool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("space")});
        QVERIFY2(waitUntil([&] { return !newest->isVisible(); }, tempelo_test::stretched(5000)),
                 "Space did not snooze the alarm");
        QVERIFY(!newest->ringing()->isSoundPlaying());

        // The program hands the keyboard on: the keys the user goes on
        // with act there too.
        QVERIFY2(waitUntil([&] { return activeOnServer(older) && older->isActiveWindow(); },
                           tempelo_test::stretched(10000)),
                 "the other ringing window did not get the keyboard");
        QVERIFY(older->takesKeys());

        // Back at work elsewhere as the snooze ends.
        CHECKED(typeElsewhere(editor));
        clock.advance(600 * 1000);
        QVERIFY(newest->isVisible());
        QVERIFY(newest->ringing()->isSoundPlaying());
        QVERIFY2(waitUntil([&] { return inFrontAskingForAttention(newest, editor); }, tempelo_test::stretched(10000)),
                 "back from its snooze, the window is not in front asking for attention");
        QVERIFY(editor.hasKeyboard());
        QVERIFY(!newest->isActiveWindow());
    }

    // A ringing window stays in front of a break's screen, whichever came
    // first, and has the keys the user types: Tab walks its buttons and
    // Space snoozes it. An enforced break keeps the keyboard from other
    // programs all along. Snoozed, the alarm leaves the keyboard to the
    // break again, which an enforced one holds as before. An alarm that
    // rang while the user typed into another program waits in front of the
    // break without the keyboard the break takes, until the user turns to
    // it.
    void aRingingWindowStaysBeforeABreak_data()
    {
        QTest::addColumn<bool>("breakFirst");
        QTest::addColumn<bool>("enforced");
        QTest::addColumn<bool>("typingElsewhere");
        QTest::newRow("alarm over an enforced break") << true << true << false;
        QTest::newRow("enforced break while an alarm rings") << false << true << false;
        QTest::newRow("break that can be skipped while an alarm rings") << false << false << false;
        QTest::newRow("break that can be skipped while an alarm rings for another program's user")
            << false << false << true;
    }
    void aRingingWindowStaysBeforeABreak()
    {
        QFETCH(bool, breakFirst);
        QFETCH(bool, enforced);
        QFETCH(bool, typingElsewhere);
        AlarmsFixture world;
        RingClock clock;
        FakePlayers players{clock};
        FakeSpeech speech;
        FakeSoundOutput output(SystemVolumeManager::OutputState{false, 0.8f});
        FakeOneShots timers(&BreakTimeMechanism::setScheduler);
        BreakTimeOptions::infoContent = 0;
        BreakTimeOptions::enforceBreakTime = enforced;
        isBreakScreenShowing = true;
        QPointer<RingingAlarmWindow> ringingWindow;
        RunningAlarms::setWindowFactory([&ringingWindow](RingingAlarm *ringing) {
            return ringingWindow = new RingingAlarmWindow(ringing);
        });
        QPointer<BreakTimeWindow> breakWindow;
        const auto cleanUp = qScopeGuard([&breakWindow] {
            RunningAlarms::stopAll();
            RunningAlarms::setWindowFactory({});
            if (breakWindow && !breakWindow->content()->isEnded())
                breakWindow->content()->endBreak(true);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            isBreakScreenShowing = false;
            BreakTimeOptions::enforceBreakTime = false;
        });
        const auto openBreak = [&breakWindow] {
            breakWindow = BreakTimeWindow::openBreak();
            QVERIFY(breakWindow);
            QVERIFY(QTest::qWaitForWindowExposed(breakWindow, tempelo_test::stretched(5000)));
        };
        const auto ring = [&] {
            RunningAlarms::ring(world.add(AlarmsFixture::alarm(QStringLiteral("Tea"), 7, 0)));
            QVERIFY(ringingWindow);
            QVERIFY(QTest::qWaitForWindowExposed(ringingWindow, tempelo_test::stretched(5000)));
        };
        std::optional<tempelo_test::TypingElsewhere> editor;
        if (breakFirst) {
            openBreak();
            QVERIFY(waitUntil([&] { return activeOnServer(breakWindow); }, tempelo_test::stretched(10000)));
            if (enforced)
                QVERIFY(waitUntil([&] { return breakWindow->holdsKeyboard(); }, tempelo_test::stretched(10000)));
            ring();
        } else if (typingElsewhere) {
            editor.emplace();
            CHECKED(typeElsewhere(*editor));
            ring();
            QVERIFY(waitUntil([&] { return inFrontAskingForAttention(ringingWindow, *editor); },
                              tempelo_test::stretched(10000)));
            QVERIFY(editor->hasKeyboard());
            openBreak();
        } else {
            {
                // The user works in a window of the program, which the alarm
                // takes the keyboard from.
                QWidget preferences;
                preferences.setWindowTitle(QStringLiteral("Preferences stand-in"));
                preferences.setGeometry(100, 100, 600, 400);
                tempelo_test::showActive(&preferences);
                // Not typing: the keys of the rows before are over.
                QVERIFY(waitUntil([] { return KeyStream::instance().streamStart() == KeyStream::now(); },
                                  tempelo_test::stretched(10000)));
                ring();
                QVERIFY(waitUntil([&] { return activeOnServer(ringingWindow); }, tempelo_test::stretched(10000)));
            }
            openBreak();
        }
        if (QTest::currentTestFailed())
            return;
        if (typingElsewhere) {
            // In front of the break's screen once the manager stacks a
            // window over a fullscreen one that has the keyboard.
            QVERIFY2(waitUntil([&] { return activeOnServer(breakWindow) && ringingWindow->isVisible(); },
                               tempelo_test::stretched(10000)),
                     "the break did not take the keyboard");
            QVERIFY(!ringingWindow->isActiveWindow());
            // The user looks, then switches to it.
            QVERIFY(waitUntil([] { return KeyStream::instance().streamStart() == KeyStream::now(); },
                              tempelo_test::stretched(10000)));
            runTool(QStringLiteral("xdotool"),
                    {QStringLiteral("windowactivate"), QString::number(ringingWindow->winId())});
        }
        // Once the break's own window has settled, the ringing one is in
        // front of it with the keyboard.
        if (enforced)
            QVERIFY(waitUntil([&] { return breakWindow->holdsKeyboard(); }, tempelo_test::stretched(10000)));
        QVERIFY2(waitUntil([&] { return activeOnServer(ringingWindow) && ringingWindow->isActiveWindow(); },
                           tempelo_test::stretched(10000)),
                 "the ringing window has not the keyboard");
        QVERIFY2(waitUntil([&] { return stackedAbove(ringingWindow, breakWindow); }, tempelo_test::stretched(10000)),
                 "the break covers the ringing window");
        if (enforced)
            QVERIFY2(!tempelo_test::keyboardFreeForOthers(), "other programs may take the keyboard");

        // Typed as the user types, once the window could be seen: Tab
        // reaches Snooze, Space presses it.
        QWidget *snooze = ringingWindow->snoozeButton();
        QVERIFY(waitUntil([&] { return ringingWindow->takesKeys(); }, tempelo_test::stretched(10000)));
        QWidget *before = QApplication::focusWidget();
        runTool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Tab")});
        QVERIFY2(waitUntil([&] { return QApplication::focusWidget() != before; }, tempelo_test::stretched(5000)),
                 "Tab did not reach the ringing window");
        QCOMPARE(QApplication::focusWidget(), snooze);
        runTool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("space")});
        QVERIFY2(waitUntil([&] { return !ringingWindow->isVisible(); }, tempelo_test::stretched(5000)),
                 "Space did not snooze the alarm");
        QVERIFY(!RunningAlarms::running().isEmpty());

        // The break has the keyboard back, in front.
        QVERIFY2(waitUntil([&] { return activeOnServer(breakWindow) && breakWindow->isActiveWindow(); },
                           tempelo_test::stretched(10000)),
                 "the break did not get the keyboard back");
        if (enforced) {
            QVERIFY(waitUntil([&] { return breakWindow->holdsKeyboard(); }, tempelo_test::stretched(10000)));
            QVERIFY(!tempelo_test::keyboardFreeForOthers());
            QCOMPARE(QWidget::keyboardGrabber(), breakWindow.data());
        }
    }

    // The alarm editor open over the preferences, a desktop clock given the
    // keyboard meanwhile and raised over them, the switcher back to the
    // editor, then Esc: the preferences have the keyboard again and come to
    // the front with it, as after Snooze.
    void closingTheEditorBringsThePreferencesForward()
    {
        AlarmsFixture world;
        isEditingAlarm = false;
        QWidget preferences;
        preferences.setWindowTitle(QStringLiteral("Preferences stand-in"));
        preferences.setGeometry(100, 100, 800, 560);
        tempelo_test::showActive(&preferences);
        QWidget desktopClock(nullptr, Qt::Window | Qt::FramelessWindowHint);
        desktopClock.setWindowTitle(QStringLiteral("Desktop clock stand-in"));
        desktopClock.setGeometry(300, 200, 400, 400);
        desktopClock.show();
        QVERIFY(QTest::qWaitForWindowExposed(&desktopClock));
        QPointer<AlarmWindowController> editor = AlarmWindowController::open(&preferences);
        QVERIFY(editor);
        const auto deleteEditor = qScopeGuard([&editor] { delete editor.data(); });
        QVERIFY(waitUntil([&] { return activeOnServer(editor); }, tempelo_test::stretched(10000)));

        const auto activate = [](QWidget *window) {
            runTool(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QString::number(window->winId())});
        };
        activate(&desktopClock);
        QVERIFY(waitUntil([&] { return activeOnServer(&desktopClock) && stackedAbove(&desktopClock, &preferences); },
                          tempelo_test::stretched(10000)));
        activate(editor);
        QVERIFY(waitUntil([&] { return activeOnServer(editor) && editor->isActiveWindow(); },
                          tempelo_test::stretched(10000)));
        runTool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Escape")});
        QVERIFY2(waitUntil([&] { return !editor || !editor->isVisible(); }, tempelo_test::stretched(10000)),
                 "Esc did not close the editor");
        QVERIFY2(waitUntil([&] { return activeOnServer(&preferences) && stackedAbove(&preferences, &desktopClock); },
                           tempelo_test::stretched(10000)),
                 "the preferences have the keyboard under another window");
    }
};

TEMPELO_TEST_MAIN(TestAlarmWindowsOnTheDesktop)

} // namespace xtst_AlarmWindowsOnTheDesktop

#include "xtst_AlarmWindowsOnTheDesktop.moc"
