#include "settings/FantasySecondsPreferences.h"

#include "core/Globals.h"
#include "storage/ObjectDatabase.h"
#include "settings/FantasySPreferencesModel.h"
#include "core/ClockNotifications.h"
#include "core/ClockTypes.h"

namespace {

using F = FantasySecondsPreferences;
using K = SettingKind;

ClockTypeDescriptor fantasySecondsDescriptor()
{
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
    const QVariant link;
    const QVariant nil = QStringLiteral("nil");

    ClockTypeDescriptor d;
    d.defaultsKey = clockTypeRow(ClockType::FantasySeconds).defaultsKey;
    d.recordTable = QStringLiteral("FantasySPreferencesModel");
    d.settings = {
        settingRow(F::Border, "border", K::Number, 1.0, {B}, 0.0, "borderWidth"),
        settingRow(F::BorderColor, "borderColor", K::Colour, white, {B}, link),
        settingRow(F::BackgroundIsEnabled, "backgroundIsEnabled", K::Flag, true, {B}, true),
        settingRow(F::BackgroundOpacity, "backgroundOpacity", K::Number, 1.0, {B}, 0.0),
        settingRow(F::ClockSize, "clockSize", K::Number, 50.0, {B}, 0.0).within(minimumClockSize, maximumClockSize),
        settingRow(F::BackgroundType, "backgroundType", K::Code, 0, {B}, 0),
        settingRow(F::BackgroundImagePath, "backgroundImagePath", K::ImagePath, QString(), {}, nil),
        settingRow(F::GradientStyle, "gradientStyle", K::Code, 0, {B}, 0),
        settingRow(F::GradientColor1, "gradientColor1", K::Colour, QColor::fromRgbF(0.917f, 0.256f, 0.511f, 1.0f),
                   {B}, link),
        settingRow(F::GradientColor2, "gradientColor2", K::Colour, QColor::fromRgbF(0.942f, 0.479f, 0.333f, 1.0f),
                   {B}, link),
        settingRow(F::BackgroundColor, "backgroundColor", K::Colour, black, {B}, link),
        settingRow(F::TicksColor, "ticksColor", K::Colour, grey, {Tk}, link),
        settingRow(F::TicksStyle, "ticksStyle", K::Code, 0, {Tk}, 0),
        settingRow(F::TicksCount, "ticksCount", K::Code, 2, {Tk}, 0),
        settingRow(F::TicksAnimateState, "ticksAnimateState", K::Flag, false, {Tk}, true),
        settingRow(F::TicksAnimationsColor, "ticksAnimationsColor", K::Colour, darkRed, {Tk}, link),
        settingRow(F::TicksIsEnabled, "ticksIsEnabled", K::Flag, true, {Tk}, true),
        settingRow(F::DateColor, "dateColor", K::Colour, white, {Da}, link),
        settingRow(F::AlarmsColor, "alarmsColor", K::Colour, white, {Al}, link),
        settingRow(F::AlarmsShow, "alarmsShow", K::Flag, true, {Al}, true),
        settingRow(F::HourHandColor, "hourHandColor", K::Colour, grey, {Ho}, link),
        settingRow(F::HourCircleColor, "hourCircleColor", K::Colour, grey, {Ho}, link),
        settingRow(F::HourNumbersColor, "hourNumbersColor", K::Colour, white, {Ho}, link),
        settingRow(F::HourNumbersFont, "hourNumbersFont", K::Text, QString(), {Ho}, nil),
        settingRow(F::HoursAnimateState, "hoursAnimateState", K::Flag, false, {Ho}, true),
        settingRow(F::HoursAnimationColor, "hoursAnimationColor", K::Colour,
                   QColor::fromRgbF(1.0f / 3, 1.0f / 3, 1.0f / 3, 0.2f), {Ho}, link),
        settingRow(F::HourImageState, "hourImageState", K::Flag, false, {Ho}, true),
        settingRow(F::HourImagePath, "hourImagePath", K::ImagePath, QString(), {Ho}, nil),
        settingRow(F::HourImageOpacity, "hourImageOpacity", K::ShortNumber, 1.0f, {Ho}, 0.0),
        settingRow(F::SecondHandColor, "secondHandColor", K::Colour, darkRed, {Se}, link),
        settingRow(F::SecondCircleColor, "secondCircleColor", K::Colour, grey, {Se}, link),
        settingRow(F::MinuteHandColor, "minuteHandColor", K::Colour, grey, {Mi}, link),
        settingRow(F::MinuteCircleColor, "minuteCircleColor", K::Colour, grey, {Mi}, link),
        settingRow(F::MinutesTicksColor, "minutesTicksColor", K::Colour, white, {Mi}, link),
        settingRow(F::MinutesNumbersColor, "minutesNumbersColor", K::Colour, white, {Mi}, link),
        settingRow(F::MinutesImageState, "minutesImageState", K::Flag, false, {Mi}, true),
        settingRow(F::MinutesImagePath, "minutesImagePath", K::ImagePath, QString(), {Mi}, nil),
        settingRow(F::MinutesImageOpacity, "minutesImageOpacity", K::ShortNumber, 1.0f, {Mi}, 0.0),
        settingRow(F::MinutesAnimationState, "minutesAnimationState", K::Flag, false, {Mi}, true),
        settingRow(F::MinutesAnimationColor, "minutesAnimationColor", K::Colour,
                   QColor::fromRgbF(2.0f / 3, 2.0f / 3, 2.0f / 3, 1.0f), {Mi}, link),
        settingRow(F::WeekDaysHandColor, "weekDaysHandColor", K::Colour, grey, {We}, link),
        settingRow(F::WeekDaysCirclesColor, "weekDaysCirclesColor", K::Colour, grey, {We}, link),
        settingRow(F::WeekDaysTicksColor, "weekDaysTicksColor", K::Colour, white, {We}, link),
        settingRow(F::WeekDaysImageState, "weekDaysImageState", K::Flag, false, {We}, true),
        settingRow(F::WeekDaysImagePath, "weekDaysImagePath", K::ImagePath, QString(), {We}, nil),
        settingRow(F::WeekDaysImageOpacity, "weekDaysImageOpacity", K::ShortNumber, 1.0f, {We}, 0.0),
    };
    d.recordOrder = joinedIds({settingRange(F::Border, F::DateColor), {F::AlarmsShow, F::AlarmsColor},
                               settingRange(F::HourHandColor, F::WeekDaysImageOpacity)});
    d.clockSizeSetting = F::ClockSize;
    d.closingNotification = QString(notificationFantasyMDefaultsValues78364);
    d.backgroundImageSetting = F::BackgroundImagePath;
    d.imageReading = ImageReading::ByReference;
    d.initialImage = QStringLiteral(":/images/sample.png");
    d.backgroundNotification = B;
    d.backgroundPostCount = 1;
    return d;
}

} // namespace

LiveSettings &FantasySecondsPreferences::live()
{
    static LiveSettings settings(fantasySecondsDescriptor());
    return settings;
}

FantasySPreferencesModel FantasySecondsPreferences::makeThemeModel()
{
    return FantasySPreferencesModel(live().makeThemeModel());
}

void FantasySecondsPreferences::applyThemeModel(const FantasySPreferencesModel &model)
{
    live().applyThemeModel(model);
}

bool FantasySecondsPreferences::deleteThemeModel(const QString &uuid)
{
    QSqlDatabase db = sharedDatabase();
    return ThemeRecord::remove(live().descriptor(), db, uuid);
}
