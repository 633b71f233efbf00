/*
 * Describes the Fantasy Minutes face's settings in one table and builds its shared LiveSettings
 * object from that table on first use. The descriptor also fixes two separate sequences, one for
 * the fields of a stored theme and one for applying a theme to the live face. The theme methods
 * pass through the live object, which supplies both the values and the descriptor, and deletion
 * uses that descriptor to find the record by uuid.
 */
#include "settings/FantasyMinutesPreferences.h"

#include "core/Globals.h"
#include "settings/SettingBounds.h"
#include "storage/ObjectDatabase.h"
#include "settings/FantasyMPreferencesModel.h"
#include "core/ClockNotifications.h"
#include "core/ClockTypes.h"

namespace {

using F = FantasyMinutesPreferences;
using K = SettingKind;

// Collects the rows first, then the orders and the settings with a special role. The orders name
// rows by id, so a new row has to be placed in them too, unless it falls inside one of their
// ranges.
ClockTypeDescriptor fantasyMinutesDescriptor()
{
    // One redraw name per visual group. Putting a row in the wrong group would redraw another part
    // of the face when that setting changes and leave its own part stale.
    const QString B = QString(notificationRedrawFantasyMinutesBackground65);
    const QString Tk = QString(notificationRedrawFantasyMinutesTicks876598);
    const QString Da = QString(notificationRedrawFantasyMinutesDate4323);
    const QString Al = QString(notificationFanatsyMsRedrawAlarms938457);
    const QString Ho = QString(notificationRedrawFantasyMinuteHoursFrame89734649);
    const QString Se = QString(notificationRedrawFantasyMinutesSecond2836897);
    const QString Mi = QString(notificationRedrawFantasyMinutesHand95487969879);
    const QString We = QString(notificationRedrawFantasyMinutesWeekDays435);
    const QColor white = defaultWhiteColor();
    const QColor black = defaultBlackColor();
    const QColor grey = defaultGrayColor();
    const QColor darkRed = defaultRedColor();
    // Stays an invalid QVariant and fills the sixth argument of the colour rows. The nil below is
    // the text "nil", a valid string, used by the text and picture path rows.
    const QVariant link;
    const QVariant nil = QStringLiteral("nil");

    ClockTypeDescriptor d;
    d.defaultsKey = clockTypeRow(ClockType::FantasyMinutes).defaultsKey;
    d.recordTable = QStringLiteral("FantasyMPreferencesModel");
    // The hour, second and week-day picture paths carry their group's redraw, while the
    // background's path has an empty list. Picture opacities are ShortNumber rows with float
    // defaults, such as 0.2f for the hours, whereas the background's opacity is a Number with a
    // double default; keep the literal's type in step with the kind.
    d.settings = {
        settingRow(F::Border, "border", K::Number, 1.0, {B}, 0.0, "borderWidth").within(0, SettingBounds::maximumBorderWidth),
        settingRow(F::BorderColor, "borderColor", K::Colour, white, {B}, link),
        settingRow(F::BackgroundIsEnabled, "backgroundIsEnabled", K::Flag, true, {B}, true),
        settingRow(F::BackgroundOpacity, "backgroundOpacity", K::Number, 1.0, {B}, 0.0).within(0, 1),
        settingRow(F::ClockSize, "clockSize", K::Number, 50.0, {B}, 0.0).within(minimumClockSize, maximumClockSize),
        settingRow(F::BackgroundType, "backgroundType", K::Code, 0, {B}, 0),
        settingRow(F::BackgroundImagePath, "backgroundImagePath", K::ImagePath, QString(), {}, nil),
        settingRow(F::GradientStyle, "gradientStyle", K::Code, 0, {B}, 0),
        settingRow(F::GradientColor1, "gradientColor1", K::Colour, QColor::fromRgbF(0.447f, 0.361f, 0.796f, 1.0f),
                   {B}, link),
        settingRow(F::GradientColor2, "gradientColor2", K::Colour, QColor::fromRgbF(0.196f, 0.494f, 0.745f, 1.0f),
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
        settingRow(F::HourImageState, "hourImageState", K::Flag, true, {Ho}, true),
        settingRow(F::HourImagePath, "hourImagePath", K::ImagePath, QString(), {Ho}, nil),
        settingRow(F::HourImageOpacity, "hourImageOpacity", K::ShortNumber, 0.2f, {Ho}, 0.0).within(0, 1),
        settingRow(F::SecondHandColor, "secondHandColor", K::Colour, grey, {Se}, link),
        settingRow(F::SecondCircleColor, "secondCircleColor", K::Colour, grey, {Se}, link),
        settingRow(F::SecondTicksColor, "secondTicksColor", K::Colour, white, {Se}, link),
        settingRow(F::SecondNumbersColor, "secondNumbersColor", K::Colour, white, {Se}, link),
        settingRow(F::SecondImageState, "secondImageState", K::Flag, false, {Se}, true),
        settingRow(F::SecondImagePath, "secondImagePath", K::ImagePath, QString(), {Se}, nil),
        settingRow(F::SecondImageOpacity, "secondImageOpacity", K::ShortNumber, 1.0f, {Se}, 0.0).within(0, 1),
        settingRow(F::SecondAnimationState, "secondAnimationState", K::Flag, false, {Se}, true),
        settingRow(F::SecondAnimationColor, "secondAnimationColor", K::Colour,
                   QColor::fromRgbF(2.0f / 3, 2.0f / 3, 2.0f / 3, 1.0f), {Se}, link),
        settingRow(F::MinuteHandColor, "minuteHandColor", K::Colour, darkRed, {Mi}, link),
        settingRow(F::MinuteCircleColor, "minuteCircleColor", K::Colour, grey, {Mi}, link),
        settingRow(F::WeekDaysHandColor, "weekDaysHandColor", K::Colour, grey, {We}, link),
        settingRow(F::WeekDaysCirclesColor, "weekDaysCirclesColor", K::Colour, grey, {We}, link),
        settingRow(F::WeekDaysTicksColor, "weekDaysTicksColor", K::Colour, white, {We}, link),
        settingRow(F::WeekDaysImageState, "weekDaysImageState", K::Flag, false, {We}, true),
        settingRow(F::WeekDaysImagePath, "weekDaysImagePath", K::ImagePath, QString(), {We}, nil),
        settingRow(F::WeekDaysImageOpacity, "weekDaysImageOpacity", K::ShortNumber, 1.0f, {We}, 0.0).within(0, 1),
    };
    // Differs from the row order in two places: AlarmsShow comes before AlarmsColor, and the two
    // minute-hand settings come before the second-hand block. Changing a range here changes the
    // field sequence of theme records.
    d.recordOrder = joinedIds({settingRange(F::Border, F::DateColor), {F::AlarmsShow, F::AlarmsColor},
                               settingRange(F::HourHandColor, F::HourImageOpacity),
                               {F::MinuteHandColor, F::MinuteCircleColor},
                               settingRange(F::SecondHandColor, F::SecondAnimationColor),
                               settingRange(F::WeekDaysHandColor, F::WeekDaysImageOpacity)});
    // Applies the border's colour before its width. The ranges stop at BackgroundOpacity and
    // resume at BackgroundType, the rows on either side of ClockSize, so the clock size is not
    // listed. The last range runs from the hour hand to the week-day picture without moving the
    // minute hand forward as recordOrder does.
    d.applyOrder = joinedIds({{F::BorderColor, F::Border}, settingRange(F::BackgroundIsEnabled, F::BackgroundOpacity),
                              settingRange(F::BackgroundType, F::DateColor), {F::AlarmsShow, F::AlarmsColor},
                              settingRange(F::HourHandColor, F::WeekDaysImageOpacity)});
    // Lets code that handles any clock type find the size setting without knowing this face's ids.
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

LiveSettings &FantasyMinutesPreferences::live()
{
    // Built on the first call and kept until the program ends, so references to it and to its
    // descriptor can be held meanwhile.
    static LiveSettings settings(fantasyMinutesDescriptor());
    return settings;
}

FantasyMPreferencesModel FantasyMinutesPreferences::makeThemeModel()
{
    // The live object returns a plain ThemeRecord; the model's explicit constructor moves it into
    // the face's own type.
    return FantasyMPreferencesModel(live().makeThemeModel());
}

void FantasyMinutesPreferences::applyThemeModel(const FantasyMPreferencesModel &model)
{
    // The model passes as its ThemeRecord base, so the live object needs no knowledge of the
    // derived type.
    live().applyThemeModel(model);
}

bool FantasyMinutesPreferences::deleteThemeModel(const QString &uuid)
{
    // Takes a handle to the shared connection, so the removal belongs to whatever transaction is
    // open on it.
    QSqlDatabase db = sharedDatabase();
    return ThemeRecord::remove(live().descriptor(), db, uuid);
}
