#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class SampleSource;

// The program's one sound output: a thread of its own holding one stream on
// the sound server, into which every playing voice (a ringing alarm's sound,
// the editor's preview, a spoken line) is mixed, each with its own volume,
// ramp, loop, stretch and position. The interface thread only posts
// commands and hears reports as queued signals: it never calls into the
// sound server and never waits on it, so a server that is gone or frozen
// costs the interface nothing. With no server the voices keep their place
// silently and the engine looks for one again every few seconds.
class AudioEngine final : public QObject
{
    Q_OBJECT
public:
    static constexpr int sampleRate = 48000;
    static constexpr int channels = 2;

    using VoiceId = quint64;
    // Runs on the engine's thread; null with *error set when nothing plays.
    using SourceMaker = std::function<std::unique_ptr<SampleSource>(QString *error)>;

    struct VoiceSettings
    {
        double volume = 1.0;         // 0..1
        bool looping = false;
        double startSeconds = 0;     // where play begins
        double stretchFrom = 0;      // seconds; stretchTo <= stretchFrom: the whole sound loops
        double stretchTo = 0;
        // Made in this process with no wait (a spoken line, a beep): made
        // at once on the mixing thread, never queued behind files whose
        // decoders take their time.
        bool madeAtOnce = false;
    };

    // The program's engine, made on first use; its thread starts then.
    static AudioEngine &instance();

    // Starts a voice; reports come back with its id. Never blocks.
    VoiceId play(SourceMaker maker, const VoiceSettings &settings);
    void stop(VoiceId voice);
    // Reaches the new volume over `rampSeconds` (0: at once).
    void setVolume(VoiceId voice, double volume, double rampSeconds = 0);
    void setLooping(VoiceId voice, bool looping);
    void seek(VoiceId voice, double seconds);
    void setStretch(VoiceId voice, double from, double to);
    // Last position the engine reported for the voice, in seconds.
    double position(VoiceId voice) const;
    // About how far what is heard is behind the positions: the seconds of
    // sound the server holds unheard (0 without a server).
    double outputDelay() const;

    // Makes the source only to learn its length: durationKnown (or failed)
    // comes back with the id returned; nothing plays.
    VoiceId measure(SourceMaker maker);

    // Whether the last try to reach the sound server failed.
    bool outputMissing() const;
    // Tries the server now unless the stream is open or a try was made in
    // the last few seconds: something is about to play (a ringing alarm
    // with a spoken message) and wants outputMissingChanged to say so.
    void lookForOutput();
    // Voices the engine holds now (playing, or silent for want of a server).
    int voiceCount() const;

    // Stops every voice and ends the thread within a bounded time, whether
    // or not the server answers. Nothing plays after it.
    void shutDown();

signals:
    void started(AudioEngine::VoiceId voice, double durationSeconds);
    void durationKnown(AudioEngine::VoiceId voice, double seconds);
    void finished(AudioEngine::VoiceId voice);
    void failed(AudioEngine::VoiceId voice, const QString &reason);
    // The sound server went away (true) or answers again (false).
    void outputMissingChanged(bool missing);

private:
    struct State;

    AudioEngine();
    ~AudioEngine() override;
    void run();

    // Shared with the engine's thread, which may outlive a shutDown() that
    // could not wait for it (a frozen server holds it in a write).
    std::shared_ptr<State> m_state;
};
