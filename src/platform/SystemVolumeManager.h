#pragma once

#include <memory>
#include <optional>
#include <vector>

// The volume and mute of the system's default sound output, over PulseAudio.
// Reads answer nothing (or false) when no sound server answers; writes to an
// absent server go nowhere. Main thread only.
class SystemVolumeManager
{
public:
    // The output's state as the user left it.
    struct OutputState
    {
        bool muted = false;
        float volume = 0;   // 0.0-1.0, the loudest channel
        // Every channel, 0.0-1.0, in the output's order: the balance the user
        // set. Empty where the output knows one volume only.
        std::vector<float> channels = {};
    };

    // Where the state is read and written. The product talks to PulseAudio;
    // tests install outputs of their own.
    class Output
    {
    public:
        virtual ~Output() = default;
        virtual std::optional<OutputState> state() = 0;
        virtual void setMuted(bool muted) = 0;
        // Scales the channels so that the loudest is at volume; the balance
        // stays.
        virtual void setVolume(float volume) = 0;
        // Sets each channel as given; a list that does not fit the output's
        // channels sets its loudest value instead.
        virtual void setChannels(const std::vector<float> &channels);
    };

    // A sound server answers and has an output to play on.
    static bool hasOutput();
    static bool isMuted();
    // The output's volume, 0.0-1.0; nothing without a server.
    static std::optional<float> volume();
    // Sets the output's volume to 0.8.
    static void changeSystemVolume();
    static void changeSystemVolumeWithNewValue(float value);
    static void setMuted(bool muted);

    // Unmutes the output and raises it to at least minimum; answers the state
    // before when anything changed, so that it can be restored, and puts the
    // state it left in `audible`.
    static std::optional<OutputState> makeAudible(float minimum, OutputState *audible = nullptr);
    static void restore(const OutputState &state);
    // Gives back what makeAudible changed, but only what still stands as it
    // left it: a volume or mute the user set in the meantime is theirs.
    static void restore(const OutputState &state, const OutputState &audible);

    // Tests replace the output; nullptr restores PulseAudio.
    static void setOutput(std::unique_ptr<Output> output);
};
