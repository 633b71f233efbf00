#pragma once

#include <QObject>

#include <functional>

// A one-shot timer of the main loop for waits of minutes to hours. Precise, so
// a long wait does not end seconds early (a coarse timer may fire 5 % early);
// cancelled by deleting the returned object, which the application owns.
// Tests hand in a scheduler of their own that arms nothing real.
class PreciseOneShot
{
public:
    using Scheduler = std::function<QObject *(int msec, std::function<void()> fire)>;

    PreciseOneShot() = delete;

    // Waits beyond what a timer can hold are cut to its longest wait.
    static QObject *arm(qint64 msec, std::function<void()> fire, const Scheduler &scheduler = {});
};
