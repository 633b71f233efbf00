#include "TestMain.h"
#include "PulseNullSink.h"
#include "X11Process.h"

#include "alarms/AlarmObject.h"
#include "alarms/AlarmStore.h"
#include "storage/ObjectDatabase.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>

#include <functional>
#include <memory>

namespace xtst_RingingAlarmsProcess {

using tempelo_test::seedDefaults;
using tempelo_test::windowsNamed;

// Alarms ringing in the real program on an X server, seeded straight into
// its database for the next whole minute: where no sound server answers, and
// two hundred at once.
class TestRingingAlarmsProcess : public QObject
{
    Q_OBJECT

    QProcess m_wm;
    tempelo_test::ProgramRuns m_programs;

    // Stores `count` daily alarms named "<name> <i>" with the sound `sound`
    // for the next whole minute far enough away that a program started now
    // on a busy machine has read them before it, each as `adjust` leaves
    // it; answers that minute.
    static QDateTime seedAlarms(const QString &name, int count, const QString &sound,
                                const std::function<void(AlarmObject &, const QDateTime &)> &adjust = {})
    {
        const QDateTime now = QDateTime::currentDateTime();
        const int lead = std::min(60, tempelo_test::stretched(10000) / 1000);
        QDateTime due = now.addSecs(lead + 60);
        due.setTime(QTime(due.time().hour(), due.time().minute()));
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
        return due;
    }

    // Waits for the program to say that `line` rings; false after deadline.
    static bool waitForRing(QProcess &program, const QByteArray &line, const QDateTime &deadline, QByteArray &said)
    {
        while (QDateTime::currentDateTime() < deadline) {
            QTest::qWait(100);
            said += program.readAll();
            if (said.contains(line))
                return true;
        }
        return false;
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
        QProcess &program = m_programs.start(QProcess::MergedChannels);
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
        QTest::qWait(3000);
        QCOMPARE(program.state(), QProcess::Running);
        QCOMPARE(windowsNamed(QStringLiteral("Silent")).size(), 1);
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
        QProcess &program = m_programs.start(QProcess::MergedChannels);
        QVERIFY(tempelo_test::waitUntil([] { return windowsNamed(QStringLiteral("Tempelo PRO")).size() == 1; },
                                        tempelo_test::stretched(10000)));
        QVERIFY2(QDateTime::currentDateTime() < due, "the program took longer to start than the alarms' lead");
        QTest::qWait(1000);
        const qint64 idle = residentMB(program.processId());
        QByteArray said;
        // They ring in no particular order.
        QVERIFY2(waitForRing(program, " rings at", due.addMSecs(tempelo_test::stretched(5000)), said),
                 said.constData());
        // Until all have rung and a while after, for the windows and streams
        // that follow. A busy machine takes minutes to open them all: the
        // wait goes on as long as rings keep coming.
        qint64 peak = 0;
        int rung = 0;
        QElapsedTimer sinceLastRing;
        sinceLastRing.start();
        const auto waiting = [&] {
            return rung < count ? sinceLastRing.elapsed() < tempelo_test::stretched(20000)
                                : sinceLastRing.elapsed() < 10000;
        };
        while (program.state() == QProcess::Running && waiting()) {
            peak = std::max(peak, residentMB(program.processId()));
            said += program.readAll();
            if (const int now = int(said.count(" rings at ")); now != rung) {
                rung = now;
                sinceLastRing.restart();
            }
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
        QCOMPARE(sink.sinkInputCount(), 1);
        QVERIFY2(peak <= peakBoundMB, qPrintable(QStringLiteral("%1 MB").arg(peak)));
        CHECKED(tempelo_test::quit(program));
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
        QProcess &program = m_programs.start(QProcess::MergedChannels);
        QByteArray said;
        const QDateTime end = due.addSecs(2 * 60 + ringSeconds + 3);
        while (QDateTime::currentDateTime() < end && program.state() == QProcess::Running) {
            QTest::qWait(500);
            said += program.readAll();
        }
        QCOMPARE(program.state(), QProcess::Running);
        QCOMPARE(int(said.count("Alarm Every minute rings at ")), 3);

        // Sound with gaps of at most 250 ms is one ringing.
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
            if (quiet > 25)
                heard.append({i / 100.0, 0});
            heard.last().length = (i + 1) / 100.0 - heard.last().start;
            quiet = 0;
        }
        QString seen;
        for (const Stretch &s : heard)
            seen += QStringLiteral(" %1 s from %2 s;").arg(s.length, 0, 'f', 1).arg(s.start, 0, 'f', 1);
        qInfo().noquote() << "heard:" << seen;
        QCOMPARE(heard.size(), 3);
        for (int k = 0; k < 3; ++k) {
            QVERIFY2(heard[k].length >= ringSeconds - 1.5 && heard[k].length <= ringSeconds + 1.5, qPrintable(seen));
            if (k > 0)
                QVERIFY2(qAbs(heard[k].start - heard[k - 1].start - 60) <= 2, qPrintable(seen));
        }
        CHECKED(tempelo_test::quit(program));
    }
};

TEMPELO_TEST_MAIN(TestRingingAlarmsProcess)

} // namespace xtst_RingingAlarmsProcess

#include "xtst_RingingAlarmsProcess.moc"
