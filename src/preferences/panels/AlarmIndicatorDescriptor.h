#pragma once

#include "core/ClockTypes.h"

#include <QString>

// What a clock type's alarm-indicator page writes: the flag that shows the
// indicator and its colour among the type's live settings (each write posts
// the type's alarm redraw and saves), and the line explaining the indicator.
struct AlarmIndicatorDescriptor
{
    ClockType type = ClockType::Analog;
    int show = -1;  // flag
    int color = -1; // colour
    QString info;
};
