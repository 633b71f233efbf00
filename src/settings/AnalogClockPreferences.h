/*
 * Gives the analog face a typed, all-static front: each getter or setter passes an enum value to
 * the one LiveSettings object behind live(), which holds the values. Nothing is cached and no lock
 * is taken here. An accessor's type has to agree with the kind in that setting's row in
 * analogDescriptor(), and the limits stand in that table, not in the setters. The theme methods
 * turn the live values into a saved-theme model and back.
 */
#pragma once

#include "settings/LiveSettings.h"

// A forward declaration is enough for the return type and the reference below, and it avoids a
// cycle, since the model's header includes this one. Code that calls makeThemeModel() needs the
// full model header.
class AnalogPreferencesModel;

// Live settings of the analog clock face. Writing a setting posts its redraw
// notifications and, while loaded, saves the whole "TPAnalogPreferences"
// dictionary; `backgroundImagePath` reloads `backgroundImage` instead.
class AnalogClockPreferences
{
public:
    // Values run from 0 without gaps, so SettingCount is 41, the number of settings, and not a
    // setting itself. The descriptor builds its orders from ranges of these values: a setting
    // inserted inside a range is taken in with it, while one added after HandsSecondAnimation
    // falls in none. AlarmsColor and AlarmsShow sit between two ranges of the record order and are
    // listed there by name.
    enum Setting : int {
        Border, BorderColor, BorderRadius, BackgroundIsEnabled, BackgroundOpacity, ClockSize,
        BackgroundType, BackgroundImagePath, GradientStyle, GradientColor1, GradientColor2,
        BackgroundColor, TicksColor, TicksStyle, TicksCount, TicksAnimate, TicksAnimationsColor,
        TicksIsEnabled, NumbersShow, NumbersColor, NumbersType, NumbersFont, NumbersSize,
        DateDayColor, DateMonthColor, DateYearColor, DateShowDay, DateShowMonth, DateShowYear,
        DateFont, DateSize, AlarmsColor, AlarmsShow, HandsStyle, HandsHoursColor, HandsMinutesColor,
        HandsSecondsColor, HandsHoursShow, HandsMinutesShow, HandsSecondsShow, HandsSecondAnimation,
        SettingCount
    };

    // The accessors below go through here, so the first one used, whether it reads or writes,
    // builds the settings object.
    static LiveSettings &live();

    // The row carries a second name, borderWidth, beside its own name border.
    static double border() { return live().number(Border); }
    static void setBorder(double v) { live().setNumber(Border, v); }
    static QColor borderColor() { return live().colour(BorderColor); }
    static void setBorderColor(const QColor &v) { live().setColour(BorderColor, v); }
    static double borderRadius() { return live().number(BorderRadius); }
    // Posts the tick and number notifications too, since the row lists them beside the
    // background's.
    static void setBorderRadius(double v) { live().setNumber(BorderRadius, v); }
    static bool backgroundIsEnabled() { return live().flag(BackgroundIsEnabled); }
    static void setBackgroundIsEnabled(bool v) { live().setFlag(BackgroundIsEnabled, v); }
    static double backgroundOpacity() { return live().number(BackgroundOpacity); }
    static void setBackgroundOpacity(double v) { live().setNumber(BackgroundOpacity, v); }
    static double clockSize() { return live().number(ClockSize); }
    static void setClockSize(double v) { live().setNumber(ClockSize, v); }
    // A code out of three, as codes(3) in its row says; the other int settings below are codes as
    // well, each with its own count.
    static int backgroundType() { return live().code(BackgroundType); }
    static void setBackgroundType(int v) { live().setCode(BackgroundType, v); }
    // Read as text although the row's kind is ImagePath, unlike the fonts, whose kind is Text.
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
    // A code rather than a count: the row is of kind Code, with factory value 1 and codes(3).
    static int ticksCount() { return live().code(TicksCount); }
    static void setTicksCount(int v) { live().setCode(TicksCount, v); }
    static int ticksAnimate() { return live().code(TicksAnimate); }
    static void setTicksAnimate(int v) { live().setCode(TicksAnimate, v); }
    static QColor ticksAnimationsColor() { return live().colour(TicksAnimationsColor); }
    static void setTicksAnimationsColor(const QColor &v) { live().setColour(TicksAnimationsColor, v); }
    static bool ticksIsEnabled() { return live().flag(TicksIsEnabled); }
    // Posts the number notification as well as the tick one, so the numbers are redrawn when the
    // ticks are switched.
    static void setTicksIsEnabled(bool v) { live().setFlag(TicksIsEnabled, v); }
    static bool numbersShow() { return live().flag(NumbersShow); }
    static void setNumbersShow(bool v) { live().setFlag(NumbersShow, v); }
    static QColor numbersColor() { return live().colour(NumbersColor); }
    static void setNumbersColor(const QColor &v) { live().setColour(NumbersColor, v); }
    static int numbersType() { return live().code(NumbersType); }
    static void setNumbersType(int v) { live().setCode(NumbersType, v); }
    static QString numbersFont() { return live().text(NumbersFont); }
    static void setNumbersFont(const QString &v) { live().setText(NumbersFont, v); }
    static double numbersSize() { return live().number(NumbersSize); }
    // The row limits it to 10 to 40, with 32 as the factory value.
    static void setNumbersSize(double v) { live().setNumber(NumbersSize, v); }
    static QColor dateDayColor() { return live().colour(DateDayColor); }
    static void setDateDayColor(const QColor &v) { live().setColour(DateDayColor, v); }
    static QColor dateMonthColor() { return live().colour(DateMonthColor); }
    static void setDateMonthColor(const QColor &v) { live().setColour(DateMonthColor, v); }
    static QColor dateYearColor() { return live().colour(DateYearColor); }
    static void setDateYearColor(const QColor &v) { live().setColour(DateYearColor, v); }
    static bool dateShowDay() { return live().flag(DateShowDay); }
    static void setDateShowDay(bool v) { live().setFlag(DateShowDay, v); }
    static bool dateShowMonth() { return live().flag(DateShowMonth); }
    static void setDateShowMonth(bool v) { live().setFlag(DateShowMonth, v); }
    static bool dateShowYear() { return live().flag(DateShowYear); }
    static void setDateShowYear(bool v) { live().setFlag(DateShowYear, v); }
    static QString dateFont() { return live().text(DateFont); }
    static void setDateFont(const QString &v) { live().setText(DateFont, v); }
    static double dateSize() { return live().number(DateSize); }
    static void setDateSize(double v) { live().setNumber(DateSize, v); }
    static QColor alarmsColor() { return live().colour(AlarmsColor); }
    static void setAlarmsColor(const QColor &v) { live().setColour(AlarmsColor, v); }
    static bool alarmsShow() { return live().flag(AlarmsShow); }
    static void setAlarmsShow(bool v) { live().setFlag(AlarmsShow, v); }
    static int handsStyle() { return live().code(HandsStyle); }
    // The date's notification goes out with the hands', so the date is redrawn when the style
    // changes.
    static void setHandsStyle(int v) { live().setCode(HandsStyle, v); }
    static QColor handsHoursColor() { return live().colour(HandsHoursColor); }
    static void setHandsHoursColor(const QColor &v) { live().setColour(HandsHoursColor, v); }
    static QColor handsMinutesColor() { return live().colour(HandsMinutesColor); }
    static void setHandsMinutesColor(const QColor &v) { live().setColour(HandsMinutesColor, v); }
    static QColor handsSecondsColor() { return live().colour(HandsSecondsColor); }
    static void setHandsSecondsColor(const QColor &v) { live().setColour(HandsSecondsColor, v); }
    static bool handsHoursShow() { return live().flag(HandsHoursShow); }
    static void setHandsHoursShow(bool v) { live().setFlag(HandsHoursShow, v); }
    static bool handsMinutesShow() { return live().flag(HandsMinutesShow); }
    static void setHandsMinutesShow(bool v) { live().setFlag(HandsMinutesShow, v); }
    static bool handsSecondsShow() { return live().flag(HandsSecondsShow); }
    static void setHandsSecondsShow(bool v) { live().setFlag(HandsSecondsShow, v); }
    static int handsSecondAnimation() { return live().code(HandsSecondAnimation); }
    static void setHandsSecondAnimation(int v) { live().setCode(HandsSecondAnimation, v); }

    // Decides whether a write is also saved: one made while this is false changes the live value
    // and posts, but reaches the stored dictionary only with a later save.
    static bool isLoaded() { return live().isLoaded(); }
    static void setIsLoaded(bool loaded) { live().setIsLoaded(loaded); }
    // QImage is implicitly shared: returning it by value is cheap, and drawing on the copy leaves
    // the live picture unchanged.
    static QImage backgroundImage() { return live().backgroundImage(); }

    static void loadFromDefaults() { live().loadFromDefaults(); }
    static void saveToDefaults() { live().saveToDefaults(); }
    static void reloadBackgroundImage() { live().reloadBackgroundImage(); }

    static AnalogPreferencesModel makeThemeModel();
    // Follows the descriptor's applyOrder, which keeps the enum's order for the alarms, where
    // recordOrder swaps them.
    static void applyThemeModel(const AnalogPreferencesModel &model);
    // Inside a write transaction the caller opened on the shared database.
    static bool deleteThemeModel(const QString &uuid);
};
