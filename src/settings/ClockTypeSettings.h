#pragma once

#include "core/ClockTypes.h"
#include "settings/LiveSettings.h"

// The live settings of each clock type, by the clock-type table's index.
class ClockTypeSettings
{
public:
    static LiveSettings &live(ClockType type);

    // Loads the type's settings, posts its background redraw and saves
    // while loaded.
    static void refresh(ClockType type);

    // The clock size (percent of the smallest screen) of a type.
    static double clockSize(ClockType type);
    static void setClockSize(ClockType type, double size);
};
