#pragma once

#include <cstdint>

// What passes between the program and tempelo-decode over their socket, each
// message this header and `bytes` bytes after it. A decoder starts with no
// file and waits for one: the first command hands it the descriptor (as
// SCM_RIGHTS) with the file's name. A seek starts a new generation: whatever
// the decoder had sent of the one before is dropped unread.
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
        ready = 6,   // its libraries loaded, it waits for a file
        // Program → decoder.
        file = 15, // payload: the file's name, a hint of its kind; the descriptor rides along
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
