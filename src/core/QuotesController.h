#pragma once

#include "core/PreciseOneShot.h"

#include <QObject>
#include <QVariantMap>

#include <functional>

// The hourly spoken quote. One one-shot timer leads to the next full hour:
// there it speaks a random quote (and, when asked, shows it as a notification)
// or, when the quiet hours are on and that hour is quiet, only arms itself
// again for the hour after. Every setupQuotes cancels the armed timer first,
// so there is never more than one. Never instantiated; main thread only.
class QuotesController
{
public:
    // What the armed timer does when it fires.
    enum class Action { none, setupQuotes, playARandomQuote };
    // Arms a one-shot timer and returns it; deleting it cancels it. The
    // scheduler's side owns it (the product's timers live under the
    // application object).
    using Scheduler = PreciseOneShot::Scheduler;

    QuotesController() = delete;

    static void setupQuotes();
    static void playARandomQuote();
    // Whole seconds from now to the next full hour, 1 to 3600.
    static int timeUntilNextExactlyHour();

    // The program's copy of "QuietTimesState": hour "0"-"23" to quiet.
    static QVariantMap &quietTimesState();
    static Action armedAction();
    static bool isArmed() { return armedAction() != Action::none; }

    // Tests arm timers of their own; empty restores the event-loop timers.
    static void setScheduler(Scheduler scheduler);
};
