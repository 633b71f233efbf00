#include "ClockTypes.h"
#include "TestMain.h"

#include "clocks/ClockFaces.h"
#include "clocks/digital/DigitalClockFace.h"
#include "clocks/digital/DigitalClockTimeView.h"
#include "clocks/face/ClockFace.h"
#include "clocks/hybrid/HybridClockFace.h"
#include "clocks/hybrid/HybridClockTimeView.h"
#include "platform/Clock.h"
#include "settings/DigitalClockPreferences.h"
#include "settings/HybridClockPreferences.h"

#include <ctime>
#include <memory>

namespace tst_ClockFaceLocalTime {

using tempelo_test::ClockTypeCase;
using tempelo_test::clockTypes;

namespace {

void setZone(const QByteArray &zone)
{
    qputenv("TZ", zone);
    tzset();
}

QDateTime utc(int y, int mo, int d, int h, int mi, int s, int ms)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC);
}

// "hh:mm:ss" of local nanoseconds.
QString timeOfDay(std::int64_t localNs)
{
    return DigitalClockTimeView::timeOfDay(localNs).toString(QStringLiteral("HH:mm:ss"));
}

// What a face with a time line draws for it now, as "hh:mm:ss"; empty for
// the faces that show the time by hands.
QString shownText(ClockFace &face)
{
    if (auto *digital = qobject_cast<DigitalClockFace *>(&face)) {
        const DigitalClockTimeView::Texts t =
            DigitalClockTimeView::textsAt(DigitalClockTimeView::timeOfDay(digital->timeView().drawnNs), false, false);
        return t.time + u':' + t.seconds;
    }
    if (auto *hybrid = qobject_cast<HybridClockFace *>(&face))
        return HybridClockTimeView::timeText(HybridClockTimeView::timeOfDay(hybrid->timeView().drawnNs), false)
            .replace(u' ', u':');
    return {};
}

} // namespace

// A face shows local time at every moment: across a change of the zone's
// offset it restarts at the change, as the change is known in advance, and
// after a change of zone it follows the new zone's changes.
class TestClockFaceLocalTime : public QObject
{
    Q_OBJECT
    FakeClock m_clock;
    QByteArray m_zone;

private slots:
    void initTestCase()
    {
        m_zone = qgetenv("TZ");
        tempelo_test::loadAllUnsaved();
        // Seconds showing on both text faces, 24-hour time.
        DigitalClockPreferences::setTimeShortFormatState(false);
        DigitalClockPreferences::setAmPmTime(false);
        HybridClockPreferences::setTimeShortFormat(false);
    }
    void cleanupTestCase()
    {
        if (m_zone.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_zone);
        tzset();
    }
    void cleanup() { Clock::setCurrent(nullptr); }

    void followsOffsetChanges_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        const struct
        {
            const char *name;
            const char *zone;
            QDateTime start; // 0.3 s before the change
            const char *before;
            const char *after; // three minutes later
        } changes[] = {
            {"Berlin spring", "Europe/Berlin", utc(2025, 3, 30, 0, 59, 59, 700), "01:59:59", "03:02:59"},
            {"Berlin autumn", "Europe/Berlin", utc(2025, 10, 26, 0, 59, 59, 700), "02:59:59", "02:02:59"},
            {"Lord Howe spring", "Australia/Lord_Howe", utc(2025, 10, 4, 15, 29, 59, 700), "01:59:59", "02:32:59"},
            {"Lord Howe autumn", "Australia/Lord_Howe", utc(2025, 4, 5, 14, 59, 59, 700), "01:59:59", "01:32:59"},
        };
        for (const ClockTypeCase &t : clockTypes())
            for (const auto &c : changes)
                QTest::addRow("%s, %s", t.name, c.name)
                    << clockTypeIndex(t.type) << QByteArray(c.zone) << c.start << QString::fromLatin1(c.before)
                    << QString::fromLatin1(c.after);
    }
    void followsOffsetChanges()
    {
        QFETCH(int, index);
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, start);
        QFETCH(QString, before);
        QFETCH(QString, after);
        setZone(zone);
        m_clock.setWall(start);
        Clock::setCurrent(&m_clock);
        const std::unique_ptr<ClockFace> face(ClockFaces::makeFace(clockTypeFromIndex(index).value()));
        face->resize(400, 400);
        face->setActive(true);
        QCOMPARE(timeOfDay(face->time().now()), before);
        const QString text = shownText(*face);
        if (!text.isEmpty())
            QCOMPARE(text, before);
        m_clock.advance(std::chrono::minutes(3));
        QTRY_COMPARE_WITH_TIMEOUT(timeOfDay(face->time().now()), after, 2000);
        if (!text.isEmpty())
            QCOMPARE(shownText(*face), after);
        // And on to the next change, months away, once the face has planned it.
        QTRY_VERIFY_WITH_TIMEOUT(face->offsetChangeDue() > 301, 2000);

        face->setActive(false);
        QCOMPARE(face->offsetChangeDue(), -1);
    }

    // The zone changes under a running face (Berlin to Lord Howe, shortly
    // before Lord Howe's spring change): the program says so through
    // clockWasSet, the face reads the new zone at once and then follows
    // that zone's own change.
    void followsAZoneChange_data()
    {
        QTest::addColumn<int>("index");
        for (const ClockTypeCase &t : clockTypes())
            QTest::newRow(t.name) << clockTypeIndex(t.type);
    }
    void followsAZoneChange()
    {
        QFETCH(int, index);
        setZone("Europe/Berlin");
        m_clock.setWall(utc(2025, 10, 4, 15, 29, 59, 500));
        Clock::setCurrent(&m_clock);
        const std::unique_ptr<ClockFace> face(ClockFaces::makeFace(clockTypeFromIndex(index).value()));
        face->resize(400, 400);
        face->setActive(true);
        QCOMPARE(timeOfDay(face->time().now()), QStringLiteral("17:29:59"));

        setZone("Australia/Lord_Howe");
        face->clockWasSet();
        QCOMPARE(timeOfDay(face->time().now()), QStringLiteral("01:59:59"));
        const QString text = shownText(*face);
        if (!text.isEmpty())
            QCOMPARE(text, QStringLiteral("01:59:59"));

        m_clock.advance(std::chrono::seconds(1));
        QTRY_COMPARE_WITH_TIMEOUT(timeOfDay(face->time().now()), QStringLiteral("02:30:00"), 2000);
        if (!text.isEmpty())
            QCOMPARE(shownText(*face), QStringLiteral("02:30:00"));
        face->setActive(false);
    }

    // Armed for the change itself, not for a check now and then: a zone
    // without changes arms nothing, a clock set to a minute before a change
    // arms for that minute.
    void armsOnlyForAChangeAhead()
    {
        setZone("UTC");
        m_clock.setWall(utc(2025, 3, 30, 0, 59, 59, 0));
        Clock::setCurrent(&m_clock);
        const std::unique_ptr<ClockFace> face(ClockFaces::makeFace(ClockType::Digital));
        face->setActive(true);
        QCOMPARE(face->offsetChangeDue(), -1);

        setZone("Europe/Berlin");
        m_clock.setWall(utc(2025, 3, 30, 0, 59, 0, 0));
        face->clockWasSet();
        QVERIFY(face->offsetChangeDue() > 59'000 && face->offsetChangeDue() <= 60'001);
        face->setActive(false);
    }
};

TEMPELO_TEST_MAIN(TestClockFaceLocalTime)

} // namespace tst_ClockFaceLocalTime

#include "tst_ClockFaceLocalTime.moc"
