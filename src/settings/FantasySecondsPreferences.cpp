/*
 * Describes the Fantasy Seconds face as data and hands it to one shared LiveSettings object. The
 * descriptor lists each setting with its key, kind, starting value and redraw notification, then
 * the record order, storage names and background image rules. The first call of live() builds it.
 * The theme methods go through that object too, converting between the generic ThemeRecord and the
 * face's own model or passing the descriptor on so that the right table is used.
 */
#include "settings/FantasySecondsPreferences.h"

#include "core/Globals.h"
#include "settings/SettingBounds.h"
#include "storage/ObjectDatabase.h"
#include "settings/FantasySPreferencesModel.h"
#include "core/ClockNotifications.h"
#include "core/ClockTypes.h"

namespace {

using FS = FantasySecondsPreferences;
using K = SettingKind;

// The rows follow the order of the Setting enum. A new setting needs an enum entry, a row at the
// same place, and a place in recordOrder unless one of its ranges already covers it.
ClockTypeDescriptor fantasySecondsDescriptor()
{
    // One notification for each part of the face: changing minutesTicksColor posts Mi, for
    // example, and leaves the hours dial's Ho alone.
    const QString B = QString(notificationRedrawFantasySecondsBackground6544);
    const QString Tk = QString(notificationRedrawFantasySecondsTicks9874);
    const QString Da = QString(notificationRedrawFantasySecondsDate);
    const QString Al = QString(notificationFanatssySsRedrawAlarms938457);
    const QString Ho = QString(notificationRedrawFantasySecondHoursFrame8973469);
    const QString Se = QString(notificationRedrawFantasySecondHand954879487569879);
    const QString Mi = QString(notificationRedrawFantasySecondMinutesFrame8973469);
    const QString We = QString(notificationRedrawFantasySecondsWeekDays98735);
    const QColor white = defaultWhiteColor();
    const QColor black = defaultBlackColor();
    const QColor grey = defaultGrayColor();
    const QColor darkRed = defaultRedColor();
    // An invalid QVariant, passed by every colour row where the other kinds pass a real value.
    const QVariant link;
    // The text nil, not a null value; the font and image path rows carry it.
    const QVariant nil = QStringLiteral("nil");

    ClockTypeDescriptor d;
    d.defaultsKey = clockTypeRow(ClockType::FantasySeconds).defaultsKey;
    // Part of the stored data: under another spelling, themes already saved would not be found.
    d.recordTable = QStringLiteral("FantasySPreferencesModel");
    // The starting value and the sixth argument are separate: clockSize starts at 50.0 but carries
    // 0.0, ticksCount starts at 2 but carries 0. The row of backgroundImagePath lists no
    // notification, because a new path reloads the image and its redraw is named in
    // backgroundNotification below.
    d.settings = {
        settingRow(FS::Border, "border", K::Number, 1.0, {B}, 0.0, "borderWidth").within(0, SettingBounds::maximumBorderWidth),
        settingRow(FS::BorderColor, "borderColor", K::Colour, white, {B}, link),
        settingRow(FS::BackgroundIsEnabled, "backgroundIsEnabled", K::Flag, true, {B}, true),
        settingRow(FS::BackgroundOpacity, "backgroundOpacity", K::Number, 1.0, {B}, 0.0).within(0, 1),
        settingRow(FS::ClockSize, "clockSize", K::Number, 50.0, {B}, 0.0).within(minimumClockSize, maximumClockSize),
        settingRow(FS::BackgroundType, "backgroundType", K::Code, 0, {B}, 0),
        settingRow(FS::BackgroundImagePath, "backgroundImagePath", K::ImagePath, QString(), {}, nil),
        settingRow(FS::GradientStyle, "gradientStyle", K::Code, 0, {B}, 0),
        settingRow(FS::GradientColor1, "gradientColor1", K::Colour, QColor::fromRgbF(0.917f, 0.256f, 0.511f, 1.0f),
                   {B}, link),
        settingRow(FS::GradientColor2, "gradientColor2", K::Colour, QColor::fromRgbF(0.942f, 0.479f, 0.333f, 1.0f),
                   {B}, link),
        settingRow(FS::BackgroundColor, "backgroundColor", K::Colour, black, {B}, link),
        settingRow(FS::TicksColor, "ticksColor", K::Colour, grey, {Tk}, link),
        settingRow(FS::TicksStyle, "ticksStyle", K::Code, 0, {Tk}, 0),
        settingRow(FS::TicksCount, "ticksCount", K::Code, 2, {Tk}, 0),
        settingRow(FS::TicksAnimateState, "ticksAnimateState", K::Flag, false, {Tk}, true),
        settingRow(FS::TicksAnimationsColor, "ticksAnimationsColor", K::Colour, darkRed, {Tk}, link),
        settingRow(FS::TicksIsEnabled, "ticksIsEnabled", K::Flag, true, {Tk}, true),
        settingRow(FS::DateColor, "dateColor", K::Colour, white, {Da}, link),
        settingRow(FS::AlarmsColor, "alarmsColor", K::Colour, white, {Al}, link),
        settingRow(FS::AlarmsShow, "alarmsShow", K::Flag, true, {Al}, true),
        settingRow(FS::HourHandColor, "hourHandColor", K::Colour, grey, {Ho}, link),
        settingRow(FS::HourCircleColor, "hourCircleColor", K::Colour, grey, {Ho}, link),
        settingRow(FS::HourNumbersColor, "hourNumbersColor", K::Colour, white, {Ho}, link),
        settingRow(FS::HourNumbersFont, "hourNumbersFont", K::Text, QString(), {Ho}, nil),
        settingRow(FS::HoursAnimateState, "hoursAnimateState", K::Flag, false, {Ho}, true),
        settingRow(FS::HoursAnimationColor, "hoursAnimationColor", K::Colour,
                   QColor::fromRgbF(1.0f / 3, 1.0f / 3, 1.0f / 3, 0.2f), {Ho}, link),
        settingRow(FS::HourImageState, "hourImageState", K::Flag, false, {Ho}, true),
        settingRow(FS::HourImagePath, "hourImagePath", K::ImagePath, QString(), {Ho}, nil),
        settingRow(FS::HourImageOpacity, "hourImageOpacity", K::ShortNumber, 1.0f, {Ho}, 0.0).within(0, 1),
        settingRow(FS::SecondHandColor, "secondHandColor", K::Colour, darkRed, {Se}, link),
        settingRow(FS::SecondCircleColor, "secondCircleColor", K::Colour, grey, {Se}, link),
        settingRow(FS::MinuteHandColor, "minuteHandColor", K::Colour, grey, {Mi}, link),
        settingRow(FS::MinuteCircleColor, "minuteCircleColor", K::Colour, grey, {Mi}, link),
        settingRow(FS::MinutesTicksColor, "minutesTicksColor", K::Colour, white, {Mi}, link),
        settingRow(FS::MinutesNumbersColor, "minutesNumbersColor", K::Colour, white, {Mi}, link),
        settingRow(FS::MinutesImageState, "minutesImageState", K::Flag, false, {Mi}, true),
        settingRow(FS::MinutesImagePath, "minutesImagePath", K::ImagePath, QString(), {Mi}, nil),
        settingRow(FS::MinutesImageOpacity, "minutesImageOpacity", K::ShortNumber, 1.0f, {Mi}, 0.0).within(0, 1),
        settingRow(FS::MinutesAnimationState, "minutesAnimationState", K::Flag, false, {Mi}, true),
        settingRow(FS::MinutesAnimationColor, "minutesAnimationColor", K::Colour,
                   QColor::fromRgbF(2.0f / 3, 2.0f / 3, 2.0f / 3, 1.0f), {Mi}, link),
        settingRow(FS::WeekDaysHandColor, "weekDaysHandColor", K::Colour, grey, {We}, link),
        settingRow(FS::WeekDaysCirclesColor, "weekDaysCirclesColor", K::Colour, grey, {We}, link),
        settingRow(FS::WeekDaysTicksColor, "weekDaysTicksColor", K::Colour, white, {We}, link),
        settingRow(FS::WeekDaysImageState, "weekDaysImageState", K::Flag, false, {We}, true),
        settingRow(FS::WeekDaysImagePath, "weekDaysImagePath", K::ImagePath, QString(), {We}, nil),
        settingRow(FS::WeekDaysImageOpacity, "weekDaysImageOpacity", K::ShortNumber, 1.0f, {We}, 0.0).within(0, 1),
    };
    // The saved order differs from the enum in one spot: alarmsShow comes before alarmsColor. By
    // id that is 0 to 17, then 19, 18, then 20 to 45, which covers all 46 settings once.
    d.recordOrder = joinedIds({settingRange(FS::Border, FS::DateColor), {FS::AlarmsShow, FS::AlarmsColor},
                               settingRange(FS::HourHandColor, FS::WeekDaysImageOpacity)});
    d.clockSizeSetting = FS::ClockSize;
    d.closingNotification = QString(notificationFantasyMDefaultsValues78364);
    d.backgroundImageSetting = FS::BackgroundImagePath;
    d.imageReading = ImageReading::ByReference;
    // A Qt resource path, so the picture must be built into the program under this name.
    d.initialImage = QStringLiteral(":/images/sample.png");
    // The same name the other background rows post, so a reloaded picture and a changed colour
    // redraw alike.
    d.backgroundNotification = B;
    d.backgroundPostCount = 1;
    return d;
}

} // namespace

LiveSettings &FantasySecondsPreferences::live()
{
    // A function-local static is built on the first call, once even if threads race. At namespace
    // scope it could run before the globals it reads in other files are initialised.
    static LiveSettings settings(fantasySecondsDescriptor());
    return settings;
}

FantasySPreferencesModel FantasySecondsPreferences::makeThemeModel()
{
    // The model adds no fields to ThemeRecord, so the wrapping loses nothing.
    return FantasySPreferencesModel(live().makeThemeModel());
}

void FantasySecondsPreferences::applyThemeModel(const FantasySPreferencesModel &model)
{
    live().applyThemeModel(model);
}

bool FantasySecondsPreferences::deleteThemeModel(const QString &uuid)
{
    // A QSqlDatabase is a handle whose copies share one connection, so the delete falls inside the
    // transaction the caller has open on it.
    QSqlDatabase db = sharedDatabase();
    return ThemeRecord::remove(live().descriptor(), db, uuid);
}
