#pragma once

#include "settings/LiveSettings.h"

// Where each live setting of a fantasy face lies: its row in the face's
// settings, the order of its stored dictionary. Both faces keep the
// background, the ticks, the date, the bell and the hours dial in the same
// rows first and the week days last. Between them the Minutes face keeps its
// seconds dial, then the hand of its large minute ring; the Seconds face the
// hand of its large second ring, then its minutes dial.
struct FantasySharedSettings
{
    enum Shared : int {
        Border, BorderColor, BackgroundIsEnabled, BackgroundOpacity, ClockSize, BackgroundType,
        BackgroundImagePath, GradientStyle, GradientColor1, GradientColor2, BackgroundColor,
        TicksColor, TicksStyle, TicksCount, TicksAnimateState, TicksAnimationsColor, TicksIsEnabled,
        DateColor, AlarmsColor, AlarmsShow, HourHandColor, HourCircleColor, HourNumbersColor,
        HourNumbersFont, HoursAnimateState, HoursAnimationColor, HourImageState, HourImagePath,
        HourImageOpacity,
        SharedCount
    };
};

struct FantasyMinutesSettings : FantasySharedSettings
{
    enum Setting : int {
        SecondHandColor = SharedCount, SecondCircleColor, SecondTicksColor, SecondNumbersColor,
        SecondImageState, SecondImagePath, SecondImageOpacity, SecondAnimationState, SecondAnimationColor,
        MinuteHandColor, MinuteCircleColor,
        WeekDaysHandColor, WeekDaysCirclesColor, WeekDaysTicksColor, WeekDaysImageState, WeekDaysImagePath,
        WeekDaysImageOpacity,
        SettingCount
    };
};

struct FantasySecondsSettings : FantasySharedSettings
{
    enum Setting : int {
        SecondHandColor = SharedCount, SecondCircleColor,
        MinuteHandColor, MinuteCircleColor, MinutesTicksColor, MinutesNumbersColor, MinutesImageState,
        MinutesImagePath, MinutesImageOpacity, MinutesAnimationState, MinutesAnimationColor,
        WeekDaysHandColor, WeekDaysCirclesColor, WeekDaysTicksColor, WeekDaysImageState, WeekDaysImagePath,
        WeekDaysImageOpacity,
        SettingCount
    };
};

// Live settings of a fantasy face, kept as its "TPFantasyMPreferences" or
// "TPFantasySPreferences" dictionary. Writing a setting posts its group's
// redraw notification and, while loaded, saves; `backgroundImagePath`
// reloads `backgroundImage`.
template <class Face>
class FantasyPreferences : public Face
{
public:
    static LiveSettings &live();

    static double clockSize() { return live().number(Face::ClockSize); }
    static void setClockSize(double v) { live().setNumber(Face::ClockSize, v); }
    static void setHourHandColor(const QColor &v) { live().setColour(Face::HourHandColor, v); }
    static QString backgroundImagePath() { return live().text(Face::BackgroundImagePath); }
    static QString hourImagePath() { return live().text(Face::HourImagePath); }
    static QString weekDaysImagePath() { return live().text(Face::WeekDaysImagePath); }
    // The small dial's picture, named for the time the dial shows.
    static QString secondImagePath()
        requires requires { Face::SecondImagePath; }
    {
        return live().text(Face::SecondImagePath);
    }
    static QString minutesImagePath()
        requires requires { Face::MinutesImagePath; }
    {
        return live().text(Face::MinutesImagePath);
    }
};

using FantasyMinutesPreferences = FantasyPreferences<FantasyMinutesSettings>;
using FantasySecondsPreferences = FantasyPreferences<FantasySecondsSettings>;
