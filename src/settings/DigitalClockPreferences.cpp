/*
 * Builds the table that describes the digital face's settings and hands it to one LiveSettings
 * object, made on first use. A row ties a setting's id to its key, kind, default and redraw
 * notifications; the theme methods then reuse the same descriptor. Saving a look goes from live()
 * through makeThemeModel(), applying one goes the opposite way, and deleting goes to the database
 * by uuid.
 */
#include "settings/DigitalClockPreferences.h"

#include "core/Globals.h"
#include "settings/SettingBounds.h"
#include "storage/ObjectDatabase.h"
#include "settings/DigitalPreferencesModel.h"
#include "core/ClockNotifications.h"
#include "core/ClockTypes.h"

namespace {

using D = DigitalClockPreferences;
using K = SettingKind;

// Rows stand in the order of the Setting enum, from Border at 0 to DateBackgroundColor at 23. A
// new setting needs an enum entry, a row here and a place in recordOrder.
ClockTypeDescriptor digitalDescriptor()
{
    const QString B = QString(notificationRedrawBackgroundDigital);
    const QString Ti = QString(notificationRedrawDigitalTime4334);
    const QString Al = QString(notificationDigitalRedrawAlarms938457);
    const QString Da = QString(notificationRedrawDigitalBackground43987);
    const QColor white = defaultWhiteColor();
    const QColor black = defaultBlackColor();
    // Left without a value on purpose: colour rows pass this invalid QVariant, while text and
    // picture rows pass the literal text "nil", which is an ordinary string and not a null.
    const QVariant link;
    const QVariant nil = QStringLiteral("nil");

    ClockTypeDescriptor d;
    d.defaultsKey = clockTypeRow(ClockType::Digital).defaultsKey;
    d.recordTable = QStringLiteral("DigitalPreferencesModel");
    d.settings = {
        settingRow(D::Border, "border", K::Number, 2.0, {B}, 0.0, "borderWidth").within(0, SettingBounds::maximumBorderWidth),
        settingRow(D::BorderColor, "borderColor", K::Colour, white, {B}, link),
        settingRow(D::BorderRadius, "borderRadius", K::Number, 35.0, {B}, 0.0).within(0, SettingBounds::maximumBorderRadius),
        settingRow(D::BackgroundIsEnabled, "backgroundIsEnabled", K::Flag, true, {B}, true),
        settingRow(D::BackgroundOpacity, "backgroundOpacity", K::Number, 0.92, {B}, 0.0).within(0, 1),
        settingRow(D::ClockSize, "clockSize", K::Number, 50.0, {B}, 0.0).within(minimumClockSize, maximumClockSize),
        settingRow(D::BackgroundType, "backgroundType", K::Code, 0, {B}, 0).codes(3),
        settingRow(D::BackgroundImagePath, "backgroundImagePath", K::ImagePath, QString(), {}, nil),
        settingRow(D::GradientStyle, "gradientStyle", K::Code, 0, {B}, 0).codes(2),
        settingRow(D::GradientColor1, "gradientColor1", K::Colour, QColor::fromRgbF(0.917f, 0.256f, 0.511f, 1.0f),
                   {B}, link),
        settingRow(D::GradientColor2, "gradientColor2", K::Colour, QColor::fromRgbF(0.942f, 0.479f, 0.333f, 1.0f),
                   {B}, link),
        settingRow(D::BackgroundColor, "backgroundColor", K::Colour, black, {B}, link),
        settingRow(D::TimeColor, "timeColor", K::Colour, white, {Ti}, link),
        settingRow(D::TimeFont, "timeFont", K::Text, QStringLiteral("DS-Digital"), {Ti}, nil),
        settingRow(D::TimeShortFormatState, "timeShortFormatState", K::Flag, false, {Ti}, true),
        settingRow(D::AmPmTime, "amPmTime", K::Flag, false, {Ti}, false),
        settingRow(D::AlarmsColor, "alarmsColor", K::Colour, white, {Al}, link),
        settingRow(D::AlarmsShow, "alarmsShow", K::Flag, true, {Al}, true),
        settingRow(D::DateColor, "dateColor", K::Colour, QColor::fromRgbF(0.996f, 0.996f, 0.996f, 1.0f), {Da}, link),
        settingRow(D::WeekDaysColor, "weekDaysColor", K::Colour, QColor(Qt::red), {Da}, link),
        settingRow(D::DateShowDay, "dateShowDay", K::Flag, true, {Da}, true),
        settingRow(D::DateShowMonth, "dateShowMonth", K::Flag, true, {Da}, true),
        settingRow(D::DateFont, "dateFont", K::Text, QStringLiteral("DS-DIGITAL"), {Da}, nil),
        settingRow(D::DateBackgroundColor, "dateBackgroundColor", K::Colour, QColor::fromRgbF(1.0f, 1.0f, 1.0f, 0.1f),
                   {Da}, link),
    };
    // Follows the enum except for the alarm pair, which is swapped: ids 0 to 15, then 17 and 16,
    // then 18 to 23.
    d.recordOrder = joinedIds({settingRange(D::Border, D::AmPmTime), {D::AlarmsShow, D::AlarmsColor},
                               settingRange(D::DateColor, D::DateBackgroundColor)});
    d.clockSizeSetting = D::ClockSize;
    d.closingNotification = QString(notificationFantasyMDefaultsValues78364);
    d.backgroundImageSetting = D::BackgroundImagePath;
    d.imageReading = ImageReading::WholeFile;
    d.initialImage = QStringLiteral(":/images/sample_digital.png");
    d.backgroundNotification = B;
    d.backgroundPostCount = 2;
    return d;
}

} // namespace

LiveSettings &DigitalClockPreferences::live()
{
    // A static local is initialised once, on the first call. digitalDescriptor() must not call
    // live(), since re-entering that initialisation is undefined.
    static LiveSettings settings(digitalDescriptor());
    return settings;
}

DigitalPreferencesModel DigitalClockPreferences::makeThemeModel()
{
    return DigitalPreferencesModel(live().makeThemeModel());
}

void DigitalClockPreferences::applyThemeModel(const DigitalPreferencesModel &model)
{
    live().applyThemeModel(model);
}

bool DigitalClockPreferences::deleteThemeModel(const QString &uuid)
{
    // A QSqlDatabase copy shares its connection, so the removal runs within the transaction the
    // caller has open there.
    QSqlDatabase db = sharedDatabase();
    return ThemeRecord::remove(live().descriptor(), db, uuid);
}
