#pragma once

#include "FakeOneShots.h"

#include "core/QuotesController.h"

// The hourly quote's timers on nothing.
class FakeQuoteTimers : public FakeOneShots
{
public:
    FakeQuoteTimers() : FakeOneShots(&QuotesController::setScheduler) {}
};
