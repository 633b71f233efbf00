/*
 * Describes the Bend face's settings in one table and feeds it to a single LiveSettings object,
 * through which values, redraw posts, saving and themes pass. The table says what a setting is and
 * what its change posts; two separate lists say in which order settings are recorded and applied.
 * Theme removal takes only the descriptor from that object and works on the shared database.
 */
#include "settings/BendClockPreferences.h"

#include "core/Globals.h"
#include "settings/SettingBounds.h"
#include "storage/ObjectDatabase.h"
#include "settings/BendPreferencesModel.h"
#include "core/ClockNotifications.h"
#include "core/ClockTypes.h"

namespace {

using Be = BendClockPreferences;
using K = SettingKind;

// Evaluated once, while live() initialises its static, so the default colours are read at that
// moment and not again.
ClockTypeDescriptor bendDescriptor()
{
    const QString B = notificationRedrawBendBackground948;
    // Posted by the number rows as well as the tick rows; the numbers have no notification of
    // their own here.
    const QString Tk = notificationBendTicks9874;
    const QString Al = QString(notificationBendRedrawAlarms938457);
    const QString Da = notificationRedrawBendDate38276;
    // The face paints only what moves: a hand shown again while nothing
    // moves would wait for a paint that never comes.
    const QString Ha = notificationBendHands;
    const QColor white = defaultWhiteColor();
    const QColor black = defaultBlackColor();
    const QColor grey = defaultGrayColor();
    const QColor darkRed = defaultRedColor();
    // An invalid QVariant, which the colour rows pass after their notification list; nil below is
    // the word itself as a string.
    const QVariant link;
    const QVariant nil = QStringLiteral("nil");

    ClockTypeDescriptor d;
    d.defaultsKey = clockTypeRow(ClockType::Bend).defaultsKey;
    d.recordTable = QStringLiteral("BendPreferencesModel");
    // The 33 rows keep the enum's order. The value after the notification list is separate from
    // the factory value and may differ: both hand widths have 20.0 as factory value and 50.0
    // there, while dateFont has DS-Digital in both places. ticksStyle fills the seventh argument
    // to reach the eighth, OneElseZero. alarmsColor takes Qt::white directly, so a change to
    // defaultWhiteColor() does not reach it.
    d.settings = {
        settingRow(Be::BorderWidth, "borderWidth", K::Number, 2.0, {B}, 0.0).within(0, SettingBounds::maximumBorderWidth),
        settingRow(Be::BorderColor, "borderColor", K::Colour, white, {B}, link),
        settingRow(Be::BorderRadius, "borderRadius", K::Number, 100.0, {B}, 0.0).within(0, SettingBounds::maximumBorderRadius),
        settingRow(Be::BackgroundIsEnabled, "backgroundIsEnabled", K::Flag, true, {B}, true),
        settingRow(Be::BackgroundOpacity, "backgroundOpacity", K::Number, 0.92, {B}, 0.0).within(0, 1),
        settingRow(Be::ClockSize, "clockSize", K::Number, 50.0, {B}, 0.0).within(minimumClockSize, maximumClockSize),
        settingRow(Be::BackgroundType, "backgroundType", K::Code, 0, {B}, 0).codes(3),
        settingRow(Be::BackgroundImagePath, "backgroundImagePath", K::ImagePath, QString(), {}, nil),
        settingRow(Be::TicksColor, "ticksColor", K::Colour, white, {Tk}, link),
        settingRow(Be::TicksStyle, "ticksStyle", K::Code, 0, {Tk}, 0, "", RecordCodeMapping::OneElseZero).codes(2),
        settingRow(Be::TicksIsEnabled, "ticksIsEnabled", K::Flag, true, {Tk}, true),
        settingRow(Be::GradientStyle, "gradientStyle", K::Code, 0, {B}, 0).codes(2),
        settingRow(Be::GradientColor1, "gradientColor1", K::Colour, QColor::fromRgbF(0.917f, 0.256f, 0.511f, 1.0f),
                   {B}, link),
        settingRow(Be::GradientColor2, "gradientColor2", K::Colour, QColor::fromRgbF(0.942f, 0.479f, 0.333f, 1.0f),
                   {B}, link),
        settingRow(Be::BackgroundColor, "backgroundColor", K::Colour, black, {B}, link),
        settingRow(Be::AlarmsColor, "alarmsColor", K::Colour, QColor(Qt::white), {Al}, link),
        settingRow(Be::AlarmsShow, "alarmsShow", K::Flag, true, {Al}, true),
        settingRow(Be::NumbersShow, "numbersShow", K::Flag, true, {Tk}, true),
        settingRow(Be::NumbersColor, "numbersColor", K::Colour, grey, {Tk}, link),
        settingRow(Be::HoursAndMinutesShow, "hoursAndMinutesShow", K::Flag, true, {Ha}, true),
        settingRow(Be::HoursAndMinutesColor, "hoursAndMinutesColor", K::Colour, white, {Ha}, link),
        settingRow(Be::HoursAndMinutesWidth, "hoursAndMinutesWidth", K::Number, 20.0, {Ha}, 50.0)
            .within(SettingBounds::minimumBendHandWidth, SettingBounds::maximumBendHandWidth),
        settingRow(Be::SecondsShow, "secondsShow", K::Flag, true, {Ha}, true),
        settingRow(Be::SecondsColor, "secondsColor", K::Colour, darkRed, {Ha}, link),
        settingRow(Be::SecondsWidth, "secondsWidth", K::Number, 20.0, {Ha}, 50.0)
            .within(SettingBounds::minimumBendHandWidth, SettingBounds::maximumBendHandWidth),
        settingRow(Be::DateShowDay, "dateShowDay", K::Flag, true, {Da}, true),
        settingRow(Be::DateShowMonth, "dateShowMonth", K::Flag, true, {Da}, true),
        settingRow(Be::DateShowYear, "dateShowYear", K::Flag, true, {Da}, true),
        settingRow(Be::DateDayColor, "dateDayColor", K::Colour, grey, {Da}, link),
        settingRow(Be::DateMonthColor, "dateMonthColor", K::Colour, grey, {Da}, link),
        settingRow(Be::DateYearColor, "dateYearColor", K::Colour, grey, {Da}, link),
        settingRow(Be::DateFont, "dateFont", K::Text, QStringLiteral("DS-Digital"),
                   {Da}, QStringLiteral("DS-Digital")),
        settingRow(Be::DateSize, "dateSize", K::Number, 20.0, {Da}, 20.0)
            .within(SettingBounds::minimumBendDateSize, SettingBounds::largestDateSize),
    };
    // With both ends of each range counted, the entries come to 8 + 4 + 2 + 3 + 6 + 2 + 8 = 33,
    // one per setting. A setting added outside these ranges has to be named here, or the list
    // lacks it.
    d.recordOrder = joinedIds({settingRange(Be::BorderWidth, Be::BackgroundImagePath),
                               settingRange(Be::GradientStyle, Be::BackgroundColor),
                               {Be::AlarmsShow, Be::AlarmsColor},
                               settingRange(Be::TicksColor, Be::TicksIsEnabled),
                               settingRange(Be::HoursAndMinutesShow, Be::SecondsWidth),
                               {Be::NumbersShow, Be::NumbersColor},
                               settingRange(Be::DateShowDay, Be::DateSize)});
    // The number and hand groups put their show flag last, so colour and width are in place before
    // the part is switched; the alarms go the other way, flag first. ClockSize (5) lies inside the
    // first range, 0 to 7, but is also passed on its own as the third argument.
    d.applyOrder = joinedIds({settingRange(Be::BorderWidth, Be::BackgroundImagePath, Be::ClockSize),
                              settingRange(Be::GradientStyle, Be::BackgroundColor),
                              settingRange(Be::DateShowDay, Be::DateSize),
                              {Be::AlarmsShow, Be::AlarmsColor},
                              settingRange(Be::TicksColor, Be::TicksIsEnabled),
                              {Be::NumbersColor, Be::NumbersShow},
                              {Be::HoursAndMinutesWidth, Be::HoursAndMinutesColor, Be::HoursAndMinutesShow},
                              {Be::SecondsWidth, Be::SecondsColor, Be::SecondsShow}});
    d.clockSizeSetting = Be::ClockSize;
    d.backgroundImageSetting = Be::BackgroundImagePath;
    d.imageReading = ImageReading::WholeFile;
    // A Qt resource path, so no file on disk is needed for the first picture.
    d.initialImage = QStringLiteral(":/images/sample_digital.png");
    d.backgroundNotification = B;
    d.backgroundPostCount = 2;
    return d;
}

} // namespace

LiveSettings &BendClockPreferences::live()
{
    // A function-local static: created at first use, once even with several threads, and shared by
    // all callers through the reference.
    static LiveSettings settings(bendDescriptor());
    return settings;
}

BendPreferencesModel BendClockPreferences::makeThemeModel()
{
    return BendPreferencesModel(live().makeThemeModel());
}

void BendClockPreferences::applyThemeModel(const BendPreferencesModel &model)
{
    live().applyThemeModel(model);
}

bool BendClockPreferences::deleteThemeModel(const QString &uuid)
{
    // Copying a QSqlDatabase copies only a handle, so the removal runs on the connection where the
    // caller's transaction is open.
    QSqlDatabase db = sharedDatabase();
    return ThemeRecord::remove(live().descriptor(), db, uuid);
}
