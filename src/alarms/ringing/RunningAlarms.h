#pragma once

#include "alarms/AlarmObject.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include <chrono>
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

    // Starts ringing a detached copy now.
    static void ring(const AlarmObject &alarm);
    // The scheduler's ring handler: the alarm rings on a later turn of the
    // event loop, after those that came before it, one a turn; while no
    // alarm is heard yet, it waits up to a second and a half for the sound
    // of the one before. Many alarms due together then leave room between
    // them for the first one's sound to start, for the user's clicks and
    // for a quit.
    static void ringSoon(const AlarmObject &alarm);
    // Alarms handed to ringSoon that have not started ringing yet.
    static int waitingCount();
    // The scheduler's stop handler: stops and forgets every ringing of uuid,
    // a waiting one too.
    static void stopRinging(const QString &uuid);
    // Stops and forgets every ringing (tests).
    static void stopAll();
    // The quit: stops every ringing and deletes it, its sound and its window
    // at once, forgets the waiting ones and rings nothing from then on. What
    // the sounds leave to deleteLater() goes with the next deferred deletes.
    static void shutDown();

    static QList<RingingAlarm *> running();

    // Shows a ringing window above the others. Where the program has the
    // keyboard, the window takes it at once (an open menu or popover closes
    // first); where another program has it, the keys stay there and the
    // window asks for the user's attention (UnaskedWindows).
    static void present(QWidget *window);

    // Where the window of the ringing at index (0 the oldest) goes when more
    // than one rings, on a main screen screenWidth wide, counted from its
    // bottom left corner upwards.
    static QPoint originFor(int index, int screenWidth);
    // Where a window of frameSize at index goes on a screen of that frame:
    // the places of originFor that lie inside the available area, in turn;
    // past the last the cascade starts again, a little to the right on each
    // round, never outside the available area.
    static QRect placeFor(int index, const QRect &frame, const QRect &available, const QSize &frameSize);

    // The output is raised to at least this much (0.0-1.0) for an alarm.
    static constexpr float minimumOutputVolume = 0.2f;
    // How long the quit waits at most for the output to be given back to
    // the user, trying again while the sound server does not answer.
    static constexpr std::chrono::milliseconds outputGiveBackAtQuit{2500};
};
