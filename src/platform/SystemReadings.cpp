/*
 * Reads hardware and load figures from the kernel's proc and sys files below a given root, with
 * KernelFiles doing the file access. Each reading opens its files anew and keeps nothing between
 * calls, so two calls may see different moments. Where a figure has several possible sources they
 * are tried in order, and the first usable one wins. A reading that fails gives -1, an empty
 * string, a default-constructed struct or a thermal level that says so, and damaged text counts as
 * a failure.
 */
#include "platform/SystemReadings.h"

#include "platform/KernelFiles.h"

#include <QList>
#include <QSet>

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace {

// The "key : value" lines of /proc/cpuinfo, one list a processor.
using CpuinfoBlock = QList<std::pair<QByteArray, QByteArray>>;

// A new block starts at each "processor" line, not at blank lines. Lines that follow the last
// processor therefore join its block, and just the lines before the first processor can form a
// block without one.
QList<CpuinfoBlock> cpuinfoBlocks(const QByteArray &text)
{
    QList<CpuinfoBlock> blocks;
    CpuinfoBlock block;
    for (const QByteArray &line : text.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        const QByteArray key = line.left(colon).trimmed();
        if (key == "processor" && !block.isEmpty()) {
            blocks << block;
            block.clear();
        }
        if (colon > 0)
            block.append({key, line.mid(colon + 1).trimmed()});
    }
    // No further "processor" line follows the last block, so it is added here.
    if (!block.isEmpty())
        blocks << block;
    // Only blocks that name a processor are processors (some architectures
    // add a block of machine-wide lines).
    QList<CpuinfoBlock> processors;
    for (const CpuinfoBlock &b : std::as_const(blocks))
        if (!b.isEmpty() && b.first().first == "processor")
            processors << b;
    return processors;
}

QByteArray cpuinfoValue(const CpuinfoBlock &block, const char *key)
{
    // The first match wins. A missing key and an empty value both come back empty, which
    // physicalCores() treats alike.
    for (const auto &[k, v] : block)
        if (k == key)
            return v;
    return {};
}

// The three averages and the total of scheduling entities of /proc/loadavg:
// "0.52 0.48 0.41 2/857 25269".
struct LoadFile
{
    std::array<double, 3> averages{};
    int entities = 0;
};

std::optional<LoadFile> readLoadFile(const QString &root)
{
    const std::optional<QByteArray> text = KernelFiles::readValue(root, QStringLiteral("proc/loadavg"));
    if (!text)
        return std::nullopt;
    const QList<QByteArray> fields = text->simplified().split(' ');
    // The fourth field holds the entity counts. The process number after it is not needed.
    if (fields.size() < 4)
        return std::nullopt;
    LoadFile load;
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        load.averages[size_t(i)] = fields[i].toDouble(&ok);
        if (!ok || !std::isfinite(load.averages[size_t(i)]) || load.averages[size_t(i)] < 0)
            return std::nullopt;
    }
    // In "2/857" the first number is the running entities and the second all of them, so entities
    // becomes 857.
    const QList<QByteArray> counts = fields[3].split('/');
    bool ok = counts.size() == 2;
    if (ok)
        load.entities = counts[1].toInt(&ok);
    if (!ok || load.entities < 0)
        return std::nullopt;
    return load;
}

// Real averages and factors are never negative, so -1 cannot be mistaken for a reading.
constexpr std::array<double, 3> unreadableTriple{-1, -1, -1};

// The processors of the kernel's online list, as sysconf counts them.
std::optional<int> onlineProcessors(const QString &root)
{
    const auto online = KernelFiles::readValue(root, QStringLiteral("sys/devices/system/cpu/online"));
    return online ? KernelFiles::countOfList(*online) : std::nullopt;
}

} // namespace

double SystemReadings::rawValue(Unit unit)
{
    switch (unit) {
    case Unit::Byte:
        return 1;
    case Unit::Kilobyte:
        return 1024;
    case Unit::Megabyte:
        return 1'000'000;
    case Unit::Gigabyte:
        return 1'073'741'824;
    }
    // physicalMemory() divides by this result, so a value that matches no case must not give 0.
    return 1;
}

QString SystemReadings::rawValue(ThermalLevel level)
{
    switch (level) {
    case ThermalLevel::Normal:
        return QStringLiteral("Normal");
    case ThermalLevel::Danger:
        return QStringLiteral("Danger");
    case ThermalLevel::Crisis:
        return QStringLiteral("Crisis");
    case ThermalLevel::NotPublished:
        return QStringLiteral("Not Published");
    case ThermalLevel::Unknown:
        break;
    }
    return QStringLiteral("Unknown");
}

double SystemReadings::physicalMemory(Unit unit, const QString &root)
{
    const std::optional<QByteArray> text = KernelFiles::read(root, QStringLiteral("proc/meminfo"));
    if (!text)
        return -1;
    for (const QByteArray &line : text->split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        // The text is simplified first, so the padded columns become exactly three fields: label,
        // number and unit.
        if (fields.value(0) != "MemTotal:")
            continue;
        bool ok = false;
        const qint64 kib = fields.value(1).toLongLong(&ok);
        // The unit is checked because the factor of 1024 below holds just for kB.
        if (!ok || kib <= 0 || fields.value(2) != "kB")
            return -1;
        // 16777216 kB asked for in Unit::Gigabyte is 16777216 * 1024 / 1073741824 = 16.
        return double(kib) * 1024.0 / rawValue(unit);
    }
    return -1;
}

int SystemReadings::physicalCores(const QString &root)
{
    // Core numbers repeat from one package to the next, so a core is identified by the pair. Two
    // packages of four cores with two threads each list 16 processors but leave 8 pairs.
    QSet<std::pair<QByteArray, QByteArray>> cores;
    int processors = 0;
    bool everyCoreNamed = true;
    if (const std::optional<QByteArray> text = KernelFiles::read(root, QStringLiteral("proc/cpuinfo"))) {
        for (const CpuinfoBlock &block : cpuinfoBlocks(*text)) {
            ++processors;
            const QByteArray core = cpuinfoValue(block, "core id");
            // A single processor without a core id makes the count unreliable, since unnamed cores
            // of a package would merge into one pair.
            everyCoreNamed = everyCoreNamed && !core.isEmpty();
            cores.insert({cpuinfoValue(block, "physical id"), core});
        }
    }
    if (processors > 0 && everyCoreNamed)
        return int(cores.size());
    // Architectures whose cpuinfo names no cores publish the topology.
    cores.clear();
    // Counts the CPUs whose topology was readable, and so tells whether this source gave anything.
    // The set was emptied above, so pairs from cpuinfo do not mix with these.
    int cpus = 0;
    const QString cpuFolder = QStringLiteral("sys/devices/system/cpu/cpu%1/topology/");
    for (const int cpu : KernelFiles::numbered(root, QStringLiteral("sys/devices/system/cpu"), QStringLiteral("cpu"))) {
        const auto package = KernelFiles::readValue(root, cpuFolder.arg(cpu) + QStringLiteral("physical_package_id"));
        const auto core = KernelFiles::readValue(root, cpuFolder.arg(cpu) + QStringLiteral("core_id"));
        if (!package || !core)
            continue;
        ++cpus;
        cores.insert({*package, *core});
    }
    if (cpus > 0)
        return int(cores.size());
    // With neither source naming cores, each listed processor counts as one core. Without any
    // processor the result is -1.
    return processors > 0 ? processors : -1;
}

int SystemReadings::logicalCores(const QString &root)
{
    // The online list is preferred, and counting the blocks of cpuinfo is the fallback.
    if (const std::optional<int> count = onlineProcessors(root))
        return *count;
    if (const std::optional<QByteArray> text = KernelFiles::read(root, QStringLiteral("proc/cpuinfo")))
        if (const qsizetype processors = cpuinfoBlocks(*text).size(); processors > 0)
            return int(processors);
    return -1;
}

std::array<double, 3> SystemReadings::loadAverage(LoadAverageKind, const QString &root)
{
    const std::optional<LoadFile> load = readLoadFile(root);
    return load ? load->averages : unreadableTriple;
}

std::array<double, 3> SystemReadings::machFactor(const QString &root)
{
    const std::optional<LoadFile> load = readLoadFile(root);
    const int processors = logicalCores(root);
    if (!load || processors <= 0)
        return unreadableTriple;
    std::array<double, 3> factors{};
    for (size_t i = 0; i < factors.size(); ++i) {
        const double l = load->averages[i];
        // Up to one load unit per processor the factor is the number of idle processors; above
        // that it is a share that shrinks as the load grows. With 4 processors a load of 1 gives 4
        // - 1 = 3, and a load of 7 gives 4 / 8 = 0.5.
        factors[i] = l <= processors ? processors - l : processors / (l + 1);
    }
    return factors;
}

SystemReadings::ProcessCounts SystemReadings::processCounts(const QString &root)
{
    // Each process has a folder in proc named by its number, so the numbered entries are the
    // processes. The entity count from loadavg covers threads as well and is usually larger.
    const int tasks = int(KernelFiles::numbered(root, QStringLiteral("proc")).size());
    const std::optional<LoadFile> load = readLoadFile(root);
    // Both counts are needed: if one is missing the default result is returned, not a half-filled
    // one.
    if (tasks == 0 || !load)
        return {};
    return {tasks, load->entities};
}

SystemReadings::Uptime SystemReadings::uptime(const QString &root)
{
    const std::optional<QByteArray> text = KernelFiles::readValue(root, QStringLiteral("proc/uptime"));
    if (!text)
        return {};
    bool ok = false;
    const double seconds = text->simplified().split(' ').value(0).toDouble(&ok);
    // Past the years any int of days holds, the file is not the kernel's.
    if (!ok || !(seconds >= 0) || seconds > double(std::numeric_limits<int>::max()) * 86400.0)
        return {};
    const qint64 whole = qint64(std::floor(seconds));
    // Each remainder feeds the next smaller unit: 93784 seconds are 1 day with 7384 left, then 2
    // hours with 184 left, then 3 minutes and 4 seconds.
    return {int(whole / 86400), int(whole % 86400 / 3600), int(whole % 3600 / 60), int(whole % 60)};
}

QString SystemReadings::modelName(const QString &root)
{
    // The firmware's product name comes first. Machines without DMI tables, as many ARM boards
    // are, describe themselves in the device tree instead.
    if (const auto product = KernelFiles::readValue(root, QStringLiteral("sys/class/dmi/id/product_name")))
        return QString::fromUtf8(*product);
    // The device tree ends its strings with a NUL.
    if (auto model = KernelFiles::read(root, QStringLiteral("proc/device-tree/model"))) {
        const qsizetype end = model->indexOf('\0');
        const QByteArray name = (end < 0 ? *model : model->left(end)).trimmed();
        if (!name.isEmpty())
            return QString::fromUtf8(name);
    }
    return {};
}

SystemReadings::PowerLimit SystemReadings::CPUPowerLimit(const QString &root)
{
    PowerLimit limit;
    const QString cpufreq = QStringLiteral("sys/devices/system/cpu/cpufreq");
    for (const QString &policy : KernelFiles::entries(root, cpufreq, QStringLiteral("policy"))) {
        const QString folder = cpufreq + QLatin1Char('/') + policy + QLatin1Char('/');
        const auto allowed = KernelFiles::readInteger(root, folder + QStringLiteral("scaling_max_freq"));
        const auto top = KernelFiles::readInteger(root, folder + QStringLiteral("cpuinfo_max_freq"));
        // A policy with a missing, zero or contradictory frequency is left out, which also rules
        // out a division by zero and a result above 100.
        if (!allowed || !top || *allowed <= 0 || *top <= 0 || *allowed > *top)
            continue;
        // The multiplication comes first because integer division would cut the ratio to 0:
        // 1800000 of 2400000 gives 75.
        const int percent = int(*allowed * 100 / *top);
        // The most restricted policy decides, so policies at 100 and 75 give 75. A negative
        // speedLimit means that no policy has counted yet.
        limit.speedLimit = limit.speedLimit < 0 ? percent : std::min(limit.speedLimit, percent);
    }
    limit.availableCPUs = onlineProcessors(root).value_or(-1);
    return limit;
}

SystemReadings::ThermalLevel SystemReadings::thermalLevel(const QString &root)
{
    const QString thermal = QStringLiteral("sys/class/thermal");
    const QStringList zones = KernelFiles::entries(root, thermal, QStringLiteral("thermal_zone"));
    // No zones at all is reported as NotPublished, whereas zones without one readable temperature
    // end as Unknown below.
    if (zones.isEmpty())
        return ThermalLevel::NotPublished;
    std::optional<ThermalLevel> worst;
    // The severity order is spelled out here, so the comparison does not depend on how the
    // enumerators are ordered.
    const auto rank = [](ThermalLevel level) {
        return level == ThermalLevel::Crisis ? 2 : level == ThermalLevel::Danger ? 1 : 0;
    };
    for (const QString &zone : zones) {
        const QString folder = thermal + QLatin1Char('/') + zone + QLatin1Char('/');
        const std::optional<qint64> temperature = KernelFiles::readInteger(root, folder + QStringLiteral("temp"));
        if (!temperature)
            continue;
        // A readable zone starts as Normal and stays so when it has reached none of its trip
        // points, or has none.
        ThermalLevel level = ThermalLevel::Normal;
        for (const QString &file : KernelFiles::entries(root, folder, QStringLiteral("trip_point_"))) {
            if (!file.endsWith(QLatin1String("_type")))
                continue;
            const auto type = KernelFiles::readValue(root, folder + file);
            // Cutting the four letters of "type" keeps the underscore: "trip_point_0_type" becomes
            // "trip_point_0_" and then "trip_point_0_temp".
            const auto trip = KernelFiles::readInteger(root, folder + file.chopped(4) + QStringLiteral("temp"));
            // Drivers mark a trip point they do not use with 0 or less.
            if (!type || !trip || *trip <= 0 || *temperature < *trip)
                continue;
            // Trip points may come in any order, so Crisis is not lowered again by a later hot or
            // passive one. A zone at 85000 with a passive point at 80000 and a critical one at
            // 100000 is at Danger. Other types, such as active, do not raise the level.
            if (*type == "critical")
                level = ThermalLevel::Crisis;
            else if ((*type == "hot" || *type == "passive") && level != ThermalLevel::Crisis)
                level = ThermalLevel::Danger;
        }
        // The first readable zone sets the result even when it is Normal, which keeps it apart
        // from Unknown. After that just a more severe zone replaces it.
        if (!worst || rank(level) > rank(*worst))
            worst = level;
    }
    return worst.value_or(ThermalLevel::Unknown);
}
