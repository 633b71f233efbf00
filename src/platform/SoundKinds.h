#pragma once

#include <string>
#include <string_view>

// The kinds of sound file the program plays, each written once: the sound
// chooser offers their types, and the decode program lets in their
// containers and no other. A kind added here is both offered and decoded;
// one left out is neither.
class SoundKinds
{
public:
    struct Kind
    {
        // The shared MIME database's name of the type the chooser offers.
        const char *mimeType;
        // The names of the demuxers that read its container, by commas.
        const char *containers;
    };

    static constexpr Kind all[] = {
        {"audio/x-wav", "wav"},
        {"audio/mpeg", "mp3"},
        {"audio/ogg", "ogg"},
        {"audio/x-vorbis+ogg", "ogg"},
        {"audio/x-opus+ogg", "ogg"},
        {"audio/flac", "flac"},
        {"audio/mp4", "mov,mp4,m4a"},
        {"audio/aac", "aac"},
        {"audio/x-aiff", "aiff"},
    };

    // Every kind's containers, each once, by commas: the decode program's
    // list of demuxers let in.
    static std::string containers()
    {
        std::string joined;
        for (const Kind &kind : all) {
            std::string_view names = kind.containers;
            while (!names.empty()) {
                const size_t comma = names.find(',');
                const std::string_view name = names.substr(0, comma);
                names = comma == std::string_view::npos ? std::string_view() : names.substr(comma + 1);
                if (!listed(joined, name))
                    joined.append(joined.empty() ? "" : ",").append(name);
            }
        }
        return joined;
    }

private:
    static bool listed(std::string_view list, std::string_view name)
    {
        while (!list.empty()) {
            const size_t comma = list.find(',');
            if (list.substr(0, comma) == name)
                return true;
            list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
        }
        return false;
    }
};
