/*
 * Gives each setting of one clock face a typed static getter and setter, with the values
 * themselves held by the LiveSettings object behind `live()`. Each pair passes its own enum id,
 * which is used there as an index, so the enum, the descriptor's rows and the accessor types have
 * to agree. A getter returns what is in memory and starts no load: until `loadFromDefaults` or the
 * first write, that is the row's default. The first write loads the stored dictionary before it
 * changes anything. Theme calls exchange the same settings with HybridPreferencesModel.
 */
#pragma once

#include "settings/LiveSettings.h"

// Declared without its header because HybridPreferencesModel.h includes this one. Code that calls
// `makeThemeModel` needs the full type and has to include that header itself.
class HybridPreferencesModel;

// Live settings of the Hybrid clock face, kept as the
// "TPHibridPreferencesValues" dictionary. Writing a setting posts its group's
// redraw notification and, while loaded, saves; `backgroundImagePath` reloads
// `backgroundImage`.
class HybridClockPreferences
{
public:
    // Ids run from 0 without gaps and index the rows and values of LiveSettings: `BorderWidth` is
    // 0, `DiskInfoLabelStringColor` is 43, so `SettingCount` is 44 and no setting itself. A name
    // inserted in the middle shifts the later ids, so its row must go in at the same place; the
    // LiveSettings constructor ends the program when a row's id differs from its position. Saved
    // dictionaries go by key and do not notice the shift.
    enum Setting : int {
        BorderWidth, BorderColor, BorderRadius, BackgroundIsEnabled, BackgroundOpacity, ClockSize,
        BackgroundType, BackgroundImagePath, GradientStyle, GradientColor1, GradientColor2,
        BackgroundColor, AlarmColor, AlarmFont, TimeColor, TimeFont, TimeShortFormat, TimeDaysColor,
        TimeWeekendDaysColor, TimeArrowColor, TimeBackgroundIsEnabled, TimeTimeBackgroundColor,
        TimeTimeBorderColor, TimeTimeBorderWidth, DateShowDay, DateShowMonth, DateShowYear,
        DateDayColor, DateMonthColor, DateYearColor, DateFont, CustomInfoContent, RamBaseColor,
        RamIndicatorColor, RamValueStringColor, RamInfoLabelStringColor, CpuBaseColor,
        CpuIndicatorColor, CpuValueStringColor, CpuInfoLabelStringColor, DiskBaseColor,
        DiskIndicatorColor, DiskValueStringColor, DiskInfoLabelStringColor,
        SettingCount
    };

    // HybridPreferencesModel takes its descriptor from here too, so theme records and live
    // settings are laid out by one table.
    static LiveSettings &live();

    // `number` reads the double alternative of the value. A row turned into a ShortNumber holds a
    // float, and this getter would then throw, so it would need `shortNumber` and `setShortNumber`
    // instead.
    static double borderWidth() { return live().number(BorderWidth); }
    // The value is clamped to the row's range before it is kept, so reading it back may give
    // another number: with a range of 0 to 5, setting 8 gives 5.
    static void setBorderWidth(double v) { live().setNumber(BorderWidth, v); }
    static QColor borderColor() { return live().colour(BorderColor); }
    // Colours have no range to be clamped to and are kept as passed, so the caller has to hand
    // over a valid QColor.
    static void setBorderColor(const QColor &v) { live().setColour(BorderColor, v); }
    static double borderRadius() { return live().number(BorderRadius); }
    static void setBorderRadius(double v) { live().setNumber(BorderRadius, v); }
    static bool backgroundIsEnabled() { return live().flag(BackgroundIsEnabled); }
    static void setBackgroundIsEnabled(bool v) { live().setFlag(BackgroundIsEnabled, v); }
    static double backgroundOpacity() { return live().number(BackgroundOpacity); }
    static void setBackgroundOpacity(double v) { live().setNumber(BackgroundOpacity, v); }
    static double clockSize() { return live().number(ClockSize); }
    // A theme record carries the clock size, but applying a theme leaves out the row that the
    // descriptor names as its clock size, so the user's size survives a change of theme.
    static void setClockSize(double v) { live().setNumber(ClockSize, v); }
    static int backgroundType() { return live().code(BackgroundType); }
    // A direct write clamps numbers but does not test codes. The caller has to pass 0 to the row's
    // `codeCount` - 1; stored and theme codes are tested on their own way in.
    static void setBackgroundType(int v) { live().setCode(BackgroundType, v); }
    static QString backgroundImagePath() { return live().text(BackgroundImagePath); }
    // For the row named as the background image, the change posts the descriptor's background
    // notification instead of the row's own posts, and saves after the picture was renewed. An
    // empty path stands for no picture.
    static void setBackgroundImagePath(const QString &v) { live().setText(BackgroundImagePath, v); }
    static int gradientStyle() { return live().code(GradientStyle); }
    static void setGradientStyle(int v) { live().setCode(GradientStyle, v); }
    static QColor gradientColor1() { return live().colour(GradientColor1); }
    static void setGradientColor1(const QColor &v) { live().setColour(GradientColor1, v); }
    static QColor gradientColor2() { return live().colour(GradientColor2); }
    static void setGradientColor2(const QColor &v) { live().setColour(GradientColor2, v); }
    static QColor backgroundColor() { return live().colour(BackgroundColor); }
    static void setBackgroundColor(const QColor &v) { live().setColour(BackgroundColor, v); }
    static QColor alarmColor() { return live().colour(AlarmColor); }
    static void setAlarmColor(const QColor &v) { live().setColour(AlarmColor, v); }
    // Gives the stored name even when no installed font answers to it. For drawing,
    // `live().drawnFontName(AlarmFont)` falls back to the default; the other font settings work
    // the same way.
    static QString alarmFont() { return live().text(AlarmFont); }
    static void setAlarmFont(const QString &v) { live().setText(AlarmFont, v); }
    static QColor timeColor() { return live().colour(TimeColor); }
    static void setTimeColor(const QColor &v) { live().setColour(TimeColor, v); }
    static QString timeFont() { return live().text(TimeFont); }
    static void setTimeFont(const QString &v) { live().setText(TimeFont, v); }
    static bool timeShortFormat() { return live().flag(TimeShortFormat); }
    static void setTimeShortFormat(bool v) { live().setFlag(TimeShortFormat, v); }
    static QColor timeDaysColor() { return live().colour(TimeDaysColor); }
    static void setTimeDaysColor(const QColor &v) { live().setColour(TimeDaysColor, v); }
    static QColor timeWeekendDaysColor() { return live().colour(TimeWeekendDaysColor); }
    static void setTimeWeekendDaysColor(const QColor &v) { live().setColour(TimeWeekendDaysColor, v); }
    static QColor timeArrowColor() { return live().colour(TimeArrowColor); }
    static void setTimeArrowColor(const QColor &v) { live().setColour(TimeArrowColor, v); }
    static bool timeBackgroundIsEnabled() { return live().flag(TimeBackgroundIsEnabled); }
    static void setTimeBackgroundIsEnabled(bool v) { live().setFlag(TimeBackgroundIsEnabled, v); }
    static QColor timeTimeBackgroundColor() { return live().colour(TimeTimeBackgroundColor); }
    static void setTimeTimeBackgroundColor(const QColor &v) { live().setColour(TimeTimeBackgroundColor, v); }
    static QColor timeTimeBorderColor() { return live().colour(TimeTimeBorderColor); }
    static void setTimeTimeBorderColor(const QColor &v) { live().setColour(TimeTimeBorderColor, v); }
    static double timeTimeBorderWidth() { return live().number(TimeTimeBorderWidth); }
    static void setTimeTimeBorderWidth(double v) { live().setNumber(TimeTimeBorderWidth, v); }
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
    static int customInfoContent() { return live().code(CustomInfoContent); }
    static void setCustomInfoContent(int v) { live().setCode(CustomInfoContent, v); }
    static QColor ramBaseColor() { return live().colour(RamBaseColor); }
    // Setting the twelve RAM, CPU and disk colours one by one while loaded writes the whole
    // dictionary twelve times. With `setIsLoaded(false)` before and `saveToDefaults` after, it is
    // written once.
    static void setRamBaseColor(const QColor &v) { live().setColour(RamBaseColor, v); }
    static QColor ramIndicatorColor() { return live().colour(RamIndicatorColor); }
    static void setRamIndicatorColor(const QColor &v) { live().setColour(RamIndicatorColor, v); }
    static QColor ramValueStringColor() { return live().colour(RamValueStringColor); }
    static void setRamValueStringColor(const QColor &v) { live().setColour(RamValueStringColor, v); }
    static QColor ramInfoLabelStringColor() { return live().colour(RamInfoLabelStringColor); }
    static void setRamInfoLabelStringColor(const QColor &v) { live().setColour(RamInfoLabelStringColor, v); }
    static QColor cpuBaseColor() { return live().colour(CpuBaseColor); }
    static void setCpuBaseColor(const QColor &v) { live().setColour(CpuBaseColor, v); }
    static QColor cpuIndicatorColor() { return live().colour(CpuIndicatorColor); }
    static void setCpuIndicatorColor(const QColor &v) { live().setColour(CpuIndicatorColor, v); }
    static QColor cpuValueStringColor() { return live().colour(CpuValueStringColor); }
    static void setCpuValueStringColor(const QColor &v) { live().setColour(CpuValueStringColor, v); }
    static QColor cpuInfoLabelStringColor() { return live().colour(CpuInfoLabelStringColor); }
    static void setCpuInfoLabelStringColor(const QColor &v) { live().setColour(CpuInfoLabelStringColor, v); }
    static QColor diskBaseColor() { return live().colour(DiskBaseColor); }
    static void setDiskBaseColor(const QColor &v) { live().setColour(DiskBaseColor, v); }
    static QColor diskIndicatorColor() { return live().colour(DiskIndicatorColor); }
    static void setDiskIndicatorColor(const QColor &v) { live().setColour(DiskIndicatorColor, v); }
    static QColor diskValueStringColor() { return live().colour(DiskValueStringColor); }
    static void setDiskValueStringColor(const QColor &v) { live().setColour(DiskValueStringColor, v); }
    static QColor diskInfoLabelStringColor() { return live().colour(DiskInfoLabelStringColor); }
    static void setDiskInfoLabelStringColor(const QColor &v) { live().setColour(DiskInfoLabelStringColor, v); }

    // Tells whether a write saves, not whether the stored dictionary was read: it is true from the
    // start and false during a load or an apply.
    static bool isLoaded() { return live().isLoaded(); }
    // Load before switching this off: the first write of a run loads the dictionary, and a load
    // ends by setting the flag to true again. Writes still post their notifications while it is
    // false.
    static void setIsLoaded(bool loaded) { live().setIsLoaded(loaded); }
    // May be a null image while a larger file is still being read;
    // `live().isReadingBackgroundImage()` tells that case from having no picture.
    static QImage backgroundImage() { return live().backgroundImage(); }

    // A key missing from the dictionary leaves its setting at the present value, so a second load
    // does not bring back defaults.
    static void loadFromDefaults() { live().loadFromDefaults(); }
    // Saves whatever `isLoaded` says, which makes it the way to finish a batch of unsaved writes.
    static void saveToDefaults() { live().saveToDefaults(); }
    static void reloadBackgroundImage() { live().reloadBackgroundImage(); }

    static HybridPreferencesModel makeThemeModel();
    static void applyThemeModel(const HybridPreferencesModel &model);
    // Inside a write transaction the caller opened on the shared database.
    static bool deleteThemeModel(const QString &uuid);
};
