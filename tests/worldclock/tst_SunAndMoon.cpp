#include "TestMain.h"

#include "core/Globals.h"
#include "platform/Clock.h"
#include "worldclock/SunTimes.h"
#include "worldclock/ZoneTimeArithmetic.h"

#include <ctime>
#include <limits>

namespace tst_SunAndMoon {

using HM = ZoneTimeArithmetic::HourAndMinute;

// "9:5".
static QByteArray text(const ZoneTimeArithmetic::HourAndMinute &t)
{
    return QByteArray::number(t.hour).append(':').append(QByteArray::number(t.minute));
}

// For failure messages, found by argument-dependent lookup.
char *toString(const ZoneTimeArithmetic::HourAndMinute &t)
{
    return qstrdup(text(t).constData());
}

namespace {

// A city of the table: its zone and coordinates (degrees, north and east
// positive), as the city records carry them.
struct City
{
    const char *zone;
    double latitude;
    double longitude;
};

constexpr City london{"Europe/London", 51.5074, -0.1278};
constexpr City newYork{"America/New_York", 40.7128, -74.0060};
constexpr City sydney{"Australia/Sydney", -33.8688, 151.2093};
constexpr City bucharest{"Europe/Bucharest", 44.4268, 26.1025};
constexpr City reykjavik{"Atlantic/Reykjavik", 64.1466, -21.9426};
constexpr City tromso{"Europe/Oslo", 69.6492, 18.9553};

int minutes(HM t)
{
    return t.hour * 60 + t.minute;
}

} // namespace

// Sunrise, sunset and the moon against a fixed clock; the machine's zone is
// UTC and the world clocks show 24-hour times unless a case says otherwise.
class TestSunAndMoon : public QObject
{
    Q_OBJECT

    FakeClock m_clock;

    // Noon of the date in the city, so "today" is that date there.
    void setCityNoon(const City &city, QDate date, QTime time = QTime(12, 0))
    {
        m_clock.setWall(QDateTime(date, time, QTimeZone(city.zone)));
    }

    static HM sunrise(const City &c)
    {
        return ZoneTimeArithmetic::citySunriseTime(QString::fromLatin1(c.zone), c.longitude, c.latitude);
    }
    static HM sunset(const City &c)
    {
        return ZoneTimeArithmetic::citySunsetTime(QString::fromLatin1(c.zone), c.longitude, c.latitude);
    }

private slots:
    void initTestCase()
    {
        qputenv("TZ", "UTC");
        tzset();
    }
    void init()
    {
        Clock::setCurrent(&m_clock);
        worldClockUses12HourFormat = false;
    }
    void cleanup()
    {
        Clock::setCurrent(nullptr);
        worldClockUses12HourFormat = false;
    }

    // Published almanac times, local clock time, rounded to the minute:
    //   London, 21 June 2024: sunrise 04:43 BST, sunset 21:21 BST.
    //   London, 21 December 2024: sunrise 08:04 GMT, sunset 15:53 GMT.
    //   New York, 21 June 2024: sunrise 05:25 EDT, sunset 20:31 EDT.
    //   New York, 21 December 2024: sunrise 07:17 EST, sunset 16:32 EST.
    //   Sydney, 21 June 2024: sunrise 07:00 AEST, sunset 16:54 AEST.
    //   Sydney, 21 December 2024: sunrise 05:41 AEDT, sunset 20:05 AEDT.
    //   Bucharest, 21 June 2024: sunrise 05:31 EEST, sunset 21:03 EEST.
    //   Reykjavik, 21 June 2024: sunrise 02:55 GMT, sunset 00:03 GMT the
    //   next day, which counts as 24:03 of the 21st.
    void sunTimes_data()
    {
        QTest::addColumn<City>("city");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<HM>("rise");
        QTest::addColumn<HM>("set");
        QTest::newRow("London, summer") << london << QDate(2024, 6, 21) << HM{4, 43} << HM{21, 21};
        QTest::newRow("London, winter") << london << QDate(2024, 12, 21) << HM{8, 4} << HM{15, 53};
        QTest::newRow("New York, summer") << newYork << QDate(2024, 6, 21) << HM{5, 25} << HM{20, 31};
        QTest::newRow("New York, winter") << newYork << QDate(2024, 12, 21) << HM{7, 17} << HM{16, 32};
        QTest::newRow("Sydney, winter") << sydney << QDate(2024, 6, 21) << HM{7, 0} << HM{16, 54};
        QTest::newRow("Sydney, summer") << sydney << QDate(2024, 12, 21) << HM{5, 41} << HM{20, 5};
        QTest::newRow("Bucharest, summer") << bucharest << QDate(2024, 6, 21) << HM{5, 31} << HM{21, 3};
        QTest::newRow("Reykjavik, sets after midnight") << reykjavik << QDate(2024, 6, 21) << HM{2, 55} << HM{24, 3};
    }
    void sunTimes()
    {
        QFETCH(City, city);
        QFETCH(QDate, date);
        QFETCH(HM, rise);
        QFETCH(HM, set);
        // Any time of the city's day gives that day's sun.
        for (const QTime time : {QTime(0, 0), QTime(12, 0), QTime(23, 59)}) {
            setCityNoon(city, date, time);
            const HM r = sunrise(city);
            const HM s = sunset(city);
            QVERIFY2(qAbs(minutes(r) - minutes(rise)) <= 2, text(r).constData());
            QVERIFY2(qAbs(minutes(s) - minutes(set)) <= 2, text(s).constData());
        }
    }

    // The texts wrap a time past midnight into the clock's 24 hours, and take
    // the am/pm form with the 12-hour setting.
    void sunTexts_data()
    {
        QTest::addColumn<City>("city");
        QTest::addColumn<bool>("twelveHour");
        QTest::addColumn<QString>("rise"); // within two minutes
        QTest::addColumn<QString>("set");
        QTest::newRow("24-hour") << london << false << "04:43" << "21:21";
        QTest::newRow("12-hour") << london << true << "04:43 am" << "09:21 pm";
        QTest::newRow("after midnight") << reykjavik << false << "02:55" << "00:03";
        QTest::newRow("after midnight, 12-hour") << reykjavik << true << "02:55 am" << "12:03 am";
    }
    void sunTexts()
    {
        QFETCH(City, city);
        QFETCH(bool, twelveHour);
        QFETCH(QString, rise);
        QFETCH(QString, set);
        worldClockUses12HourFormat = twelveHour;
        setCityNoon(city, QDate(2024, 6, 21));
        const ZoneTimeArithmetic::SunTexts texts =
            ZoneTimeArithmetic::sunriseSunsetTexts(QString::fromLatin1(city.zone), city.longitude, city.latitude);
        // Same form and suffix; the minutes within two of the reference.
        const auto near = [](const QString &got, const QString &want) {
            if (got.size() != want.size() || got.mid(5) != want.mid(5) || got.at(2) != u':')
                return false;
            const int g = got.left(2).toInt() * 60 + got.mid(3, 2).toInt();
            const int w = want.left(2).toInt() * 60 + want.mid(3, 2).toInt();
            return qAbs(g - w) <= 2;
        };
        QVERIFY2(near(texts.sunrise, rise), qPrintable(texts.sunrise));
        QVERIFY2(near(texts.sunset, set), qPrintable(texts.sunset));
    }

    // Tromsø has the midnight sun in June and the polar night in December:
    // no sunrise and no sunset, and the dial stays day or night all through
    // the day. Texts show the missing times as dashes.
    void polarDayAndNight_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<bool>("day");
        QTest::newRow("midnight sun") << QDate(2024, 6, 21) << true;
        QTest::newRow("polar night") << QDate(2024, 12, 21) << false;
    }
    void polarDayAndNight()
    {
        QFETCH(QDate, date);
        QFETCH(bool, day);
        for (const QTime time : {QTime(0, 0), QTime(0, 1), QTime(12, 0), QTime(23, 59)}) {
            setCityNoon(tromso, date, time);
            const HM now = ZoneTimeArithmetic::zoneHourAndMinute(QString::fromLatin1(tromso.zone));
            QCOMPARE(now, (HM{time.hour(), time.minute()}));
            QCOMPARE(ZoneTimeArithmetic::isDaytime(now, sunrise(tromso), sunset(tromso)), day);
        }
        QCOMPARE(sunrise(tromso), day ? (HM{-24, 0}) : (HM{24, 0}));
        QCOMPARE(sunset(tromso), day ? (HM{24, 0}) : (HM{-24, 0}));
        const ZoneTimeArithmetic::SunTexts texts =
            ZoneTimeArithmetic::sunriseSunsetTexts(QString::fromLatin1(tromso.zone), tromso.longitude, tromso.latitude);
        QCOMPARE(texts.sunrise, QStringLiteral("--:--"));
        QCOMPARE(texts.sunset, QStringLiteral("--:--"));
    }

    // The first days the sun comes back: in mid-January it rises again over
    // Tromsø for a short while about noon, and at the poles the half year of
    // day or night holds.
    void edgesOfThePolarNight()
    {
        const std::optional<SunTimes> tromsoSun =
            SunTimes::create(QTimeZone(tromso.zone), tromso.latitude, tromso.longitude);
        QVERIFY(tromsoSun);
        const SunTimes::Day back = tromsoSun->compute(QDate(2025, 1, 20));
        QCOMPARE(back.kind, SunTimes::DayKind::RisesAndSets);
        QVERIFY(back.sunrise.time() > QTime(10, 0) && back.sunrise.time() < QTime(12, 0));
        QVERIFY(back.sunset.time() > QTime(12, 0) && back.sunset.time() < QTime(14, 0));

        const std::optional<SunTimes> north = SunTimes::create(QTimeZone::utc(), 90, 0);
        const std::optional<SunTimes> south = SunTimes::create(QTimeZone::utc(), -90, 0);
        QVERIFY(north && south);
        QCOMPARE(north->compute(QDate(2024, 6, 21)).kind, SunTimes::DayKind::PolarDay);
        QCOMPARE(north->compute(QDate(2024, 12, 21)).kind, SunTimes::DayKind::PolarNight);
        QCOMPARE(south->compute(QDate(2024, 6, 21)).kind, SunTimes::DayKind::PolarNight);
        QCOMPARE(south->compute(QDate(2024, 12, 21)).kind, SunTimes::DayKind::PolarDay);
    }

    // The dial's day runs strictly between sunrise and sunset: the sunrise
    // and the sunset minute are night. An unknown zone's (0, 0) sun and a
    // failed one's (-1, -1) leave the dial dark all day.
    void dayAndNightOnTheDial_data()
    {
        QTest::addColumn<HM>("now");
        QTest::addColumn<HM>("rise");
        QTest::addColumn<HM>("set");
        QTest::addColumn<bool>("day");
        const HM r{6, 30};
        const HM s{20, 15};
        QTest::newRow("minute before sunrise") << HM{6, 29} << r << s << false;
        QTest::newRow("sunrise minute") << HM{6, 30} << r << s << false;
        QTest::newRow("minute after sunrise") << HM{6, 31} << r << s << true;
        QTest::newRow("hour before, later minute") << HM{5, 45} << r << s << false;
        QTest::newRow("noon") << HM{12, 0} << r << s << true;
        QTest::newRow("minute before sunset") << HM{20, 14} << r << s << true;
        QTest::newRow("sunset minute") << HM{20, 15} << r << s << false;
        QTest::newRow("hour after, earlier minute") << HM{21, 0} << r << s << false;
        QTest::newRow("before a sunset after midnight") << HM{23, 59} << HM{2, 55} << HM{24, 3} << true;
        QTest::newRow("unknown zone, midnight") << HM{0, 0} << HM{0, 0} << HM{0, 0} << false;
        QTest::newRow("unknown zone, noon") << HM{12, 0} << HM{0, 0} << HM{0, 0} << false;
        QTest::newRow("no sun") << HM{12, 0} << HM{-1, -1} << HM{-1, -1} << false;
    }
    void dayAndNightOnTheDial()
    {
        QFETCH(HM, now);
        QFETCH(HM, rise);
        QFETCH(HM, set);
        QTEST(ZoneTimeArithmetic::isDaytime(now, rise, set), "day");
    }

    // The city's own clock at its computed sunrise is still night on the
    // dial; a minute later it is day.
    void sunriseMinuteInTheCity()
    {
        setCityNoon(london, QDate(2024, 6, 21));
        const HM rise = sunrise(london);
        const HM set = sunset(london);
        setCityNoon(london, QDate(2024, 6, 21), QTime(rise.hour, rise.minute, 30));
        const QString zone = QString::fromLatin1(london.zone);
        QCOMPARE(ZoneTimeArithmetic::zoneHourAndMinute(zone), rise);
        QVERIFY(!ZoneTimeArithmetic::isDaytime(ZoneTimeArithmetic::zoneHourAndMinute(zone), rise, set));
        m_clock.advance(std::chrono::minutes(1));
        QVERIFY(ZoneTimeArithmetic::isDaytime(ZoneTimeArithmetic::zoneHourAndMinute(zone), rise, set));
    }

    // A zone the system does not know: sun times (0, 0); the texts are worked
    // out in the machine's zone (UTC here). Coordinates that are no place:
    // (-1, -1) and empty texts.
    void failures()
    {
        setCityNoon(london, QDate(2024, 12, 21));
        const QString unknown = QStringLiteral("Mars/Olympus_Mons");
        QCOMPARE(ZoneTimeArithmetic::citySunriseTime(unknown, london.longitude, london.latitude), (HM{0, 0}));
        QCOMPARE(ZoneTimeArithmetic::citySunsetTime(unknown, london.longitude, london.latitude), (HM{0, 0}));
        const ZoneTimeArithmetic::SunTexts inUtc =
            ZoneTimeArithmetic::sunriseSunsetTexts(QStringLiteral("UTC"), london.longitude, london.latitude);
        const ZoneTimeArithmetic::SunTexts inUnknown = ZoneTimeArithmetic::sunriseSunsetTexts(unknown, london.longitude, london.latitude);
        QVERIFY(!inUtc.sunrise.isEmpty());
        QCOMPARE(inUnknown.sunrise, inUtc.sunrise);
        QCOMPARE(inUnknown.sunset, inUtc.sunset);

        const double nan = std::numeric_limits<double>::quiet_NaN();
        for (const auto &[lat, lon] : {std::pair{91.0, 0.0}, std::pair{0.0, -180.5}, std::pair{nan, 0.0},
                                       std::pair{0.0, std::numeric_limits<double>::infinity()}}) {
            QCOMPARE(ZoneTimeArithmetic::citySunriseTime(QStringLiteral("UTC"), lon, lat), (HM{-1, -1}));
            QCOMPARE(ZoneTimeArithmetic::citySunsetTime(QStringLiteral("utc"), lon, lat), (HM{-1, -1}));
            const ZoneTimeArithmetic::SunTexts texts = ZoneTimeArithmetic::sunriseSunsetTexts(QStringLiteral("UTC"), lon, lat);
            QVERIFY(texts.sunrise.isEmpty() && texts.sunset.isEmpty());
        }
    }

    // Moon age in days, 0 the new moon.
    void moonPhase_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("phase");
        QTest::newRow("6 Jan 2000, new moon") << 6 << 1 << 2000 << 1;
        QTest::newRow("21 Jan 2000, full moon") << 21 << 1 << 2000 << 16;
        QTest::newRow("25 Dec 1999") << 25 << 12 << 1999 << 17;
        QTest::newRow("15 Jun 2024") << 15 << 6 << 2024 << 8;
        // February still adds two; March does not.
        QTest::newRow("29 Feb 2000") << 29 << 2 << 2000 << 25;
        QTest::newRow("1 Mar 2000, below zero wraps") << 1 << 3 << 2000 << 27;
        // 1999 takes off 4.0, 2000 takes off 8.3.
        QTest::newRow("31 Dec 1999") << 31 << 12 << 1999 << 23;
        QTest::newRow("1 Jan 2000") << 1 << 1 << 2000 << 27;
    }
    void moonPhase()
    {
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(int, year);
        QTEST(ZoneTimeArithmetic::moonPhaseWithDay(day, month, year), "phase");
    }

    // Whatever it is given, the age stays within 0-29.
    void moonPhaseRange()
    {
        for (QDate d(1900, 1, 1); d.year() < 2101; d = d.addDays(1)) {
            const int p = ZoneTimeArithmetic::moonPhaseWithDay(d.day(), d.month(), d.year());
            QVERIFY2(p >= 0 && p <= 29, qPrintable(d.toString(Qt::ISODate)));
        }
        constexpr int big = std::numeric_limits<int>::max();
        constexpr int small = std::numeric_limits<int>::min();
        for (const auto &[day, month, year] : {std::tuple{big, big, big}, std::tuple{small, small, small},
                                               std::tuple{0, 0, -44}, std::tuple{-31, 14, 0}}) {
            const int p = ZoneTimeArithmetic::moonPhaseWithDay(day, month, year);
            QVERIFY(p >= 0 && p <= 29);
        }
    }
};

TEMPELO_TEST_MAIN(TestSunAndMoon)

} // namespace tst_SunAndMoon

#include "tst_SunAndMoon.moc"
