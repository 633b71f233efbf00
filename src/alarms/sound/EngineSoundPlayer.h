#pragma once

#include "alarms/sound/SoundPlayer.h"
#include "platform/AudioEngine.h"

#include <QString>

#include <memory>

// A sound file played as one voice of the program's audio engine: the file
// is opened, decoded, looped and turned back at the stretch's end on the
// engine's thread, so nothing here waits on a file or on the sound server.
// The engine's reports come back queued and reach this player through its
// id; a player gone by then hears nothing. Main thread only.
class EngineSoundPlayer final : public SoundPlayer
{
public:
    EngineSoundPlayer();
    ~EngineSoundPlayer() override;
    EngineSoundPlayer(const EngineSoundPlayer &) = delete;
    EngineSoundPlayer &operator=(const EngineSoundPlayer &) = delete;

    bool load(const QString &path) override;
    void play() override;
    void stop() override;
    bool isPlaying() const override { return m_voice != 0; }
    void setLooping(bool looping) override;
    void setPosition(double seconds) override;
    double position() const override;
    double duration() const override { return m_duration; }
    void setVolume(double volume) override;
    double volume() const override { return m_volume; }
    void setStretch(double from, double to) override;
    bool outputMissing() const override;
    void setNeverSilent(bool neverSilent) override { m_neverSilent = neverSilent; }
    QString failure() const override { return m_failure; }

private:
    class Reports;
    friend class Reports;

    void ended();
    void measure();
    AudioEngine::SourceMaker maker() const;

    QString m_path;
    QString m_failure;
    // Lives as long as the player: what the engine's threads post back
    // reaches the player only while this does.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
    AudioEngine::VoiceId m_voice = 0;
    AudioEngine::VoiceId m_measure = 0;
    double m_duration = 0;
    double m_volume = 1.0;
    double m_start = 0;
    double m_stretchFrom = 0;
    double m_stretchTo = 0;
    bool m_looping = false;
    bool m_neverSilent = false;
};
