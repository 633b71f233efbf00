/*
 * Supplies the two constant tables that make one fantasy engine into two faces: the clock type,
 * three switches, the settings keys, and the names of the notifications that redraw the parts or
 * follow a revolution. Values reach the struct's members by position alone, so their order must
 * stay that of its declaration; swapping two entries of the same type would still compile and only
 * show on the face. live() finds by type the settings those keys are read from.
 */
#include "clocks/fantasy/FantasyVariant.h"

#include "core/ClockNotifications.h"
#include "settings/ClockTypeSettings.h"
#include "settings/FantasyPreferences.h"

LiveSettings &FantasyVariant::live() const
{
    // Looked up by type at each call, so the variant itself holds no settings and can stay const
    // while they change.
    return ClockTypeSettings::live(type);
}

const FantasyVariant &FantasyVariant::minutes()
{
    using M = FantasyMinutesPreferences;
    // Built once, on the first call, and kept for the rest of the program, which lets
    // FantasyRevolution and FantasyTicks hold plain references to it.
    static const FantasyVariant v{
        ClockType::FantasyMinutes,
        false,
        true,
        true,
        M::TicksColor, M::TicksStyle, M::TicksCount, M::TicksAnimateState, M::TicksAnimationsColor,
        M::DateColor, M::AlarmsColor, M::AlarmsShow,
        M::HourHandColor, M::HourCircleColor, M::HourNumbersColor, M::HoursAnimateState, M::HoursAnimationColor,
        M::HourImageState, M::HourImagePath, M::HourImageOpacity, M::HourNumbersFont,
        M::MinuteHandColor, M::MinuteCircleColor,
        M::SecondHandColor, M::SecondCircleColor, M::SecondTicksColor, M::SecondNumbersColor, M::SecondImageState,
        M::SecondImagePath, M::SecondImageOpacity, M::SecondAnimationState, M::SecondAnimationColor,
        M::WeekDaysHandColor, M::WeekDaysCirclesColor, M::WeekDaysTicksColor, M::WeekDaysImageState,
        M::WeekDaysImagePath, M::WeekDaysImageOpacity,
        notificationRedrawFantasyMinutesTicks876598, notificationRedrawFantasyMinutesDate4323,
        notificationFanatsyMsRedrawAlarms938457, notificationRedrawFantasyMinuteHoursFrame89734649,
        notificationRedrawFantasyMinutesHand95487969879, notificationRedrawFantasyMinutesSecond2836897,
        notificationRedrawFantasyMinutesWeekDays435,
        // The hours dial asks for the date at every start; the large ring
        // asks for the hours dial at every end.
        notificationRedrawFantasyMinutesDate4323, notificationRedrawFantasyMinuteHoursFrame89734649, QLatin1String(),
    };
    return v;
}

const FantasyVariant &FantasyVariant::seconds()
{
    using S = FantasySecondsPreferences;
    // Minute and second trade places against minutes(): the second's keys fill the short hand and
    // circle pair, the minute's the full group with ticks, numbers, picture and animation. The
    // last three names are posted at a start, at each end and at a finished end. A replaced
    // revolution therefore asks only for the date here, while in minutes() it still asks for the
    // hours frame.
    static const FantasyVariant v{
        ClockType::FantasySeconds,
        true,
        false,
        false,
        S::TicksColor, S::TicksStyle, S::TicksCount, S::TicksAnimateState, S::TicksAnimationsColor,
        S::DateColor, S::AlarmsColor, S::AlarmsShow,
        S::HourHandColor, S::HourCircleColor, S::HourNumbersColor, S::HoursAnimateState, S::HoursAnimationColor,
        S::HourImageState, S::HourImagePath, S::HourImageOpacity, S::HourNumbersFont,
        S::SecondHandColor, S::SecondCircleColor,
        S::MinuteHandColor, S::MinuteCircleColor, S::MinutesTicksColor, S::MinutesNumbersColor, S::MinutesImageState,
        S::MinutesImagePath, S::MinutesImageOpacity, S::MinutesAnimationState, S::MinutesAnimationColor,
        S::WeekDaysHandColor, S::WeekDaysCirclesColor, S::WeekDaysTicksColor, S::WeekDaysImageState,
        S::WeekDaysImagePath, S::WeekDaysImageOpacity,
        notificationRedrawFantasySecondsTicks9874, notificationRedrawFantasySecondsDate,
        notificationFanatssySsRedrawAlarms938457, notificationRedrawFantasySecondHoursFrame8973469,
        notificationRedrawFantasySecondHand954879487569879, notificationRedrawFantasySecondMinutesFrame8973469,
        notificationRedrawFantasySecondsWeekDays98735,
        // The hours frame asks for the date at every end; the minutes dial
        // asks for the hours frame when its minute ran to the end.
        QLatin1String(), notificationRedrawFantasySecondsDate, notificationRedrawFantasySecondHoursFrame8973469,
    };
    return v;
}
