/*
 * Checks how memory, processor and disk shares are sampled, using files the tests write
 * themselves. Before each test the sources are pointed at a temporary meminfo, a temporary stat
 * file and a link to the root file system; a test then writes text, calls update() and reads the
 * values back through static getters. Values and previous processor counts outlive a test, so each
 * one depends on init() and cleanup() to set and undo the sources. The processor and disk
 * arithmetic is also tested by itself, through functions that take text or block counts.
 */
#include "TestMain.h"

#include "platform/SystemInfo.h"

#include <QTimer>

#include <cmath>

namespace tst_SystemInfo {

namespace {

// Different formulas give different results on this text: MemAvailable gives (16000000 - 4000000)
// / 16000000 = 75%, MemFree alone 87.5%, free plus buffers and cache 62.5%. A test that expects 75
// therefore shows which one was used.
const QByteArray kMeminfo = "MemTotal:       16000000 kB\n"
                            "MemFree:         2000000 kB\n"
                            "MemAvailable:    4000000 kB\n"
                            "Buffers:          500000 kB\n"
                            "Cached:          3500000 kB\n";

bool writeFile(const QString &path, const QByteArray &bytes)
{
    // Truncating keeps the tail of a longer earlier text out of the file. The QFile closes as the
    // function returns, so the bytes are there for the update() that follows; a short write counts
    // as failure.
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace

class TestSystemInfo : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString meminfo() const { return m_dir.filePath("meminfo"); }
    QString stat() const { return m_dir.filePath("stat"); }
    QString disk() const { return m_dir.filePath("disk"); }

private slots:
    void init()
    {
        QFile::remove(meminfo());
        QFile::remove(stat());
        // The root file system, through a link the tests can take away.
        QFile::remove(disk());
        // QFile::link does not overwrite, so the old link has to be gone first. Removing it takes
        // away the link alone, not the folder it points to.
        QVERIFY(QFile::link(QStringLiteral("/"), disk()));
        SystemInfo::setSources(meminfo(), stat(), disk());
    }
    void cleanup()
    {
        // Runs after a failed test too, where the test may have returned before its own
        // stopSampler(); a timer left running could sample during the next test.
        SystemInfo::stopSampler();
        SystemInfo::setSources({}, {}, {});
    }

    void ramUsage_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<double>("percent");
        QTest::newRow("available memory counts as free") << kMeminfo << 75.0;
        // Without MemAvailable the free part is 100 + 50 + 250 of 1000, which leaves 60% used.
        QTest::newRow("old kernel: free plus caches")
            << QByteArray("MemTotal: 1000 kB\nMemFree: 100 kB\nBuffers: 50 kB\nCached: 250 kB\n") << 60.0;
        // Unclamped this would be (1000 - 5000) / 1000, or -400%.
        QTest::newRow("available above total") << QByteArray("MemTotal: 1000 kB\nMemAvailable: 5000 kB\n") << 0.0;
        // SwapTotal must not be taken for the total: (1000 - 250) / 1000 = 75%.
        QTest::newRow("order and spacing do not matter")
            << QByteArray("MemAvailable:\t250 kB\nSwapTotal: 9 kB\nMemTotal:\t1000 kB\n") << 75.0;
    }
    void ramUsage()
    {
        QFETCH(QByteArray, text);
        QFETCH(double, percent);
        QVERIFY(writeFile(meminfo(), text));
        SystemInfo::update();
        QCOMPARE(SystemInfo::ramUsage(), percent);
    }

    // Busy time over total time since the previous sample; waiting for I/O is
    // idle, the per-core lines are not read.
    void cpuUsageIsTheShareSinceThePreviousSample()
    {
        // Busy is 100 + 0 + 100 of 1000 ticks. The 20% needs previous counts of zero, so nothing
        // may sample a stat file between init() and this update().
        QVERIFY(writeFile(stat(), "cpu  100 0 100 700 100 0 0 0 0 0\ncpu0 1 1 1 1 1 1 1 1\nintr 5\n"));
        SystemInfo::update();
        QCOMPARE(SystemInfo::cpuUsage(), 20.0);
        // Since the last sample 200 + 50 + 50 busy ticks and 100 idle ones have passed: 300 / 400
        // = 75%. Measured from boot it would be 500 / 1400, about 36%.
        QVERIFY(writeFile(stat(), "cpu  300 50 150 800 100 0 0 0 0 0\ncpu0 1 1 1 1 1 1 1 1\n"));
        SystemInfo::update();
        QCOMPARE(SystemInfo::cpuUsage(), 75.0);
        // No time passed: the last share stands.
        SystemInfo::update();
        QCOMPARE(SystemInfo::cpuUsage(), 75.0);
    }

    // On the text alone: the first reading measures from boot (the previous
    // counts are zero), later ones the ticks between readings; no time
    // passed or counters that went back measure nothing.
    void cpuShareBetweenReadings_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<double>("percent"); // -1: nothing measured
        const QByteArray boot;
        const QByteArray first = "cpu  100 0 100 700 100 0 0 0 0 0\n";
        QTest::newRow("first reading since boot") << boot << first << 20.0;
        // Eight counters here against ten in the first text: both lengths have to parse.
        QTest::newRow("between readings") << first << QByteArray("cpu 300 50 150 800 100 0 0 0\n") << 75.0;
        QTest::newRow("iowait is idle") << first << QByteArray("cpu 100 0 100 700 200 0 0 0\n") << 0.0;
        QTest::newRow("no time passed") << first << first << -1.0;
        QTest::newRow("counters went back") << first << QByteArray("cpu 10 0 10 70 10 0 0 0\n") << -1.0;
    }
    void cpuShareBetweenReadings()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QFETCH(double, percent);
        // Zero counts are built directly rather than parsed. In the other rows `before` must be a
        // readable cpu line, as its result is dereferenced at once.
        const SystemInfo::CpuTimes previous = before.isEmpty() ? SystemInfo::CpuTimes{} : *SystemInfo::cpuTimesOf(before);
        const auto now = SystemInfo::cpuTimesOf(after);
        QVERIFY(now);
        const auto share = SystemInfo::cpuPercentBetween(previous, *now);
        QCOMPARE(share.value_or(-1.0), percent);
    }

    // Whole percent rounded up, as df shows it; the blocks kept for the
    // superuser count neither way. Sizes in blocks of 100 MB.
    void diskShareAsDfShowsIt_data()
    {
        QTest::addColumn<quint64>("blocks");
        QTest::addColumn<quint64>("freeBlocks");
        QTest::addColumn<quint64>("available");
        QTest::addColumn<double>("percent"); // -1: no reading
        // Used is 5000 - 2504 = 2496 blocks, 49.92% of used plus available, which rounds up to 50.
        QTest::newRow("250.4 of 500 free") << quint64(5000) << quint64(2504) << quint64(2504) << 50.0;
        QTest::newRow("0.5 of 500 free") << quint64(5000) << quint64(5) << quint64(5) << 100.0;
        QTest::newRow("used share rounds up") << quint64(5000) << quint64(2496) << quint64(2496) << 51.0;
        QTest::newRow("empty") << quint64(5000) << quint64(5000) << quint64(5000) << 0.0;
        QTest::newRow("full") << quint64(5000) << quint64(0) << quint64(0) << 100.0;
        // 500 used of 500 + 450 is 52.6%, so 53; dividing by all 1000 blocks would give 50.
        QTest::newRow("reserved blocks") << quint64(1000) << quint64(500) << quint64(450) << 53.0;
        QTest::newRow("no blocks") << quint64(0) << quint64(0) << quint64(0) << -1.0;
        // In unsigned arithmetic 10 - 20 would wrap to a huge used count, so this has to be caught
        // before subtracting.
        QTest::newRow("more free than there is") << quint64(10) << quint64(20) << quint64(5) << -1.0;
    }
    void diskShareAsDfShowsIt()
    {
        QFETCH(quint64, blocks);
        QFETCH(quint64, freeBlocks);
        QFETCH(quint64, available);
        QFETCH(double, percent);
        QCOMPARE(SystemInfo::diskPercentOf(blocks, freeBlocks, available).value_or(-1.0), percent);
    }

    void diskUsageOfTheFileSystem()
    {
        SystemInfo::update();
        QVERIFY(SystemInfo::diskUsage() > 0.0);
        QVERIFY(SystemInfo::diskUsage() <= 100.0);
        // How full the real disk is cannot be known here, so beyond the range only the
        // whole-percent form is checked.
        QCOMPARE(SystemInfo::diskUsage(), std::trunc(SystemInfo::diskUsage()));
    }

    void unreadableOrDamagedSourcesKeepThePreviousValues_data()
    {
        QTest::addColumn<bool>("removeFiles");
        QTest::addColumn<QByteArray>("meminfoText");
        QTest::addColumn<QByteArray>("statText");
        QTest::newRow("files gone") << true << QByteArray() << QByteArray();
        QTest::newRow("no totals") << false << QByteArray("MemFree: 10 kB\n") << QByteArray("intr 5\n");
        QTest::newRow("words for numbers") << false << QByteArray("MemTotal: lots kB\nMemAvailable: 10 kB\n")
                                           << QByteArray("cpu a b c d e f g h\n");
        // A zero total cannot serve as a divisor, and the cpu line also stops after two counters.
        QTest::newRow("zero total") << false << QByteArray("MemTotal: 0 kB\nMemAvailable: 0 kB\n")
                                    << QByteArray("cpu 0 0\n");
    }
    void unreadableOrDamagedSourcesKeepThePreviousValues()
    {
        QFETCH(bool, removeFiles);
        QFETCH(QByteArray, meminfoText);
        QFETCH(QByteArray, statText);
        QVERIFY(writeFile(meminfo(), kMeminfo));
        QVERIFY(writeFile(stat(), "cpu 100 0 100 800 0 0 0 0\n"));
        SystemInfo::update();
        QCOMPARE(SystemInfo::ramUsage(), 75.0);
        QCOMPARE(SystemInfo::cpuUsage(), 20.0);
        const double diskBefore = SystemInfo::diskUsage();
        QVERIFY(diskBefore > 0.0);
        if (removeFiles) {
            QVERIFY(QFile::remove(meminfo()));
            QVERIFY(QFile::remove(stat()));
            QVERIFY(QFile::remove(disk()));
        } else {
            QVERIFY(writeFile(meminfo(), meminfoText));
            QVERIFY(writeFile(stat(), statText));
        }
        SystemInfo::update();
        QCOMPARE(SystemInfo::ramUsage(), 75.0);
        QCOMPARE(SystemInfo::cpuUsage(), 20.0);
        // A disk that is still there is sampled anew: other programs write to it meanwhile.
        if (removeFiles)
            QCOMPARE(SystemInfo::diskUsage(), diskBefore);
    }

    void theSamplerStartsOnceAndSamples()
    {
        QVERIFY(!SystemInfo::systemInfoTimerIsRunning());
        QVERIFY(!SystemInfo::systemInfoTimer());
        SystemInfo::startSampler();
        // The QPointer turns null when the timer is destroyed, which is how the end of the test
        // sees that stopSampler() deleted it at once, without waiting for the event loop.
        QPointer<QTimer> first = SystemInfo::systemInfoTimer();
        SystemInfo::startSampler();
        QVERIFY(SystemInfo::systemInfoTimerIsRunning());
        QCOMPARE(SystemInfo::systemInfoTimer(), first);
        QCOMPARE(qApp->findChildren<QTimer *>().count(first.data()), 1);
        QVERIFY(first->isActive());
        QVERIFY(!first->isSingleShot());
        QCOMPARE(first->interval(), 1100);

        QVERIFY(writeFile(meminfo(), kMeminfo));
        // Emits the signal directly instead of waiting out the interval. The memory file was
        // written only after the start, so the 75% can come only from this tick.
        QVERIFY(QMetaObject::invokeMethod(first.data(), "timeout"));
        QCOMPARE(SystemInfo::ramUsage(), 75.0);

        SystemInfo::stopSampler();
        QVERIFY(!first);
        QVERIFY(!SystemInfo::systemInfoTimerIsRunning());
    }
};

TEMPELO_TEST_MAIN(TestSystemInfo)

} // namespace tst_SystemInfo

#include "tst_SystemInfo.moc"
