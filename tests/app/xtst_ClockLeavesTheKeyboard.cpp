#include "TestMain.h"
#include "X11Process.h"

#include <QScopeGuard>

namespace xtst_ClockLeavesTheKeyboard {

using tempelo_test::runTool;
using tempelo_test::seedDefaults;
using tempelo_test::waitUntil;
using tempelo_test::windowsNamed;

// The program started while the user types in another program (a login's
// autostart): the clock comes on the screen and the keyboard stays where it
// was, under openbox, which gives a new window the keyboard unless told
// otherwise.
class TestClockLeavesTheKeyboard : public QObject
{
    Q_OBJECT

    QProcess m_wm;
    tempelo_test::ProgramRuns m_programs;

private slots:
    void initTestCase() { tempelo_test::startWindowManager(m_wm); }
    void cleanupTestCase()
    {
        m_programs.killAll();
        tempelo_test::stopHelper(m_wm);
    }

    void theClockTakesNoKeyboardAsItShows()
    {
        QProcess terminal;
        const auto stop = qScopeGuard([&terminal] { tempelo_test::stopHelper(terminal); });
        terminal.start(QStringLiteral("xterm"), {QStringLiteral("-T"), QStringLiteral("Typing here")});
        QStringList shown;
        QVERIFY(waitUntil([&] { return !(shown = windowsNamed(QStringLiteral("Typing here"))).isEmpty(); },
                          tempelo_test::stretched(20000)));
        const xcb_window_t typing = xcb_window_t(shown.first().toULong());
        const auto terminalHasKeyboard = [typing] {
            return tempelo_test::rootWindowProperty("_NET_ACTIVE_WINDOW") == typing;
        };
        runTool(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), shown.first()});
        QVERIFY2(waitUntil(terminalHasKeyboard, tempelo_test::stretched(10000)), "the terminal has not the keyboard");

        QVERIFY(seedDefaults({{"DisplayInfoTipsInApplication", false}}));
        m_programs.start();
        QString clock;
        QVERIFY2(waitUntil(
                     [&] {
                         const QStringList clocks = windowsNamed(QStringLiteral("Tempelo PRO"));
                         clock = clocks.size() == 1 ? clocks.first() : QString();
                         // Managed: the manager has made its choice of focus.
                         return !clock.isEmpty()
                                && runTool(QStringLiteral("xprop"), {QStringLiteral("-id"), clock, QStringLiteral("WM_STATE")})
                                       .contains(QLatin1String("Normal"));
                     },
                     tempelo_test::stretched(30000)),
                 "the clock did not show");
        // Its strip of items comes after it: the program's start is over.
        QVERIFY(waitUntil([] { return !windowsNamed(QStringLiteral("Tempelo PRO items")).isEmpty(); },
                          tempelo_test::stretched(30000)));
        QVERIFY2(terminalHasKeyboard(), "the clock took the keyboard from the terminal");
    }
};

TEMPELO_TEST_MAIN(TestClockLeavesTheKeyboard)

} // namespace xtst_ClockLeavesTheKeyboard

#include "xtst_ClockLeavesTheKeyboard.moc"
