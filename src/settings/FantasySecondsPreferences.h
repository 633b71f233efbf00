/*
 * Gives typed, static access to the face's settings without holding any data itself. Each accessor
 * passes a Setting id to the shared LiveSettings object, using the call that suits the kind
 * declared for that row in the descriptor: number, shortNumber, code, flag, colour or text.
 * Loading, saving and the background image go to the same object. The theme methods turn the live
 * settings into a model and back, and remove a saved one.
 */
#pragma once

#include "settings/LiveSettings.h"

// A forward declaration is enough for the signatures below, but code that calls makeThemeModel or
// builds a model must include the model's own header.
class FantasySPreferencesModel;

// Live settings of the Fantasy Seconds clock face, kept as the
// "TPFantasySPreferences" dictionary. Writing a setting posts its group's
// redraw notification and, while loaded, saves; `backgroundImagePath`
// reloads `backgroundImage`.
class FantasySecondsPreferences
{
public:
    // The values are row numbers counted from 0: Border is 0, ClockSize 4, DateColor 17 and
    // WeekDaysImageOpacity 45. The descriptor's rows stand in this same order, and its recordOrder
    // names ranges by their first and last id, so moving an entry changes what a range covers. Add
    // a setting here, in the descriptor and as an accessor pair together.
    enum Setting : int {
        Border, BorderColor, BackgroundIsEnabled, BackgroundOpacity, ClockSize, BackgroundType,
        BackgroundImagePath, GradientStyle, GradientColor1, GradientColor2, BackgroundColor,
        TicksColor, TicksStyle, TicksCount, TicksAnimateState, TicksAnimationsColor, TicksIsEnabled,
        DateColor, AlarmsColor, AlarmsShow, HourHandColor, HourCircleColor, HourNumbersColor,
        HourNumbersFont, HoursAnimateState, HoursAnimationColor, HourImageState, HourImagePath,
        HourImageOpacity, SecondHandColor, SecondCircleColor, MinuteHandColor, MinuteCircleColor,
        MinutesTicksColor, MinutesNumbersColor, MinutesImageState, MinutesImagePath,
        MinutesImageOpacity, MinutesAnimationState, MinutesAnimationColor, WeekDaysHandColor,
        WeekDaysCirclesColor, WeekDaysTicksColor, WeekDaysImageState, WeekDaysImagePath,
        WeekDaysImageOpacity,
        // Stays last so that it equals the number of settings, 46.
        SettingCount
    };

    // Returns the same object on every call; all members below go through it, so a change made by
    // one caller is seen by the others.
    static LiveSettings &live();

    // The row is bounded to 0 up to SettingBounds::maximumBorderWidth and starts at 1.0. It
    // carries the name borderWidth besides its key, border.
    static double border() { return live().number(Border); }
    static void setBorder(double v) { live().setNumber(Border, v); }
    static QColor borderColor() { return live().colour(BorderColor); }
    static void setBorderColor(const QColor &v) { live().setColour(BorderColor, v); }
    static bool backgroundIsEnabled() { return live().flag(BackgroundIsEnabled); }
    static void setBackgroundIsEnabled(bool v) { live().setFlag(BackgroundIsEnabled, v); }
    // Bounded to 0 to 1, and a double, unlike the dial pictures' opacities, which are float.
    static double backgroundOpacity() { return live().number(BackgroundOpacity); }
    static void setBackgroundOpacity(double v) { live().setNumber(BackgroundOpacity, v); }
    // Bounded by minimumClockSize and maximumClockSize. The descriptor also names this row as its
    // clockSizeSetting, which sets it apart from the other numbers.
    static double clockSize() { return live().number(ClockSize); }
    static void setClockSize(double v) { live().setNumber(ClockSize, v); }
    static int backgroundType() { return live().code(BackgroundType); }
    static void setBackgroundType(int v) { live().setCode(BackgroundType, v); }
    // The row names no notification: setting the path reloads the picture, and the redraw comes
    // from the descriptor's backgroundNotification.
    static QString backgroundImagePath() { return live().text(BackgroundImagePath); }
    static void setBackgroundImagePath(const QString &v) { live().setText(BackgroundImagePath, v); }
    static int gradientStyle() { return live().code(GradientStyle); }
    static void setGradientStyle(int v) { live().setCode(GradientStyle, v); }
    static QColor gradientColor1() { return live().colour(GradientColor1); }
    static void setGradientColor1(const QColor &v) { live().setColour(GradientColor1, v); }
    static QColor gradientColor2() { return live().colour(GradientColor2); }
    static void setGradientColor2(const QColor &v) { live().setColour(GradientColor2, v); }
    static QColor backgroundColor() { return live().colour(BackgroundColor); }
    static void setBackgroundColor(const QColor &v) { live().setColour(BackgroundColor, v); }
    static QColor ticksColor() { return live().colour(TicksColor); }
    static void setTicksColor(const QColor &v) { live().setColour(TicksColor, v); }
    static int ticksStyle() { return live().code(TicksStyle); }
    static void setTicksStyle(int v) { live().setCode(TicksStyle, v); }
    static int ticksCount() { return live().code(TicksCount); }
    static void setTicksCount(int v) { live().setCode(TicksCount, v); }
    static bool ticksAnimateState() { return live().flag(TicksAnimateState); }
    static void setTicksAnimateState(bool v) { live().setFlag(TicksAnimateState, v); }
    static QColor ticksAnimationsColor() { return live().colour(TicksAnimationsColor); }
    static void setTicksAnimationsColor(const QColor &v) { live().setColour(TicksAnimationsColor, v); }
    static bool ticksIsEnabled() { return live().flag(TicksIsEnabled); }
    static void setTicksIsEnabled(bool v) { live().setFlag(TicksIsEnabled, v); }
    static QColor dateColor() { return live().colour(DateColor); }
    static void setDateColor(const QColor &v) { live().setColour(DateColor, v); }
    // A theme record keeps the bell's two settings the other way round: alarmsShow first, then
    // alarmsColor.
    static QColor alarmsColor() { return live().colour(AlarmsColor); }
    static void setAlarmsColor(const QColor &v) { live().setColour(AlarmsColor, v); }
    static bool alarmsShow() { return live().flag(AlarmsShow); }
    static void setAlarmsShow(bool v) { live().setFlag(AlarmsShow, v); }
    // From here to hourImageOpacity every setting posts the same hours notification, so changing
    // any one redraws the whole hours dial.
    static QColor hourHandColor() { return live().colour(HourHandColor); }
    static void setHourHandColor(const QColor &v) { live().setColour(HourHandColor, v); }
    static QColor hourCircleColor() { return live().colour(HourCircleColor); }
    static void setHourCircleColor(const QColor &v) { live().setColour(HourCircleColor, v); }
    static QColor hourNumbersColor() { return live().colour(HourNumbersColor); }
    static void setHourNumbersColor(const QColor &v) { live().setColour(HourNumbersColor, v); }
    static QString hourNumbersFont() { return live().text(HourNumbersFont); }
    static void setHourNumbersFont(const QString &v) { live().setText(HourNumbersFont, v); }
    static bool hoursAnimateState() { return live().flag(HoursAnimateState); }
    static void setHoursAnimateState(bool v) { live().setFlag(HoursAnimateState, v); }
    static QColor hoursAnimationColor() { return live().colour(HoursAnimationColor); }
    static void setHoursAnimationColor(const QColor &v) { live().setColour(HoursAnimationColor, v); }
    static bool hourImageState() { return live().flag(HourImageState); }
    static void setHourImageState(bool v) { live().setFlag(HourImageState, v); }
    // Unlike backgroundImagePath, this is not the descriptor's background image setting: a write
    // posts the hours notification and does not concern backgroundImage().
    static QString hourImagePath() { return live().text(HourImagePath); }
    static void setHourImagePath(const QString &v) { live().setText(HourImagePath, v); }
    // A float because the row is a ShortNumber; number() would not match its kind.
    static float hourImageOpacity() { return live().shortNumber(HourImageOpacity); }
    static void setHourImageOpacity(float v) { live().setShortNumber(HourImageOpacity, v); }
    // The second ring has just these two settings, hand and circle, with a notification of their
    // own.
    static QColor secondHandColor() { return live().colour(SecondHandColor); }
    static void setSecondHandColor(const QColor &v) { live().setColour(SecondHandColor, v); }
    static QColor secondCircleColor() { return live().colour(SecondCircleColor); }
    static void setSecondCircleColor(const QColor &v) { live().setColour(SecondCircleColor, v); }
    // The minute hand and circle share the minutes dial's notification with the settings down to
    // minutesAnimationColor.
    static QColor minuteHandColor() { return live().colour(MinuteHandColor); }
    static void setMinuteHandColor(const QColor &v) { live().setColour(MinuteHandColor, v); }
    static QColor minuteCircleColor() { return live().colour(MinuteCircleColor); }
    static void setMinuteCircleColor(const QColor &v) { live().setColour(MinuteCircleColor, v); }
    static QColor minutesTicksColor() { return live().colour(MinutesTicksColor); }
    static void setMinutesTicksColor(const QColor &v) { live().setColour(MinutesTicksColor, v); }
    static QColor minutesNumbersColor() { return live().colour(MinutesNumbersColor); }
    static void setMinutesNumbersColor(const QColor &v) { live().setColour(MinutesNumbersColor, v); }
    static bool minutesImageState() { return live().flag(MinutesImageState); }
    static void setMinutesImageState(bool v) { live().setFlag(MinutesImageState, v); }
    static QString minutesImagePath() { return live().text(MinutesImagePath); }
    static void setMinutesImagePath(const QString &v) { live().setText(MinutesImagePath, v); }
    static float minutesImageOpacity() { return live().shortNumber(MinutesImageOpacity); }
    static void setMinutesImageOpacity(float v) { live().setShortNumber(MinutesImageOpacity, v); }
    static bool minutesAnimationState() { return live().flag(MinutesAnimationState); }
    static void setMinutesAnimationState(bool v) { live().setFlag(MinutesAnimationState, v); }
    static QColor minutesAnimationColor() { return live().colour(MinutesAnimationColor); }
    static void setMinutesAnimationColor(const QColor &v) { live().setColour(MinutesAnimationColor, v); }
    // The week days rows close the enum. The last range of recordOrder ends at
    // weekDaysImageOpacity, so a setting added after it would be missing from the saved order
    // until that range is extended.
    static QColor weekDaysHandColor() { return live().colour(WeekDaysHandColor); }
    static void setWeekDaysHandColor(const QColor &v) { live().setColour(WeekDaysHandColor, v); }
    static QColor weekDaysCirclesColor() { return live().colour(WeekDaysCirclesColor); }
    static void setWeekDaysCirclesColor(const QColor &v) { live().setColour(WeekDaysCirclesColor, v); }
    static QColor weekDaysTicksColor() { return live().colour(WeekDaysTicksColor); }
    static void setWeekDaysTicksColor(const QColor &v) { live().setColour(WeekDaysTicksColor, v); }
    static bool weekDaysImageState() { return live().flag(WeekDaysImageState); }
    static void setWeekDaysImageState(bool v) { live().setFlag(WeekDaysImageState, v); }
    static QString weekDaysImagePath() { return live().text(WeekDaysImagePath); }
    static void setWeekDaysImagePath(const QString &v) { live().setText(WeekDaysImagePath, v); }
    static float weekDaysImageOpacity() { return live().shortNumber(WeekDaysImageOpacity); }
    static void setWeekDaysImageOpacity(float v) { live().setShortNumber(WeekDaysImageOpacity, v); }

    // A write made while this is false still posts its redraw but does not save by itself.
    static bool isLoaded() { return live().isLoaded(); }
    static void setIsLoaded(bool loaded) { live().setIsLoaded(loaded); }
    // Returning by value is cheap, as QImage copies share their pixels until one of them is
    // changed.
    static QImage backgroundImage() { return live().backgroundImage(); }

    static void loadFromDefaults() { live().loadFromDefaults(); }
    static void saveToDefaults() { live().saveToDefaults(); }
    static void reloadBackgroundImage() { live().reloadBackgroundImage(); }

    static FantasySPreferencesModel makeThemeModel();
    // The model is only read. The live settings are shared, so the change reaches every user of
    // this class.
    static void applyThemeModel(const FantasySPreferencesModel &model);
    // Inside a write transaction the caller opened on the shared database.
    static bool deleteThemeModel(const QString &uuid);
};
