#pragma once

#include "core/TPQuotesController.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

// Arms the hourly quote's timers on nothing: each armed timer is logged with
// its wait, and the test fires the one still armed.
class FakeQuoteTimers
{
public:
    struct Armed
    {
        QPointer<QObject> handle;
        int msec = 0;
        std::function<void()> fire;
    };

    FakeQuoteTimers()
    {
        TPQuotesController::setScheduler([this](int msec, std::function<void()> fire) {
            auto *handle = new QObject(&m_owner);
            armed.push_back({handle, msec, std::move(fire)});
            return handle;
        });
    }
    ~FakeQuoteTimers() { TPQuotesController::setScheduler({}); }
    FakeQuoteTimers(const FakeQuoteTimers &) = delete;
    FakeQuoteTimers &operator=(const FakeQuoteTimers &) = delete;

    // Timers not cancelled (a fired timer counts until it is deleted).
    int liveCount() const
    {
        int n = 0;
        for (const Armed &a : armed)
            n += a.handle ? 1 : 0;
        return n;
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
    QObject m_owner;
};
