#pragma once

#include "alarms/AlarmCalendar.h"
#include "platform/Clock.h"

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

// A zone with summer time and an English locale, both fixed, and a clock that
// moves only when told: the alarm rules then give the same dates on every
// machine.
namespace alarm_test {

inline QTimeZone berlin()
{
    return QTimeZone("Europe/Berlin");
}

inline QDateTime at(int y, int mo, int d, int h, int mi, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), berlin());
}

class FixedCalendar
{
public:
    explicit FixedCalendar(const QDateTime &now) : m_clock(now)
    {
        Clock::setCurrent(&m_clock);
        AlarmCalendar::install(calendar());
    }
    ~FixedCalendar()
    {
        AlarmCalendar::install(std::nullopt);
        Clock::setCurrent(nullptr);
    }
    FixedCalendar(const FixedCalendar &) = delete;
    FixedCalendar &operator=(const FixedCalendar &) = delete;

    static AlarmCalendar calendar() { return AlarmCalendar(berlin(), QLocale(QLocale::English, QLocale::UnitedStates)); }

    void setNow(const QDateTime &now) { m_clock.setWall(now); }

private:
    FakeClock m_clock;
};

} // namespace alarm_test
