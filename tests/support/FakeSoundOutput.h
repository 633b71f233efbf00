#pragma once

#include "platform/SystemVolumeManager.h"

#include <QStringList>

#include <memory>
#include <optional>

// A system output that remembers its state and every write; installed for
// the life of the object. Without a state it answers like an absent server.
class FakeSoundOutput
{
public:
    struct Shared
    {
        std::optional<SystemVolumeManager::OutputState> state;
        QStringList writes;
    };

    class Output final : public SystemVolumeManager::Output
    {
    public:
        explicit Output(Shared *shared) : m_shared(shared) {}
        std::optional<SystemVolumeManager::OutputState> state() override { return m_shared->state; }
        void setMuted(bool muted) override
        {
            m_shared->writes << (muted ? QStringLiteral("mute") : QStringLiteral("unmute"));
            if (m_shared->state)
                m_shared->state->muted = muted;
        }
        void setVolume(float volume) override
        {
            m_shared->writes << QStringLiteral("volume %1").arg(double(volume));
            if (m_shared->state)
                m_shared->state->volume = volume;
        }

    private:
        Shared *m_shared;
    };

    explicit FakeSoundOutput(std::optional<SystemVolumeManager::OutputState> state)
    {
        shared.state = state;
        SystemVolumeManager::setOutput(std::make_unique<Output>(&shared));
    }
    ~FakeSoundOutput() { SystemVolumeManager::setOutput(nullptr); }
    FakeSoundOutput(const FakeSoundOutput &) = delete;
    FakeSoundOutput &operator=(const FakeSoundOutput &) = delete;

    Shared shared;
};
