/*
 * Defines the Hybrid clock face as a table of settings and hands it to a LiveSettings object built
 * on first use. Each row ties an id to a key, a kind, a starting value and the notification its
 * change posts. The fields after the table fix the orders for loading and for theme records, what
 * applies when nothing is stored, and how the background image is treated. The theme methods use
 * the same object or its descriptor and add the face's own model type.
 */
#include "settings/HybridClockPreferences.h"

#include "core/Globals.h"
#include "settings/SettingBounds.h"
#include "storage/ObjectDatabase.h"
#include "settings/HybridPreferencesModel.h"
#include "core/ClockNotifications.h"
#include "core/ClockTypes.h"

namespace {

using H = HybridClockPreferences;
using K = SettingKind;

// A setting added here must also appear in loadOrder and recordOrder, either inside one of their
// ranges or named by itself.
ClockTypeDescriptor hybridDescriptor()
{
    // The twelve gauge colours share Ga, while customInfoContent posts Cu, so a switch of the
    // block's content can be told apart from a recolouring.
    const QString B = notificationRedrawHybridBackground948;
    const QString Al = notificationRedrawHybridAlarm87436;
    const QString Ti = notificationRedrawHybridTime23;
    const QString Da = notificationRedrawHybridDate38276;
    const QString Ga = notificationRedrawHybridSystemInfo78346;
    const QString Cu = notificationHybridBackgroundPanelChangeCustomInfo;
    const QColor white = defaultWhiteColor();
    const QColor black = defaultBlackColor();
    const QColor grey = defaultGrayColor();
    const QColor darkRed = defaultRedColor();
    // Pure red for the date and the time border, kept apart from the default red of the arrow and
    // the weekend days.
    const QColor red = Qt::red;
    // Takes the colour by value, so the shared constant keeps its own alpha: grey is used
    // unchanged for alarmColor and timeDaysColor, and at 0.4 for the three gauge bases.
    auto withAlpha = [](QColor c, float alpha) {
        c.setAlphaF(alpha);
        return c;
    };
    const QVariant link;
    const QVariant nil = QStringLiteral("nil");
    // Carried by all three font rows, separately from their starting font: the alarm's starts as
    // HelveticaNeue, the other two as DS-Digital.
    const QVariant ds = QStringLiteral("DS-Digital");

    ClockTypeDescriptor d;
    d.defaultsKey = clockTypeRow(ClockType::Hybrid).defaultsKey;
    // The spelling is part of the stored name; changing it would point at another table.
    d.recordTable = QStringLiteral("HibridPreferencesModel");
    // Ranges and code counts are set on the row itself: customInfoContent, for example, starts at
    // 1 and declares two codes. The row of backgroundImagePath lists no notification, since
    // backgroundNotification below names its redraw.
    d.settings = {
        settingRow(H::BorderWidth, "borderWidth", K::Number, 2.0, {B}, 0.0).within(0, SettingBounds::maximumBorderWidth),
        settingRow(H::BorderColor, "borderColor", K::Colour, white, {B}, link),
        settingRow(H::BorderRadius, "borderRadius", K::Number, 100.0, {B}, 0.0).within(0, SettingBounds::maximumBorderRadius),
        settingRow(H::BackgroundIsEnabled, "backgroundIsEnabled", K::Flag, true, {B}, true),
        settingRow(H::BackgroundOpacity, "backgroundOpacity", K::Number, 0.95, {B}, 0.0).within(0, 1),
        settingRow(H::ClockSize, "clockSize", K::Number, 50.0, {B}, 0.0).within(minimumClockSize, maximumClockSize),
        settingRow(H::BackgroundType, "backgroundType", K::Code, 0, {B}, 0).codes(3),
        settingRow(H::BackgroundImagePath, "backgroundImagePath", K::ImagePath, QString(), {}, nil),
        settingRow(H::GradientStyle, "gradientStyle", K::Code, 0, {B}, 0).codes(2),
        settingRow(H::GradientColor1, "gradientColor1", K::Colour, QColor::fromRgbF(0.917f, 0.256f, 0.511f, 1.0f),
                   {B}, link),
        settingRow(H::GradientColor2, "gradientColor2", K::Colour, QColor::fromRgbF(0.942f, 0.479f, 0.333f, 1.0f),
                   {B}, link),
        settingRow(H::BackgroundColor, "backgroundColor", K::Colour, withAlpha(black, 0.92f), {B}, link),
        settingRow(H::AlarmColor, "alarmColor", K::Colour, grey, {Al}, link),
        settingRow(H::AlarmFont, "alarmFont", K::Text, QStringLiteral("HelveticaNeue"), {Al}, ds),
        settingRow(H::TimeColor, "timeColor", K::Colour, white, {Ti}, link),
        settingRow(H::TimeFont, "timeFont", K::Text, QStringLiteral("DS-Digital"), {Ti}, ds),
        settingRow(H::TimeShortFormat, "timeShortFormat", K::Flag, false, {Ti}, false),
        settingRow(H::TimeDaysColor, "timeDaysColor", K::Colour, grey, {Ti}, link),
        settingRow(H::TimeWeekendDaysColor, "timeWeekendDaysColor", K::Colour, withAlpha(darkRed, 0.5f), {Ti}, link),
        settingRow(H::TimeArrowColor, "timeArrowColor", K::Colour, darkRed, {Ti}, link),
        settingRow(H::TimeBackgroundIsEnabled, "timeBackgroundIsEnabled", K::Flag, false, {Ti}, true),
        settingRow(H::TimeTimeBackgroundColor, "timeTimeBackgroundColor", K::Colour, black, {Ti}, link),
        settingRow(H::TimeTimeBorderColor, "timeTimeBorderColor", K::Colour, red, {Ti}, link),
        settingRow(H::TimeTimeBorderWidth, "timeTimeBorderWidth", K::Number, 0.0, {Ti}, 0.0),
        settingRow(H::DateShowDay, "dateShowDay", K::Flag, true, {Da}, true),
        settingRow(H::DateShowMonth, "dateShowMonth", K::Flag, true, {Da}, true),
        settingRow(H::DateShowYear, "dateShowYear", K::Flag, true, {Da}, true),
        settingRow(H::DateDayColor, "dateDayColor", K::Colour, red, {Da}, link),
        settingRow(H::DateMonthColor, "dateMonthColor", K::Colour, red, {Da}, link),
        settingRow(H::DateYearColor, "dateYearColor", K::Colour, red, {Da}, link),
        settingRow(H::DateFont, "dateFont", K::Text, QStringLiteral("DS-Digital"), {Da}, ds),
        settingRow(H::CustomInfoContent, "customInfoContent", K::Code, 1,
                   {Cu}, 0, "", RecordCodeMapping::NonZeroIsOne).codes(2),
        settingRow(H::RamBaseColor, "ramBaseColor", K::Colour, withAlpha(grey, 0.4f), {Ga}, link),
        settingRow(H::RamIndicatorColor, "ramIndicatorColor", K::Colour, white, {Ga}, link),
        settingRow(H::RamValueStringColor, "ramValueStringColor", K::Colour, white, {Ga}, link),
        settingRow(H::RamInfoLabelStringColor, "ramInfoLabelStringColor", K::Colour, white, {Ga}, link),
        settingRow(H::CpuBaseColor, "cpuBaseColor", K::Colour, withAlpha(grey, 0.4f), {Ga}, link),
        settingRow(H::CpuIndicatorColor, "cpuIndicatorColor", K::Colour, white, {Ga}, link),
        settingRow(H::CpuValueStringColor, "cpuValueStringColor", K::Colour, white, {Ga}, link),
        settingRow(H::CpuInfoLabelStringColor, "cpuInfoLabelStringColor", K::Colour, white, {Ga}, link),
        settingRow(H::DiskBaseColor, "diskBaseColor", K::Colour, withAlpha(grey, 0.4f), {Ga}, link),
        settingRow(H::DiskIndicatorColor, "diskIndicatorColor", K::Colour, white, {Ga}, link),
        settingRow(H::DiskValueStringColor, "diskValueStringColor", K::Colour, white, {Ga}, link),
        settingRow(H::DiskInfoLabelStringColor, "diskInfoLabelStringColor", K::Colour, white, {Ga}, link),
    };
    // Differs from the table in its tail: after the border to date settings come CPU, RAM and
    // disk, with customInfoContent last, so the gauge colours are loaded before the block's
    // content is chosen.
    d.loadOrder = joinedIds({settingRange(H::BorderWidth, H::DateFont),
                             settingRange(H::CpuBaseColor, H::CpuInfoLabelStringColor),
                             settingRange(H::RamBaseColor, H::RamInfoLabelStringColor),
                             settingRange(H::DiskBaseColor, H::DiskInfoLabelStringColor), {H::CustomInfoContent}});
    // Here the date settings come last, after the custom info and the gauges. The order is
    // independent of loadOrder, so a change to one does not carry over to the other.
    d.recordOrder = joinedIds({settingRange(H::BorderWidth, H::TimeTimeBorderWidth),
                               settingRange(H::CustomInfoContent, H::DiskInfoLabelStringColor),
                               settingRange(H::DateShowDay, H::DateFont)});
    d.clockSizeSetting = H::ClockSize;
    // With nothing stored the lower block shows the gauges.
    d.nothingStoredSetting = H::CustomInfoContent;
    // Equal to the starting value in the customInfoContent row; change the two together.
    d.nothingStoredValue = 1;
    // The same notification that row posts, so one listener covers both cases.
    d.nothingStoredPost = Cu;
    d.backgroundImageSetting = H::BackgroundImagePath;
    d.imageReading = ImageReading::WholeFile;
    d.initialImage = QStringLiteral(":/images/sample_digital.png");
    d.backgroundNotification = B;
    d.backgroundPostCount = 2;
    return d;
}

} // namespace

LiveSettings &HybridClockPreferences::live()
{
    // Later calls skip the descriptor and return the same object, so callers may keep the
    // reference while the program runs.
    static LiveSettings settings(hybridDescriptor());
    return settings;
}

HybridPreferencesModel HybridClockPreferences::makeThemeModel()
{
    return HybridPreferencesModel(live().makeThemeModel());
}

void HybridClockPreferences::applyThemeModel(const HybridPreferencesModel &model)
{
    live().applyThemeModel(model);
}

bool HybridClockPreferences::deleteThemeModel(const QString &uuid)
{
    // This handle shares its connection with its other copies, so the delete joins a transaction
    // already open there. The result of the removal goes straight back to the caller.
    QSqlDatabase db = sharedDatabase();
    return ThemeRecord::remove(live().descriptor(), db, uuid);
}
