#include "TestMain.h"
#include "X11Process.h"

#include "../platform/FakeSpeech.h"
#include "AlarmsFixture.h"
#include "FakeSoundOutput.h"
#include "KeyboardSteps.h"
#include "ringing/RingingFakes.h"
#include "alarms/editor/AlarmWindowController.h"
#include "alarms/ringing/RingingAlarm.h"
#include "alarms/ringing/RingingAlarmWindow.h"
#include "alarms/ringing/RunningAlarms.h"
#include "core/LaunchDefaults.h"

#include <QPointer>
#include <QPushButton>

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

private slots:
    void initTestCase()
    {
        registerDefaultSettings();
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
};

TEMPELO_TEST_MAIN(TestAlarmWindowsOnTheDesktop)

} // namespace xtst_AlarmWindowsOnTheDesktop

#include "xtst_AlarmWindowsOnTheDesktop.moc"
