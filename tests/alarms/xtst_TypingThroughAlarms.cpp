#include "FakeOneShots.h"
#include "TestMain.h"
#include "X11Process.h"

#include "../platform/FakeSpeech.h"
#include "AlarmsFixture.h"
#include "FakeSoundOutput.h"
#include "TypingElsewhere.h"
#include "ringing/RingingFakes.h"
#include "alarms/ringing/RingingAlarm.h"
#include "alarms/ringing/RingingAlarmWindow.h"
#include "alarms/ringing/RunningAlarms.h"
#include "breaktime/BreakTimeActiveWindowMainScreen.h"
#include "breaktime/BreakTimeMechanism.h"
#include "breaktime/BreakTimeOptions.h"
#include "breaktime/BreakTimeWindow.h"
#include "platform/X11WindowState.h"
#include "core/Globals.h"
#include "core/LaunchDefaults.h"
#include "ui/KeyStream.h"

#include <QPointer>
#include <QScopeGuard>
#include <QStandardPaths>

namespace xtst_TypingThroughAlarms {

using tempelo_test::runTool;
using tempelo_test::waitUntil;

// The user types a table and indented code into another program while an
// alarm comes, under the window managers that give each new window the
// keyboard and under one that does not: whichever window the keys reach,
// none of them acts on the ringing window, and a break that opens while it
// waits does not hand it the keys either.
class TestTypingThroughAlarms : public QObject
{
    Q_OBJECT

    // A window manager of the test's own choosing, started and waited for
    // until it maps windows.
    static bool startManager(QProcess &wm, const QString &name)
    {
        if (QStandardPaths::findExecutable(name).isEmpty())
            return false;
        // The manager before leaves its mark on the root window.
        runTool(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("-remove"),
                                          QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
        wm.start(name, name == QLatin1String("openbox") ? QStringList{QStringLiteral("--sm-disable")} : QStringList{});
        if (!wm.waitForStarted(5000))
            return false;
        return waitUntil(
                   [&] {
                       return tempelo_test::rootWindowProperty("_NET_SUPPORTING_WM_CHECK") != XCB_NONE
                              || wm.state() != QProcess::Running;
                   },
                   tempelo_test::stretched(60000))
               && wm.state() == QProcess::Running && tempelo_test::windowManagerSettled();
    }
    // Until the keys typed so far have all come and gone: the user's stream
    // has ended.
    static bool streamEnded()
    {
        return waitUntil([] { return KeyStream::instance().streamStart() == KeyStream::now(); },
                         tempelo_test::stretched(10000));
    }

private slots:
    void initTestCase()
    {
        registerDefaultSettings();
        BreakTimeOptions::loadBreakTimeOptions();
        QVERIFY2(KeyStream::instance().hearsEveryProgram(), "the X server tells of no program's raw keys");
    }

    // The alarm rings while the typing goes on for seconds after: the keys
    // reach the other program or act on nothing, and the alarm still rings
    // in its window once the user stops. A break that opens meanwhile over
    // the waiting alarm takes the keyboard itself and shows the alarm in
    // front of it; neither is skipped nor snoozed by the typing.
    void typingElsewhereActsOnNothing_data()
    {
        QTest::addColumn<QString>("manager");
        QTest::addColumn<bool>("handedTheKeyboard");
        QTest::addColumn<bool>("withBreak");
        for (const char *manager : {"fluxbox", "icewm", "jwm", "openbox"}) {
            const QString name = QString::fromLatin1(manager);
            QTest::addRow("%s", manager) << name << false << false;
            // As a manager that gives a new window the keyboard does, or
            // one that gives it back as the user's window closes.
            QTest::addRow("%s, given the keyboard as the user types", manager) << name << true << false;
            QTest::addRow("%s, a break opening", manager) << name << false << true;
        }
    }
    void typingElsewhereActsOnNothing()
    {
        QFETCH(QString, manager);
        QFETCH(bool, handedTheKeyboard);
        QFETCH(bool, withBreak);
        QProcess wm;
        const auto stopManager = qScopeGuard([&wm] { tempelo_test::stopHelper(wm); });
        if (!startManager(wm, manager))
            QSKIP(qPrintable(manager + QStringLiteral(" is not at hand")));
        AlarmsFixture world;
        RingClock clock;
        FakePlayers players{clock};
        FakeSpeech speech;
        FakeSoundOutput output(SystemVolumeManager::OutputState{false, 0.8f});
        FakeOneShots timers(&BreakTimeMechanism::setScheduler);
        BreakTimeOptions::infoContent = 0;
        BreakTimeOptions::enforceBreakTime = false;
        QPointer<RingingAlarmWindow> window;
        RunningAlarms::setWindowFactory([&window](RingingAlarm *ringing) {
            return window = new RingingAlarmWindow(ringing);
        });
        QPointer<BreakTimeWindow> breakWindow;
        const auto cleanUp = qScopeGuard([&breakWindow] {
            RunningAlarms::stopAll();
            RunningAlarms::setWindowFactory({});
            if (breakWindow && !breakWindow->content()->isEnded())
                breakWindow->content()->endBreak(true);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            isBreakScreenShowing = false;
        });
        tempelo_test::TypingElsewhere editor;
        QVERIFY2(editor.takeKeyboard(), "the other program did not get the keyboard");

        // About seven seconds of typing, the alarm once it has begun.
        editor.startTyping(tempelo_test::tabSeparatedTable() + tempelo_test::indentedCode(), 30);
        QVERIFY(waitUntil([] { return KeyStream::instance().streamStart() < KeyStream::now() - 200; },
                          tempelo_test::stretched(10000)));
        RunningAlarms::ring(world.add(AlarmsFixture::alarm(QStringLiteral("Tea"), 7, 0)));
        QVERIFY(window);
        QVERIFY(editor.typing());
        if (handedTheKeyboard) {
            QVERIFY(QTest::qWaitForWindowExposed(window, tempelo_test::stretched(5000)));
            runTool(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QString::number(window->winId())});
            QVERIFY2(waitUntil([&] { return window && window->isActiveWindow(); }, tempelo_test::stretched(5000)),
                     "the ringing window did not get the keyboard");
        }
        // A manager that gives a new window the keyboard may have given it
        // already.
        bool hadKeyboard = false;
        if (withBreak) {
            QVERIFY(QTest::qWaitForWindowExposed(window, tempelo_test::stretched(5000)));
            hadKeyboard = window->isActiveWindow();
            isBreakScreenShowing = true;
            breakWindow = BreakTimeWindow::openBreak();
            QVERIFY(breakWindow);
        }
        QVERIFY2(editor.typing(), "the typing ended before the windows came");
        // The program takes the keys as they come, the typing going on.
        QVERIFY(waitUntil([&] { return !editor.typing(); }, tempelo_test::stretched(60000)));
        QVERIFY(streamEnded());

        QVERIFY2(window && window->isVisible(), "the typing closed the ringing window");
        if (handedTheKeyboard)
            QVERIFY(window->isActiveWindow());
        QVERIFY2(window->ringing()->isSoundPlaying(), "the typing snoozed or stopped the alarm");
        if (withBreak) {
            QVERIFY2(breakWindow && breakWindow->isVisible() && !breakWindow->content()->isEnded(),
                     "the typing skipped the break");
            QVERIFY2(hadKeyboard || !window->isActiveWindow(), "the break handed the keyboard to the ringing window");
            // Waiting without the keys, it is still in sight over the break.
            QVERIFY2(waitUntil([&] { return window && X11WindowState::windowsOverMiddle({window.data()}).value(0).isEmpty(); },
                               tempelo_test::stretched(5000)),
                     "the break hides the ringing window that waits");
        }
    }
};

TEMPELO_TEST_MAIN(TestTypingThroughAlarms)

} // namespace xtst_TypingThroughAlarms

#include "xtst_TypingThroughAlarms.moc"
