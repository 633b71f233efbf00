#pragma once

#include "alarms/AlarmObject.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <functional>

class RingingAlarm;

// The alarms ringing now, oldest first (snoozed ones included), and what
// firing and forgetting an alarm does around them: an output that is muted or
// nearly silent is made audible while anything rings and given back to the
// user's volume and mute afterwards; the ringing windows are stacked.
// Main thread only.
class RunningAlarms
{
public:
    // Makes the ringing window of a ringing (parentless, not yet shown); the
    // window hides and shows itself as the ringing asks. RunningAlarms shows
    // it first, stacks it and deletes it with the ringing. Without a maker an
    // alarm rings without a window.
    using WindowFactory = std::function<QWidget *(RingingAlarm *ringing)>;
    static void setWindowFactory(WindowFactory factory);

    // The scheduler's ring handler: starts ringing a detached copy.
    static void ring(const AlarmObject &alarm);
    // The scheduler's stop handler: stops and forgets every ringing of uuid.
    static void stopRinging(const QString &uuid);
    // Stops and forgets every ringing (quit, tests).
    static void stopAll();

    static QList<RingingAlarm *> running();

    // Where the window of the ringing at index (0 the oldest) goes when more
    // than one rings, on a main screen screenWidth wide.
    static QPoint originFor(int index, int screenWidth);

    // The output is raised to at least this much (0.0-1.0) for an alarm.
    static constexpr float minimumOutputVolume = 0.2f;
};
