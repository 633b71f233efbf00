#pragma once

#include <memory>
#include <optional>

// The volume and mute of the system's default sound output, over PulseAudio.
// Reads answer nothing (or false) when no sound server answers; writes to an
// absent server go nowhere. Main thread only.
class TPSystemVolumeManager
{
public:
    // The output's state as the user left it.
    struct OutputState
    {
        bool muted = false;
        float volume = 0;   // 0.0-1.0
    };

    // Where the state is read and written. The product talks to PulseAudio;
    // tests install outputs of their own.
    class Output
    {
    public:
        virtual ~Output() = default;
        virtual std::optional<OutputState> state() = 0;
        virtual void setMuted(bool muted) = 0;
        virtual void setVolume(float volume) = 0;
    };

    static bool isMuted();
    // The output's volume, 0.0-1.0; nothing without a server.
    static std::optional<float> volume();
    // Sets the output's volume to 0.8.
    static void changeSystemVolume();
    static void changeSystemVolumeWithNewValue(float value);
    static void setMuted(bool muted);

    // Unmutes the output and raises it to at least minimum; answers the state
    // before when anything changed, so that it can be restored.
    static std::optional<OutputState> makeAudible(float minimum);
    static void restore(const OutputState &state);

    // Tests replace the output; nullptr restores PulseAudio.
    static void setOutput(std::unique_ptr<Output> output);
};
