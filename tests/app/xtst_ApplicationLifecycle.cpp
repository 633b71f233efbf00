#include "TestMain.h"
#include "X11Process.h"

#include "worldclock/DesktopWorldClockInfo.h"

#include <QJsonArray>

#include <cstdlib>

#if __has_include(<xcb/shape.h>)
#include <xcb/shape.h>
#endif

namespace xtst_ApplicationLifecycle {

using tempelo_test::click;
using tempelo_test::geometryOf;
using tempelo_test::quit;
using tempelo_test::runTool;
using tempelo_test::seedDefaults;
using tempelo_test::storedDefaults;
using tempelo_test::windowsNamed;

// The built program across starts and quits on a real X server with a window
// manager: where its clock window comes back, and that only one runs.
class TestApplicationLifecycle : public QObject
{
    Q_OBJECT

    QProcess m_wm;
    tempelo_test::ProgramRuns m_programs;
    static constexpr QSize screenSize{1920, 1080};

    // The visible clock window.
    static QStringList clockWindows()
    {
        return windowsNamed("Tempelo PRO");
    }

    static QJsonValue storedPosition()
    {
        return storedDefaults().value("HoroluxWindowPosition");
    }

    static QString lockFile()
    {
        return tempelo_test::homeDir() + "/data/Tempelo/Tempelo_PRO/Tempelo_PRO.lock";
    }

    // Whether the server holds a shape of the window's own, as a clock cut
    // to its face has.
    static bool isCutToShape(const QString &window)
    {
#if __has_include(<xcb/shape.h>)
        xcb_connection_t *c = xcb_connect(nullptr, nullptr);
        xcb_shape_query_extents_reply_t *extents =
            xcb_shape_query_extents_reply(c, xcb_shape_query_extents(c, xcb_window_t(window.toUInt())), nullptr);
        const bool shaped = extents && extents->bounding_shaped;
        std::free(extents);
        xcb_disconnect(c);
        return shaped;
#else
        // Built without shapes, the program cuts nothing.
        Q_UNUSED(window);
        return true;
#endif
    }

    // Starts the program and waits for its clock window, giving its X id.
    void startWithWindow(QProcess *&program, QString *window = nullptr)
    {
        CHECKED(program = &m_programs.start());
        QStringList shown;
        QTRY_COMPARE_WITH_TIMEOUT((shown = clockWindows()).size(), 1, tempelo_test::stretched(15000));
        if (window)
            *window = shown.first();
    }

    // Through the main item of the strip (no tray host runs here): its menu's
    // last entry quits.
    static void quitFromMenu(QProcess &program)
    {
        QStringList strip;
        QTRY_COMPARE_WITH_TIMEOUT((strip = windowsNamed("Tempelo PRO items")).size(), 1,
                                  tempelo_test::stretched(10000));
        // Open and where it stays, so that the click lands on its last row.
        const QString menu = tempelo_test::openStripMenu(geometryOf(strip.first()));
        QVERIFY(!menu.isEmpty());
        const QRect popover = geometryOf(menu);
        click(QPoint(popover.center().x(), popover.bottom() - 24));
        QVERIFY(program.waitForFinished(tempelo_test::quitMsec));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }

private slots:
    void initTestCase() { tempelo_test::startWindowManager(m_wm); }

    // A failed case must not leave its program running into the next one.
    void cleanup()
    {
        m_programs.killAll();
        QTRY_VERIFY_WITH_TIMEOUT(clockWindows().isEmpty(), tempelo_test::stretched(5000));
    }

    void cleanupTestCase() { tempelo_test::stopHelper(m_wm); }

    void quitKeepsTheWindowWhereItWasMoved_data()
    {
        QTest::addColumn<bool>("fromMenu");
        QTest::addColumn<bool>("moveUnread");
        QTest::newRow("SIGTERM") << false << false;
        // Stopped while the window manager moves it, the program finds the
        // quit signal and the move's news waiting together.
        QTest::newRow("SIGTERM, move unread") << false << true;
        QTest::newRow("quit action") << true << false;
    }
    void quitKeepsTheWindowWhereItWasMoved()
    {
        QFETCH(bool, fromMenu);
        QFETCH(bool, moveUnread);
        QVERIFY(seedDefaults());
        QProcess *program = nullptr;
        QString window;
        CHECKED(startWithWindow(program, &window));
        QVERIFY(!storedPosition().isArray());

        const QPoint moved(412, 237);
        const pid_t pid = pid_t(program->processId());
        if (moveUnread)
            QCOMPARE(::kill(pid, SIGSTOP), 0);
        runTool("xdotool", {"windowmove", window, QString::number(moved.x()), QString::number(moved.y())});
        QTRY_COMPARE_WITH_TIMEOUT(geometryOf(window).topLeft(), moved, tempelo_test::stretched(5000));
        if (moveUnread) {
            QCOMPARE(::kill(pid, SIGTERM), 0);
            QCOMPARE(::kill(pid, SIGCONT), 0);
            QVERIFY(program->waitForFinished(tempelo_test::quitMsec));
            QCOMPARE(program->exitCode(), 0);
        } else if (fromMenu)
            CHECKED(quitFromMenu(*program));
        else
            CHECKED(quit(*program));
        QCOMPARE(storedPosition(), QJsonValue(QJsonArray{moved.x(), moved.y()}));

        CHECKED(startWithWindow(program, &window));
        QTRY_COMPARE_WITH_TIMEOUT(geometryOf(window).topLeft(), moved, tempelo_test::stretched(5000));
        CHECKED(quit(*program));
        QCOMPARE(storedPosition(), QJsonValue(QJsonArray{moved.x(), moved.y()}));
    }

    // A start puts the clock at its stored place, or centres it when that
    // place is on no screen (a screen gone) or none is stored. Unmoved, the
    // quit stores where it stands, except a place the screens gave it: the
    // stored one stays for the screen's return.
    void startPutsTheWindowBackOrCentresIt_data()
    {
        QTest::addColumn<bool>("isStored");
        QTest::addColumn<QPoint>("stored");
        QTest::addColumn<bool>("centred");
        QTest::newRow("on the screen") << true << QPoint(1000, 300) << false;
        QTest::newRow("left of the screen") << true << QPoint(-6000, 300) << true;
        QTest::newRow("below the screen") << true << QPoint(300, 5000) << true;
        QTest::newRow("nothing stored") << false << QPoint() << true;
    }
    void startPutsTheWindowBackOrCentresIt()
    {
        QFETCH(bool, isStored);
        QFETCH(QPoint, stored);
        QFETCH(bool, centred);
        QJsonObject seeded;
        if (isStored)
            seeded.insert("HoroluxWindowPosition", QJsonArray{stored.x(), stored.y()});
        QVERIFY(seedDefaults(seeded));
        QProcess *program = nullptr;
        QString window;
        CHECKED(startWithWindow(program, &window));
        QRect place;
        if (centred) {
            QTRY_VERIFY_WITH_TIMEOUT((place = geometryOf(window)).topLeft() != stored, tempelo_test::stretched(5000));
            const QPoint expected((screenSize.width() - place.width()) / 2,
                                  (screenSize.height() - place.height()) / 2);
            QCOMPARE(place.topLeft(), expected);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT((place = geometryOf(window)).topLeft(), stored, tempelo_test::stretched(5000));
        }
        CHECKED(quit(*program));
        const QPoint kept = isStored ? stored : place.topLeft();
        QCOMPARE(storedPosition(), QJsonValue(QJsonArray{kept.x(), kept.y()}));
    }

    // A face name damaged in the settings file (edited by hand into another
    // kind of value) still starts a clock, the Analog one, at its stored place;
    // the file is read, not set aside, and keeps its other settings.
    void aDamagedFaceNameStartsTheAnalogClock_data()
    {
        QTest::addColumn<QJsonValue>("name");
        QTest::newRow("list") << QJsonValue(QJsonArray{"digitalWindow"});
        QTest::newRow("true") << QJsonValue(true);
    }
    void aDamagedFaceNameStartsTheAnalogClock()
    {
        QFETCH(QJsonValue, name);
        const QPoint place(500, 300);
        QVERIFY(seedDefaults({{"kTPCurrentClockWindow", name},
                              {"HoroluxWindowPosition", QJsonArray{place.x(), place.y()}},
                              {"BTTimeBetweenBreaks", 37}}));
        QProcess *program = nullptr;
        QString window;
        CHECKED(startWithWindow(program, &window));
        QTRY_COMPARE_WITH_TIMEOUT(geometryOf(window).topLeft(), place, tempelo_test::stretched(5000));
        CHECKED(quit(*program));
        const QJsonObject stored = storedDefaults();
        QCOMPARE(stored.value("HoroluxWindowPosition"), QJsonValue(QJsonArray{place.x(), place.y()}));
        QCOMPARE(stored.value("BTTimeBetweenBreaks"), QJsonValue(37));
        QCOMPARE(stored.value("kTPCurrentClockWindow"), name);
    }

    // Closed by the window manager, the clock hides and the program runs on;
    // a second start brings the clock back where it was, and the quit still
    // ends the program cleanly.
    void closeHidesTheClockUntilAskedFor()
    {
        const QPoint place(500, 300);
        QVERIFY(seedDefaults({{"HoroluxWindowPosition", QJsonArray{place.x(), place.y()}}}));
        QProcess *program = nullptr;
        QString window;
        CHECKED(startWithWindow(program, &window));
        QTRY_COMPARE_WITH_TIMEOUT(geometryOf(window).topLeft(), place, tempelo_test::stretched(5000));
        runTool("xdotool", {"windowactivate", "--sync", window});
        runTool("xdotool", {"key", "--clearmodifiers", "alt+F4"});
        QTRY_VERIFY_WITH_TIMEOUT(clockWindows().isEmpty(), tempelo_test::stretched(5000));

        QProcess &second = m_programs.start();
        // A start on a busy machine takes seconds before it hands over. It
        // hands over only to a program still running: had the close ended
        // the first, the second would run on in its place.
        QVERIFY(second.waitForFinished(30000));
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(program->state(), QProcess::Running);
        QStringList shown;
        QTRY_COMPARE_WITH_TIMEOUT((shown = clockWindows()).size(), 1, tempelo_test::stretched(5000));
        QTRY_COMPARE_WITH_TIMEOUT(geometryOf(shown.first()).topLeft(), place, tempelo_test::stretched(5000));
        CHECKED(quitFromMenu(*program));
        QCOMPARE(storedPosition(), QJsonValue(QJsonArray{place.x(), place.y()}));
    }

    void secondStartHandsOverToTheFirst()
    {
        QVERIFY(seedDefaults());
        QProcess *first = nullptr;
        QString window;
        CHECKED(startWithWindow(first, &window));
        // Settled first: without a compositor the clock is cut to its face
        // just after it shows, and a minimise racing that first cut is undone.
        QVERIFY(tempelo_test::waitUntil([&window] { return isCutToShape(window); }, tempelo_test::stretched(10000)));
        runTool("xdotool", {"windowminimize", window});
        QTRY_VERIFY_WITH_TIMEOUT(clockWindows().isEmpty(), tempelo_test::stretched(5000));

        QProcess &second = m_programs.start();
        QVERIFY(second.waitForFinished(30000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);

        // The running program came forward, and it is the only one.
        QTRY_COMPARE_WITH_TIMEOUT(clockWindows(), QStringList{window}, tempelo_test::stretched(5000));
        QCOMPARE(first->state(), QProcess::Running);
        CHECKED(quit(*first));
    }

    // A quit (as a logout sends) in the first moments after the clock
    // window shows, before or after the desktop clocks have come back,
    // keeps every stored desktop clock at its place, and the clock's place.
    void aQuitInTheFirstMomentsKeepsTheDesktopClocks_data()
    {
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("afterMs");
        const QStringList clock{"Tempelo PRO"};
        QTest::newRow("0.05 s after the window") << clock << 50;
        QTest::newRow("0.15 s after the window") << clock << 150;
        QTest::newRow("0.3 s after the window") << clock << 300;
        QTest::newRow("as the desktop clocks show") << QStringList{"Tokyo", "Lima", "Oslo"} << 0;
    }
    void aQuitInTheFirstMomentsKeepsTheDesktopClocks()
    {
        QFETCH(QStringList, shown);
        QFETCH(int, afterMs);
        const QList<DesktopWorldClockInfo> pinned{
            DesktopWorldClockInfo(ClockInfo("Tokyo", "Tokyo", "Asia/Tokyo", 0, 1850147, 139.69171, 35.6895),
                                  QPointF(60, 80)),
            DesktopWorldClockInfo(ClockInfo("Lima", "Lima", "America/Lima", 0, 3936456, -77.02824, -12.04318),
                                  QPointF(900, 520)),
            DesktopWorldClockInfo(ClockInfo("Oslo", "Oslo", "Europe/Oslo", 0, 3143244, 10.74609, 59.91273),
                                  QPointF(1500, 240))};
        const QJsonArray place{700, 300};
        QVERIFY(seedDefaults({{"DisplayInfoTipsInApplication", false},
                              {"HoroluxWindowPosition", place},
                              {DesktopWorldClockInfo::desktopKey(),
                               QJsonValue::fromVariant(DesktopWorldClockInfo::archive(pinned))}}));
        QProcess &program = m_programs.start();
        // Looked for closely: the moment the windows show is where the
        // delay counts from.
        const auto allShown = [&shown] {
            return std::all_of(shown.cbegin(), shown.cend(),
                               [](const QString &title) { return windowsNamed(title).size() == 1; });
        };
        QElapsedTimer waited;
        waited.start();
        while (!allShown()) {
            QVERIFY2(program.state() == QProcess::Running, "the program ended before its windows showed");
            QVERIFY2(waited.elapsed() < tempelo_test::stretched(30000), qPrintable(shown.join(", ") + " did not show"));
            QThread::msleep(5);
        }
        QElapsedTimer since;
        since.start();
        QThread::msleep(ulong(afterMs));
        const qint64 signalledAt = since.elapsed();
        CHECKED(quit(program));
        qInfo("signalled %lld ms after the windows showed", signalledAt);

        const std::optional<QList<DesktopWorldClockInfo>> kept =
            DesktopWorldClockInfo::unarchive(storedDefaults().value(DesktopWorldClockInfo::desktopKey()).toVariant());
        QVERIFY(kept);
        QCOMPARE(*kept, pinned);
        QCOMPARE(storedPosition(), QJsonValue(place));
    }

    void anEndedInstanceDoesNotBlockTheNext_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("quit") << int(SIGTERM);
        // A killed program leaves its lock file and socket behind.
        QTest::newRow("killed") << int(SIGKILL);
    }
    void anEndedInstanceDoesNotBlockTheNext()
    {
        QFETCH(int, signal);
        QVERIFY(seedDefaults());
        QProcess *program = nullptr;
        CHECKED(startWithWindow(program));
        CHECKED(quit(*program, signal));
        QCOMPARE(QFileInfo::exists(lockFile()), signal == SIGKILL);

        CHECKED(startWithWindow(program));
        // Still the one program: a further start steps back.
        QProcess &another = m_programs.start();
        QVERIFY(another.waitForFinished(30000));
        QCOMPARE(another.exitCode(), 0);
        QCOMPARE(program->state(), QProcess::Running);
        CHECKED(quit(*program));
        QVERIFY(!QFileInfo::exists(lockFile()));
    }
};

TEMPELO_TEST_MAIN(TestApplicationLifecycle)

} // namespace xtst_ApplicationLifecycle

#include "xtst_ApplicationLifecycle.moc"
