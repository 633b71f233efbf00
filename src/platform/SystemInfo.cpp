/*
 * Samples memory, CPU and disk usage into one process-wide State, from which the getters return
 * the last stored percentages without reading anything. update() reads each source, passes its
 * text or counts to a parsing function that has no state of its own, and stores the result if
 * there is one. CPU usage is a difference between two readings, so State also carries the previous
 * counts from one update to the next. The sampler is a shared timer that calls update() at a fixed
 * interval. There is no locking around the shared state.
 */
#include "platform/SystemInfo.h"

#include "platform/KernelFiles.h"
#include "platform/UserFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <sys/statvfs.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

struct Sources
{
    QString meminfo = QStringLiteral("/proc/meminfo");
    QString stat = QStringLiteral("/proc/stat");
    QString disk = QStringLiteral("/");
};

struct State
{
    Sources sources;
    double ram = 0;
    double cpu = 0;
    double disk = 0;
    // The counts of the previous sample; the first sample measures from boot.
    SystemInfo::CpuTimes previousCpu;
};

State &state()
{
    static State s;
    return s;
}

// A zero whole gives 0 and avoids a division by zero, and rounding cannot push the result outside
// 0 to 100.
double percent(double part, double whole)
{
    return whole > 0 ? std::clamp(part / whole * 100.0, 0.0, 100.0) : 0.0;
}

} // namespace

std::optional<double> SystemInfo::ramPercentOf(const QByteArray &text)
{
    // Optionals keep a missing line apart from a value of 0, which decides below whether the
    // fallback is used.
    std::optional<quint64> total, available, free, buffers, cached;
    for (const QByteArray &line : text.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray key = line.left(colon);
        bool ok = false;
        // Takes the number out of a line such as "MemTotal:   16000 kB": the part after the colon
        // is trimmed to "16000 kB" and its first word is converted.
        const quint64 kb = line.mid(colon + 1).trimmed().split(' ').value(0).toULongLong(&ok);
        if (!ok)
            continue;
        if (key == "MemTotal")
            total = kb;
        else if (key == "MemAvailable")
            available = kb;
        else if (key == "MemFree")
            free = kb;
        else if (key == "Buffers")
            buffers = kb;
        else if (key == "Cached")
            cached = kb;
    }
    if (!total || *total == 0)
        return std::nullopt;
    // Kernels before 3.14 have no MemAvailable; free plus caches is close.
    if (!available) {
        if (!free)
            return std::nullopt;
        available = *free + buffers.value_or(0) + cached.value_or(0);
    }
    // The values are unsigned, so an available amount above the total would wrap in the
    // subtraction. With a total of 16000 and 4000 available the result is 75.
    const quint64 avail = std::min(*available, *total);
    return percent(double(*total - avail), double(*total));
}

// The aggregate "cpu" line: user nice system idle iowait irq softirq steal
// (guest time is already counted in user and nice).
std::optional<SystemInfo::CpuTimes> SystemInfo::cpuTimesOf(const QByteArray &text)
{
    for (const QByteArray &line : text.split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        // The whole first word must match, which passes over the lines of single processors such
        // as "cpu0".
        if (fields.value(0) != "cpu")
            continue;
        // Five fields are the label and the four counts up to idle, without which no busy time can
        // be told.
        if (fields.size() < 5)
            return std::nullopt;
        // Counts that an older kernel does not print stay 0, and columns after the eighth are not
        // read, so guest time is not added twice.
        std::array<quint64, 8> v{};
        for (qsizetype i = 0; i < qsizetype(v.size()) && i + 1 < fields.size(); ++i) {
            bool ok = false;
            v[size_t(i)] = fields[i + 1].toULongLong(&ok);
            if (!ok)
                return std::nullopt;
        }
        CpuTimes c;
        for (quint64 x : v)
            c.total += x;
        // Index 3 is idle and 4 is iowait. "cpu 100 0 50 800 50" gives a total of 1000 and a busy
        // count of 150.
        c.busy = c.total - v[3] - v[4];
        return c;
    }
    return std::nullopt;
}

std::optional<double> SystemInfo::cpuPercentBetween(const CpuTimes &previous, const CpuTimes &now)
{
    // Counters only grow; anything else (a wrap, another source) measures
    // nothing, and the next reading starts again from this one.
    if (now.total <= previous.total || now.busy < previous.busy || now.busy - previous.busy > now.total - previous.total)
        return std::nullopt;
    // From busy 150 of 1000 to busy 200 of 1200, 50 of 200 ticks were busy: 25 percent.
    return percent(double(now.busy - previous.busy), double(now.total - previous.total));
}

std::optional<double> SystemInfo::diskPercentOf(quint64 blocks, quint64 freeBlocks, quint64 availableBlocks)
{
    if (blocks == 0 || freeBlocks > blocks)
        return std::nullopt;
    // With 1000 blocks, 300 free and 250 available, 700 are used and the size is 950. The
    // available share of 26.3 is cut to 26, so the result is 74.
    const quint64 used = blocks - freeBlocks;
    const double size = double(used) + double(availableBlocks);
    if (!(size > 0))
        return std::nullopt;
    // The free share truncated, so the used share is rounded up, as df does.
    return 100.0 - std::trunc(double(std::min<quint64>(availableBlocks, blocks)) * 100.0 / size);
}

void SystemInfo::update()
{
    State &s = state();
    // As every reading of the machine reads the kernel's files: an open that
    // never waits, within KernelFiles' cap.
    if (const auto text = UserFile::read(s.sources.meminfo, KernelFiles::sizeLimit))
        if (const auto ram = ramPercentOf(*text))
            s.ram = *ram;
    if (const auto text = UserFile::read(s.sources.stat, KernelFiles::sizeLimit)) {
        if (const auto times = cpuTimesOf(*text)) {
            if (const auto cpu = cpuPercentBetween(s.previousCpu, *times))
                s.cpu = *cpu;
            // The baseline moves on even when no percentage came out, so after counters went back
            // the next sample compares with the new, lower counts.
            if (times->total != s.previousCpu.total)
                s.previousCpu = *times;
        }
    }
    // The struct keyword is needed because the type and the function share one name.
    struct statvfs fs{};
    if (statvfs(QFile::encodeName(s.sources.disk).constData(), &fs) == 0)
        if (const auto disk = diskPercentOf(fs.f_blocks, fs.f_bfree, fs.f_bavail))
            s.disk = *disk;
}

double SystemInfo::ramUsage()
{
    return state().ram;
}

double SystemInfo::cpuUsage()
{
    return state().cpu;
}

double SystemInfo::diskUsage()
{
    return state().disk;
}

QPointer<QTimer> &SystemInfo::systemInfoTimer()
{
    static QPointer<QTimer> timer;
    return timer;
}

bool &SystemInfo::systemInfoTimerIsRunning()
{
    static bool running = false;
    return running;
}

void SystemInfo::startSampler()
{
    if (systemInfoTimerIsRunning())
        return;
    // Owned by the application, so it stops with it.
    auto *timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(samplingIntervalMs);
    // The first sample comes one interval after the start. Until then the getters return what an
    // earlier update() left, or 0.
    QObject::connect(timer, &QTimer::timeout, timer, [] { update(); });
    timer->start();
    systemInfoTimer() = timer;
    systemInfoTimerIsRunning() = true;
}

void SystemInfo::stopSampler()
{
    delete systemInfoTimer().data();
    systemInfoTimer() = nullptr;
    systemInfoTimerIsRunning() = false;
}

void SystemInfo::setSources(const QString &meminfoPath, const QString &statPath, const QString &diskPath)
{
    State &s = state();
    const Sources defaults;
    // The reset comes before the paths are assigned, as it would overwrite them. It also clears
    // the CPU counts, which must not be compared with those of another file.
    s = State{};
    s.sources.meminfo = meminfoPath.isEmpty() ? defaults.meminfo : meminfoPath;
    s.sources.stat = statPath.isEmpty() ? defaults.stat : statPath;
    s.sources.disk = diskPath.isEmpty() ? defaults.disk : diskPath;
}
