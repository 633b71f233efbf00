#pragma once

#include <cstdint>

// What passes between the program and tempelo-decode over their sockets,
// each message this header and `bytes` bytes after it. A decoder starts with
// no file and says it is ready on its first socket (its standard output),
// over which the program then hands it sounds: each a `file` command with
// two descriptors (as SCM_RIGHTS), the sound's own socket and its file, and
// the file's name. Everything else of a sound passes over its own socket. A
// seek starts a new generation: whatever the decoder had sent of the one
// before is dropped unread.
struct DecoderMessage
{
    enum Kind : std::uint32_t {
        // Decoder → program.
        opened = 1,  // value: the sound's length in frames, -1 unknown
        refused = 2, // payload: why it is no sound (UTF-8); namesOtherFiles for a file that
                     // only names other files or addresses (a playlist, a manifest)
        samples = 3, // payload: frames in the engine's format
        ended = 4,   // payload: why it ended early (UTF-8), empty at its end
        sought = 5,  // value: 1 when the seek was made, 0 when not
        ready = 6,   // its libraries loaded, it waits for a file (on its first socket)
        serving = 7, // value: the thread that serves the sound, the sound's first message
        // Program → decoder.
        file = 15, // payload: the file's name, a hint of its kind; the sound's socket and the file's
                   // descriptor ride along, in that order
        seek = 16, // value: the frame
    };

    // The refusal of a file that names other files or web addresses, which
    // are never opened: the program tells the user so in words of its own.
    static constexpr const char *namesOtherFiles = "it names other files or web addresses, which are not played";

    std::uint32_t kind = 0;
    std::uint32_t generation = 0;
    std::int64_t value = 0;
    std::uint32_t bytes = 0;
    std::uint32_t reserved = 0;
};

static_assert(sizeof(DecoderMessage) == 24);
