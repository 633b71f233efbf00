#include "TestMain.h"
#include "PulseNullSink.h"
#include "X11Process.h"

#include "alarms/AlarmObject.h"
#include "alarms/AlarmStore.h"
#include "storage/ObjectDatabase.h"

#include <QFile>
#include <QSqlDatabase>

#include <memory>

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
    // for the next whole minute at least 10 s away; answers that minute.
    static QDateTime seedAlarms(const QString &name, int count, const QString &sound)
    {
        const QDateTime now = QDateTime::currentDateTime();
        QDateTime due = now.addSecs(10 + 60);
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
        QVERIFY2(waitForRing(program, "Alarm Silent rings at", due.addSecs(5), said), said.constData());
        QTRY_COMPARE_WITH_TIMEOUT(windowsNamed(QStringLiteral("Silent")).size(), 1, 5000);
        QTRY_VERIFY_WITH_TIMEOUT((said += program.readAll()).contains("no sound output was found"), 5000);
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
        QTRY_COMPARE_WITH_TIMEOUT(windowsNamed(QStringLiteral("Tempelo PRO")).size(), 1, 10000);
        QTest::qWait(1000);
        const qint64 idle = residentMB(program.processId());
        QByteArray said;
        // They ring in no particular order.
        QVERIFY2(waitForRing(program, " rings at", due.addSecs(5), said), said.constData());
        qint64 peak = 0;
        const QDateTime end = QDateTime::currentDateTime().addSecs(45);
        while (QDateTime::currentDateTime() < end && program.state() == QProcess::Running) {
            peak = std::max(peak, residentMB(program.processId()));
            said += program.readAll();
            QTest::qWait(500);
        }
        QCOMPARE(program.state(), QProcess::Running);
        qInfo().noquote() << "resident memory idle:" << idle << "MB, peak with" << count << "alarms ringing:" << peak
                          << "MB";
        QCOMPARE(int(said.count(" rings at ")), count);
        for (const int i : {0, 99, 199})
            QCOMPARE(windowsNamed(QStringLiteral("Many %1").arg(i)).size(), 1);
        QCOMPARE(sink.sinkInputCount(), 1);
        QVERIFY2(peak <= 200, qPrintable(QStringLiteral("%1 MB").arg(peak)));
        CHECKED(tempelo_test::quit(program));
    }
};

TEMPELO_TEST_MAIN(TestRingingAlarmsProcess)
#include "xtst_RingingAlarmsProcess.moc"
