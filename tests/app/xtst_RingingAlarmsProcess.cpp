#include "DecodeProcesses.h"
#include "TestMain.h"
#include "PictureChanges.h"
#include "PrivateZones.h"
#include "PulseNullSink.h"
#include "TypingElsewhere.h"
#include "FullscreenTerminal.h"
#include "X11Process.h"

#include "alarms/AlarmObject.h"
#include "alarms/AlarmStore.h"
#include "app/CustomAppMenu.h"
#include "storage/ObjectDatabase.h"
#include "ui/controls/navigation/CustomMenuItem.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlDatabase>

#include <algorithm>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>

namespace xtst_RingingAlarmsProcess {

using tempelo_test::geometryOf;
using tempelo_test::seedDefaults;
using tempelo_test::windowsNamed;

#ifdef TEMPELO_FAKETIME_LIBRARY
// While it lives, a program started reads its wall clock from `from` on
// (libfaketime); its steady clock, which its timers count by, runs true.
class WallClockFrom
{
public:
    explicit WallClockFrom(const QDateTime &from)
    {
        QByteArray preload = TEMPELO_FAKETIME_LIBRARY;
        if (!m_preload.isEmpty())
            preload += ' ' + m_preload;
        qputenv("LD_PRELOAD", preload);
        qputenv("FAKETIME", "@" + from.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8());
        qputenv("FAKETIME_DONT_FAKE_MONOTONIC", "1");
        // Its "fix" for waits on the steady clock would then move their
        // deadlines by the wall clock's offset: every timed wait would end at
        // once, and the threads Qt paints large fills on would end and be
        // made again for each fill, a load no real run has.
        qputenv("FAKETIME_FORCE_MONOTONIC_FIX", "0");
#if defined(__SANITIZE_ADDRESS__)
        // The sanitizer's runtime no longer comes first among the libraries.
        qputenv("ASAN_OPTIONS", m_asan + (m_asan.isEmpty() ? "" : ":") + "verify_asan_link_order=0");
#endif
    }
    ~WallClockFrom()
    {
        restore("LD_PRELOAD", m_preload);
        restore("ASAN_OPTIONS", m_asan);
        qunsetenv("FAKETIME");
        qunsetenv("FAKETIME_DONT_FAKE_MONOTONIC");
        qunsetenv("FAKETIME_FORCE_MONOTONIC_FIX");
    }
    WallClockFrom(const WallClockFrom &) = delete;
    WallClockFrom &operator=(const WallClockFrom &) = delete;

private:
    static void restore(const char *name, const QByteArray &value)
    {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    }

    const QByteArray m_preload = qgetenv("LD_PRELOAD");
    const QByteArray m_asan = qgetenv("ASAN_OPTIONS");
};
#endif

// Alarms ringing in the real program on an X server, seeded straight into
// its database for a whole minute that its wall clock, set ahead, reaches
// soon after its start (a full hour for the hourly quote): where no sound
// server answers, and two hundred at once.
class TestRingingAlarmsProcess : public QObject
{
    Q_OBJECT

    QProcess m_wm;
    tempelo_test::ProgramRuns m_programs;

    using Adjust = std::function<void(AlarmObject &, const QDateTime &)>;

#ifdef TEMPELO_FAKETIME_LIBRARY
    // The wall clock the next program started by startProgram() reads from.
    static inline std::optional<QDateTime> s_wallClockAtStart;
#endif

    // Stores `count` daily alarms named "<name> <i>" with the sound `sound`
    // for a whole minute far enough away that a program started now on a
    // busy machine has read them before it, each as `adjust` leaves it;
    // answers when, by this machine's clock, they are due for a program
    // started now by startProgram(). Its wall clock is set so that the
    // minute comes after that lead alone, not up to a minute later.
    static QDateTime seedAlarms(const QString &name, int count, const QString &sound, const Adjust &adjust = {})
    {
        const int lead = std::min(60, tempelo_test::stretched(15000) / 1000);
#ifdef TEMPELO_FAKETIME_LIBRARY
        // A minute of tomorrow far from any change of the clocks, and from a
        // full hour, when the hourly quote would speak.
        const QDateTime due(QDate::currentDate().addDays(1), QTime(13, 7));
        storeAlarms(name, count, sound, due, adjust);
        s_wallClockAtStart = due.addSecs(-lead);
        return QDateTime::currentDateTime().addSecs(lead);
#else
        QDateTime due = QDateTime::currentDateTime().addSecs(lead + 60);
        due.setTime(QTime(due.time().hour(), due.time().minute()));
        storeAlarms(name, count, sound, due, adjust);
        return due;
#endif
    }

    // Starts the program, its wall clock set as the alarms seeded last ask.
    QProcess &startProgram()
    {
#ifdef TEMPELO_FAKETIME_LIBRARY
        std::optional<WallClockFrom> clock;
        if (s_wallClockAtStart)
            clock.emplace(*std::exchange(s_wallClockAtStart, std::nullopt));
#endif
        return m_programs.start(QProcess::MergedChannels);
    }

    // Stores them for `due`, a whole minute by the program's clock.
    static void storeAlarms(const QString &name, int count, const QString &sound, const QDateTime &due,
                            const Adjust &adjust = {})
    {
        ObjectDatabase::overrideResourceFolder(QStringLiteral(TEMPELO_BIN_DIR));
        QFile::remove(ObjectDatabase::filePath());
        [] { QVERIFY(ObjectDatabase::installDefaultDatabase()); }();
        {
            QSqlDatabase db = ObjectDatabase::openDatabase(QStringLiteral("seed-alarms"), ObjectDatabase::filePath());
            for (int i = 0; i < count; ++i) {
                AlarmObject a;
                a.name = count == 1 ? name : QStringLiteral("%1 %2").arg(name).arg(i);
                a.alarmTimeHour = due.time().hour();
                a.alarmTimeMinute = due.time().minute();
                a.repeatInterval = QStringLiteral("Daily");
                a.soundName = sound;
                a.volume = 50;
                if (adjust)
                    adjust(a, due);
                [&] { QVERIFY(AlarmStore::addOrUpdate(db, a)); }();
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("seed-alarms"));
    }

    // Waits for the program to say that `line` rings, reading its output as
    // it comes; false after deadline.
    static bool waitForRing(QProcess &program, const QByteArray &line, const QDateTime &deadline, QByteArray &said)
    {
        while (!(said += program.readAll()).contains(line)) {
            const qint64 left = QDateTime::currentDateTime().msecsTo(deadline);
            if (left <= 0 || program.state() != QProcess::Running)
                return false;
            program.waitForReadyRead(int(left));
        }
        return true;
    }

    // The bound on the resident memory of two hundred ringing alarms. Built
    // with the address sanitizer, the program pads every block and shadows
    // the heap (about three times the memory) and holds freed blocks back
    // in a quarantine of 256 MB before reusing them.
#if defined(__SANITIZE_ADDRESS__)
    static constexpr qint64 peakBoundMB = 3 * 200 + 256;
#else
    static constexpr qint64 peakBoundMB = 200;
#endif

    static qint64 residentMB(qint64 pid)
    {
        QFile status(QStringLiteral("/proc/%1/status").arg(pid));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("VmRSS:"))
                return line.mid(6).trimmed().split(' ').value(0).toLongLong() / 1024;
        return -1;
    }

    // How long a quit with many alarms ringing may take: three seconds on a
    // quiet machine. Built with the address sanitizer, the program looks
    // through its whole heap for leaks on the way out.
    static int quitBound()
    {
#if defined(__SANITIZE_ADDRESS__)
        return tempelo_test::quitMsec;
#else
        return tempelo_test::stretched(3000);
#endif
    }

    // Quits the program by `quit` and waits for its end: in time, clean and
    // with status 0. `said` gets what it said meanwhile; `took` how long it
    // took.
    static void quitInTime(QProcess &program, const std::function<void()> &quit, QByteArray &said, qint64 &took)
    {
        QElapsedTimer since;
        since.start();
        quit();
        const bool ended = program.waitForFinished(quitBound());
        took = since.elapsed();
        said += program.readAll();
        qInfo().noquote() << "the quit took" << took << "ms";
        const QString lastWords = QString::fromUtf8(said.right(3000));
        QVERIFY2(ended, qPrintable(QStringLiteral("still running %1 ms after the quit; it said last:\n%2")
                                       .arg(took)
                                       .arg(lastWords)));
        QVERIFY2(program.exitStatus() == QProcess::NormalExit,
                 qPrintable(QStringLiteral("ended by signal %1; it said last:\n%2").arg(program.exitCode()).arg(lastWords)));
        QCOMPARE(program.exitCode(), 0);
    }

    // Waits until `shows` holds for as long as the program runs and the
    // alarms are not due: a start on a loaded machine may take all of their
    // lead, which is what the tests ask of it. True when it held in time.
    static bool beforeTheAlarms(QProcess &program, const QDateTime &due, const std::function<bool()> &shows)
    {
        tempelo_test::waitUntil(
            [&] { return shows() || program.state() != QProcess::Running || QDateTime::currentDateTime() >= due; },
            int(std::max<qint64>(0, QDateTime::currentDateTime().msecsTo(due))));
        return shows();
    }

    // Idle before the alarms are due: the start done and its clock drawn.
    static void idleBefore(QProcess &program, const QDateTime &due)
    {
        QStringList clock;
        QVERIFY2(beforeTheAlarms(program, due,
                                 [&] { return (clock = windowsNamed(QStringLiteral("Tempelo PRO"))).size() == 1; }),
                 program.state() == QProcess::Running ? "no clock window before the alarms were due"
                                                      : "the program ended before its clock window showed");
        QVERIFY(tempelo_test::drawnIn(
            tempelo_test::grabUntil(clock.first(), [](const QImage &shown) { return tempelo_test::drawnIn(shown); })));
        QVERIFY2(QDateTime::currentDateTime() < due, "the program took longer to start than the alarms' lead");
    }

    // Where a row of the main menu lies inside its popover.
    static QPoint menuRowCentre(const QString &row)
    {
        CustomAppMenu menu;
        return menu.row(row)->geometry().center() + QPoint(1, 1);
    }

    // What the program said, but for its rings, tells a failure apart: a
    // crash at the quit above all.
    static void tellIfFailed(QProcess &program, const QByteArray &said)
    {
        if (!QTest::currentTestFailed())
            return;
        QStringList worth;
        for (const QString &line : QString::fromUtf8(said + program.readAll()).split(QLatin1Char('\n')))
            if (!line.contains(QStringLiteral(" rings at ")) && !line.trimmed().isEmpty())
                worth << line;
        qInfo().noquote() << "the program said, but for its rings:\n"
                                 + worth.mid(std::max<qsizetype>(0, worth.size() - 60)).join(QLatin1Char('\n'));
    }

    // The program's output so far, the pipe read through.
    static QByteArray &readOn(QProcess &program, QByteArray &said)
    {
        program.waitForReadyRead(10);
        return said += program.readAll();
    }

private slots:
    void initTestCase() { tempelo_test::startWindowManager(m_wm); }
    void cleanup() { m_programs.killAll(); }
    void cleanupTestCase() { tempelo_test::stopHelper(m_wm); }

    // No sound server: the alarm's window opens and says so, and the
    // program lives on.
    void ringsWithoutASoundServer()
    {
        QTemporaryDir dir;
        const QByteArray previous = qgetenv("PULSE_SERVER");
        qputenv("PULSE_SERVER", QByteArray("unix:") + dir.filePath(QStringLiteral("no-server")).toUtf8());
        QVERIFY(seedDefaults({{"DisplayInfoTipsInApplication", false}}));
        const QDateTime due = seedAlarms(QStringLiteral("Silent"), 1, QStringLiteral("Alarm Clock"));
        QProcess &program = startProgram();
        if (previous.isEmpty())
            qunsetenv("PULSE_SERVER");
        else
            qputenv("PULSE_SERVER", previous);
        QByteArray said;
        QVERIFY2(waitForRing(program, "Alarm Silent rings at", due.addMSecs(tempelo_test::stretched(5000)), said),
                 said.constData());
        QVERIFY(tempelo_test::waitUntil([] { return windowsNamed(QStringLiteral("Silent")).size() == 1; },
                                        tempelo_test::stretched(5000)));
        QVERIFY(tempelo_test::waitUntil([&] { return (said += program.readAll()).contains("no sound output was found"); },
                                        tempelo_test::stretched(5000)));
        // Nothing comes after that could be waited for: a bounded watch that
        // the program neither ends nor loses the window meanwhile.
        QVERIFY(!tempelo_test::waitUntil(
            [&] { return program.state() != QProcess::Running || windowsNamed(QStringLiteral("Silent")).size() != 1; },
            tempelo_test::stretched(3000)));
        QCOMPARE(program.state(), QProcess::Running);
        QCOMPARE(windowsNamed(QStringLiteral("Silent")).size(), 1);
        CHECKED(tempelo_test::quit(program));
    }

    // TZ gives the zone by a file path, or by a name found only under TZDIR:
    // a daily alarm seeded for the next whole minute of that zone's local
    // time rings then. (No sound server: the ring is what counts.)
    void ringsInTheZoneTzNames_data()
    {
        QTest::addColumn<QByteArray>("tz");
        QTest::addColumn<bool>("tzdir");
        QTest::newRow("path") << QByteArray("/usr/share/zoneinfo/Asia/Tokyo") << false;
        QTest::newRow("name only under TZDIR") << QByteArray("Test/Zone") << true;
    }
    void ringsInTheZoneTzNames()
    {
        QFETCH(QByteArray, tz);
        QFETCH(bool, tzdir);
        if (!QFileInfo::exists(QStringLiteral("/usr/share/zoneinfo/Asia/Tokyo")))
            QSKIP("the zone folder has no Asia/Tokyo");
        tempelo_test::PrivateZones zones;
        if (!zones.compile("Zone Test/Zone 5:45 - +0545"))
            QSKIP("zic, the zone compiler, is not installed");
        QTemporaryDir dir;
        // This process counts in the zone too while it seeds the alarm and
        // starts the program, which takes it on.
        std::vector<std::pair<const char *, std::optional<QByteArray>>> saved;
        for (const char *name : {"TZ", "TZDIR", "PULSE_SERVER"})
            saved.emplace_back(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
        const auto restore = [&saved] {
            for (const auto &[name, value] : saved) {
                if (value)
                    qputenv(name, *value);
                else
                    qunsetenv(name);
            }
            ::tzset();
        };
        auto restoreOnFailure = qScopeGuard(restore);
        qputenv("TZ", tz);
        if (tzdir)
            qputenv("TZDIR", zones.folder().toUtf8());
        else
            qunsetenv("TZDIR");
        qputenv("PULSE_SERVER", QByteArray("unix:") + dir.filePath(QStringLiteral("no-server")).toUtf8());
        ::tzset();
        const int offset = QDateTime::currentDateTime().offsetFromUtc();
        QCOMPARE(offset, tzdir ? 345 * 60 : 9 * 3600);
        QVERIFY(seedDefaults({{"DisplayInfoTipsInApplication", false}}));
        // An instant, which outlives the zone.
        const QDateTime due = seedAlarms(QStringLiteral("Zoned"), 1, QStringLiteral("Alarm Clock")).toUTC();
        QProcess &program = startProgram();
        restoreOnFailure.dismiss();
        restore();
        QByteArray said;
        const auto tell = qScopeGuard([&] { tellIfFailed(program, said); });
        QVERIFY2(waitForRing(program, "Alarm Zoned rings at", due.addMSecs(tempelo_test::stretched(5000)), said),
                 said.constData());
        CHECKED(tempelo_test::quit(program));
    }

    // Two hundred alarms due in the same minute ring, each with its window,
    // on one sound stream, in bounded memory.
    void twoHundredAtOnce()
    {
        if (!PulseNullSink::available())
            QSKIP("pulseaudio is not installed (scripts/setup.sh installs it)");
        PulseNullSink sink;
        QVERIFY(sink.ready());
        QVERIFY(seedDefaults({{"DisplayInfoTipsInApplication", false}}));
        const int count = 200;
        const QDateTime due = seedAlarms(QStringLiteral("Many"), count, QStringLiteral("Alarm Clock"));
        QProcess &program = startProgram();
        CHECKED(idleBefore(program, due));
        const qint64 idle = residentMB(program.processId());
        QByteArray said;
        const auto tell = qScopeGuard([&] { tellIfFailed(program, said); });
        // They ring in no particular order.
        QVERIFY2(waitForRing(program, " rings at", due.addMSecs(tempelo_test::stretched(5000)), said),
                 said.constData());
        // Until all have rung and each has its window mapped and the sound
        // plays, then a while more, for the memory their drawing takes. A
        // busy machine takes minutes to open them all: the wait goes on as
        // long as rings and windows keep coming.
        const QRegularExpression ringingWindow(QStringLiteral("^Many \\d+$"));
        qint64 peak = 0;
        int rung = 0;
        int mapped = 0;
        QElapsedTimer sinceLastStep;
        sinceLastStep.start();
        QElapsedTimer sinceAllUp;
        const auto waiting = [&] {
            if (sinceAllUp.isValid())
                return sinceAllUp.elapsed() < tempelo_test::stretched(10000);
            return sinceLastStep.elapsed() < tempelo_test::stretched(20000);
        };
        while (program.state() == QProcess::Running && waiting()) {
            peak = std::max(peak, residentMB(program.processId()));
            said += program.readAll();
            if (const int now = int(said.count(" rings at ")); now != rung) {
                rung = now;
                sinceLastStep.restart();
            }
            if (rung == count && !sinceAllUp.isValid()) {
                if (const int now = int(tempelo_test::visibleWindows(ringingWindow).size()); now != mapped) {
                    mapped = now;
                    sinceLastStep.restart();
                }
                if (mapped == count && sink.sinkInputCount() >= 1)
                    sinceAllUp.start();
            }
            // The pace of the memory samples, not a wait for a result.
            QTest::qWait(500);
        }
        QCOMPARE(program.state(), QProcess::Running);
        qInfo().noquote() << "resident memory idle:" << idle << "MB, peak with" << count << "alarms ringing:" << peak
                          << "MB";
        QCOMPARE(int(said.count(" rings at ")), count);
        for (const int i : {0, 99, 199})
            QVERIFY2(tempelo_test::waitUntil(
                         [&] { return windowsNamed(QStringLiteral("Many %1").arg(i)).size() == 1; },
                         tempelo_test::stretched(10000)),
                     qPrintable(QStringLiteral("no window for Many %1").arg(i)));
        // One stream, which the sound opens again when the server stops
        // taking from it (a program held up that long by two hundred windows).
        const bool oneStream = tempelo_test::waitUntil([&] { return sink.sinkInputCount() == 1; },
                                                       tempelo_test::stretched(5000));
        said += program.readAll();
        QVERIFY2(oneStream, qPrintable(QStringLiteral("%1 sound streams; the program said:\n%2")
                                           .arg(sink.sinkInputCount())
                                           .arg(QString::fromUtf8(said).split(QLatin1Char('\n'))
                                                    .filter(QStringLiteral("ound"))
                                                    .join(QLatin1Char('\n')))));
        QVERIFY2(peak <= peakBoundMB, qPrintable(QStringLiteral("%1 MB").arg(peak)));
        qint64 took = 0;
        CHECKED(quitInTime(program, [&] { ::kill(pid_t(program.processId()), SIGTERM); }, said, took));
    }

    // A ringing alarm's sound is decoded in a process of the clock's own,
    // and the libraries that decoding brings (FFmpeg's, and the TLS ones its
    // demuxers link) stay out of the clock's memory while it plays.
    void soundIsDecodedOutsideTheClock()
    {
        if (!PulseNullSink::available())
            QSKIP("pulseaudio is not installed (scripts/setup.sh installs it)");
        PulseNullSink sink;
        QVERIFY(sink.ready());
        QVERIFY(seedDefaults({{"DisplayInfoTipsInApplication", false}}));
        const QDateTime due = seedAlarms(QStringLiteral("Decoded"), 1, QStringLiteral("Alarm Clock"));
        QProcess &program = startProgram();
        QByteArray said;
        const auto tell = qScopeGuard([&] { tellIfFailed(program, said); });
        QVERIFY2(waitForRing(program, " rings at", due.addMSecs(tempelo_test::stretched(5000)), said),
                 said.constData());
        QVERIFY(tempelo_test::waitUntil([&] { return sink.sinkInputCount() >= 1; }, tempelo_test::stretched(10000)));
        QVERIFY(tempelo_test::waitUntil([&] { return !tempelo_test::decodersAtWork(program.processId()).isEmpty(); },
                                        tempelo_test::stretched(10000)));
        QFile maps(QStringLiteral("/proc/%1/maps").arg(program.processId()));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        QStringList mapped;
        for (const QByteArray &line : maps.readAll().split('\n')) {
            const QString name = QFileInfo(QString::fromLocal8Bit(line.mid(line.indexOf('/')))).fileName();
            for (const char *library : {"libssl", "libgnutls", "libavformat", "libavcodec"})
                if (line.contains('/') && name.startsWith(QLatin1String(library) + u'.') && !mapped.contains(name))
                    mapped << name;
        }
        QVERIFY2(mapped.isEmpty(), qPrintable(mapped.join(u' ')));
        qint64 took = 0;
        CHECKED(quitInTime(program, [&] { ::kill(pid_t(program.processId()), SIGTERM); }, said, took));
    }

    // Two hundred alarms due together, with one sound or a sound each: the
    // first is heard at once; the clock's menu left open as they come
    // closes as the first window comes, which takes the keyboard;
    // a signal is served before the alarms still waiting, and a quit (the
    // menu's Quit once all ring, or a signal) ends the program at once,
    // cleanly.
    void quitWhileTheyRing_data()
    {
        QTest::addColumn<bool>("soundEach");
        QTest::addColumn<bool>("byMenu");
        QTest::addColumn<bool>("allRinging");
        QTest::addColumn<bool>("frozen");
        QTest::newRow("one sound, Quit in the menu") << false << true << false << false;
        QTest::newRow("a sound each, Quit in the menu") << true << true << false << false;
        QTest::newRow("a sound each, SIGTERM") << true << false << false << false;
        QTest::newRow("a sound each, all ringing, SIGTERM") << true << false << true << false;
        QTest::newRow("a sound each, server frozen, SIGTERM") << true << false << false << true;
        QTest::newRow("a sound each, all ringing, server frozen, SIGTERM") << true << false << true << true;
    }
    void quitWhileTheyRing()
    {
        QFETCH(bool, soundEach);
        QFETCH(bool, byMenu);
        QFETCH(bool, allRinging);
        QFETCH(bool, frozen);
        if (!PulseNullSink::available())
            QSKIP("pulseaudio is not installed (scripts/setup.sh installs it)");
        PulseNullSink sink;
        QVERIFY(sink.ready());
        QVERIFY(seedDefaults({{"DisplayInfoTipsInApplication", false}}));
        const int count = 200;
        QTemporaryDir sounds;
        int made = 0;
        const QDateTime due = seedAlarms(QStringLiteral("Many"), count, QStringLiteral("Alarm Clock"),
                                         [&](AlarmObject &a, const QDateTime &) {
                                             if (!soundEach)
                                                 return;
                                             a.soundName = QStringLiteral("tone %1").arg(made);
                                             a.soundPath = sounds.filePath(a.soundName + QStringLiteral(".wav"));
                                             a.progressiveVolumeState = false;
                                             QVERIFY(PulseNullSink::writeTone(a.soundPath, 1.0 + made++ / 100.0));
                                         });
        QProcess &program = startProgram();
        QStringList strip;
        QVERIFY2(beforeTheAlarms(program, due,
                                 [&] {
                                     strip = windowsNamed(QStringLiteral("Tempelo PRO items"));
                                     return strip.size() == 1;
                                 }),
                 "no item strip before the alarms were due");
        CHECKED(idleBefore(program, due));
        QCOMPARE(sink.sinkInputCount(), 0);
        // Left open as the alarms come.
        if (byMenu) {
            const QString menu = tempelo_test::openStripMenu(geometryOf(strip.first()));
            if (menu.isEmpty())
                tempelo_test::screenshotOf(QStringLiteral("ringing"), QStringLiteral("no-menu"));
            QVERIFY2(!menu.isEmpty(), "no menu before the alarms");
        }

        QByteArray said;
        const auto tell = qScopeGuard([&] { tellIfFailed(program, said); });
        QVERIFY2(waitForRing(program, " rings at", due.addMSecs(tempelo_test::stretched(5000)), said),
                 said.constData());
        QElapsedTimer sinceFirstRing;
        sinceFirstRing.start();
        QVERIFY(tempelo_test::waitUntil([&] { return sink.sinkInputCount() >= 1 || program.state() != QProcess::Running; },
                                        tempelo_test::stretched(30000)));
        const qint64 heard = sinceFirstRing.elapsed();
        qInfo().noquote() << "the first sound played" << heard << "ms after the first ring";
        QVERIFY2(heard <= tempelo_test::stretched(2000), qPrintable(QStringLiteral("%1 ms").arg(heard)));

        const auto rung = [&] { return int(readOn(program, said).count(" rings at ")); };
        if (byMenu) {
            // The first alarm's window closed it, within a moment, and has
            // the keyboard.
            QVERIFY(tempelo_test::waitUntil([&] { return windowsNamed(QStringLiteral("statusMenuPopover")).isEmpty(); },
                                            tempelo_test::stretched(5000)));
            const auto ringingActive = [] {
                const xcb_window_t active = tempelo_test::rootWindowProperty("_NET_ACTIVE_WINDOW");
                const QList<tempelo_test::X11Window> ringing =
                    tempelo_test::visibleWindows(QRegularExpression(QStringLiteral("^Many \\d+$")));
                return std::any_of(ringing.cbegin(), ringing.cend(),
                                   [active](const tempelo_test::X11Window &w) { return w.id == active; });
            };
            QVERIFY2(tempelo_test::waitUntil(ringingActive, tempelo_test::stretched(5000)),
                     "no ringing window has the keyboard");
        }
        // The menu's Quit is reached once no more windows come to close it.
        if (allRinging || byMenu) {
            // As long as rings keep coming.
            int seen = rung();
            QElapsedTimer sinceLastRing;
            sinceLastRing.start();
            while (seen < count && program.state() == QProcess::Running &&
                   sinceLastRing.elapsed() < tempelo_test::stretched(20000)) {
                if (const int now = rung(); now != seen) {
                    seen = now;
                    sinceLastRing.restart();
                }
            }
            // Two hundred streams are more than a sound server bears (it may
            // give up, or end): what counts here is the program, alive.
            QCOMPARE(seen, count);
            QCOMPARE(program.state(), QProcess::Running);
        }
        // A server that stops answering holds none of it up, with many
        // ringing.
        if (frozen && !allRinging)
            QVERIFY(tempelo_test::waitUntil([&] { return rung() >= 20; }, tempelo_test::stretched(20000)));
        if (frozen)
            sink.freeze();
        const auto thaw = qScopeGuard([&] { sink.thaw(); });
        if (byMenu) {
            const QString menu = tempelo_test::openStripMenu(geometryOf(strip.first()));
            QVERIFY2(!menu.isEmpty(), "no menu once all rang");
        }
        const int rungBefore = rung();
        QVERIFY2(byMenu || allRinging || rungBefore < count, "all had rung before the quit came");
        qint64 took = 0;
        CHECKED(quitInTime(
            program,
            [&] {
                if (byMenu) {
                    const QString menu = windowsNamed(QStringLiteral("statusMenuPopover")).value(0);
                    tempelo_test::click(geometryOf(menu).topLeft() + menuRowCentre(QStringLiteral("quitRow")));
                } else {
                    ::kill(pid_t(program.processId()), SIGTERM);
                }
            },
            said, took));
        // The alarm ringing as the signal came may finish; none waiting
        // starts.
        const int rungAfter = int(said.count(" rings at ")) - rungBefore;
        qInfo().noquote() << rungBefore << "rang before the quit," << rungAfter << "after it";
        if (!byMenu)
            QVERIFY2(rungAfter <= 2, qPrintable(QStringLiteral("%1 rang after the quit").arg(rungAfter)));
    }

    // The user types indented code (a sentence in it too) or a table whose
    // columns a tab parts into another program across an alarm's minute, at different paces, so
    // that the ringing window comes at different moments of the typing: it
    // comes in front and asks for attention, but the other program keeps the
    // keyboard and gets every key typed, so that nothing typed stops or
    // snoozes the alarm, and it still rings on the screen four seconds after
    // the typing ended. The user then turns to it (the window manager's
    // switcher, or a pager's activation) and a Tab, then a Space, snooze it
    // at once.
    void typingElsewhereAcrossTheMinute_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("keyDelay");    // between two keys, ms
        QTest::addColumn<int>("startBefore"); // the typing starts before the minute, ms
        QTest::addColumn<bool>("altTab");     // the user turns by Alt+Tab, else by a pager
        QTest::newRow("code, 12 keys a second from 1 s before, pager")
            << tempelo_test::indentedCode() << 83 << 1000 << false;
        QTest::newRow("table, 8 keys a second from 1 s before, Alt+Tab")
            << tempelo_test::tabSeparatedTable() << 125 << 1000 << true;
        QTest::newRow("code with a sentence, 6 keys a second from 3 s before, Alt+Tab")
            << QStringLiteral("int main(void)\n{\n\tint n = 0;\t// The quick brown fox\n"
                              "\tn += 1;\t// jumps over the lazy dog.\n\treturn n;\n}\n")
            << 166 << 3000 << true;
    }
    void typingElsewhereAcrossTheMinute()
    {
        QFETCH(QString, text);
        QFETCH(int, keyDelay);
        QFETCH(int, startBefore);
        QFETCH(bool, altTab);
        QVERIFY(seedDefaults({{"DisplayInfoTipsInApplication", false}}));
        const QDateTime due = seedAlarms(QStringLiteral("Typing"), 1, QStringLiteral("Alarm Clock"));
        QProcess &program = startProgram();
        QByteArray said;
        const auto tell = qScopeGuard([&] { tellIfFailed(program, said); });
        CHECKED(idleBefore(program, due));

        tempelo_test::TypingElsewhere editor;
        QVERIFY2(editor.takeKeyboard(), "the editor did not get the keyboard");
        QVERIFY2(QDateTime::currentDateTime().msecsTo(due) > startBefore, "the program took longer to start than the alarm's lead");
        QVERIFY(tempelo_test::waitUntil([&] { return QDateTime::currentDateTime().msecsTo(due) <= startBefore; },
                                        tempelo_test::stretched(60000)));

        // Going on for seconds after the window came, and no longer.
        const qsizetype length = (startBefore + 6000) / keyDelay + 1;
        QString typed;
        while (typed.size() < length)
            typed += text;
        typed.truncate(length);
        editor.startTyping(typed, keyDelay);
        const QRegularExpression ringingTitle(QStringLiteral("^Typing$"));
        QList<tempelo_test::X11Window> ringing;
        bool keptKeyboard = true;
        const auto editorKeepsKeyboard = [&] { return keptKeyboard = keptKeyboard && editor.hasKeyboard(); };
        QVERIFY2(tempelo_test::waitUntil(
                     [&] {
                         editorKeepsKeyboard();
                         return !(ringing = tempelo_test::visibleWindows(ringingTitle)).isEmpty();
                     },
                     tempelo_test::stretched(20000)),
                 "no ringing window came");
        const xcb_window_t ringingWindow = ringing.first().id;
        QVERIFY2(editor.typing(), "the typing ended before the window came");
        QVERIFY(tempelo_test::waitUntil(
            [&] {
                editorKeepsKeyboard();
                return !editor.typing();
            },
            tempelo_test::stretched(60000)));
        QVERIFY2(keptKeyboard, "the ringing window took the keyboard from the program typed into");
        const auto shown = [&] { return !tempelo_test::visibleWindows(ringingTitle).isEmpty(); };
        // Four seconds in which it must not go.
        QVERIFY2(!tempelo_test::waitUntil([&] { return !shown(); }, 4000), "the typing put the ringing window away");
        QCOMPARE(program.state(), QProcess::Running);
        QVERIFY(editor.hasKeyboard());
        QCOMPARE(editor.saved(), editor.typed());
        // In front of the editor, marked for the user's attention.
        QVERIFY2(tempelo_test::stackedAbove(ringingWindow, editor.window())
                     && tempelo_test::hasWindowState(ringingWindow, "_NET_WM_STATE_ABOVE")
                     && tempelo_test::hasWindowState(ringingWindow, "_NET_WM_STATE_DEMANDS_ATTENTION"),
                 "the ringing window is not in front asking for attention");

        if (altTab)
            tempelo_test::runTool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("alt+Tab")});
        else {
            // The pager's click (a press of the pointer, which the program
            // hears as the user's turn), then its request.
            tempelo_test::runTool(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("1")});
            tempelo_test::runTool(QStringLiteral("xdotool"),
                                  {QStringLiteral("windowactivate"), QString::number(ringingWindow)});
        }
        QVERIFY2(tempelo_test::waitUntil(
                     [&] { return tempelo_test::rootWindowProperty("_NET_ACTIVE_WINDOW") == ringingWindow; },
                     tempelo_test::stretched(5000)),
                 "the switch did not give the ringing window the keyboard");
        QVERIFY2(tempelo_test::waitUntil(
                     [&] { return !tempelo_test::hasWindowState(ringingWindow, "_NET_WM_STATE_DEMANDS_ATTENTION"); },
                     tempelo_test::stretched(5000)),
                 "the ringing window still asks for attention with the keyboard");
        tempelo_test::runTool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Tab")});
        tempelo_test::runTool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("space")});
        QVERIFY2(tempelo_test::waitUntil([&] { return !shown(); }, tempelo_test::stretched(5000)),
                 "Tab, Space did not snooze the alarm");
        CHECKED(tempelo_test::quit(program));
    }

    // A film or slides shown fullscreen hold the keyboard as the alarm's
    // minute comes: its window is over them within a second and still at
    // five, under each manager that ranks a focused fullscreen window above
    // every other.
    void ringsInSightOverAFullscreenWindow_data()
    {
        QTest::addColumn<QString>("manager");
        for (const char *manager : {"openbox", "metacity", "fluxbox", "jwm"})
            QTest::addRow("%s", manager) << QString::fromLatin1(manager);
    }
    void ringsInSightOverAFullscreenWindow()
    {
        QFETCH(QString, manager);
        for (const QString &tool : {manager, QStringLiteral("xterm"), QStringLiteral("wmctrl")}) {
            if (!tempelo_test::installed(tool))
                QSKIP(qPrintable(tool + " is not installed"));
        }
        tempelo_test::stopHelper(m_wm);
        // The cases after it run under openbox; a failed one has said all
        // there is to say (a wait of Qt Test's ends at once after a failure).
        const auto backToOpenbox = qScopeGuard([this] {
            if (QTest::currentTestFailed())
                return;
            tempelo_test::stopHelper(m_wm);
            tempelo_test::startWindowManager(m_wm);
        });
        CHECKED(tempelo_test::startWindowManager(m_wm, manager));
        QVERIFY(seedDefaults({{"DisplayInfoTipsInApplication", false}}));
        const QDateTime due = seedAlarms(QStringLiteral("Film"), 1, QStringLiteral("Alarm Clock"));
        QProcess &program = startProgram();
        QByteArray said;
        const auto tell = qScopeGuard([&] { tellIfFailed(program, said); });
        CHECKED(idleBefore(program, due));

        tempelo_test::FullscreenTerminal film;
        QVERIFY2(film.cover(true), "the terminal did not cover the screen");
        QVERIFY2(QDateTime::currentDateTime() < due, "the program took longer to start than the alarm's lead");
        const QRegularExpression ringingTitle(QStringLiteral("^Film$"));
        QList<tempelo_test::X11Window> ringing;
        QVERIFY2(tempelo_test::waitUntil([&] { return !(ringing = tempelo_test::visibleWindows(ringingTitle)).isEmpty(); },
                                         QDateTime::currentDateTime().msecsTo(due) + tempelo_test::stretched(20000)),
                 "no ringing window came");
        const xcb_window_t ringingWindow = ringing.first().id;
        QElapsedTimer shown;
        shown.start();
        const auto over = [&] { return tempelo_test::serverStacksAbove(ringingWindow, film.window()); };
        if (!tempelo_test::waitUntil(over, tempelo_test::stretched(1000)))
            QFAIL(qPrintable(tempelo_test::screenshotOf("RingingAlarmsProcess", "under the fullscreen window at 1 s")));
        while (shown.elapsed() < 5000) {
            QTest::qWait(250);
            QVERIFY2(over(), qPrintable(QStringLiteral("under the fullscreen window again after %1 ms").arg(shown.elapsed())));
        }
        CHECKED(tempelo_test::quit(program));
    }

    // A song longer than five minutes rings, and the sound server dies
    // under it and comes back on the same socket, or freezes for five
    // seconds: the program lives, the window says the alarm rings silently
    // while no server answers, and the song is heard again within five
    // seconds of one answering. While the server is frozen, Snooze, or Stop
    // and then Close, hides the window at once and a quit ends the program
    // in time.
    void songThroughServerTrouble_data()
    {
        QTest::addColumn<bool>("frozen");
        QTest::addColumn<QString>("press");
        QTest::newRow("server killed and started again") << false << QString();
        QTest::newRow("server frozen, Snooze") << true << QStringLiteral("Snooze");
        QTest::newRow("server frozen, Stop") << true << QStringLiteral("Stop");
    }
    void songThroughServerTrouble()
    {
        QFETCH(bool, frozen);
        QFETCH(QString, press);
        if (!PulseNullSink::available())
            QSKIP("pulseaudio is not installed (scripts/setup.sh installs it)");
        PulseNullSink sink;
        QVERIFY(sink.ready());
        QTemporaryDir dir;
        const QString song = dir.filePath(QStringLiteral("song.wav"));
        QVERIFY(PulseNullSink::writeTone(song, 330));
        QVERIFY(seedDefaults({{"DisplayInfoTipsInApplication", false}}));
        const QDateTime due = seedAlarms(QStringLiteral("Song"), 1, QStringLiteral("song"),
                                         [&](AlarmObject &a, const QDateTime &) {
                                             a.soundPath = song;
                                             a.progressiveVolumeState = false;
                                         });
        QProcess &program = startProgram();
        QByteArray said;
        const auto tell = qScopeGuard([&] { tellIfFailed(program, said); });
        CHECKED(idleBefore(program, due));
        QVERIFY2(waitForRing(program, "Alarm Song rings at", due.addMSecs(tempelo_test::stretched(5000)), said),
                 said.constData());
        const auto heardWithin = [&](int ms) {
            sink.startRecording();
            const bool heard = tempelo_test::waitUntil(
                [&] { return PulseNullSink::soundingWindows(sink.recorded()).contains(true); }, ms);
            sink.stopRecording();
            return heard;
        };
        QVERIFY(heardWithin(tempelo_test::stretched(5000)));
        QStringList window;
        QVERIFY(tempelo_test::waitUntil([&] { return (window = windowsNamed(QStringLiteral("Song"))).size() == 1; },
                                        tempelo_test::stretched(5000)));

        if (!frozen) {
            sink.kill();
            QVERIFY2(tempelo_test::waitUntil([&] { return readOn(program, said).contains("no sound output was found"); },
                                             tempelo_test::stretched(5000)),
                     "no word of the missing output");
            QVERIFY(sink.restart());
            QElapsedTimer back;
            back.start();
            QVERIFY2(heardWithin(5000), "not heard within 5 s of the server's return");
            qInfo().noquote() << "heard again" << back.elapsed() << "ms after the server came back";
            QVERIFY(tempelo_test::waitUntil([&] { return readOn(program, said).contains("is heard again"); },
                                            tempelo_test::stretched(3000)));
            QCOMPARE(sink.sinkInputCount(), 1);
            QCOMPARE(program.state(), QProcess::Running);
            qint64 took = 0;
            CHECKED(quitInTime(program, [&] { ::kill(pid_t(program.processId()), SIGTERM); }, said, took));
            return;
        }

        // Stop stands at the bottom right of the window, Snooze left of it.
        const QSize size = geometryOf(window.first()).size();
        const QPoint stop = tempelo_test::clientOrigin(window.first()) + QPoint(size.width() - 24 - 55, size.height() - 25);
        const QPoint snooze = stop - QPoint(110 + 12, 0);
        sink.freeze();
        const auto thaw = qScopeGuard([&] { sink.thaw(); });
        QElapsedTimer pressed;
        pressed.start();
        if (press == QLatin1String("Snooze")) {
            tempelo_test::click(snooze);
        } else {
            // Stop leaves the window up with Close in its place; the second
            // click closes it. A Stop held by the server would hold the
            // Close queued behind it until the server thaws. One run of the
            // tool for both clicks, so that its start is counted once, as
            // for Snooze.
            tempelo_test::runTool("xdotool", {"mousemove", QString::number(stop.x()), QString::number(stop.y()), "click",
                                              "--repeat", "2", "--delay", "30", "1"});
        }
        const bool hid = tempelo_test::waitUntil([&] { return windowsNamed(QStringLiteral("Song")).isEmpty(); },
                                                 tempelo_test::stretched(5000));
        if (!hid)
            tempelo_test::screenshotOf(QStringLiteral("ringing"), press.toLower() + QStringLiteral("-while-frozen"));
        QVERIFY2(hid, qPrintable(press + QStringLiteral(" did not hide the window while the server was frozen")));
        const qint64 hidden = pressed.elapsed();
        qInfo().noquote() << press << "hid the window" << hidden << "ms after the click, the server frozen";
        QVERIFY2(hidden <= tempelo_test::stretched(500), qPrintable(QStringLiteral("%1 ms").arg(hidden)));
        QCOMPARE(program.state(), QProcess::Running);
        qint64 took = 0;
        CHECKED(quitInTime(program, [&] { ::kill(pid_t(program.processId()), SIGTERM); }, said, took));
        QVERIFY2(took <= tempelo_test::stretched(3000), qPrintable(QStringLiteral("%1 ms").arg(took)));
    }

    // Eighty alarms with eighty sounds of their own ring at a full hour, six
    // of them speaking a message first, and the hourly quote is spoken as
    // they start: one stream on the server, the program alive, and SIGTERM
    // ends it cleanly within three seconds; five times over. The program's
    // wall clock starts a little before the hour.
    void eightySoundsOneStream()
    {
#ifndef TEMPELO_FAKETIME_LIBRARY
        QSKIP("libfaketime is not installed (scripts/setup.sh --tests installs it)");
#else
        if (!PulseNullSink::available())
            QSKIP("pulseaudio is not installed (scripts/setup.sh installs it)");
        PulseNullSink sink;
        QVERIFY(sink.ready());
        QTemporaryDir sounds;
        const int count = 80;
        const int spoken = 6;
        for (int i = 0; i < count; ++i)
            QVERIFY(PulseNullSink::writeTone(sounds.filePath(QStringLiteral("tone %1.wav").arg(i)), 2.0 + i / 50.0));
        // An hour of the day, far from any change of the clocks.
        const QDateTime hour(QDate::currentDate().addDays(1), QTime(13, 0));
        const QString stampFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz");
        const QRegularExpression ringLine(QStringLiteral("^(\\S+) Alarm Eighty (\\d+) rings at "));
        int quotedRounds = 0;
        for (int round = 0; round < 5; ++round) {
            QVERIFY(seedDefaults({{"DisplayInfoTipsInApplication", false}, {"ApplicationEnableQuotes", true}}));
            int made = 0;
            CHECKED(storeAlarms(QStringLiteral("Eighty"), count, QStringLiteral("Alarm Clock"), hour,
                                [&](AlarmObject &a, const QDateTime &) {
                                    // The last few speak first, so speech and sounds
                                    // mix. Alarms due together ring about in the order
                                    // of their identifiers: theirs come last, so that
                                    // most often the quote begins before them.
                                    a.uuid = QStringLiteral("%1-0000-4000-8000-000000000000").arg(made, 8, 16, QLatin1Char('0'));
                                    if (made >= count - spoken) {
                                        a.soundType = 2;
                                        a.voiceMessage = QStringLiteral("Alarm %1 says it is time.").arg(made);
                                    }
                                    a.soundName = QStringLiteral("tone %1").arg(made++);
                                    a.soundPath = sounds.filePath(a.soundName + QStringLiteral(".wav"));
                                }));
            // Room for a start on a busy machine, as seedAlarms leaves.
            const int lead = std::min(60000, tempelo_test::stretched(10000));
            const QDateTime due = QDateTime::currentDateTime().addMSecs(lead);
            QProcess *started = nullptr;
            {
                const WallClockFrom clock(hour.addMSecs(-lead));
                // Each line it says carries the moment by its own clock.
                qputenv("QT_MESSAGE_PATTERN", "%{time " + stampFormat.toUtf8() + "} %{message}");
                started = &m_programs.start(QProcess::MergedChannels);
                qunsetenv("QT_MESSAGE_PATTERN");
            }
            QProcess &program = *started;
            QByteArray said;
            const auto tell = qScopeGuard([&] { tellIfFailed(program, said); });
            CHECKED(idleBefore(program, due));
            QVERIFY2(waitForRing(program, " rings at", due.addMSecs(tempelo_test::stretched(5000)), said),
                     said.constData());
            // A busy machine takes minutes to ring them all: the wait goes on
            // as long as rings keep coming.
            int rung = 0;
            QElapsedTimer sinceLastRing;
            sinceLastRing.start();
            for (int now; (now = int(readOn(program, said).count(" rings at "))) < count
                          && sinceLastRing.elapsed() < tempelo_test::stretched(30000);) {
                if (now > rung) {
                    rung = now;
                    sinceLastRing.restart();
                }
            }
            rung = int(said.count(" rings at "));
            QVERIFY2(rung == count, qPrintable(QStringLiteral("%1 of %2 rang").arg(rung).arg(count)));
            // Spoken in the hour's first minute by the program's clock.
            const QByteArray quote = "The hourly quote is spoken at " + hour.toString(QStringLiteral("yyyy-MM-ddTHH:mm")).toUtf8();
            const bool quoted = tempelo_test::waitUntil([&] { return readOn(program, said).contains(quote); },
                                                        tempelo_test::stretched(5000));
            // The first spoken alarm, and what rang up to it.
            QDateTime firstSpoken;
            QStringList order;
            for (const QByteArray &line : said.split('\n')) {
                const auto rang = ringLine.match(QString::fromUtf8(line));
                if (!rang.hasMatch())
                    continue;
                if (!firstSpoken.isValid())
                    order << rang.captured(2);
                if (rang.captured(2).toInt() >= count - spoken && !firstSpoken.isValid())
                    firstSpoken = QDateTime::fromString(rang.captured(1), stampFormat);
            }
            const QString told = QStringLiteral("the first spoken alarm rang at %1, after %2")
                                     .arg(firstSpoken.toString(Qt::ISODateWithMs), order.join(QStringLiteral(", ")));
            if (quoted) {
                ++quotedRounds;
            } else {
                // A voice still speaking as the hour strikes drops the hour's
                // quote: so a spoken alarm that rang within the hour's first
                // second (when the quote's timer fires), give or take a busy
                // turn of the event loop.
                QVERIFY2(firstSpoken.isValid() && firstSpoken < hour.addMSecs(1000 + tempelo_test::stretched(300)),
                         qPrintable(QStringLiteral("no quote at the full hour; ") + told));
            }
            QVERIFY(tempelo_test::waitUntil([&] { return sink.sinkInputCount() >= 1; }, tempelo_test::stretched(5000)));
            int most = 0;
            for (int look = 0; look < 5; ++look) {
                most = std::max(most, sink.sinkInputCount());
                QTest::qWait(200);
            }
            qInfo().noquote() << "round" << round + 1 << ":" << most << "sound streams with" << count << "ringing;"
                              << (quoted ? QString::fromUtf8(said.mid(said.indexOf(quote)).split('\n').value(0))
                                         : QStringLiteral("the quote gave way to a spoken alarm;"))
                              << told;
            QCOMPARE(most, 1);
            QCOMPARE(program.state(), QProcess::Running);
            qint64 took = 0;
            CHECKED(quitInTime(program, [&] { ::kill(pid_t(program.processId()), SIGTERM); }, said, took));
            QVERIFY2(took <= tempelo_test::stretched(3000), qPrintable(QStringLiteral("%1 ms").arg(took)));
            QVERIFY2(!said.contains("The speech could not be played"), said.constData());
            m_programs.killAll();
        }
        qInfo().noquote() << "the quote was spoken in" << quotedRounds << "of 5 rounds";
        QVERIFY2(quotedRounds > 0, "the quote was never spoken");
#endif
    }

    // An alarm every minute rings three times in a row with nothing else
    // happening, and is heard through each ringing until it stops by itself.
    void intervalAlarmRingsEveryMinute()
    {
        if (!PulseNullSink::available())
            QSKIP("pulseaudio is not installed (scripts/setup.sh installs it)");
        PulseNullSink sink;
        QVERIFY(sink.ready());
        QTemporaryDir dir;
        // Shorter than a ringing: it must loop to be heard throughout.
        const QString tone = dir.filePath(QStringLiteral("tick.wav"));
        QVERIFY(PulseNullSink::writeTone(tone, 2.0));
        QVERIFY(seedDefaults({{"DisplayInfoTipsInApplication", false}}));
        const int ringSeconds = 20;
        const QDateTime due = seedAlarms(QStringLiteral("Every minute"), 1, QStringLiteral("tick"), [&](AlarmObject &a, const QDateTime &first) {
            a.repeatInterval = QStringLiteral("Specific interval");
            a.specificIntervalHour = 0;
            a.specificIntervalMinute = 1;
            a.settingDate = first;
            a.soundPath = tone;
            a.progressiveVolumeState = false;
            a.stopAfterSeconds = ringSeconds;
            a.closeWindowAfterStop = true;
        });
        sink.startRecording();
        QProcess &program = startProgram();
        QByteArray said;
        // Until the third ringing has been heard to its end: said, then
        // sound recorded since, then a second of silence after it, longer
        // than any gap within a ringing. The fourth is a minute later.
        const QByteArray rings("Alarm Every minute rings at ");
        qsizetype thirdFrom = -1;
        const auto thirdHeardOut = [&] {
            if (program.state() != QProcess::Running)
                return true;
            said += program.readAll();
            if (said.count(rings) < 3)
                return false;
            if (thirdFrom < 0)
                thirdFrom = sink.recorded().size();
            const QList<bool> since = PulseNullSink::soundingWindows(sink.recorded().mid(thirdFrom));
            return since.size() > 100 && since.contains(true) && !since.mid(since.size() - 100).contains(true);
        };
        const qint64 untilThirdEnds = QDateTime::currentDateTime().msecsTo(due.addSecs(2 * 60 + ringSeconds));
        QVERIFY(tempelo_test::waitUntil(thirdHeardOut, int(untilThirdEnds) + tempelo_test::stretched(15000)));
        QCOMPARE(program.state(), QProcess::Running);
        QCOMPARE(int(said.count(rings)), 3);

        // Sound with gaps of at most 250 ms is one ringing: the output holds
        // enough to ride out a program that busy. A sanitized build on a
        // loaded machine is busier for longer as a ringing starts; a ringing
        // fallen silent stays so for the rest of its stretch.
        const int joined = tempelo_test::stretched(250) / 10;
        struct Stretch
        {
            double start = 0;
            double length = 0;
        };
        QList<Stretch> heard;
        const QList<bool> windows = PulseNullSink::soundingWindows(sink.stopRecording());
        int quiet = 1000;
        for (qsizetype i = 0; i < windows.size(); ++i) {
            if (!windows[i]) {
                ++quiet;
                continue;
            }
            if (quiet > joined)
                heard.append({i / 100.0, 0});
            heard.last().length = (i + 1) / 100.0 - heard.last().start;
            quiet = 0;
        }
        QString seen;
        for (const Stretch &s : heard)
            seen += QStringLiteral(" %1 s from %2 s;").arg(s.length, 0, 'f', 1).arg(s.start, 0, 'f', 1);
        qInfo().noquote() << "heard:" << seen;
        QCOMPARE(heard.size(), 3);
        // A ringing's sound starts as soon as the machine gets to it, which
        // a sanitized build on a loaded machine puts off by seconds; its end
        // is timed. Either way a ringing fallen silent is far shorter.
        const double late = tempelo_test::stretched(1500) / 1000.0;
        for (int k = 0; k < 3; ++k) {
            QVERIFY2(heard[k].length >= ringSeconds - late && heard[k].length <= ringSeconds + 1.5, qPrintable(seen));
            if (k > 0)
                QVERIFY2(qAbs(heard[k].start - heard[k - 1].start - 60) <= 0.5 + late, qPrintable(seen));
        }
        CHECKED(tempelo_test::quit(program));
    }
};

TEMPELO_TEST_MAIN(TestRingingAlarmsProcess)

} // namespace xtst_RingingAlarmsProcess

#include "xtst_RingingAlarmsProcess.moc"
