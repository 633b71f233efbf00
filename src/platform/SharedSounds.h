#pragma once

#include "platform/AudioEngine.h"
#include "platform/SampleSource.h"

#include <QString>

#include <functional>
#include <memory>

// Sound files as the audio engine's voices play them. A short sound that a
// voice already plays is decoded once more, whole, and every further voice
// of it reads that from memory: two hundred alarms ringing one ringtone hold
// one decoded copy, not two hundred decoders. A sound played once, or too
// long to hold, streams from its file. Engine's thread only.
class SharedSounds
{
public:
    // Longest sound held decoded: a few megabytes.
    static constexpr qint64 mostHeldFrames = qint64(AudioEngine::sampleRate) * 20;

    // The file as a source, or null with the reason in *error (as
    // SoundDecoder::open gives it).
    static std::unique_ptr<SampleSource> open(const QString &path, QString *error);
    // The file as a source that never fails: where it cannot open, or stops
    // playing (its decoder broke or froze), an alarm clock's beeping made
    // here plays in its place, and `beeping` hears why (on the thread that
    // opens or plays it).
    static std::unique_ptr<SampleSource> openOrBeep(const QString &path,
                                                    std::function<void(const QString &reason)> beeping = {});
    // Sounds held decoded now.
    static int heldCount();
};
