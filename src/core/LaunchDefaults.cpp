/*
 * Builds the table of fallback settings and registers it with a user-defaults store. The table is
 * assembled afresh on each call, with the quiet-hours map nested in it as one value. The
 * registration without an argument picks the standard store and passes it to the other overload,
 * so both register the same table.
 */
#include "core/LaunchDefaults.h"

#include "platform/UserDefaults.h"

QVariantMap defaultQuietTimesState()
{
    // Keys are the decimal hour without padding, so hour 7 is "7" and not "07". The map sorts them
    // as text, which puts "10" before "2"; code that needs the hours in order must count through
    // them itself.
    QVariantMap state;
    for (int hour = 0; hour <= 23; ++hour)
        state.insert(QString::number(hour), false);
    return state;
}

QVariantMap launchDefaultSettings()
{
    // Integers are registered as qint64, the kind the JSON store reads back,
    // so a registered value and a stored one compare alike.
    const auto integer = [](qint64 v) { return QVariant(v); };
    // Keys must match the readers' spelling letter for letter, odd spellings such as
    // "AplicationRunOnLogin" included, since a corrected key would be a different setting. The
    // kind of each value matters too: "dayNightIndicatorWorldClock" is the integer 1 rather than
    // true, and "LastAppVersion" is text.
    return {
        {QStringLiteral("NSApplicationCrashOnExceptions"), true},
        {QStringLiteral("kTPCurrentClockWindow"), QStringLiteral("analogWindow")},
        {QStringLiteral("dayNightIndicatorWorldClock"), integer(1)},
        {QStringLiteral("clockStyleForWorldClock"), integer(0)},
        {QStringLiteral("use24HourFormatForWorldClock"), integer(1)},
        // The normal window level.
        {QStringLiteral("ClockWindowLevelKey"), integer(0)},
        {QStringLiteral("AplicationRunOnLogin"), false},
        {QStringLiteral("DockIconIsHidden"), true},
        {QStringLiteral("BlackAndWhiteStatusIcon"), false},
        {QStringLiteral("ShowTextUnedrIcons"), true},
        {QStringLiteral("PreferencesInterfaceStyle"), QStringLiteral("Default")},
        {QStringLiteral("ClockIsAchoredOnDesktop"), false},
        {QStringLiteral("LastAppVersion"), QStringLiteral("0")},
        {QStringLiteral("LastHelpVersion"), QStringLiteral("-1")},
        {QStringLiteral("ApplicationEnableQuotes"), false},
        {QStringLiteral("AplicationDeliverNotificationsWithQuoteText"), false},
        {QStringLiteral("QuietTimesState"), defaultQuietTimesState()},
        {QStringLiteral("DisplayInfoTipsInApplication"), true},
        {QStringLiteral("LastInfoTipsIndex"), integer(-1)},
        {QStringLiteral("PlaceWorldClockOnStatusBar"), false},
        {QStringLiteral("PlaceAlarmsIconOnStatusBar"), true},
        {QStringLiteral("BTEnableBreakTime"), false},
        {QStringLiteral("BTTimeBetweenBreaks"), integer(24)},
        {QStringLiteral("BTLenghtOfBreak"), integer(4)},
        {QStringLiteral("BTenableBreakTimeAlways"), false},
        {QStringLiteral("BTActiveDays"), QStringLiteral("Mo|Tu|We|Th|Fr")},
        {QStringLiteral("BTProgramBeginTimeHour"), integer(9)},
        {QStringLiteral("BTProgramBeginTimeMinute"), integer(0)},
        {QStringLiteral("BTProgramEndTimeHour"), integer(17)},
        {QStringLiteral("BTProgramEndTimeMinute"), integer(0)},
        {QStringLiteral("BTActiveAppsIDs"), QVariantList{}},
        {QStringLiteral("BTEnforceBreakTime"), false},
        {QStringLiteral("BTUserDidConfiguredBreakTime"), false},
        {QStringLiteral("BTAppearenceUseRandomBackground"), false},
        {QStringLiteral("BTAppearenceCurrentBackground"), integer(0)},
        {QStringLiteral("BTAppearenceInfoContent"), integer(0)},
    };
}

void registerDefaultSettings(UserDefaults &defaults)
{
    defaults.registerDefaults(launchDefaultSettings());
}

// Must run before the first read of a setting, because until then a key the user has not set has
// no fallback.
void registerDefaultSettings()
{
    registerDefaultSettings(UserDefaults::standard());
}
