#include "alarms/AlarmObject.h"

#include <QUuid>

#include <algorithm>
#include <array>

namespace {

// Codes in day-index order (0 = Monday); the week-day number of index i is
// i + 2, Sunday's 1.
constexpr std::array<const char *, 7> dayCodes{"mo", "tu", "we", "th", "fr", "sa", "su"};

int weekDayNumber(int dayIndex)
{
    return dayIndex == 6 ? 1 : dayIndex + 2;
}

} // namespace

AlarmObject::AlarmObject() : uuid(newUuid())
{
    const QDateTime created = AlarmCalendar::current().now();
    settingDate = created;
    alarmDate = created;
}

QString AlarmObject::newUuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

AlarmObject::RepeatMode AlarmObject::repeatMode() const
{
    return AlarmRepeat::modeOf(repeatInterval);
}

QList<int> AlarmObject::weekDaysToRepeatArray() const
{
    QList<int> days;
    if (weekDaysToRepeat.isEmpty())
        return days;
    for (const QString &piece : weekDaysToRepeat.split(u'|')) {
        const QString code = piece.toLower();
        for (int i = 0; i < int(dayCodes.size()); ++i) {
            if (code == QLatin1String(dayCodes[size_t(i)])) {
                days << i;
                break;
            }
        }
    }
    return days;
}

std::int64_t AlarmObject::intervalMinutes() const
{
    // Stored values are bounded by nothing; saturate rather than wrap.
    constexpr std::int64_t limit = std::int64_t(1) << 40;
    return std::clamp<std::int64_t>(specificIntervalHour, -limit, limit) * 60
           + std::clamp<std::int64_t>(specificIntervalMinute, -limit, limit);
}

bool AlarmObject::hasValidInterval() const
{
    return intervalMinutes() > 0;
}

bool AlarmObject::hasValidTime() const
{
    return alarmTimeHour >= 0 && alarmTimeHour <= 23 && alarmTimeMinute >= 0 && alarmTimeMinute <= 59;
}

void AlarmObject::computeNextAlarmDate(const AlarmCalendar &calendar)
{
    const RepeatMode mode = repeatMode();
    // The rules that ring at the alarm time have no date without one; the
    // calendar would carry hour 99 into another day.
    if (!hasValidTime() && mode != RepeatMode::SpecificDate && mode != RepeatMode::SpecificInterval) {
        alarmDate = QDateTime();
        return;
    }
    switch (mode) {
    case RepeatMode::Weekly:
        nextWeeklyAlarmDate(calendar);
        break;
    case RepeatMode::Monthly:
        nextMonthlyAlarmDate(calendar);
        break;
    case RepeatMode::SpecificDate:
        nextSpecificDateAlarmDate(calendar);
        break;
    case RepeatMode::SpecificInterval:
        nextIntervalAlarmDate(calendar);
        break;
    case RepeatMode::OneTime:
    case RepeatMode::Daily:
        nextDailyAlarmDate(calendar);
        break;
    }
}

QDateTime AlarmObject::nextAlarmDate(const AlarmCalendar &calendar) const
{
    AlarmObject copy = *this;
    copy.computeNextAlarmDate(calendar);
    return copy.alarmDate;
}

namespace {

// The alarm time on today's date plus `days`, built from the wall-clock fields
// rather than by moving an instant: a time skipped today by a daylight-saving
// change still lands at its own hour on the other day.
QDateTime todayAt(const AlarmCalendar &calendar, std::int64_t hour, std::int64_t minute, std::int64_t days = 0)
{
    const QDate today = calendar.now().date();
    return calendar.makeDate(today.year(), today.month(), std::int64_t(today.day()) + days, hour, minute, 0);
}

} // namespace

void AlarmObject::nextDailyAlarmDate(const AlarmCalendar &calendar)
{
    const QDateTime d = todayAt(calendar, alarmTimeHour, alarmTimeMinute);
    alarmDate = calendar.isPast(d) ? todayAt(calendar, alarmTimeHour, alarmTimeMinute, 1) : d;
}

void AlarmObject::nextWeeklyAlarmDate(const AlarmCalendar &calendar)
{
    // The nearest chosen day whatever order the codes are stored in: today
    // while its alarm time has not passed, else up to a week ahead.
    const QDateTime f = todayAt(calendar, alarmTimeHour, alarmTimeMinute);
    const QList<int> days = weekDaysToRepeatArray();
    if (days.isEmpty() || !f.isValid()) {
        alarmDate = QDateTime();
        return;
    }
    const int w = calendar.weekDay(f);
    const bool todayPassed = calendar.isPast(f);
    int nearest = 7;
    for (int index : days) {
        int ahead = (weekDayNumber(index) - w + 7) % 7;
        if (ahead == 0 && todayPassed)
            ahead = 7;
        nearest = std::min(nearest, ahead);
    }
    alarmDate = nearest == 0 ? f : todayAt(calendar, alarmTimeHour, alarmTimeMinute, nearest);
}

void AlarmObject::nextMonthlyAlarmDate(const AlarmCalendar &calendar)
{
    const QDate today = calendar.now().date();
    QDateTime d = calendar.makeDate(today.year(), today.month(), monthDayToRepeat, alarmTimeHour, alarmTimeMinute, 0);
    if (calendar.isPast(d))
        d = calendar.makeDate(today.year(), today.month() + 1, monthDayToRepeat, alarmTimeHour, alarmTimeMinute, 0);
    alarmDate = d;
}

void AlarmObject::nextSpecificDateAlarmDate(const AlarmCalendar &calendar)
{
    if (!specificDate || !specificDate->isValid()) {
        alarmDate = QDateTime();
        return;
    }
    // A missed date is parked far ahead, so it neither rings nor reads as past.
    alarmDate = calendar.isPast(*specificDate) ? calendar.addYears(calendar.now(), 5) : *specificDate;
}

void AlarmObject::nextIntervalAlarmDate(const AlarmCalendar &calendar)
{
    const std::int64_t minutes = intervalMinutes();
    if (minutes <= 0 || !settingDate.isValid()) {
        alarmDate = QDateTime();
        return;
    }
    const QDateTime local = calendar.local(settingDate);
    const QDateTime t = calendar.makeDate(local.date().year(), local.date().month(), local.date().day(),
                                          local.time().hour(), local.time().minute(), 0);
    if (!t.isValid()) {
        alarmDate = QDateTime();
        return;
    }
    const QDateTime now = calendar.now();
    if (t >= now) {
        alarmDate = t;
        return;
    }
    // The first grid point t + n x interval not before now, counted rather
    // than stepped: a long history costs nothing.
    const std::int64_t elapsedMs = t.msecsTo(now);
    const std::int64_t intervalMs = minutes * 60'000;
    const std::int64_t steps = elapsedMs / intervalMs + (elapsedMs % intervalMs != 0 ? 1 : 0);
    std::int64_t offsetMs = 0;
    if (__builtin_mul_overflow(steps, intervalMs, &offsetMs)) {
        alarmDate = QDateTime();
        return;
    }
    alarmDate = t.addMSecs(offsetMs);
}

bool operator==(const AlarmObject &a, const AlarmObject &b)
{
    return a.uuid == b.uuid && a.name == b.name && a.imageName == b.imageName && a.isEnabled == b.isEnabled
           && a.hasRingAndDisabledCorrectly == b.hasRingAndDisabledCorrectly
           && a.descriptionMessage == b.descriptionMessage && a.repeatInterval == b.repeatInterval
           && a.weekDaysToRepeat == b.weekDaysToRepeat && a.monthDayToRepeat == b.monthDayToRepeat
           && a.specificDate == b.specificDate && a.specificIntervalHour == b.specificIntervalHour
           && a.specificIntervalMinute == b.specificIntervalMinute && a.alarmTimeHour == b.alarmTimeHour
           && a.alarmTimeMinute == b.alarmTimeMinute && a.settingDate == b.settingDate
           && a.soundType == b.soundType && a.soundName == b.soundName && a.soundPath == b.soundPath
           && a.volume == b.volume && a.customSoundIntervalStart == b.customSoundIntervalStart
           && a.customSoundIntervalEnd == b.customSoundIntervalEnd
           && a.progressiveVolumeState == b.progressiveVolumeState && a.voiceMessage == b.voiceMessage
           && a.allowSnooze == b.allowSnooze && a.stopAfterSeconds == b.stopAfterSeconds
           && a.closeWindowAfterStop == b.closeWindowAfterStop;
}
