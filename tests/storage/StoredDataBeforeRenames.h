#pragma once

// What the build before the class renames stored in the files under
// tests/data/before-renames: the program's settings file, its object
// database and its interface-themes file. The values are written here once
// and read back by the test; the clock settings are each setting's
// tempelo_test::otherValue(setting, numberStep), as the live settings hold
// it after a write.

#include "ClockTypes.h"

#include "alarms/AlarmObject.h"
#include "worldclock/ClockInfo.h"
#include "worldclock/DesktopWorldClockInfo.h"
#include "worldclock/WorldClockConverterInfo.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>

namespace stored_before_renames {

inline constexpr double numberStep = 1.1;
inline constexpr const char *themeName = "Before renames";
inline constexpr int titleAlignment = 1;

// The settings file, the database and the themes file, as named in the folder.
inline QString folder() { return QStringLiteral(TEMPELO_TEST_DATA "/before-renames"); }
inline QString settingsFile() { return folder() + QStringLiteral("/defaults.json"); }
inline QString databaseFile() { return folder() + QStringLiteral("/objects.sqlite"); }
inline QString themesFile() { return folder() + QStringLiteral("/InterfaceColorsThemes.plist"); }

// The theme head of the clock type at `index` in the clock-type table.
inline QString themeUuid(int index) { return QStringLiteral("0B5E55ED-0000-4000-8000-%1").arg(index, 12, 10, QLatin1Char('0')); }
inline QString themeRecordName(int index) { return QStringLiteral("Before renames %1").arg(index); }
inline QString themePreview(int index) { return QStringLiteral("before-renames-%1.png").arg(index); }
inline bool themeIsDefault(int index) { return index % 2 == 1; }

// Interface colour `index` of the saved interface theme: distinct for every
// colour, opaque or not, and exact in 8 bits.
inline QColor interfaceColour(int index)
{
    return QColor::fromRgb((index * 53 + 17) % 256, (index * 97 + 3) % 256, (index * 29 + 101) % 256,
                           255 - (index * 11) % 200);
}

inline QList<AlarmObject> alarms()
{
    const QTimeZone utc = QTimeZone::utc();
    AlarmObject weekly;
    weekly.uuid = QStringLiteral("A1A2A3A4-B1B2-4C1C-8D1D-E1E2E3E4E5E6");
    weekly.name = QStringLiteral("Wake 'up', Zähne putzen");
    weekly.imageName = QStringLiteral("alarm7");
    weekly.isEnabled = false;
    weekly.hasRingAndDisabledCorrectly = true;
    weekly.descriptionMessage = QStringLiteral("Before the hybrid face's gauge");
    weekly.repeatInterval = QStringLiteral("Weekly");
    weekly.weekDaysToRepeat = QStringLiteral("Mo|we|Fr");
    weekly.monthDayToRepeat = 31;
    weekly.specificIntervalHour = 3;
    weekly.specificIntervalMinute = -7;
    weekly.alarmTimeHour = 23;
    weekly.alarmTimeMinute = 59;
    weekly.settingDate = QDateTime(QDate(2024, 4, 10), QTime(10, 0), utc);
    weekly.soundType = 2;
    weekly.soundName = QStringLiteral("Bells");
    weekly.soundPath = QStringLiteral("/music/bells.mp3");
    weekly.volume = 37.25f;
    weekly.customSoundIntervalStart = 1.5f;
    weekly.customSoundIntervalEnd = 9.75f;
    weekly.progressiveVolumeState = false;
    weekly.voiceMessage = QStringLiteral("Time");
    weekly.allowSnooze = false;
    weekly.stopAfterSeconds = 90;
    weekly.closeWindowAfterStop = true;

    AlarmObject once;
    once.uuid = QStringLiteral("F0F1F2F3-0A0B-4C0D-9E0F-101112131415");
    once.name = QStringLiteral("Dentist");
    once.repeatInterval = QStringLiteral("Specific date");
    once.specificDate = QDateTime(QDate(2031, 2, 3), QTime(4, 5, 6, 789), utc);
    once.alarmTimeHour = 4;
    once.alarmTimeMinute = 5;
    once.settingDate = QDateTime(QDate(2025, 12, 1), QTime(8, 30), utc);
    once.volume = 100;
    once.stopAfterSeconds = 600;
    return {weekly, once};
}

inline QList<ClockInfo> worldClocks()
{
    ClockInfo bucharest(QStringLiteral("Home"), QStringLiteral("Bucharest"), QStringLiteral("Europe/Bucharest"), 0, 683506,
                        26.10626, 44.43225);
    bucharest.identifier = QStringLiteral("5C0FFEE0-0001-4000-8000-000000000001");
    ClockInfo kathmandu(QStringLiteral("Kathmandu, Nepal"), QStringLiteral("Kathmandu"), QStringLiteral("Asia/Kathmandu"),
                        345, 1283240, 85.3206, 27.70169);
    kathmandu.identifier = QStringLiteral("5C0FFEE0-0002-4000-8000-000000000002");
    ClockInfo utc;
    utc.clockName = QStringLiteral("UTC");
    utc.identifier = QStringLiteral("5C0FFEE0-0003-4000-8000-000000000003");
    return {bucharest, kathmandu, utc};
}

inline QList<DesktopWorldClockInfo> desktopClocks()
{
    const QList<ClockInfo> clocks = worldClocks();
    return {DesktopWorldClockInfo(clocks.at(1), QPointF(120.5, 48)), DesktopWorldClockInfo(clocks.at(2), QPointF(-300, 1024))};
}

inline QList<WorldClockConverterInfo> converterPairs()
{
    const QList<ClockInfo> clocks = worldClocks();
    return {WorldClockConverterInfo(clocks.at(0), clocks.at(1)), WorldClockConverterInfo(clocks.at(2), std::nullopt)};
}

} // namespace stored_before_renames
