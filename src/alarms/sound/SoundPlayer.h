#pragma once

#include <QString>

#include <functional>

// One sound being played. The product plays it as a voice of the audio
// engine (EngineSoundPlayer); tests install players that play nothing.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    // False when the file is missing or not a sound.
    virtual bool load(const QString &path) = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
    virtual void setLooping(bool looping) = 0;
    // Seconds into the sound.
    virtual void setPosition(double seconds) = 0;
    virtual double position() const = 0;
    // Seconds; 0 while not known.
    virtual double duration() const = 0;
    // Fraction 0.0-1.0.
    virtual void setVolume(double volume) = 0;
    virtual double volume() const = 0;
    // Seconds: a looping sound that plays inside from..to turns back to
    // from at to. to <= from: the whole sound loops.
    virtual void setStretch(double from, double to)
    {
        static_cast<void>(from);
        static_cast<void>(to);
    }
    // Whether a sound that cannot play (missing, undecodable, or its decoder
    // breaking while it plays) gives way to a beeping made by the program
    // rather than fail: the last resort of a ringing alarm. Set before load().
    virtual void setNeverSilent(bool neverSilent) { static_cast<void>(neverSilent); }
    // Playing, but silent for want of a sound output.
    virtual bool outputMissing() const { return false; }
    // Why the sound last failed, as its source told it; empty when it did
    // not, or when nothing more is known than that it failed.
    virtual QString failure() const { return {}; }
    // Called when a loaded sound turns out unplayable while playing (an
    // error, no progress, or an end that comes at once).
    std::function<void()> didFail;
    // Called when a sound played once reaches its end.
    std::function<void()> didFinish;
    // Called when the length of the loaded sound becomes known; it comes
    // after load() returns.
    std::function<void(double seconds)> durationKnown;
    // Called when a player that never falls silent beeps in place of its
    // sound, with why the sound could not play.
    std::function<void(const QString &reason)> didTurnToBeep;
    // Called when the output goes away while playing, or answers again.
    std::function<void(bool missing)> outputMissingChanged;
};
