#pragma once

#include "platform/TPSystemVolumeManager.h"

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
        std::optional<TPSystemVolumeManager::OutputState> state;
        QStringList writes;
    };

    class Output final : public TPSystemVolumeManager::Output
    {
    public:
        explicit Output(Shared *shared) : m_shared(shared) {}
        std::optional<TPSystemVolumeManager::OutputState> state() override { return m_shared->state; }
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

    explicit FakeSoundOutput(std::optional<TPSystemVolumeManager::OutputState> state)
    {
        shared.state = state;
        TPSystemVolumeManager::setOutput(std::make_unique<Output>(&shared));
    }
    ~FakeSoundOutput() { TPSystemVolumeManager::setOutput(nullptr); }
    FakeSoundOutput(const FakeSoundOutput &) = delete;
    FakeSoundOutput &operator=(const FakeSoundOutput &) = delete;

    Shared shared;
};
