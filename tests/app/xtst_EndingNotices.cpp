#include "TestMain.h"
#include "FileFixtures.h"
#include "PrivateSessionBus.h"
#include "SmallDisk.h"
#include "X11Process.h"

#include "platform/DataFolder.h"

#include <csignal>

namespace xtst_EndingNotices {

using tempelo_test::click;
using tempelo_test::focusedWindow;
using tempelo_test::geometryOf;
using tempelo_test::runTool;
using tempelo_test::waitUntil;
using tempelo_test::windowsNamed;

// The program's last word, on a desktop of openbox alone whose session bus
// has no notification service: what ends a run, or keeps one from starting,
// shows in the program's own notice window until the user has read it.
class TestEndingNotices : public QObject
{
    Q_OBJECT

    QProcess m_wm;
    tempelo_test::PrivateSessionBus m_bus;
    tempelo_test::ProgramRuns m_programs;

    static QStringList noticeWindows() { return windowsNamed(QStringLiteral("Tempelo PRO notices")); }

    // The notice window has the keyboard, and Esc closes it: the program
    // then ends, with an error.
    static void readAndClose(QProcess &program, const QString &notice)
    {
        QVERIFY2(waitUntil([&] { return focusedWindow() == notice; }, tempelo_test::stretched(10000)),
                 qPrintable(focusedWindow()));
        runTool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Escape")});
        QVERIFY(program.waitForFinished(tempelo_test::quitMsec));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
    }

private slots:
    void initTestCase()
    {
        tempelo_test::startWindowManager(m_wm);
        const QString address = m_bus.start();
        QVERIFY(!address.isEmpty());
        qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
    }
    // Each case starts from no data folder at all.
    void init() { QDir(DataFolder::path()).removeRecursively(); }
    void cleanup() { m_programs.killAll(); }
    void cleanupTestCase() { tempelo_test::stopHelper(m_wm); }

    // A folder of the user's files where the lock belongs: no clock, a
    // window that says why, and the start ends once it is read.
    void startThatCannotRunSaysWhyOnScreen()
    {
        QVERIFY(tempelo_test::seedDefaults());
        const QString mine = DataFolder::path() + QStringLiteral("/Tempelo_PRO.lock/mine.txt");
        tempelo_test::writeFile(mine, "the user's");
        QProcess &program = m_programs.start();
        QStringList notice;
        QVERIFY2(waitUntil([&] { return (notice = noticeWindows()).size() == 1; }, tempelo_test::stretched(30000)),
                 "no notice window");
        QVERIFY(windowsNamed(QStringLiteral("Tempelo PRO")).isEmpty());
        QCOMPARE(program.state(), QProcess::Running);
        CHECKED(readAndClose(program, notice.first()));
        QCOMPARE(tempelo_test::readFile(mine), QByteArray("the user's"));
    }

    // That notice put out of sight (minimised) while it waits: a later start
    // brings it forward with the keyboard, shows no second one, and ends
    // with an error.
    void laterStartBringsTheWaitingNoticeForward()
    {
        QVERIFY(tempelo_test::seedDefaults());
        tempelo_test::writeFile(DataFolder::path() + QStringLiteral("/Tempelo_PRO.lock/mine.txt"), "the user's");
        QProcess &program = m_programs.start();
        QStringList notice;
        QVERIFY2(waitUntil([&] { return (notice = noticeWindows()).size() == 1; }, tempelo_test::stretched(30000)),
                 "no notice window");
        QVERIFY(waitUntil([&] { return focusedWindow() == notice.first(); }, tempelo_test::stretched(10000)));
        runTool(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), notice.first()});
        QVERIFY(waitUntil([] { return noticeWindows().isEmpty(); }, tempelo_test::stretched(10000)));

        QProcess &later = m_programs.start();
        QVERIFY(later.waitForFinished(tempelo_test::stretched(10000)));
        QCOMPARE(later.exitCode(), 1);
        QVERIFY2(waitUntil([&] { return noticeWindows() == notice && focusedWindow() == notice.first(); },
                           tempelo_test::stretched(10000)),
                 qPrintable(noticeWindows().join(u' ') + QStringLiteral(" focus ") + focusedWindow()));
        CHECKED(readAndClose(program, notice.first()));
    }

    // The settings' disk is full through the run: a quit from the menu says
    // on screen that the last changes are lost, and waits until that is read;
    // a quit by signal ends at once, as it always has.
    void lostSettingsAtQuitWaitForTheUser_data()
    {
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("quit from the menu") << true;
        QTest::newRow("SIGTERM") << false;
    }
    void lostSettingsAtQuitWaitForTheUser()
    {
        QFETCH(bool, fromMenu);
        UserDefaults::standard().flush();
        const QString folder = QFileInfo(UserDefaults::standardFilePath()).absolutePath();
        tempelo_test::SmallDisk disk(folder);
        if (!disk.isMounted())
            QSKIP("no disk of the test's own can be mounted here");
        QVERIFY(tempelo_test::seedDefaults({{"DisplayInfoTipsInApplication", false}}));
        QVERIFY(disk.fill());

        QProcess &program = m_programs.start();
        // The launch's first change is refused, and that is told.
        QStringList running;
        QVERIFY2(waitUntil([&] { return (running = noticeWindows()).size() == 1; }, tempelo_test::stretched(30000)),
                 "no notice during the run");
        QStringList strip;
        QVERIFY(waitUntil([&] { return (strip = windowsNamed(QStringLiteral("Tempelo PRO items"))).size() == 1; },
                          tempelo_test::stretched(10000)));
        if (!fromMenu) {
            QCOMPARE(::kill(pid_t(program.processId()), SIGTERM), 0);
            QVERIFY(program.waitForFinished(tempelo_test::quitMsec));
            QCOMPARE(program.exitCode(), 1);
            return;
        }
        const QString menu = tempelo_test::openStripMenu(geometryOf(strip.first()));
        QVERIFY(!menu.isEmpty());
        const QRect popover = geometryOf(menu);
        click(QPoint(popover.center().x(), popover.bottom() - 24));
        // The run's windows go, and a notice of the loss comes in their place.
        QStringList last;
        QVERIFY2(waitUntil(
                     [&] {
                         last = noticeWindows();
                         return last.size() == 1 && last != running
                                && windowsNamed(QStringLiteral("Tempelo PRO items")).isEmpty();
                     },
                     tempelo_test::stretched(30000)),
                 qPrintable(last.join(u' ')));
        QCOMPARE(program.state(), QProcess::Running);
        CHECKED(readAndClose(program, last.first()));
    }
};

TEMPELO_TEST_MAIN(TestEndingNotices)

} // namespace xtst_EndingNotices

#include "xtst_EndingNotices.moc"
