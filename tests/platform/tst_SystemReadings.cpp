/*
 * Checks one-off readings of a Linux machine (cores, memory, load, uptime, model, power limit,
 * thermal level) against small trees of proc and sys files. Each test builds a tree, passes its
 * root to the static reading functions and compares the results, including the values that stand
 * for "cannot read". Other tests put pipes and a folder where files belong, to see that no reading
 * blocks, and the last reads the real machine by leaving the root out.
 */
#include "TestMain.h"

#include "MachineTrees.h"
#include "NamedPipe.h"

#include "platform/SystemReadings.h"

#include <QElapsedTimer>

#include <unistd.h>

namespace tst_SystemReadings {

using tempelo_test::Machine;
using tempelo_test::MachineTree;
using Level = SystemReadings::ThermalLevel;

namespace {

using Triple = std::array<double, 3>;

} // namespace

// There is no init() or cleanup(): each test, and each data row, makes its own tree, so no files
// carry over from one to the next.
class TestSystemReadings : public QObject
{
    Q_OBJECT

private slots:
    // Every reading of whole machines, and its "cannot read" value where a
    // machine lacks the source or garbles it.
    void readingsOfMachines_data()
    {
        // Enum values travel through the table as int, which QFETCH can handle without a metatype
        // declaration, and are cast back in the test.
        QTest::addColumn<int>("machine");
        QTest::addColumn<int>("physicalCores");
        QTest::addColumn<int>("logicalCores");
        QTest::addColumn<double>("gibibytes");
        QTest::addColumn<QVariantList>("load");       // and the mach factors after it
        QTest::addColumn<QVariantList>("counts");     // tasks, threads
        QTest::addColumn<QVariantList>("uptime");     // days, hours, minutes, seconds
        QTest::addColumn<QString>("model");
        QTest::addColumn<QVariantList>("powerLimit"); // speed, available processors, scheduler
        QTest::addColumn<QString>("thermal");
        // Loads 1.5, 0.75 and 6 on four processors: 2.5 and 3.25 left over,
        // then overloaded: 4 / (6 + 1).
        QTest::newRow("laptop") << int(Machine::Laptop) << 2 << 4 << 16.0
                                << QVariantList{1.5, 0.75, 6.0, 2.5, 3.25, 4.0 / 7}
                                << QVariantList{2, 412} << QVariantList{4, 3, 2, 1} << "Lemur Pro"
                                << QVariantList{80, 4, -1} << "Normal";
        // On eight processors a load of 9 is too much, giving 8 / (9 + 1) = 0.8; loads of 4 and
        // 0.5 leave 8 - 4 = 4 and 7.5 over.
        QTest::newRow("desktop") << int(Machine::Desktop) << 4 << 8 << 32.0
                                 << QVariantList{9.0, 4.0, 0.5, 0.8, 4.0, 7.5} << QVariantList{1, 1000}
                                 << QVariantList{0, 0, 0, 59} << "To Be Filled By O.E.M."
                                 << QVariantList{100, 8, -1} << "Normal";
        // An idle machine has a mach factor equal to its processor count, 2. Power speed and model
        // have no reading here, while the available processors still do, so one limit can fail
        // without the others.
        QTest::newRow("virtual machine") << int(Machine::VirtualMachine) << 2 << 2 << 2.0
                                         << QVariantList{0.0, 0.0, 0.0, 2.0, 2.0, 2.0} << QVariantList{1, 90}
                                         << QVariantList{0, 0, 0, 0} << "" << QVariantList{-1, 2, -1}
                                         << "Not Published";
        // The failure value depends on the reading: -1 for cores, memory, loads and limits, 0 for
        // counts and uptime, an empty model. Callers cannot tell a failed uptime from a machine
        // that has just started.
        QTest::newRow("garbled files") << int(Machine::Garbled) << -1 << -1 << -1.0
                                       << QVariantList{-1, -1, -1, -1, -1, -1} << QVariantList{0, 0}
                                       << QVariantList{0, 0, 0, 0} << "" << QVariantList{-1, -1, -1} << "Unknown";
        // The same as the garbled machine except for the thermal level: without any zone it is
        // "Not Published", while zones that exist but cannot be read give "Unknown".
        QTest::newRow("no files at all") << int(Machine::Empty) << -1 << -1 << -1.0
                                         << QVariantList{-1, -1, -1, -1, -1, -1} << QVariantList{0, 0}
                                         << QVariantList{0, 0, 0, 0} << "" << QVariantList{-1, -1, -1}
                                         << "Not Published";
    }
    void readingsOfMachines()
    {
        QFETCH(int, machine);
        QFETCH(int, physicalCores);
        QFETCH(int, logicalCores);
        QFETCH(double, gibibytes);
        QFETCH(QVariantList, load);
        QFETCH(QVariantList, counts);
        QFETCH(QVariantList, uptime);
        QFETCH(QString, model);
        QFETCH(QVariantList, powerLimit);
        QFETCH(QString, thermal);
        const MachineTree tree;
        tempelo_test::writeMachine(tree, Machine(machine));
        const QString root = tree.root();

        QCOMPARE(SystemReadings::physicalCores(root), physicalCores);
        QCOMPARE(SystemReadings::logicalCores(root), logicalCores);
        QCOMPARE(SystemReadings::physicalMemory(SystemReadings::Unit::Gigabyte, root), gibibytes);
        // Cuts three numbers out of the six in the load column: the averages start at 0, the mach
        // factors at 3.
        const auto triple = [&](int from) {
            return Triple{load[from].toDouble(), load[from + 1].toDouble(), load[from + 2].toDouble()};
        };
        QCOMPARE(SystemReadings::loadAverage(SystemReadings::LoadAverageKind::Short, root), triple(0));
        // Both kinds are expected to give the same numbers, so the kind does not change the result
        // on these machines.
        QCOMPARE(SystemReadings::loadAverage(SystemReadings::LoadAverageKind::Long, root), triple(0));
        QCOMPARE(SystemReadings::machFactor(root), triple(3));
        const SystemReadings::ProcessCounts c = SystemReadings::processCounts(root);
        // The extra parentheses keep the macro from taking the commas inside the braces as
        // separators between its arguments.
        QCOMPARE((QVariantList{c.tasks, c.threads}), counts);
        const SystemReadings::Uptime u = SystemReadings::uptime(root);
        QCOMPARE((QVariantList{u.days, u.hours, u.minutes, u.seconds}), uptime);
        QCOMPARE(SystemReadings::modelName(root), model);
        const SystemReadings::PowerLimit p = SystemReadings::CPUPowerLimit(root);
        QCOMPARE((QVariantList{p.speedLimit, p.availableCPUs, p.schedulerLimit}), powerLimit);
        QCOMPARE(SystemReadings::rawValue(SystemReadings::thermalLevel(root)), thermal);
    }

    // Memory by the unit's size in bytes, the megabyte being a million.
    void physicalMemoryUnits_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<double>("amount");
        // All four rows describe the same 16 GiB. Byte, kilobyte and gigabyte go by powers of 1024
        // (17179869184 / 1024 = 16777216), but the megabyte does not: with 1048576 bytes it would
        // be 16384 instead of 17179.869184.
        QTest::newRow("byte") << int(SystemReadings::Unit::Byte) << 17179869184.0;
        QTest::newRow("kilobyte") << int(SystemReadings::Unit::Kilobyte) << 16777216.0;
        QTest::newRow("megabyte") << int(SystemReadings::Unit::Megabyte) << 17179.869184;
        QTest::newRow("gigabyte") << int(SystemReadings::Unit::Gigabyte) << 16.0;
    }
    void physicalMemoryUnits()
    {
        QFETCH(int, unit);
        QFETCH(double, amount);
        const MachineTree tree;
        tempelo_test::writeLaptop(tree);
        QCOMPARE(SystemReadings::physicalMemory(SystemReadings::Unit(unit), tree.root()), amount);
    }

    // Cores where cpuinfo names none: the topology, else one a processor;
    // the online list in any of its forms.
    void coresWithoutCoreIds_data()
    {
        QTest::addColumn<bool>("topology");
        QTest::addColumn<QByteArray>("online");
        QTest::addColumn<int>("physical");
        QTest::addColumn<int>("logical");
        // The test gives processors 0 to 3 the core ids 0, 0, 1, 1, which makes two cores. The
        // list mixes a range with a single number and ends in a newline, which the next row leaves
        // out.
        QTest::newRow("topology of two cores") << true << QByteArray("0-2,3\n") << 2 << 4;
        QTest::newRow("no topology") << false << QByteArray("0,1,2,3") << 4 << 4;
        // Processors 0, 1 and 3 are online, three in all; they still cover core ids 0 and 1, so
        // the physical count stays at 2.
        QTest::newRow("an offline processor") << true << QByteArray("0-1,3") << 2 << 3;
        // "0-1-3" is no valid range. It must be dropped as a whole rather than read as 0-1, which
        // would give 2 instead of the 4 processors in cpuinfo.
        QTest::newRow("online list garbled: cpuinfo counts") << false << QByteArray("0-1-3") << 4 << 4;
    }
    void coresWithoutCoreIds()
    {
        QFETCH(bool, topology);
        QFETCH(QByteArray, online);
        QFETCH(int, physical);
        QFETCH(int, logical);
        const MachineTree tree;
        QByteArray cpuinfo;
        for (int cpu = 0; cpu < 4; ++cpu) {
            // The blocks carry no core id or physical id lines, so the core count has to come from
            // elsewhere; the blank line ends each processor's block.
            cpuinfo += "processor\t: " + QByteArray::number(cpu) + "\nBogoMIPS\t: 48.00\n\n";
            if (topology) {
                const QString folder = QStringLiteral("sys/devices/system/cpu/cpu%1/topology/").arg(cpu);
                tree.put(folder + "physical_package_id", "0\n");
                // Integer division pairs the processors: 0 and 1 share core 0, 2 and 3 share core
                // 1. The package is the same for all, so only the core id tells them apart.
                tree.put(folder + "core_id", QByteArray::number(cpu / 2) + "\n");
            }
        }
        // Device-tree strings end in a zero byte. The length 15 includes the one after the 14
        // characters, and the expected model name shows it must be stripped. The Hardware line in
        // cpuinfo offers another name, which must not win.
        tree.put({{"proc/cpuinfo", cpuinfo + "Hardware\t: Board\n"},
                  {"sys/devices/system/cpu/online", online},
                  {"proc/device-tree/model", QByteArray("Little Board 4", 15)}});
        QCOMPARE(SystemReadings::physicalCores(tree.root()), physical);
        QCOMPARE(SystemReadings::logicalCores(tree.root()), logical);
        QCOMPARE(SystemReadings::modelName(tree.root()), QStringLiteral("Little Board 4"));
    }

    // The worst zone, from the trip points it has passed; a trip point
    // the driver does not use (0) never counts.
    void thermalLevel_data()
    {
        // Temperatures are in thousandths of a degree Celsius, as the kernel gives them. "-" as
        // the first part stands for a zone without a temp file.
        QTest::addColumn<QByteArrayList>("zones"); // temp, then type=temp of each trip point
        QTest::addColumn<int>("level");
        // At 50000 the active trip point of 40000 is already passed, yet the level stays Normal:
        // active trip points do not raise it.
        QTest::newRow("below every trip point")
            << QByteArrayList{"50000 critical=100000 passive=90000 active=40000"} << int(Level::Normal);
        QTest::newRow("past a passive trip point")
            << QByteArrayList{"40000", "91000 critical=100000 passive=90000"} << int(Level::Danger);
        // Reaching the trip point exactly counts as passing it, so the comparison must include
        // equality.
        QTest::newRow("at a hot trip point") << QByteArrayList{"95000 hot=95000"} << int(Level::Danger);
        // The second zone alone would give Danger; the first one's Crisis wins, whatever the order
        // of the zones.
        QTest::newRow("past a critical trip point")
            << QByteArrayList{"101000 critical=100000 passive=90000", "91000 passive=90000"} << int(Level::Crisis);
        // Taken at their word, both trip points would be passed at 30000 and give Crisis. -273150
        // is absolute zero, so it marks an unused trip point just as 0 does.
        QTest::newRow("unused trip point") << QByteArrayList{"30000 critical=0 passive=-273150"} << int(Level::Normal);
        QTest::newRow("a zone that cannot be read is passed over")
            << QByteArrayList{"-", "91000 passive=90000"} << int(Level::Danger);
        // One zone has no temp file and the other holds a word instead of a number. Zones exist,
        // so the answer is Unknown, not NotPublished.
        QTest::newRow("no zone can be read") << QByteArrayList{"-", "hot"} << int(Level::Unknown);
        QTest::newRow("no zone") << QByteArrayList{} << int(Level::NotPublished);
    }
    void thermalLevel()
    {
        QFETCH(QByteArrayList, zones);
        QFETCH(int, level);
        const MachineTree tree;
        // Cooling devices share the folder with the zones. This one is present in every row, so
        // the row without zones also shows that it is not taken for a zone.
        tree.put("sys/class/thermal/cooling_device0/type", "Fan\n");
        for (int zone = 0; zone < zones.size(); ++zone) {
            const QString folder = QStringLiteral("sys/class/thermal/thermal_zone%1/").arg(zone);
            const QByteArrayList parts = zones[zone].split(' ');
            tree.put(folder + "type", "zone\n");
            if (parts[0] != "-")
                tree.put(folder + "temp", parts[0] + "\n");
            // Part 0 is the temperature, so trip points start at part 1, while their file names
            // count from 0; hence trip - 1 below.
            for (int trip = 1; trip < parts.size(); ++trip) {
                const QByteArrayList typeAndTemp = parts[trip].split('=');
                tree.put(folder + QStringLiteral("trip_point_%1_type").arg(trip - 1), typeAndTemp[0] + "\n");
                tree.put(folder + QStringLiteral("trip_point_%1_temp").arg(trip - 1), typeAndTemp[1] + "\n");
            }
        }
        QCOMPARE(SystemReadings::thermalLevel(tree.root()), Level(level));
    }

    // A file that would never end or never open (a named pipe in its place,
    // a folder) is refused at once.
    void filesThatWouldHoldTheCaller()
    {
        const MachineTree tree;
        tempelo_test::writeLaptop(tree);
        // The names must be free before pipes can be made there. Opening a pipe for reading
        // normally waits until someone opens it for writing, and here nobody does.
        QFile::remove(tree.path("proc/uptime"));
        QFile::remove(tree.path("proc/loadavg"));
        const tempelo_test::NamedPipe uptime(tree.path("proc/uptime"));
        const tempelo_test::NamedPipe loadavg(tree.path("proc/loadavg"));
        QFile::remove(tree.path("proc/cpuinfo"));
        QVERIFY(QDir().mkpath(tree.path("proc/cpuinfo")));
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(SystemReadings::uptime(tree.root()).seconds, 0);
        QCOMPARE(SystemReadings::loadAverage(SystemReadings::LoadAverageKind::Long, tree.root()), (Triple{-1, -1, -1}));
        // The laptop tree has two tasks, as readingsOfMachines shows; with these files unreadable
        // the count is given up altogether instead of reporting a part.
        QCOMPARE(SystemReadings::processCounts(tree.root()).tasks, 0);
        QCOMPARE(SystemReadings::physicalCores(tree.root()), -1);
        // Only the physical count is lost with cpuinfo. The logical count has another source, the
        // online list that coresWithoutCoreIds covers, and still finds 4.
        QCOMPARE(SystemReadings::logicalCores(tree.root()), 4);
        // One limit for all five readings together; the time taken is printed if it is exceeded.
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    }

    // This machine, for plausibility.
    void liveMachine()
    {
        QElapsedTimer clock;
        clock.start();
        const int logical = SystemReadings::logicalCores();
        const int physical = SystemReadings::physicalCores();
        QVERIFY(physical >= 1);
        QVERIFY(logical >= physical);
        // The C library counts the online processors on its own, which makes this an independent
        // check of the parsing.
        QCOMPARE(logical, int(sysconf(_SC_NPROCESSORS_ONLN)));
        // Only a lower bound, with a tenth of slack, so small differences in what counts as
        // physical memory do not fail the test.
        QVERIFY(SystemReadings::physicalMemory(SystemReadings::Unit::Byte)
                >= double(sysconf(_SC_PHYS_PAGES)) * double(sysconf(_SC_PAGESIZE)) * 0.9);
        const SystemReadings::Uptime u = SystemReadings::uptime();
        // All zeros is also what an unreadable uptime gives, so a sum above zero shows that the
        // file was read.
        QVERIFY(u.days + u.hours + u.minutes + u.seconds > 0);
        QVERIFY(u.hours < 24 && u.minutes < 60 && u.seconds < 60);
        const SystemReadings::ProcessCounts c = SystemReadings::processCounts();
        QVERIFY(c.tasks >= 1);
        // Every process has at least one thread; halving the tasks leaves room for the two counts
        // not matching exactly.
        QVERIFY(c.threads >= c.tasks / 2);
        for (const double load : SystemReadings::loadAverage(SystemReadings::LoadAverageKind::Long))
            QVERIFY(load >= 0);
        for (const double factor : SystemReadings::machFactor())
            QVERIFY(factor >= 0 && factor <= logical);
        const SystemReadings::PowerLimit p = SystemReadings::CPUPowerLimit();
        QVERIFY(p.speedLimit == -1 || (p.speedLimit > 0 && p.speedLimit <= 100));
        QCOMPARE(p.availableCPUs, logical);
        QCOMPARE(p.schedulerLimit, -1);
        const Level level = SystemReadings::thermalLevel();
        const QDir thermal(QStringLiteral("/sys/class/thermal"));
        // Only a machine without zones has a predictable level. Where zones exist, the level
        // depends on the hardware at that moment and is only logged.
        if (thermal.entryList({QStringLiteral("thermal_zone*")}, QDir::AllEntries | QDir::System).isEmpty())
            QCOMPARE(level, Level::NotPublished);
        qInfo("%d cores (%d logical), %d processes, %s, thermal level %s, model \"%s\": read in %lld ms", physical,
              logical, c.tasks, qPrintable(QStringLiteral("up %1 d %2 h").arg(u.days).arg(u.hours)),
              qPrintable(SystemReadings::rawValue(level)), qPrintable(SystemReadings::modelName()),
              clock.elapsed());
    }
};

TEMPELO_TEST_MAIN(TestSystemReadings)

} // namespace tst_SystemReadings

#include "tst_SystemReadings.moc"
