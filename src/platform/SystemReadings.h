#pragma once

#include <QString>

#include <array>

// Readings of the machine beside the gauges' sampler: memory, cores, load,
// process counts, uptime, model, the processor's power limit and the
// thermal level. Nothing in the program shows them. Each reads the kernel's
// files afresh through UserFile (so a file that never ends or never opens
// holds nobody) and keeps no state, so any thread may call it; a caller on
// the GUI thread that reads often hands them to a worker. A file that is
// missing, unreadable or not as the kernel writes it gives the reading's
// "cannot read" value, named at each. `root` stands for "/", so a test reads
// a tree of its own.
class SystemReadings
{
public:
    SystemReadings() = delete;

    // Units of physicalMemory, by their size in bytes (a megabyte is 10^6
    // bytes, the others powers of two).
    enum class Unit { Byte, Kilobyte, Megabyte, Gigabyte };
    static double rawValue(Unit unit);

    // The short and long load averages: the kernel keeps one set of three
    // (1, 5 and 15 minutes), so both read it.
    enum class LoadAverageKind { Short, Long };

    enum class ThermalLevel { Normal, Danger, Crisis, NotPublished, Unknown };
    // "Normal", "Danger", "Crisis", "Not Published", "Unknown".
    static QString rawValue(ThermalLevel level);

    struct ProcessCounts
    {
        int tasks = 0;
        int threads = 0;
    };
    struct Uptime
    {
        int days = 0;
        int hours = 0;
        int minutes = 0;
        int seconds = 0;
    };
    // Percent of the top speed the processor may run at, processors online,
    // percent of time the scheduler may use; -1 each that cannot be read.
    struct PowerLimit
    {
        int speedLimit = -1;
        int availableCPUs = -1;
        int schedulerLimit = -1;
    };

    // MemTotal of /proc/meminfo in the unit; -1 when unreadable.
    static double physicalMemory(Unit unit, const QString &root = QStringLiteral("/"));
    // Distinct (package, core) pairs of /proc/cpuinfo, else of the cores'
    // topology in /sys, else one a processor; -1 when none of it reads.
    static int physicalCores(const QString &root = QStringLiteral("/"));
    // The online list /sys/devices/system/cpu/online (what sysconf counts),
    // else the processors of /proc/cpuinfo; -1 when neither reads.
    static int logicalCores(const QString &root = QStringLiteral("/"));
    // /proc/loadavg; -1 each when unreadable.
    static std::array<double, 3> loadAverage(LoadAverageKind kind, const QString &root = QStringLiteral("/"));
    // How many processors' worth is left over for one more thread, for each
    // load average L over the n online processors: n - L while L <= n, else
    // n / (L + 1); -1 each when either cannot be read.
    static std::array<double, 3> machFactor(const QString &root = QStringLiteral("/"));
    // Processes (the numbered folders of /proc) and threads (the total of
    // /proc/loadavg's runnable/total); 0, 0 when either cannot be read.
    static ProcessCounts processCounts(const QString &root = QStringLiteral("/"));
    // /proc/uptime split into days, hours, minutes and seconds; all 0 when
    // unreadable.
    static Uptime uptime(const QString &root = QStringLiteral("/"));
    // The firmware's product name (/sys/class/dmi/id/product_name), else
    // the device tree's model; "" when neither is published.
    static QString modelName(const QString &root = QStringLiteral("/"));
    // speedLimit: the tightest cpufreq policy, scaling_max_freq over
    // cpuinfo_max_freq, where the kernel publishes cpufreq; availableCPUs:
    // the online list; schedulerLimit: Linux has no such limit, always -1.
    static PowerLimit CPUPowerLimit(const QString &root = QStringLiteral("/"));
    // The worst of the thermal zones: Crisis at or past a critical trip
    // point, Danger at or past a hot or passive one (the kernel throttles
    // there), else Normal; NotPublished without a zone, Unknown when no
    // zone's temperature reads.
    static ThermalLevel thermalLevel(const QString &root = QStringLiteral("/"));
};
