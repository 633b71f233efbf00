#pragma once

#include <memory>
#include <optional>
#include <vector>

// The volume and mute of the system's default sound output, over PulseAudio.
// Reads answer nothing (or false) when no sound server answers; writes to an
// absent server go nowhere. Main thread only, but for a Holding, which its
// one owner may run on a thread of its own.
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
        // Each write answers whether the server took it.
        virtual bool setMuted(bool muted) = 0;
        // Scales the channels so that the loudest is at volume; the balance
        // stays.
        virtual bool setVolume(float volume) = 0;
        // Sets each channel as given; a list that does not fit the output's
        // channels sets its loudest value instead.
        virtual bool setChannels(const std::vector<float> &channels);
    };

    // The output held audible while sounds that must be heard play, and
    // given back after. Each step is an attempt that a server that does not
    // answer (gone, or frozen) leaves undone, for the owner to try again;
    // the state given back is the one read before the first change, however
    // many attempts it takes, and only what still stands as the raise left
    // it is given back: a volume or mute the user set meanwhile is theirs.
    class Holding
    {
    public:
        explicit Holding(float minimum) : m_minimum(minimum) {}
        // One attempt to make the output stand as wished: unmuted and at
        // least the minimum while `sounding`, else as the user left it.
        // True once it does, false when the server did not answer.
        bool settle(bool sounding);
        // Something was changed that is not given back yet.
        bool owesGiveBack() const { return m_before.has_value(); }

    private:
        float m_minimum;
        // As the user left it, read before the first change.
        std::optional<OutputState> m_before;
        // As the raise left it, read back once it stood.
        std::optional<OutputState> m_audible;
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
