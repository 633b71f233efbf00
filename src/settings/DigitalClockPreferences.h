/*
 * Gives the digital clock face's settings typed names over a single shared LiveSettings object.
 * Each accessor passes an enum id to live(), so the class holds no values of its own and its
 * static methods all see the same state. The remaining methods forward loading, saving, the
 * background picture and themes to that object, with deletion going to the stored records instead.
 */
#pragma once

#include "settings/LiveSettings.h"

// A forward declaration is enough for the signatures below, and the model's header includes this
// one, so including it here would make a cycle. Code that calls makeThemeModel() must include the
// model's header itself.
class DigitalPreferencesModel;

// Live settings of the digital clock face, kept as the "TPDigitalPreferences"
// dictionary. Writing a setting posts its group's redraw notification and,
// while loaded, saves; `backgroundImagePath` reloads `backgroundImage`.
class DigitalClockPreferences
{
public:
    // The values are the row ids in the face's descriptor. Its orders use ranges such as Border to
    // AmPmTime, so an entry inserted in the middle of a range joins it, and moving one can change
    // what a range covers.
    enum Setting : int {
        Border, BorderColor, BorderRadius, BackgroundIsEnabled, BackgroundOpacity, ClockSize,
        BackgroundType, BackgroundImagePath, GradientStyle, GradientColor1, GradientColor2,
        BackgroundColor, TimeColor, TimeFont, TimeShortFormatState, AmPmTime, AlarmsColor,
        AlarmsShow, DateColor, WeekDaysColor, DateShowDay, DateShowMonth, DateFont,
        DateBackgroundColor,
        // Must stay last: counting from Border at 0, it equals the number of settings, now 24.
        SettingCount
    };

    // Returns the same object on each call, so a change made through the reference is seen by the
    // accessors below.
    static LiveSettings &live();

    // The LiveSettings method used has to suit the kind in the setting's row: number for Number,
    // colour for Colour, flag for Flag, code for Code, and text for both Text and ImagePath.
    static double border() { return live().number(Border); }
    static void setBorder(double v) { live().setNumber(Border, v); }
    static QColor borderColor() { return live().colour(BorderColor); }
    static void setBorderColor(const QColor &v) { live().setColour(BorderColor, v); }
    static double borderRadius() { return live().number(BorderRadius); }
    static void setBorderRadius(double v) { live().setNumber(BorderRadius, v); }
    static bool backgroundIsEnabled() { return live().flag(BackgroundIsEnabled); }
    static void setBackgroundIsEnabled(bool v) { live().setFlag(BackgroundIsEnabled, v); }
    static double backgroundOpacity() { return live().number(BackgroundOpacity); }
    static void setBackgroundOpacity(double v) { live().setNumber(BackgroundOpacity, v); }
    static double clockSize() { return live().number(ClockSize); }
    static void setClockSize(double v) { live().setNumber(ClockSize, v); }
    // Codes travel as plain ints and are not checked here. The descriptor declares codes(3) for
    // this setting and codes(2) for gradientStyle.
    static int backgroundType() { return live().code(BackgroundType); }
    static void setBackgroundType(int v) { live().setCode(BackgroundType, v); }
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
    static QColor timeColor() { return live().colour(TimeColor); }
    static void setTimeColor(const QColor &v) { live().setColour(TimeColor, v); }
    static QString timeFont() { return live().text(TimeFont); }
    static void setTimeFont(const QString &v) { live().setText(TimeFont, v); }
    static bool timeShortFormatState() { return live().flag(TimeShortFormatState); }
    static void setTimeShortFormatState(bool v) { live().setFlag(TimeShortFormatState, v); }
    static bool amPmTime() { return live().flag(AmPmTime); }
    static void setAmPmTime(bool v) { live().setFlag(AmPmTime, v); }
    static QColor alarmsColor() { return live().colour(AlarmsColor); }
    static void setAlarmsColor(const QColor &v) { live().setColour(AlarmsColor, v); }
    static bool alarmsShow() { return live().flag(AlarmsShow); }
    static void setAlarmsShow(bool v) { live().setFlag(AlarmsShow, v); }
    static QColor dateColor() { return live().colour(DateColor); }
    static void setDateColor(const QColor &v) { live().setColour(DateColor, v); }
    static QColor weekDaysColor() { return live().colour(WeekDaysColor); }
    static void setWeekDaysColor(const QColor &v) { live().setColour(WeekDaysColor, v); }
    static bool dateShowDay() { return live().flag(DateShowDay); }
    static void setDateShowDay(bool v) { live().setFlag(DateShowDay, v); }
    static bool dateShowMonth() { return live().flag(DateShowMonth); }
    static void setDateShowMonth(bool v) { live().setFlag(DateShowMonth, v); }
    static QString dateFont() { return live().text(DateFont); }
    static void setDateFont(const QString &v) { live().setText(DateFont, v); }
    static QColor dateBackgroundColor() { return live().colour(DateBackgroundColor); }
    static void setDateBackgroundColor(const QColor &v) { live().setColour(DateBackgroundColor, v); }

    static bool isLoaded() { return live().isLoaded(); }
    // Writes save while this is true, so it decides whether a setter also reaches the stored
    // dictionary.
    static void setIsLoaded(bool loaded) { live().setIsLoaded(loaded); }
    static QImage backgroundImage() { return live().backgroundImage(); }

    static void loadFromDefaults() { live().loadFromDefaults(); }
    static void saveToDefaults() { live().saveToDefaults(); }
    static void reloadBackgroundImage() { live().reloadBackgroundImage(); }

    // Returns a separate record made from the live settings; storing it is left to the caller.
    static DigitalPreferencesModel makeThemeModel();
    static void applyThemeModel(const DigitalPreferencesModel &model);
    // Inside a write transaction the caller opened on the shared database.
    static bool deleteThemeModel(const QString &uuid);
};
