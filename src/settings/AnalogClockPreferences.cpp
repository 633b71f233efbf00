/*
 * Builds the table that describes the analog face's settings and hands it to a single LiveSettings
 * object, which does the reading, writing and theme work. Each row ties an enum value to its name,
 * kind, factory value, limits and the notifications a change posts, so behaviour is changed in the
 * table and not in the accessors. Theme calls use the same object or its descriptor, which keeps
 * records and live values on one set of rows.
 */
#include "settings/AnalogClockPreferences.h"

#include "core/Globals.h"
#include "settings/SettingBounds.h"
#include "storage/ObjectDatabase.h"
#include "settings/AnalogPreferencesModel.h"
#include "core/ClockNotifications.h"
#include "core/ClockTypes.h"

namespace {

using A = AnalogClockPreferences;
using K = SettingKind;

// Runs once, from the static in live(). It must not call live() itself, not even by
// default-constructing an AnalogPreferencesModel, since re-entering a static that is still being
// initialised is undefined.
ClockTypeDescriptor analogDescriptor()
{
    // One notification for each painted group: B for border, background, gradients and clock size,
    // T for ticks, N for numbers, D for the date, Al for alarms, H for hands.
    const QString B = QString(notificationRedrawBackground03782);
    const QString T = QString(notificationRedrawAnalogTicks);
    const QString N = QString(notificationRedrawNumbers943875);
    const QString D = QString(notificationRedrawDate87346876);
    const QString Al = QString(notificationRedrawAlarms938457);
    const QString H = QString(notificationRedrawAanlogHands);
    const QColor white = defaultWhiteColor();
    const QColor black = defaultBlackColor();
    const QColor red = QColor::fromRgbF(1.0f, 0.004f, 0.086f, 1.0f);
    const QVariant link; // no colour row
    // The word nil as a string, not a null value; link above is an invalid QVariant, which stays
    // distinct from 0, false or any text.
    const QVariant nil = QStringLiteral("nil");

    ClockTypeDescriptor d;
    d.defaultsKey = clockTypeRow(ClockType::Analog).defaultsKey;
    d.recordTable = QStringLiteral("AnalogPreferencesModel");
    // Rows stand in enum order, 41 of them to match SettingCount. BorderRadius also posts T and N,
    // TicksIsEnabled also N, and HandsStyle also D, so dependent groups redraw with them;
    // BackgroundImagePath lists no notification. Factory values must fit their limits:
    // ticksAnimate is 3 with codes(4), handsStyle 7 with codes(20), and 100.2 sits exactly on the
    // radius limit, so tightening a limit means checking the factory value too.
    d.settings = {
        settingRow(A::Border, "border", K::Number, 1.4, {B}, 0.0, "borderWidth").within(0, SettingBounds::maximumBorderWidth),
        settingRow(A::BorderColor, "borderColor", K::Colour, white, {B}, link),
        // The factory radius lies a hair past the slider's end.
        settingRow(A::BorderRadius, "borderRadius", K::Number, 100.2, {B, T, N}, 0.0).within(0, 100.2),
        settingRow(A::BackgroundIsEnabled, "backgroundIsEnabled", K::Flag, true, {B}, true),
        settingRow(A::BackgroundOpacity, "backgroundOpacity", K::Number, 0.92, {B}, 0.0).within(0, 1),
        settingRow(A::ClockSize, "clockSize", K::Number, 50.0, {B}, 0.0).within(minimumClockSize, maximumClockSize),
        settingRow(A::BackgroundType, "backgroundType", K::Code, 0, {B}, 0).codes(3),
        settingRow(A::BackgroundImagePath, "backgroundImagePath", K::ImagePath, QString(), {}, nil),
        settingRow(A::GradientStyle, "gradientStyle", K::Code, 0, {B}, 0).codes(2),
        settingRow(A::GradientColor1, "gradientColor1", K::Colour, QColor::fromRgbF(0.129f, 0.188f, 0.247f, 1.0f),
                   {B}, link),
        settingRow(A::GradientColor2, "gradientColor2", K::Colour, QColor::fromRgbF(0.212f, 0.471f, 0.71f, 1.0f),
                   {B}, link),
        settingRow(A::BackgroundColor, "backgroundColor", K::Colour, black, {B}, link),
        settingRow(A::TicksColor, "ticksColor", K::Colour, white, {T}, link),
        settingRow(A::TicksStyle, "ticksStyle", K::Code, 0, {T}, 0).codes(2),
        settingRow(A::TicksCount, "ticksCount", K::Code, 1, {T}, 0).codes(3),
        settingRow(A::TicksAnimate, "ticksAnimate", K::Code, 3, {T}, 0).codes(4),
        settingRow(A::TicksAnimationsColor, "ticksAnimationsColor", K::Colour, red, {T}, link),
        settingRow(A::TicksIsEnabled, "ticksIsEnabled", K::Flag, true, {T, N}, true),
        settingRow(A::NumbersShow, "numbersShow", K::Flag, true, {N}, true),
        settingRow(A::NumbersColor, "numbersColor", K::Colour, white, {N}, link),
        settingRow(A::NumbersType, "numbersType", K::Code, 0, {N}, 0).codes(2),
        settingRow(A::NumbersFont, "numbersFont", K::Text, QStringLiteral("HelveticaNeue-Thin"), {N}, nil),
        // The face sizes the numerals by 50 - numbersSize; past 40 they crowd the dial.
        settingRow(A::NumbersSize, "numbersSize", K::Number, 32.0, {N}, 0.0).within(10, 40),
        settingRow(A::DateDayColor, "dateDayColor", K::Colour, red, {D}, link),
        settingRow(A::DateMonthColor, "dateMonthColor", K::Colour, white, {D}, link),
        settingRow(A::DateYearColor, "dateYearColor", K::Colour, white, {D}, link),
        settingRow(A::DateShowDay, "dateShowDay", K::Flag, true, {D}, true),
        settingRow(A::DateShowMonth, "dateShowMonth", K::Flag, true, {D}, true),
        settingRow(A::DateShowYear, "dateShowYear", K::Flag, true, {D}, true),
        settingRow(A::DateFont, "dateFont", K::Text, QStringLiteral("HelveticaNeue-Thin"), {D}, nil),
        settingRow(A::DateSize, "dateSize", K::Number, 20.0, {D}, 20.0)
            .within(SettingBounds::minimumAnalogDateSize, SettingBounds::largestDateSize),
        settingRow(A::AlarmsColor, "alarmsColor", K::Colour, white, {Al}, link),
        settingRow(A::AlarmsShow, "alarmsShow", K::Flag, true, {Al}, true),
        settingRow(A::HandsStyle, "handsStyle", K::Code, 7, {H, D}, 0).codes(20),
        settingRow(A::HandsHoursColor, "handsHoursColor", K::Colour, white, {H}, link),
        settingRow(A::HandsMinutesColor, "handsMinutesColor", K::Colour, white, {H}, link),
        settingRow(A::HandsSecondsColor, "handsSecondsColor", K::Colour, red, {H}, link),
        settingRow(A::HandsHoursShow, "handsHoursShow", K::Flag, true, {H}, true),
        settingRow(A::HandsMinutesShow, "handsMinutesShow", K::Flag, true, {H}, true),
        settingRow(A::HandsSecondsShow, "handsSecondsShow", K::Flag, true, {H}, true),
        settingRow(A::HandsSecondAnimation, "handsSecondAnimation", K::Code, 1, {H}, 0).codes(2),
    };
    // With both ends of each range counted this gives 31 + 2 + 8 = 41 entries, one per setting.
    // The alarms alone leave the enum order: AlarmsShow (32) comes before AlarmsColor (31).
    d.recordOrder = joinedIds({settingRange(A::Border, A::DateSize), {A::AlarmsShow, A::AlarmsColor},
                               settingRange(A::HandsStyle, A::HandsSecondAnimation)});
    // Unlike the record, apply keeps the dictionary order.
    d.applyOrder = settingRange(A::Border, A::HandsSecondAnimation, A::ClockSize);
    d.clockSizeSetting = A::ClockSize;
    d.closingNotification = QString(notificationFantasyMDefaultsValues78364);
    d.backgroundImageSetting = A::BackgroundImagePath;
    d.imageReading = ImageReading::ByReference;
    // The ":/" prefix makes Qt look this up among the program's resources and not on disk.
    d.initialImage = QStringLiteral(":/images/sample.png");
    d.backgroundNotification = B;
    d.backgroundPostCount = 1;
    return d;
}

} // namespace

LiveSettings &AnalogClockPreferences::live()
{
    // Built on the first call and kept until the program ends; C++ guarantees a single
    // initialisation even when threads arrive together. The reference gives every caller the same
    // object.
    static LiveSettings settings(analogDescriptor());
    return settings;
}

AnalogPreferencesModel AnalogClockPreferences::makeThemeModel()
{
    return AnalogPreferencesModel(live().makeThemeModel());
}

void AnalogClockPreferences::applyThemeModel(const AnalogPreferencesModel &model)
{
    live().applyThemeModel(model);
}

bool AnalogClockPreferences::deleteThemeModel(const QString &uuid)
{
    // A QSqlDatabase copy refers to the same connection, so the removal joins the transaction the
    // caller opened there. This method neither commits nor rolls back; finishing the transaction
    // stays with the caller.
    QSqlDatabase db = sharedDatabase();
    return ThemeRecord::remove(live().descriptor(), db, uuid);
}
