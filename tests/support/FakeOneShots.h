#pragma once

#include "core/PreciseOneShot.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

// Arms the long one-shot timers of a subsystem on nothing: each armed timer
// is logged with its wait, and the test fires the one still armed.
class FakeOneShots
{
public:
    using Install = void (*)(PreciseOneShot::Scheduler);

    struct Armed
    {
        QPointer<QObject> handle;
        int msec = 0;
        std::function<void()> fire;
    };

    explicit FakeOneShots(Install install) : m_install(install)
    {
        m_install([this](int msec, std::function<void()> fire) {
            auto *handle = new QObject(&m_owner);
            armed.push_back({handle, msec, std::move(fire)});
            return handle;
        });
    }
    ~FakeOneShots() { m_install({}); }
    FakeOneShots(const FakeOneShots &) = delete;
    FakeOneShots &operator=(const FakeOneShots &) = delete;

    // Timers not cancelled (a fired timer counts until it is deleted).
    int liveCount() const
    {
        int n = 0;
        for (const Armed &a : armed)
            n += a.handle ? 1 : 0;
        return n;
    }
    // The wait of the last timer still armed, or -1.
    int liveWait() const
    {
        for (auto it = armed.rbegin(); it != armed.rend(); ++it) {
            if (it->handle)
                return it->msec;
        }
        return -1;
    }
    // Fires the last timer still armed; false when none is.
    bool fireLast()
    {
        for (auto it = armed.rbegin(); it != armed.rend(); ++it) {
            if (it->handle) {
                const std::function<void()> fire = it->fire;
                fire();
                return true;
            }
        }
        return false;
    }

    std::vector<Armed> armed;

private:
    Install m_install;
    QObject m_owner;
};
