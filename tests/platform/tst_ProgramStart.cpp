#include "TestMain.h"
#include "MachineTrees.h"

#include "platform/ProgramStart.h"

#include <unistd.h>

namespace tst_ProgramStart {

namespace {

// /proc/<pid>/stat of a process started `ticks` after boot, its command
// name as given (the kernel writes it between parentheses, as it is).
QByteArray statStartedAt(const QByteArray &command, qint64 ticks)
{
    QByteArray fields = "S 1 42 42 0 -1 4194304 100 0 0 0 5 3 0 0 20 0 4 0 ";
    return "42 (" + command + ") " + fields + QByteArray::number(ticks) + " 300000000 5000 18446744073709551615\n";
}

} // namespace

class TestProgramStart : public QObject
{
    Q_OBJECT

private slots:
    // The age is the time since boot less the start's ticks; a command name
    // with spaces and parentheses does not shift the fields; files the
    // kernel would not write say nothing.
    void ageFromTheKernelsFiles_data()
    {
        QTest::addColumn<QByteArray>("uptime");
        QTest::addColumn<QByteArray>("stat");
        QTest::addColumn<qint64>("ageMs"); // -1: nothing
        const qint64 tick = ::sysconf(_SC_CLK_TCK);
        QTest::newRow("started 29.5 s ago") << QByteArray("1000.50 7000.00\n")
                                             << statStartedAt("tempelo", 971 * tick) << qint64(29'500);
        QTest::newRow("name with ') ('") << QByteArray("1000.50 7000.00\n")
                                         << statStartedAt("a) (b c", 971 * tick) << qint64(29'500);
        QTest::newRow("just started") << QByteArray("1000.00 7000.00\n") << statStartedAt("tempelo", 1000 * tick)
                                      << qint64(0);
        QTest::newRow("started after now") << QByteArray("1000.00 7000.00\n")
                                           << statStartedAt("tempelo", 1100 * tick) << qint64(-1);
        QTest::newRow("fields cut short") << QByteArray("1000.00 7000.00\n") << QByteArray("42 (tempelo) S 1 42\n")
                                          << qint64(-1);
        QTest::newRow("no uptime") << QByteArray() << statStartedAt("tempelo", 971 * tick) << qint64(-1);
        QTest::newRow("uptime not a number") << QByteArray("soon\n") << statStartedAt("tempelo", 971 * tick)
                                             << qint64(-1);
    }
    void ageFromTheKernelsFiles()
    {
        QFETCH(QByteArray, uptime);
        QFETCH(QByteArray, stat);
        QFETCH(qint64, ageMs);
        tempelo_test::MachineTree tree;
        if (!uptime.isEmpty())
            tree.put(QStringLiteral("proc/uptime"), uptime);
        tree.put(QStringLiteral("proc/42/stat"), stat);
        const auto age = ProgramStart::age(tree.root(), QStringLiteral("42"));
        if (ageMs < 0) {
            QVERIFY(!age);
            return;
        }
        QVERIFY(age);
        QCOMPARE(age->count(), ageMs);
    }

    // This very process: some time ago, not before the machine started.
    void ofThisProcess()
    {
        const auto age = ProgramStart::age();
        QVERIFY(age);
        QVERIFY(age->count() >= 0);
        QVERIFY(age->count() < 24LL * 3600 * 1000 * 365);
    }
};

TEMPELO_TEST_MAIN(TestProgramStart)

} // namespace tst_ProgramStart

#include "tst_ProgramStart.moc"
