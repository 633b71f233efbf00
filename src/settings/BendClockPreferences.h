/*
 * Offers typed static calls for the Bend face's settings; each accessor names one enum value and
 * passes on to the shared LiveSettings object. The state lives there alone, so all users of the
 * class see the same values. Limits, factory values and redraw posts come from the rows built in
 * bendDescriptor(). A new setting therefore needs an enum value, a row, a place in both order
 * lists and an accessor pair here.
 */
#pragma once

#include "settings/LiveSettings.h"

// An incomplete type will do for declaring the theme methods; calling makeThemeModel() needs the
// full definition, as it returns the model by value.
class BendPreferencesModel;

// Live settings of the Bend clock face, kept as the "TPBendPreferencesValues"
// dictionary. Writing a setting posts its group's redraw notification (the
// hands have none) and, while loaded, saves; `backgroundImagePath` reloads
// `backgroundImage`.
class BendClockPreferences
{
public:
    // SettingCount comes out as 33. The record and apply orders are built from ranges of these
    // values, so moving an entry can change what a range covers: TicksColor to TicksIsEnabled (8
    // to 10), for example, would take in anything put between them. The rows of the table follow
    // the same order.
    enum Setting : int {
        BorderWidth, BorderColor, BorderRadius, BackgroundIsEnabled, BackgroundOpacity, ClockSize,
        BackgroundType, BackgroundImagePath, TicksColor, TicksStyle, TicksIsEnabled, GradientStyle,
        GradientColor1, GradientColor2, BackgroundColor, AlarmsColor, AlarmsShow, NumbersShow,
        NumbersColor, HoursAndMinutesShow, HoursAndMinutesColor, HoursAndMinutesWidth, SecondsShow,
        SecondsColor, SecondsWidth, DateShowDay, DateShowMonth, DateShowYear, DateDayColor,
        DateMonthColor, DateYearColor, DateFont, DateSize,
        SettingCount
    };

    // Returned by non-const reference, so a caller can also use LiveSettings directly with an enum
    // value from this class.
    static LiveSettings &live();

    static double borderWidth() { return live().number(BorderWidth); }
    static void setBorderWidth(double v) { live().setNumber(BorderWidth, v); }
    static QColor borderColor() { return live().colour(BorderColor); }
    static void setBorderColor(const QColor &v) { live().setColour(BorderColor, v); }
    static double borderRadius() { return live().number(BorderRadius); }
    // Posts the background notification alone; unlike the analog row, this one lists neither ticks
    // nor numbers.
    static void setBorderRadius(double v) { live().setNumber(BorderRadius, v); }
    static bool backgroundIsEnabled() { return live().flag(BackgroundIsEnabled); }
    static void setBackgroundIsEnabled(bool v) { live().setFlag(BackgroundIsEnabled, v); }
    static double backgroundOpacity() { return live().number(BackgroundOpacity); }
    static void setBackgroundOpacity(double v) { live().setNumber(BackgroundOpacity, v); }
    static double clockSize() { return live().number(ClockSize); }
    static void setClockSize(double v) { live().setNumber(ClockSize, v); }
    static int backgroundType() { return live().code(BackgroundType); }
    static void setBackgroundType(int v) { live().setCode(BackgroundType, v); }
    static QString backgroundImagePath() { return live().text(BackgroundImagePath); }
    // Goes through setText, though the row's kind is ImagePath and not Text.
    static void setBackgroundImagePath(const QString &v) { live().setText(BackgroundImagePath, v); }
    static QColor ticksColor() { return live().colour(TicksColor); }
    static void setTicksColor(const QColor &v) { live().setColour(TicksColor, v); }
    static int ticksStyle() { return live().code(TicksStyle); }
    // The row allows two codes and is the one Bend setting with a record mapping, OneElseZero.
    static void setTicksStyle(int v) { live().setCode(TicksStyle, v); }
    static bool ticksIsEnabled() { return live().flag(TicksIsEnabled); }
    static void setTicksIsEnabled(bool v) { live().setFlag(TicksIsEnabled, v); }
    static int gradientStyle() { return live().code(GradientStyle); }
    static void setGradientStyle(int v) { live().setCode(GradientStyle, v); }
    static QColor gradientColor1() { return live().colour(GradientColor1); }
    static void setGradientColor1(const QColor &v) { live().setColour(GradientColor1, v); }
    static QColor gradientColor2() { return live().colour(GradientColor2); }
    static void setGradientColor2(const QColor &v) { live().setColour(GradientColor2, v); }
    static QColor backgroundColor() { return live().colour(BackgroundColor); }
    static void setBackgroundColor(const QColor &v) { live().setColour(BackgroundColor, v); }
    static QColor alarmsColor() { return live().colour(AlarmsColor); }
    static void setAlarmsColor(const QColor &v) { live().setColour(AlarmsColor, v); }
    static bool alarmsShow() { return live().flag(AlarmsShow); }
    static void setAlarmsShow(bool v) { live().setFlag(AlarmsShow, v); }
    static bool numbersShow() { return live().flag(NumbersShow); }
    // Posts the tick notification, as setNumbersColor does, so ticks and numbers are redrawn by
    // the same post.
    static void setNumbersShow(bool v) { live().setFlag(NumbersShow, v); }
    static QColor numbersColor() { return live().colour(NumbersColor); }
    static void setNumbersColor(const QColor &v) { live().setColour(NumbersColor, v); }
    static bool hoursAndMinutesShow() { return live().flag(HoursAndMinutesShow); }
    // The hand setters, from here to setSecondsWidth, post notificationBendHands, so a change
    // shows even while the hands stand still.
    static void setHoursAndMinutesShow(bool v) { live().setFlag(HoursAndMinutesShow, v); }
    static QColor hoursAndMinutesColor() { return live().colour(HoursAndMinutesColor); }
    static void setHoursAndMinutesColor(const QColor &v) { live().setColour(HoursAndMinutesColor, v); }
    static double hoursAndMinutesWidth() { return live().number(HoursAndMinutesWidth); }
    // Limited by minimumBendHandWidth and maximumBendHandWidth, which the seconds width shares;
    // the factory width is 20 for both.
    static void setHoursAndMinutesWidth(double v) { live().setNumber(HoursAndMinutesWidth, v); }
    static bool secondsShow() { return live().flag(SecondsShow); }
    static void setSecondsShow(bool v) { live().setFlag(SecondsShow, v); }
    static QColor secondsColor() { return live().colour(SecondsColor); }
    static void setSecondsColor(const QColor &v) { live().setColour(SecondsColor, v); }
    static double secondsWidth() { return live().number(SecondsWidth); }
    static void setSecondsWidth(double v) { live().setNumber(SecondsWidth, v); }
    static bool dateShowDay() { return live().flag(DateShowDay); }
    static void setDateShowDay(bool v) { live().setFlag(DateShowDay, v); }
    static bool dateShowMonth() { return live().flag(DateShowMonth); }
    static void setDateShowMonth(bool v) { live().setFlag(DateShowMonth, v); }
    static bool dateShowYear() { return live().flag(DateShowYear); }
    static void setDateShowYear(bool v) { live().setFlag(DateShowYear, v); }
    static QColor dateDayColor() { return live().colour(DateDayColor); }
    static void setDateDayColor(const QColor &v) { live().setColour(DateDayColor, v); }
    static QColor dateMonthColor() { return live().colour(DateMonthColor); }
    static void setDateMonthColor(const QColor &v) { live().setColour(DateMonthColor, v); }
    static QColor dateYearColor() { return live().colour(DateYearColor); }
    static void setDateYearColor(const QColor &v) { live().setColour(DateYearColor, v); }
    static QString dateFont() { return live().text(DateFont); }
    static void setDateFont(const QString &v) { live().setText(DateFont, v); }
    static double dateSize() { return live().number(DateSize); }
    // Has its own lower limit, minimumBendDateSize, but shares the upper one, largestDateSize,
    // with the analog date.
    static void setDateSize(double v) { live().setNumber(DateSize, v); }

    static bool isLoaded() { return live().isLoaded(); }
    // Saving after a write depends on this flag; posting the redraw does not.
    static void setIsLoaded(bool loaded) { live().setIsLoaded(loaded); }
    // A QImage returned by value shares its pixels until one side changes them, so this call
    // copies none.
    static QImage backgroundImage() { return live().backgroundImage(); }

    static void loadFromDefaults() { live().loadFromDefaults(); }
    static void saveToDefaults() { live().saveToDefaults(); }
    static void reloadBackgroundImage() { live().reloadBackgroundImage(); }

    static BendPreferencesModel makeThemeModel();
    // Follows applyOrder, which departs from the enum: gradients and date come before alarms,
    // ticks, numbers and hands.
    static void applyThemeModel(const BendPreferencesModel &model);
    // Inside a write transaction the caller opened on the shared database.
    static bool deleteThemeModel(const QString &uuid);
};
