#pragma once

// How a decode process fares, as the kernel tells it: whether it runs,
// sleeps, stopped or died, and whether it was given processor time. Private
// to the sound decoder's files.

#include <QByteArray>
#include <QList>

#include <optional>

#include <sys/types.h>

namespace sounddecoding {

// The fields of /proc/<pid>/stat (of its thread `thread`, when given) after
// the name, the run state first; none once it is gone.
std::optional<QList<QByteArray>> statFields(pid_t pid, pid_t thread = 0);

// Whether the decoder is at work: runnable, in the kernel on its behalf
// (reading its file, paging its code in), or given processor time since
// last looked at (`ticksSeen`, updated).
bool atWork(pid_t pid, pid_t thread, unsigned long long &ticksSeen);

} // namespace sounddecoding
