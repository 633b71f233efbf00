#pragma once

#include "core/ClockTypes.h"

#include <QLatin1String>

class LiveSettings;

// What tells the two fantasy faces apart. Both show a ticks ring, a date
// ring, a bell, one large ring with a single hand and three small dials that
// orbit the centre while staying upright; they differ in which time the large
// ring and the value dial carry, how fast the dials orbit, which
// notifications chain the minute, and where each setting lies in their
// settings (the two enumerations are laid out differently).
struct FantasyVariant
{
    ClockType type;
    // The large ring's hand and the orbit turn slowly (minutes) or fast (seconds).
    bool fastBigRing;
    // The value dial's hand: the seconds (FM) or the minutes (FS).
    bool valueDialShowsSeconds;
    // In picture mode, a picture whose file cannot be read leaves the disc
    // without its border ring too (FM); FS keeps the ring.
    bool borderNeedsPicture;

    // Setting ids in the type's own enumeration.
    int ticksColor, ticksStyle, ticksCount, ticksAnimateState, ticksAnimationsColor;
    int dateColor, alarmsColor, alarmsShow;
    int hourHandColor, hourCircleColor, hourNumbersColor, hoursAnimateState, hoursAnimationColor, hourImageState,
        hourImagePath, hourImageOpacity, hourNumbersFont;
    int bigHandColor, bigCircleColor;
    int dialHandColor, dialCircleColor, dialTicksColor, dialNumbersColor, dialImageState, dialImagePath,
        dialImageOpacity, dialAnimationState, dialAnimationColor;
    int weekHandColor, weekCirclesColor, weekTicksColor, weekImageState, weekImagePath, weekImageOpacity;

    // Redraw notifications the parts follow.
    QLatin1String ticksRedraw, dateRedraw, alarmsRedraw, hoursRedraw, bigRingRedraw, valueDialRedraw,
        weekDaysRedraw;

    // The minute chain: posted when a revolution starts, when one ends
    // (finished or replaced) and when one ends finished. Empty: nothing.
    QLatin1String postAtStart, postAtEnd, postAtFinishedEnd;

    LiveSettings &live() const;

    static const FantasyVariant &minutes();
    static const FantasyVariant &seconds();
};
