#include "DesktopApplications.h"
#include "FakeOneShots.h"
#include "TestMain.h"
#include "X11Process.h"

#include "breaktime/BreakTimeActiveWindowMainScreen.h"
#include "breaktime/BreakTimeMechanism.h"
#include "breaktime/BreakTimeOptions.h"
#include "breaktime/BreakTimeWindow.h"
#include "core/Globals.h"
#include "core/LaunchDefaults.h"
#include "platform/UserDefaults.h"

#include <QKeyEvent>
#include <QPointer>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>

namespace xtst_EnforcedBreak {

using tempelo_test::runTool;

// An enforced break under a window manager: once its window is up no other
// client can take the keyboard, so the manager's keys (Ctrl+Alt+Right to the
// next workspace) do nothing, and a workspace switched to some other way
// still shows the break. After the break the keyboard is free again.
class TestEnforcedBreak : public QObject
{
    Q_OBJECT

    QProcess m_wm;

    // Whether another client could grab the keyboard now; it lets go at once.
    static bool anotherClientGrabsKeyboard() { return tempelo_test::keyboardFreeForOthers(); }

    static QString rootProperty(const QString &name)
    {
        return runTool("xprop", {"-root", name});
    }

    // As the window manager keeps it: sticky, or on the "all desktops" desktop.
    static bool onEveryWorkspace(QWidget *window)
    {
        const QString id = QString::number(window->winId());
        return runTool("xprop", {"-id", id, "_NET_WM_STATE"}).contains("_NET_WM_STATE_STICKY")
               || runTool("xprop", {"-id", id, "_NET_WM_DESKTOP"}).endsWith("= 4294967295");
    }

    // The keys the program is given.
    struct KeysSeen : QObject
    {
        QList<int> released;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::KeyRelease && qobject_cast<QWindow *>(watched))
                released << static_cast<QKeyEvent *>(event)->key();
            return QObject::eventFilter(watched, event);
        }
    };

    static bool isViewable(QWidget *window)
    {
        return runTool("xwininfo", {"-id", QString::number(window->winId())}).contains("IsViewable");
    }

private slots:
    void initTestCase()
    {
        tempelo_test::startWindowManager(m_wm);
        QVERIFY(tempelo_test::windowManagerSettled());
        // The window manager reads the machine's data; the program, the
        // test's own applications.
        tempelo_test::useOwnApplications();
        // The break's own options as a first start leaves them.
        UserDefaults::resetStandard(tempelo_test::homeDir() + QStringLiteral("/enforced.json"));
        registerDefaultSettings();
        BreakTimeOptions::loadBreakTimeOptions();
    }
    void cleanupTestCase() { tempelo_test::stopHelper(m_wm); }

    // A failed case ends its break, so the next one starts with the keyboard free.
    void cleanup()
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *window = qobject_cast<BreakTimeWindow *>(w); window && !window->content()->isEnded())
                window->content()->endBreak(true);
        }
        tempelo_test::waitUntil(
            [] {
                const QWidgetList all = QApplication::topLevelWidgets();
                return std::none_of(all.begin(), all.end(),
                                    [](QWidget *w) { return qobject_cast<BreakTimeWindow *>(w); })
                       && anotherClientGrabsKeyboard();
            },
            tempelo_test::stretched(5000));
    }

    void holdsTheKeyboardOnEveryWorkspace()
    {
        FakeOneShots timers(&BreakTimeMechanism::setScheduler);
        BreakTimeOptions::infoContent = 0;
        BreakTimeOptions::enforceBreakTime = true;
        isBreakScreenShowing = true;
        QVERIFY(anotherClientGrabsKeyboard());
        QTRY_VERIFY_WITH_TIMEOUT(rootProperty("_NET_CURRENT_DESKTOP").endsWith("= 0"), tempelo_test::stretched(5000));

        // A plain window on this workspace, moved later to tell when a
        // switch of workspace is through.
        QWidget marker;
        marker.setWindowTitle(QStringLiteral("Workspace marker"));
        marker.show();
        QStringList markers;
        QVERIFY(tempelo_test::waitUntil(
            [&markers] {
                return (markers = tempelo_test::windowsNamed(QStringLiteral("Workspace marker"))).size() == 1;
            },
            tempelo_test::stretched(5000)));

        QPointer<BreakTimeWindow> window = BreakTimeWindow::openBreak();
        QVERIFY(QTest::qWaitForWindowExposed(window, tempelo_test::stretched(5000)));
        QVERIFY(tempelo_test::waitUntil([] { return !anotherClientGrabsKeyboard(); }, tempelo_test::stretched(5000)));
        // The grab outlasts what the manager does to the window as it takes
        // it in, the last of which is keeping it on every workspace.
        QTRY_VERIFY_WITH_TIMEOUT(onEveryWorkspace(window), tempelo_test::stretched(5000));
        QVERIFY2(!anotherClientGrabsKeyboard(), "the grab did not last");
        QVERIFY(window->holdsKeyboard());

        // The manager's key for the next workspace reaches the break instead:
        // the key comes to the program, which it would not if the manager
        // had it.
        KeysSeen keys;
        qApp->installEventFilter(&keys);
        runTool("xdotool", {"key", "ctrl+alt+Right"});
        QTRY_VERIFY_WITH_TIMEOUT(keys.released.contains(Qt::Key_Right), tempelo_test::stretched(5000));
        qApp->removeEventFilter(&keys);
        QVERIFY(rootProperty("_NET_CURRENT_DESKTOP").endsWith("= 0"));
        // Switched by a message to the manager: the break is there too. The
        // manager hides the windows of the workspace left after it says the
        // switch is made; the marker it moves by a later message tells that
        // it is through.
        runTool("xdotool", {"set_desktop", "2"});
        runTool("xdotool", {"set_desktop_for_window", markers.first(), "2"});
        QTRY_VERIFY_WITH_TIMEOUT(runTool("xprop", {"-id", markers.first(), "_NET_WM_DESKTOP"}).endsWith("= 2"),
                                 tempelo_test::stretched(5000));
        QVERIFY(rootProperty("_NET_CURRENT_DESKTOP").endsWith("= 2"));
        QVERIFY(isViewable(window));
        QVERIFY(!anotherClientGrabsKeyboard());
        runTool("xdotool", {"set_desktop", "0"});

        window->content()->endBreak(true);
        QTRY_VERIFY(!window);
        QVERIFY(tempelo_test::waitUntil([] { return anotherClientGrabsKeyboard(); }, tempelo_test::stretched(5000)));
    }

    // A break that can be skipped leaves the keyboard to everyone.
    void unenforcedLeavesTheKeyboard()
    {
        FakeOneShots timers(&BreakTimeMechanism::setScheduler);
        BreakTimeOptions::enforceBreakTime = false;
        isBreakScreenShowing = true;
        QPointer<BreakTimeWindow> window = BreakTimeWindow::openBreak();
        QVERIFY(QTest::qWaitForWindowExposed(window, tempelo_test::stretched(5000)));
        // An enforced break holds the keyboard from the moment it is exposed,
        // and the manager reads whether it belongs on every workspace as it
        // takes the window in: both come before the manager makes it active.
        QVERIFY(tempelo_test::waitUntil(
            [&window] {
                return tempelo_test::rootWindowProperty("_NET_ACTIVE_WINDOW") == xcb_window_t(window->winId());
            },
            tempelo_test::stretched(5000)));
        QVERIFY(anotherClientGrabsKeyboard());
        QVERIFY(!onEveryWorkspace(window));
        window->content()->endBreak(true);
        QTRY_VERIFY(!window);
    }
};

TEMPELO_TEST_MAIN(TestEnforcedBreak)

} // namespace xtst_EnforcedBreak

#include "xtst_EnforcedBreak.moc"
