#pragma once

#include "alarms/sound/SoundPlayer.h"

#include <QString>

// The product's sound player, over Qt Multimedia. Debian's Qt 6.4 ignores
// setLoops(), reports no error for many files it cannot decode and crashes in
// its audio thread when no sound server answers; so this player plays and
// loops a sound of a few minutes from memory (a longer one through Qt, by
// restarting it at its end), takes a sound that makes no progress for a
// failure, and plays nothing where there is no output: it waits silently
// for one to answer again.
//
// A shared player joins the stream that already plays the same file: alarms
// ringing together with one sound are one stream, heard at the loudest of
// their volumes, playing while any of them plays.
class MediaPlayer final : public SoundPlayer
{
public:
    enum class Sharing { own, shared };

    explicit MediaPlayer(Sharing sharing = Sharing::own);
    ~MediaPlayer() override;
    MediaPlayer(const MediaPlayer &) = delete;
    MediaPlayer &operator=(const MediaPlayer &) = delete;

    enum class Freshness { recent, now };
    // A sound server answers and Qt Multimedia sees an output on it; a
    // second-old answer is recent enough for many sounds starting at once.
    static bool outputAvailable(Freshness freshness = Freshness::recent);

    bool load(const QString &path) override;
    void play() override;
    void stop() override;
    bool isPlaying() const override { return m_playing; }
    void setLooping(bool looping) override { m_looping = looping; }
    void setPosition(double seconds) override;
    double position() const override;
    double duration() const override;
    void setStretch(double from, double to) override;
    bool outputMissing() const override;
    void setVolume(double volume) override;
    double volume() const override { return m_volume; }

private:
    class Stream;

    void release();

    Stream *m_stream = nullptr;
    Sharing m_sharing;
    double m_volume = 1.0;
    bool m_playing = false;
    bool m_looping = false;
};
