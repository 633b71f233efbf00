#pragma once

#include <QString>

#include <chrono>
#include <optional>

// How long ago this process started, by the kernel: its start in ticks since
// boot (/proc/<pid>/stat) against the time since boot (/proc/uptime). Both
// count time asleep and neither reads the wall clock, so a wall clock set or
// faked since does not move it; the caller puts the age on its own clock.
// `root` stands for "/" and `pid` for the process itself, so tests read
// fixture trees.
class ProgramStart
{
public:
    ProgramStart() = delete;

    // Nothing when the kernel's files do not say, or say nonsense.
    static std::optional<std::chrono::milliseconds> age(const QString &root = QStringLiteral("/"),
                                                        const QString &pid = QStringLiteral("self"));
};
