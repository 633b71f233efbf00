#pragma once

#include "FakeOneShots.h"

#include "core/TPQuotesController.h"

// The hourly quote's timers on nothing.
class FakeQuoteTimers : public FakeOneShots
{
public:
    FakeQuoteTimers() : FakeOneShots(&TPQuotesController::setScheduler) {}
};
