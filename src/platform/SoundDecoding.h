#pragma once

// What the pieces of the sound decoder's client share: its clock, the size
// of a frame on the wire, and a file known by its identity. Private to
// platform/: SoundDecoder.h is the interface.

#include "platform/AudioEngine.h"

#include <QString>

#include <chrono>
#include <cstring>
#include <optional>
#include <utility>

#include <sys/stat.h>

namespace sounddecoding {

using SteadyClock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr size_t kFrameBytes = sizeof(float) * AudioEngine::channels;

inline QString systemReason(int code)
{
    return QString::fromLocal8Bit(strerror(code));
}

// A file by its identity, whatever its name; none when it cannot be read.
using FileKey = std::optional<std::pair<dev_t, ino_t>>;

inline FileKey identityOf(int fd)
{
    struct stat file{};
    if (::fstat(fd, &file) != 0)
        return std::nullopt;
    return std::pair{file.st_dev, file.st_ino};
}

} // namespace sounddecoding
