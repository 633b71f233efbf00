#include "TestMain.h"

#include "core/Globals.h"
#include "platform/Clock.h"
#include "platform/SystemEvents.h"
#include "worldclock/ClockFace.h"
#include "worldclock/ClockInfo.h"
#include "worldclock/WorldClockHandsLayer.h"
#include "worldclock/ZoneTimeArithmetic.h"

#include <QTimeZone>

#include <memory>

namespace tst_ClockFace {

using worldclock::ClockFace;
using worldclock::ClockState;
using Indicator = WorldClockHandsLayer::Indicator;
using MoonGlyph = WorldClockHandsLayer::MoonGlyph;

namespace {

ClockInfo city(const QString &zone, double latitude = 0, double longitude = 0, const QString &name = QString())
{
    ClockInfo info;
    info.clockName = name.isEmpty() ? zone : name;
    info.timeZone = zone;
    info.latitude = latitude;
    info.longitude = longitude;
    return info;
}

// Oslo on a summer day: sunrise before four, sunset after half past ten.
ClockInfo oslo()
{
    return city(QStringLiteral("Europe/Oslo"), 59.91, 10.75, QStringLiteral("Oslo"));
}
const QDate kSummerDay(2024, 6, 15);

// Paints the face as it shows, over nothing; the second pass shows the dial
// colours the first pass's hands decided on.
QImage shown(ClockFace &face)
{
    QImage image(face.size(), QImage::Format_ARGB32_Premultiplied);
    for (int pass = 0; pass < 2; ++pass) {
        image.fill(Qt::transparent);
        face.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    return image;
}

qint64 wallNs(const QDateTime &when, int extraMs = 0)
{
    return (when.toMSecsSinceEpoch() + extraMs) * 1'000'000;
}

} // namespace

class TestClockFace : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeClock> m_clock;

    void setNow(const QDateTime &when)
    {
        m_clock->setWall(when);
    }

private slots:
    void init()
    {
        m_clock = std::make_unique<FakeClock>(QDateTime(kSummerDay, QTime(12, 0), QTimeZone::utc()));
        Clock::setCurrent(m_clock.get());
        worldClockStyle = 0;
        worldClockDayNightAsIcon = true;
    }
    void cleanup()
    {
        Clock::setCurrent(nullptr);
        m_clock.reset();
    }

    // The hands show the city's own time: minute -6 degrees a minute, hour
    // -30 an hour and -0.5 a minute (counter-clockwise positive).
    void handsShowTheCityTime_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QDateTime>("utc");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<qreal>("minuteAngle");
        QTest::addColumn<qreal>("hourAngle");
        const auto at = [](int h, int m) { return QDateTime(kSummerDay, QTime(h, m), QTimeZone::utc()); };
        QTest::newRow("3:30 pm in Kolkata") << "Asia/Kolkata" << at(10, 0) << 15 << 30 << -180.0 << -105.0;
        QTest::newRow("12:45 in New York") << "America/New_York" << at(16, 45) << 12 << 45 << -270.0 << -22.5;
        QTest::newRow("noon in Adelaide") << "Australia/Adelaide" << at(2, 30) << 12 << 0 << 0.0 << 0.0;
        QTest::newRow("fresh record's utc, 23:59") << "utc" << at(23, 59) << 23 << 59 << -354.0 << -359.5;
    }
    void handsShowTheCityTime()
    {
        QFETCH(QString, zone);
        QFETCH(QDateTime, utc);
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(qreal, minuteAngle);
        QFETCH(qreal, hourAngle);
        setNow(utc);
        ClockFace face(city(zone));
        face.resize(150, 150);
        face.grab();
        const WorldClockHandsLayer::Drawing &d = face.hands()->lastDrawing();
        QVERIFY(d.drawn);
        QCOMPARE(d.time, (ZoneTimeArithmetic::HourAndMinute{hour, minute}));
        QCOMPARE(d.minuteAngle, minuteAngle);
        QCOMPARE(d.hourAngle, hourAngle);
    }

    // Around sunrise and sunset, in Oslo's own minutes: which dial, which
    // indicator, and how high the moving sun stands (its offset follows the
    // machine's second). The sunrise and sunset minutes are night.
    void dayNightAndIndicator_data()
    {
        QTest::addColumn<bool>("fromSunset");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("second");
        QTest::addColumn<ClockState>("state");
        QTest::addColumn<Indicator>("indicator");
        QTest::addColumn<qreal>("progress");
        QTest::newRow("minute before sunrise") << false << -1 << 30 << ClockState::night << Indicator::moon << 0.0;
        QTest::newRow("sunrise minute") << false << 0 << 10 << ClockState::night << Indicator::sunInMotion << -144.0;
        QTest::newRow("minute after sunrise") << false << 1 << 0 << ClockState::day << Indicator::sunInMotion << -94.0;
        QTest::newRow("third minute, early") << false << 2 << 57 << ClockState::day << Indicator::sunInMotion << 23.0;
        QTest::newRow("third minute, late") << false << 2 << 58 << ClockState::day << Indicator::sunInMotion << 23.0;
        QTest::newRow("risen") << false << 3 << 0 << ClockState::day << Indicator::sunrise << 0.0;
        QTest::newRow("last sunrise-glyph minute") << false << 119 << 0 << ClockState::day << Indicator::sunrise << 0.0;
        QTest::newRow("two hours up") << false << 120 << 0 << ClockState::day << Indicator::sun << 0.0;
        QTest::newRow("minute before sunset") << true << -1 << 0 << ClockState::day << Indicator::sun << 0.0;
        QTest::newRow("sunset minute") << true << 0 << 5 << ClockState::night << Indicator::sunInMotion << 18.0;
        QTest::newRow("third sunset minute") << true << 2 << 3 << ClockState::night << Indicator::sunInMotion << -100.0;
        QTest::newRow("after sunset") << true << 3 << 0 << ClockState::night << Indicator::moon << 0.0;
    }
    void dayNightAndIndicator()
    {
        QFETCH(bool, fromSunset);
        QFETCH(int, minutes);
        QFETCH(int, second);
        QFETCH(ClockState, state);
        QFETCH(Indicator, indicator);
        QFETCH(qreal, progress);
        const ClockInfo info = oslo();
        const QTimeZone zone("Europe/Oslo");
        setNow(QDateTime(kSummerDay, QTime(12, 0), zone));
        const ZoneTimeArithmetic::HourAndMinute sun = fromSunset
            ? ZoneTimeArithmetic::citySunsetTime(info.timeZone, info.longitude, info.latitude)
            : ZoneTimeArithmetic::citySunriseTime(info.timeZone, info.longitude, info.latitude);
        // The motion windows need three whole minutes within the hour.
        QVERIFY2(sun.hour > 0 && sun.hour < 23 && sun.minute <= 56, "pick another day for this city");
        setNow(QDateTime(kSummerDay, QTime(sun.hour, sun.minute).addSecs(minutes * 60 + second), zone));

        ClockFace face(info);
        face.resize(200, 200);
        QSignalSpy changed(&face, &ClockFace::dayNightStateChanged);
        face.grab();
        QCOMPARE(face.dayNightState(), state);
        QCOMPARE(changed.size(), state == ClockState::day ? 1 : 0);
        const WorldClockHandsLayer::Drawing &d = face.hands()->lastDrawing();
        QCOMPARE(d.indicator, indicator);
        if (indicator == Indicator::sunInMotion)
            QCOMPARE(d.sunProgress, progress);
        QCOMPARE(face.hands()->handsColor(),
                 state == ClockState::day ? WorldClockHandsLayer::dayHandsColor() : WorldClockHandsLayer::nightHandsColor());
        QCOMPARE(d.moon.has_value(), indicator == Indicator::moon);
    }

    // The dial itself: light by day, the dark blue by night.
    void dialColoursFollowDayAndNight_data()
    {
        QTest::addColumn<int>("utcHour");
        QTest::addColumn<QRgb>("fill");
        // Fill at alpha 0.85 over nothing.
        QTest::newRow("day") << 12 << qRgba(255, 255, 255, 217);
        QTest::newRow("night") << 23 << qRgba(22, 50, 86, 217);
    }
    void dialColoursFollowDayAndNight()
    {
        QFETCH(int, utcHour);
        QFETCH(QRgb, fill);
        setNow(QDateTime(kSummerDay, QTime(utcHour, 10), QTimeZone::utc()));
        ClockFace face(oslo());
        face.resize(200, 200);
        const QImage image = shown(face).convertToFormat(QImage::Format_ARGB32);
        // Below the name, above the six o'clock tick; no hand passes there.
        const QRgb at = image.pixel(100, 160);
        QVERIFY2(qAbs(qRed(at) - qRed(fill)) <= 2 && qAbs(qGreen(at) - qGreen(fill)) <= 2
                     && qAbs(qBlue(at) - qBlue(fill)) <= 2 && qAbs(qAlpha(at) - qAlpha(fill)) <= 2,
                 qPrintable(QString::number(at, 16)));
        // Outside the 4-unit margin nothing is drawn.
        QCOMPARE(qAlpha(image.pixel(1, 1)), 0);
    }

    // With the AM/PM indicator: 11:59 is AM, 12:00 PM, midnight AM.
    void amPmText_data()
    {
        QTest::addColumn<QTime>("cityTime");
        QTest::addColumn<QString>("text");
        QTest::newRow("11:59") << QTime(11, 59) << "AM";
        QTest::newRow("12:00") << QTime(12, 0) << "PM";
        QTest::newRow("00:00") << QTime(0, 0) << "AM";
    }
    void amPmText()
    {
        QFETCH(QTime, cityTime);
        QFETCH(QString, text);
        worldClockDayNightAsIcon = false;
        setNow(QDateTime(kSummerDay, cityTime, QTimeZone("Asia/Tokyo")));
        ClockFace face(city(QStringLiteral("Asia/Tokyo"), 35.68, 139.69));
        face.resize(150, 150);
        face.grab();
        QCOMPARE(face.hands()->lastDrawing().indicator, Indicator::amPmText);
        QCOMPARE(face.hands()->lastDrawing().amPmText, text);
        QVERIFY(!face.hands()->sunriseTimerActive());
    }

    // Without usable sun times the face stays dark: an unknown zone has sun
    // times 00:00 (its clock runs on the machine's time, so the sun moves
    // from 00:00 to 00:02 there), coordinates that are no place have none.
    void withoutSunTimes_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<QTime>("localTime");
        QTest::addColumn<Indicator>("indicator");
        QTest::addColumn<qreal>("progress");
        QTest::newRow("unknown zone, noon") << "Mars/Olympus_Mons" << 10.0 << QTime(12, 0) << Indicator::moon << 0.0;
        QTest::newRow("unknown zone, 00:01") << "Mars/Olympus_Mons" << 10.0 << QTime(0, 1) << Indicator::sunInMotion
                                             << -94.0;
        QTest::newRow("no such place") << "Europe/Oslo" << 500.0 << QTime(12, 0) << Indicator::moon << 0.0;
    }
    void withoutSunTimes()
    {
        QFETCH(QString, zone);
        QFETCH(double, latitude);
        QFETCH(QTime, localTime);
        QFETCH(Indicator, indicator);
        QFETCH(qreal, progress);
        setNow(QDateTime(kSummerDay, localTime));
        ClockFace face(city(zone, latitude, 10));
        face.resize(150, 150);
        face.grab();
        const WorldClockHandsLayer::Drawing &d = face.hands()->lastDrawing();
        QVERIFY(d.sunrise == d.sunset && (d.sunrise.hour == 0 || d.sunrise.hour == -1));
        QCOMPARE(face.dayNightState(), ClockState::night);
        QCOMPARE(d.indicator, indicator);
        if (indicator == Indicator::sunInMotion)
            QCOMPARE(d.sunProgress, progress);
    }

    // The moon's age picks the glyph; day 5 shows the crescent of its
    // neighbours rather than nothing.
    void moonGlyphs_data()
    {
        QTest::addColumn<int>("phase");
        QTest::addColumn<MoonGlyph>("glyph");
        const std::pair<int, MoonGlyph> rows[] = {
            {0, MoonGlyph::newMoon},        {1, MoonGlyph::newMoon},        {2, MoonGlyph::waxingCrescent},
            {5, MoonGlyph::waxingCrescent}, {6, MoonGlyph::waxingCrescent}, {7, MoonGlyph::firstQuarter},
            {9, MoonGlyph::firstQuarter},   {10, MoonGlyph::waxingGibbous}, {13, MoonGlyph::waxingGibbous},
            {14, MoonGlyph::full},          {16, MoonGlyph::full},          {17, MoonGlyph::waningGibbous},
            {20, MoonGlyph::waningGibbous}, {21, MoonGlyph::lastQuarter},   {24, MoonGlyph::lastQuarter},
            {25, MoonGlyph::waningCrescent}, {27, MoonGlyph::waningCrescent}, {28, MoonGlyph::newMoon},
            {29, MoonGlyph::newMoon},
        };
        for (const auto &[phase, glyph] : rows)
            QTest::addRow("%d", phase) << phase << glyph;
    }
    void moonGlyphs()
    {
        QFETCH(int, phase);
        QFETCH(MoonGlyph, glyph);
        QCOMPARE(WorldClockHandsLayer::moonGlyphFor(phase), glyph);
    }

    // Clean and Flat draw the same interface dial, unlike Default.
    void cleanAndFlatAreTheSameFace()
    {
        setNow(QDateTime(kSummerDay, QTime(12, 10), QTimeZone::utc()));
        ClockFace face(oslo());
        face.resize(200, 200);
        worldClockStyle = 1;
        const QImage clean = shown(face);
        worldClockStyle = 2;
        const QImage flat = shown(face);
        worldClockStyle = 0;
        const QImage plain = shown(face);
        QCOMPARE(clean, flat);
        QVERIFY(clean != plain);
    }

    // The record goes to the hands, which draw nothing without one; the
    // hands always cover the face, at grid and at desktop sizes.
    void recordAndSize()
    {
        ClockFace face;
        face.resize(150, 150);
        face.grab();
        QVERIFY(!face.hands()->lastDrawing().drawn);
        QCOMPARE(face.clockInfo().timeZone, QStringLiteral("utc"));
        QCOMPARE(face.dayNightState(), ClockState::night);

        face.setClockInfo(oslo());
        QCOMPARE(face.hands()->info(), &face.clockInfo());
        face.grab();
        QVERIFY(face.hands()->lastDrawing().drawn);
        QCOMPARE(face.hands()->geometry(), QRect(0, 0, 150, 150));
        face.resize(200, 200);
        face.grab();
        QCOMPARE(face.hands()->geometry(), QRect(0, 0, 200, 200));
    }

    // The hands redraw at each whole minute of the wall clock, not every
    // sixty seconds from whenever they started; a timer that wakes early
    // waits for its minute, and nothing runs while the face is hidden.
    void minuteUpdates()
    {
        const QDateTime tenOClock(kSummerDay, QTime(10, 0), QTimeZone::utc());
        setNow(tenOClock.addSecs(37));
        ClockFace face(oslo());
        face.resize(150, 150);
        WorldClockHandsLayer *hands = face.hands();

        face.startMinuteUpdates();
        QVERIFY(face.minuteUpdatesStarted());
        QVERIFY(!hands->refreshTimerActive()); // not shown yet

        face.show();
        QVERIFY(hands->refreshTimerActive());
        QCOMPARE(hands->nextRefreshDueNs(), wallNs(tenOClock.addSecs(60)));
        QCOMPARE(hands->refreshIntervalMs(), 23'000);

        m_clock->setWallNanoseconds(wallNs(tenOClock.addSecs(60), -10));
        hands->refreshDue();
        QCOMPARE(hands->nextRefreshDueNs(), wallNs(tenOClock.addSecs(60)));
        QCOMPARE(hands->refreshIntervalMs(), 10);

        m_clock->setWallNanoseconds(wallNs(tenOClock.addSecs(60), 4));
        hands->refreshDue();
        QCOMPARE(hands->nextRefreshDueNs(), wallNs(tenOClock.addSecs(120)));
        QCOMPARE(hands->refreshIntervalMs(), 59'996);

        // The wall clock is set, or the machine wakes: the steady timer would
        // be off, so the minute is planned anew.
        setNow(tenOClock.addSecs(30 * 60 + 12));
        SystemEvents::instance().fireClockWasSet();
        QCOMPARE(hands->nextRefreshDueNs(), wallNs(tenOClock.addSecs(31 * 60)));
        QCOMPARE(hands->refreshIntervalMs(), 48'000);
        setNow(tenOClock.addSecs(2 * 3600 + 1));
        SystemEvents::instance().fireDidWake();
        QCOMPARE(hands->nextRefreshDueNs(), wallNs(tenOClock.addSecs(2 * 3600 + 60)));

        face.hide();
        QVERIFY(!hands->refreshTimerActive());
        setNow(tenOClock.addSecs(5 * 60 + 50));
        face.show();
        QVERIFY(hands->refreshTimerActive());
        QCOMPARE(hands->nextRefreshDueNs(), wallNs(tenOClock.addSecs(6 * 60)));
        QCOMPARE(hands->refreshIntervalMs(), 10'000);

        face.stopMinuteUpdates();
        QVERIFY(!hands->refreshTimerActive());
        face.hide();
        face.show();
        QVERIFY(!hands->refreshTimerActive());
    }

    // The next whole minute, also before the epoch and exactly on a minute.
    void nextMinute_data()
    {
        QTest::addColumn<qint64>("now");
        QTest::addColumn<qint64>("next");
        const qint64 minute = 60'000'000'000;
        QTest::newRow("within") << 37 * 1'000'000'000LL << minute;
        QTest::newRow("on the minute") << minute << 2 * minute;
        QTest::newRow("before the epoch") << -1LL << 0LL;
        QTest::newRow("before the epoch, on a minute") << -minute << 0LL;
    }
    void nextMinute()
    {
        QFETCH(qint64, now);
        QFETCH(qint64, next);
        QCOMPARE(WorldClockHandsLayer::nextMinuteAfter(now), next);
    }

    // The one-second redraw runs only while the sun moves and the face is
    // shown.
    void sunriseTimer()
    {
        const ClockInfo info = oslo();
        const QTimeZone zone("Europe/Oslo");
        setNow(QDateTime(kSummerDay, QTime(12, 0), zone));
        const auto rise = ZoneTimeArithmetic::citySunriseTime(info.timeZone, info.longitude, info.latitude);
        const QDateTime sunrise(kSummerDay, QTime(rise.hour, rise.minute), zone);
        setNow(sunrise.addSecs(20));
        ClockFace face(info);
        face.resize(150, 150);
        face.show();
        face.grab();
        QVERIFY(face.hands()->sunriseTimerActive());
        face.hide();
        QVERIFY(!face.hands()->sunriseTimerActive());
        face.show();
        setNow(sunrise.addSecs(3 * 60));
        face.grab();
        QVERIFY(!face.hands()->sunriseTimerActive());
    }
};

TEMPELO_TEST_MAIN(TestClockFace)

} // namespace tst_ClockFace

#include "tst_ClockFace.moc"
