#pragma once

#include <QPointer>
#include <QString>

class QTimer;

// How busy the machine is, as the hybrid clock's gauges show it: RAM, CPU and
// disk usage in percent (0-100), sampled by update() and read by anyone. One
// shared repeating timer of 1.1 s keeps the values fresh while a gauge needs
// them; starting it again while it runs changes nothing. A source that cannot
// be read leaves the value it feeds as it was.
class SistemInfo
{
public:
    SistemInfo() = delete;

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

    // Tests read fixtures in place of the system's files; empty paths
    // restore the real sources. Also forgets the values and the CPU counts.
    static void setSources(const QString &meminfoPath, const QString &statPath, const QString &diskPath);
};
