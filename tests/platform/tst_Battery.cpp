/*
 * Checks what Battery reports against made-up power supply trees, and once against the machine the
 * test runs on. The tree tests follow one path: a MachineTree is filled with a whole machine's
 * files, single files may then be overwritten or removed, and a Battery is built on the tree's
 * root and opened. Nothing is written after open(), so each reading belongs to one fixed state. A
 * number that cannot be read is expected as -1, a formatted time as an empty string and a
 * temperature as NaN.
 */
#include "TestMain.h"

#include "MachineTrees.h"

#include "platform/Battery.h"

#include <cmath>

namespace tst_Battery {

using tempelo_test::Machine;
using tempelo_test::MachineTree;
using Unit = Battery::TemperatureUnit;

namespace {

// Relative to the tree's root. The slash at the end is needed because file names are appended
// directly; "../AC/online" climbs from here to the mains supply beside the battery.
const QString bat0 = QStringLiteral("sys/class/power_supply/BAT0/");

} // namespace

class TestBattery : public QObject
{
    Q_OBJECT

private slots:
    // Every property of batteries the kernel publishes in its different
    // ways; the laptop's charges at 57 %, which a charge figured in floating
    // point (2850.0 / 5000 * 100) would floor to 56.
    void properties_data()
    {
        QTest::addColumn<QByteArrayList>("changes"); // file=value over the laptop's battery; value "-" removes
        QTest::addColumn<QVariantList>("capacities"); // current, max, design, cycle count
        QTest::addColumn<double>("charge");
        // Whole minutes; 0 for a full battery, -1 when no estimate can be made.
        QTest::addColumn<int>("timeRemaining");
        QTest::addColumn<QString>("formatted");
        QTest::addColumn<QVariantList>("flags"); // external, charging, fully charged
        // No changes, so this row shows the laptop as writeLaptop() leaves it: 2850 of 5000 is 57
        // %, and 129 minutes are 2 hours and 9 minutes.
        QTest::newRow("laptop: charge counters, charging")
            << QByteArrayList{} << QVariantList{2850, 5000, 5200, 123} << 57.0 << 129 << "2:09"
            << QVariantList{true, true, false};
        // Energy divided by the design voltage gives the charge: 22.8 Wh / 11.4 V is 2000 mAh, and
        // likewise 4000 and 5000. The time comes from energy over power, 22.8 Wh / 7.6 W = 3 h.
        QTest::newRow("energy counters and a design voltage, discharging from the mains unplugged")
            << QByteArrayList{"charge_now=-", "charge_full=-", "charge_full_design=-", "current_now=-",
                              "energy_now=22800000", "energy_full=45600000", "energy_full_design=57000000",
                              "voltage_min_design=11400000", "power_now=7600000", "status=Discharging",
                              "../AC/online=0"}
            << QVariantList{2000, 4000, 5000, 123} << 50.0 << 180 << "3:00" << QVariantList{false, false, false};
        // With no voltage to divide by, 10000000 µWh stays 10000 mWh; the percentage is a ratio
        // and comes out the same in either unit. The kernel's own 5430 s are 90.5 minutes, cut to
        // 90.
        QTest::newRow("energy counters without a voltage count in mWh")
            << QByteArrayList{"charge_now=-", "charge_full=-", "charge_full_design=-", "energy_now=10000000",
                              "energy_full=40000000", "status=Discharging",
                              "time_to_empty_now=5430", "../AC/online=0"}
            << QVariantList{10000, 40000, -1, 123} << 25.0 << 90 << "1:30" << QVariantList{false, false, false};
        // Full is a known answer, so the time is 0 and "0:00" although no current flows; compare
        // the last row, where zero current while charging gives no estimate.
        QTest::newRow("full on the mains")
            << QByteArrayList{"charge_now=5000000", "status=Full", "current_now=0"}
            << QVariantList{5000, 5000, 5200, 123} << 100.0 << 0 << "0:00" << QVariantList{true, false, true};
        // The percentage stands in as a capacity of 57 out of 100, while the design capacity stays
        // unknown. With no mains supply to ask, "Not charging" has to count as external power.
        QTest::newRow("only a percentage; no mains supply published, held from charging")
            << QByteArrayList{"charge_now=-", "charge_full=-", "charge_full_design=-", "cycle_count=-",
                              "status=Not charging", "../AC/type=-", "../AC/online=-"}
            << QVariantList{57, 100, -1, -1} << 57.0 << -1 << "" << QVariantList{true, false, false};
        // One missing counter makes the charge unknown: the percentage that served the row above
        // must not be mixed with a full mark in mAh.
        QTest::newRow("charge counter unreadable beside its full mark")
            << QByteArrayList{"charge_now=-"} << QVariantList{-1, 5000, 5200, 123} << -1.0 << -1 << ""
            << QVariantList{true, true, false};
        // The time left would be a division by a current of zero, so it is expected as unknown.
        QTest::newRow("charging with no current flowing")
            << QByteArrayList{"current_now=0"} << QVariantList{2850, 5000, 5200, 123} << 57.0 << -1 << ""
            << QVariantList{true, true, false};
    }
    // Every row starts from a freshly written laptop, so the changes of one row cannot reach the
    // next.
    void properties()
    {
        QFETCH(QByteArrayList, changes);
        QFETCH(QVariantList, capacities);
        QFETCH(double, charge);
        QFETCH(int, timeRemaining);
        QFETCH(QString, formatted);
        QFETCH(QVariantList, flags);
        const MachineTree tree;
        tempelo_test::writeLaptop(tree);
        for (const QByteArray &change : changes) {
            const QByteArrayList fileAndValue = change.split('=');
            const QString file = tree.path(bat0 + QString::fromLatin1(fileAndValue[0]));
            // The removal must succeed, so a row that names a file the laptop does not have fails
            // here instead of passing without testing anything.
            if (fileAndValue[1] == "-")
                QVERIFY(QFile::remove(file));
            else
                tree.put(bat0 + QString::fromLatin1(fileAndValue[0]), fileAndValue[1] + "\n");
        }
        Battery battery(tree.root());
        QCOMPARE(battery.open(), Battery::Result::Success);
        QCOMPARE(battery.service(), QStringLiteral("BAT0"));
        // The extra parentheses keep the commas inside the braces from being taken as separators
        // of macro arguments.
        QCOMPARE((QVariantList{battery.currentCapacity(), battery.maxCapacity(), battery.designCapacity(),
                               battery.cycleCount()}),
                 capacities);
        // Expected as unknown in every row, even where the cycle count itself can be read.
        QCOMPARE(battery.designCycleCount(), -1);
        QCOMPARE(battery.charge(), charge);
        QCOMPARE(battery.timeRemaining(), timeRemaining);
        QCOMPARE(battery.timeRemainingFormatted(), formatted);
        QCOMPARE((QVariantList{battery.externalConnected(), battery.isCharging(), battery.fullyCharged()}), flags);
    }

    // Whole degrees rounded up, from the kernel's tenths of a degree.
    void temperature_data()
    {
        QTest::addColumn<QByteArray>("tenths");
        QTest::addColumn<double>("celsius");
        QTest::addColumn<double>("fahrenheit");
        QTest::addColumn<double>("kelvin");
        // Each unit is converted from the exact tenths and rounded up once: 31.2 °C is 88.16 °F,
        // so 89, and 304.35 K, so 305. Converting the rounded 32 °C instead would give 90 and 306.
        QTest::newRow("31.2 degrees (the laptop)") << QByteArray("312") << 32.0 << 89.0 << 305.0;
        QTest::newRow("whole degrees stay") << QByteArray("250") << 25.0 << 77.0 << 299.0;
        // Up means towards the warmer side, not away from zero: -5.5 °C becomes -5, 22.1 °F
        // becomes 23 and 267.65 K becomes 268.
        QTest::newRow("below freezing") << QByteArray("-55") << -5.0 << 23.0 << 268.0;
    }
    void temperature()
    {
        QFETCH(QByteArray, tenths);
        QFETCH(double, celsius);
        QFETCH(double, fahrenheit);
        QFETCH(double, kelvin);
        const MachineTree tree;
        tempelo_test::writeLaptop(tree);
        tree.put(bat0 + "temp", tenths + "\n");
        Battery battery(tree.root());
        QCOMPARE(battery.open(), Battery::Result::Success);
        QCOMPARE(battery.temperature(), celsius);
        // The call without a unit, just above, has to give the same as Celsius.
        QCOMPARE(battery.temperature(Unit::Celsius), celsius);
        QCOMPARE(battery.temperature(Unit::Fahrenheit), fahrenheit);
        QCOMPARE(battery.temperature(Unit::Kelvin), kelvin);
    }

    // No battery that powers the machine: not found, and every property
    // reads as it does for a closed battery.
    void notFound_data()
    {
        // A Machine carried as an int and cast back in the test.
        QTest::addColumn<int>("machine");
        QTest::addColumn<bool>("bayEmpty");
        QTest::newRow("desktop with a mouse's battery") << int(Machine::Desktop) << false;
        QTest::newRow("no power supplies at all") << int(Machine::VirtualMachine) << false;
        // The laptop's battery folder is still there; only its "present" file, set to 0, says that
        // the bay is empty.
        QTest::newRow("battery bay empty") << int(Machine::Laptop) << true;
    }
    void notFound()
    {
        QFETCH(int, machine);
        QFETCH(bool, bayEmpty);
        const MachineTree tree;
        tempelo_test::writeMachine(tree, Machine(machine));
        if (bayEmpty)
            tree.put(bat0 + "present", "0\n");
        Battery battery(tree.root());
        QCOMPARE(battery.open(), Battery::Result::NotFound);
        QVERIFY(battery.service().isEmpty());
        QCOMPARE(battery.currentCapacity(), -1);
        QCOMPARE(battery.charge(), -1.0);
        QCOMPARE(battery.cycleCount(), -1);
        QCOMPARE(battery.timeRemainingFormatted(), QString());
        QVERIFY(!battery.externalConnected() && !battery.isCharging() && !battery.fullyCharged());
        // NaN, because -1 would be a possible reading in Celsius.
        QVERIFY(std::isnan(battery.temperature(Unit::Kelvin)));
    }

    // Open once; a closed battery reads nothing.
    void openAndClose()
    {
        const MachineTree tree;
        tempelo_test::writeLaptop(tree);
        Battery battery(tree.root());
        QCOMPARE(battery.open(), Battery::Result::Success);
        // The refused second open() must leave the battery open, which the charge read next
        // confirms.
        QCOMPARE(battery.open(), Battery::Result::StillOpen);
        QCOMPARE(battery.charge(), 57.0);
        QCOMPARE(battery.close(), Battery::Result::Success);
        QVERIFY(battery.service().isEmpty());
        QCOMPARE(battery.charge(), -1.0);
        QCOMPARE(battery.isCharging(), false);
        // Closing is not final: the same object can be opened again.
        QCOMPARE(battery.open(), Battery::Result::Success);
    }

    // Files the kernel would never write give the "cannot read" values.
    void garbledFiles()
    {
        const MachineTree tree;
        tempelo_test::writeGarbled(tree);
        Battery battery(tree.root());
        // A battery whose files make no sense is still found; the failure shows in each reading,
        // not in open().
        QCOMPARE(battery.open(), Battery::Result::Success);
        QCOMPARE((QVariantList{battery.currentCapacity(), battery.maxCapacity(), battery.designCapacity(),
                               battery.cycleCount(), battery.timeRemaining()}),
                 (QVariantList{-1, -1, -1, -1, -1}));
        QCOMPARE(battery.charge(), -1.0);
        QCOMPARE(battery.timeRemainingFormatted(), QString());
        QVERIFY(!battery.externalConnected() && !battery.isCharging() && !battery.fullyCharged());
        QVERIFY(std::isnan(battery.temperature()));
    }

    // This machine: a battery reads as one, none reads as none.
    void liveMachine()
    {
        Battery battery;
        const Battery::Result opened = battery.open();
        // Both outcomes are fine, since the test may run on a desktop or a laptop. Any result
        // other than NotFound and Success fails below.
        if (opened == Battery::Result::NotFound) {
            QCOMPARE(battery.charge(), -1.0);
            qInfo("no battery");
            return;
        }
        QCOMPARE(opened, Battery::Result::Success);
        // A real battery must give a charge, as -1 would mean it could not be read.
        QVERIFY(battery.charge() >= 0);
        qInfo("%s at %g %%, %s left", qPrintable(battery.service()), battery.charge(),
              qPrintable(battery.timeRemainingFormatted()));
    }
};

TEMPELO_TEST_MAIN(TestBattery)

} // namespace tst_Battery

#include "tst_Battery.moc"
