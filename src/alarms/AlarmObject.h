#pragma once

#include "alarms/AlarmCalendar.h"
#include "alarms/AlarmRepeat.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

// One alarm: the record stored in the object database (table "AlarmObject",
// one column per field below, primary key `uuid`) and the same value in memory
// for the program-wide list, the editor's working copy and the copy that
// rings. Copies are plain values, so every copy is detached.
//
// computeNextAlarmDate() turns the record into its next fire date by the rule
// of its repeat mode. A record that has no next date (an empty week-day list,
// a specific-date alarm without its date, an interval of 0 minutes or less,
// an alarm time that is no time of day) leaves alarmDate invalid, which is
// neither scheduled nor counted as active.
class AlarmObject
{
public:
    using RepeatMode = ::RepeatMode;

    // A new record with the defaults below; settingDate and alarmDate are the
    // moment of creation on Clock::current().
    AlarmObject();

    // Persisted fields, in stored order.
    QString uuid;                               // upper-case UUID with hyphens, no braces
    QString name = QStringLiteral("MyTheme");
    QString imageName;
    bool isEnabled = true;
    bool hasRingAndDisabledCorrectly = false;
    QString descriptionMessage;
    QString repeatInterval = AlarmRepeat::storedText(RepeatMode::OneTime); // read through AlarmRepeat
    QString weekDaysToRepeat;                   // two-letter codes joined by "|"
    std::int64_t monthDayToRepeat = 0;
    std::optional<QDateTime> specificDate;
    std::int64_t specificIntervalHour = 0;
    std::int64_t specificIntervalMinute = 0;
    std::int64_t alarmTimeHour = 0;
    std::int64_t alarmTimeMinute = 0;
    QDateTime settingDate;
    std::int64_t soundType = 0;                 // 0 sound, 1 spoken message, 2 message then sound
    QString soundName;
    QString soundPath = QStringLiteral("nil");
    float volume = 0;                           // percent 0-100
    float customSoundIntervalStart = 0;
    float customSoundIntervalEnd = 0;
    bool progressiveVolumeState = true;
    QString voiceMessage;
    bool allowSnooze = true;
    std::int64_t stopAfterSeconds = 0;
    bool closeWindowAfterStop = false;

    // Not stored: the result of the last next-date computation; invalid when
    // the record has no next date.
    QDateTime alarmDate;

    RepeatMode repeatMode() const;
    // Day indexes (0 = Monday ... 6 = Sunday) of the recognised codes, in
    // stored order, duplicates kept, codes of any case.
    QList<int> weekDaysToRepeatArray() const;
    // The specific interval in minutes; the editor refuses one that is not
    // positive, and the interval rule gives no date for it.
    std::int64_t intervalMinutes() const;
    bool hasValidInterval() const;
    // Whether the alarm time is a time of day (hour 0-23, minute 0-59); the
    // editor writes no other, a damaged row may hold any.
    bool hasValidTime() const;

    // Sets alarmDate by the rule of the repeat mode.
    void computeNextAlarmDate(const AlarmCalendar &calendar = AlarmCalendar::current());
    // The five rules; each sets alarmDate.
    void nextDailyAlarmDate(const AlarmCalendar &calendar = AlarmCalendar::current());
    void nextWeeklyAlarmDate(const AlarmCalendar &calendar = AlarmCalendar::current());
    void nextMonthlyAlarmDate(const AlarmCalendar &calendar = AlarmCalendar::current());
    void nextSpecificDateAlarmDate(const AlarmCalendar &calendar = AlarmCalendar::current());
    void nextIntervalAlarmDate(const AlarmCalendar &calendar = AlarmCalendar::current());

    // computeNextAlarmDate() and its result, for callers that only read it.
    QDateTime nextAlarmDate(const AlarmCalendar &calendar = AlarmCalendar::current()) const;

    // Equal stored fields (alarmDate is not compared).
    friend bool operator==(const AlarmObject &, const AlarmObject &);

    static QString newUuid();
};
