#pragma once

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QtGlobal>

#include <optional>

class QTimer;

// How busy the machine is, as the hybrid clock's gauges show it: RAM, CPU and
// disk usage in percent (0-100), sampled by update() and read by anyone. One
// shared repeating timer of 1.1 s keeps the values fresh while a gauge needs
// them; starting it again while it runs changes nothing. A source that cannot
// be read leaves the value it feeds as it was.
class SystemInfo
{
public:
    SystemInfo() = delete;

    static constexpr int samplingIntervalMs = 1100;

    // Samples /proc/meminfo, /proc/stat (usage since the previous sample)
    // and the file system of "/".
    static void update();

    static double ramUsage();
    static double cpuUsage();
    static double diskUsage();

    // The shared sampling timer and its guard; none and false until started.
    static QPointer<QTimer> &systemInfoTimer();
    static bool &systemInfoTimerIsRunning();
    // Starts the shared timer when the guard is false, then sets the guard.
    static void startSampler();
    // Stops and drops the shared timer and clears the guard.
    static void stopSampler();

    // The readings behind update(), on the text of the sources, so they are
    // checked without the machine. Nothing (no total, damaged text) reads as
    // nullopt, and the value it would feed stays as it was.
    // In use: MemTotal less MemAvailable (free plus caches before 3.14).
    static std::optional<double> ramPercentOf(const QByteArray &meminfo);
    struct CpuTimes
    {
        quint64 busy = 0;
        quint64 total = 0;
    };
    // The aggregate "cpu" line; waiting for I/O counts as idle.
    static std::optional<CpuTimes> cpuTimesOf(const QByteArray &stat);
    // Busy share of the time between two readings; none when no time passed
    // or a counter went back.
    static std::optional<double> cpuPercentBetween(const CpuTimes &previous, const CpuTimes &now);
    // As df counts it, in whole percent rounded up: blocks reserved for the
    // superuser are neither used nor available.
    static std::optional<double> diskPercentOf(quint64 blocks, quint64 freeBlocks, quint64 availableBlocks);

    // Tests read fixtures in place of the system's files; empty paths
    // restore the real sources. Also forgets the values and the CPU counts.
    static void setSources(const QString &meminfoPath, const QString &statPath, const QString &diskPath);
};
