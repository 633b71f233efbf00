#pragma once

#include "platform/SystemVolumeManager.h"

#include <QStringList>

#include <memory>
#include <optional>

// A system output that remembers its state and every write; installed for
// the life of the object. Without a state it answers like an absent server;
// while not `answering`, like a frozen one: nothing read, no write taken.
class FakeSoundOutput
{
public:
    struct Shared
    {
        std::optional<SystemVolumeManager::OutputState> state;
        QStringList writes;
        bool answering = true;
    };

    class Output final : public SystemVolumeManager::Output
    {
    public:
        explicit Output(Shared *shared) : m_shared(shared) {}
        std::optional<SystemVolumeManager::OutputState> state() override
        {
            if (!m_shared->answering)
                return std::nullopt;
            return m_shared->state;
        }
        bool setMuted(bool muted) override
        {
            if (!m_shared->answering)
                return false;
            m_shared->writes << (muted ? QStringLiteral("mute") : QStringLiteral("unmute"));
            if (m_shared->state)
                m_shared->state->muted = muted;
            return m_shared->state.has_value();
        }
        bool setVolume(float volume) override
        {
            if (!m_shared->answering)
                return false;
            m_shared->writes << QStringLiteral("volume %1").arg(double(volume));
            if (m_shared->state)
                m_shared->state->volume = volume;
            return m_shared->state.has_value();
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
