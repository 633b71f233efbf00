/*
 * Runs the converter's city pairs through two paths: the sentence comparing their time zones, and
 * the save and load of the pair list through UserDefaults. Before each test a fixed clock is
 * installed and the stored list is removed, so offsets don't depend on today's date and no test
 * sees another's pairs. The data-driven tests build their input from rows, while the round trip
 * uses full city records.
 */
#include "TestMain.h"

#include "platform/Clock.h"
#include "platform/UserDefaults.h"
#include "worldclock/WorldClockConverterInfo.h"

#include <QTimeZone>

namespace tst_WorldClockConverterInfo {

// The converter's pair record: its difference text and its stored list.
class tst_WorldClockConverterInfo : public QObject
{
    Q_OBJECT

    // Winter: London on UTC, Tokyo nine hours ahead, Sydney on summer time.
    FakeClock m_clock{QDateTime(QDate(2025, 1, 15), QTime(12, 0), QTimeZone::utc())};

    static ClockInfo clock(const char *city, const char *zone, double lat, double lon, qint64 id)
    {
        // The constructor takes longitude before latitude, the reverse of this helper's
        // parameters. London, given as 51.51, -0.13, must read back with latitude 51.51.
        return ClockInfo(QLatin1String(city), QLatin1String(city), QLatin1String(zone), 0, id, lon, lat);
    }

private slots:
    void init()
    {
        Clock::setCurrent(&m_clock);
        UserDefaults::standard().removeObject(WorldClockConverterInfo::converterKey());
    }
    // The installed clock is a member of this object, so the global pointer is cleared before the
    // object can go away.
    void cleanup() { Clock::setCurrent(nullptr); }

    void pairDifferenceText_data()
    {
        QTest::addColumn<bool>("hasFirst");
        QTest::addColumn<QString>("firstZone");
        QTest::addColumn<bool>("hasSecond");
        QTest::addColumn<QString>("secondZone");
        QTest::addColumn<QString>("expected");
        // At the fixed noon UTC, Tokyo reads 21:00 and London 12:00, hence 09:00. The comparison
        // is exact, so the trailing space after "ahead of" counts; the "behind of" text has none.
        QTest::newRow("first ahead") << true << "Asia/Tokyo" << true << "Europe/London" << "is 09:00 hours ahead of ";
        QTest::newRow("first behind") << true << "Europe/London" << true << "Asia/Tokyo" << "is 09:00 hours behind of";
        QTest::newRow("half hours") << true << "Asia/Kolkata" << true << "UTC" << "is 05:30 hours ahead of ";
        // Two different zones that agree only because the fixed date is in January; in summer
        // London would be an hour ahead of Abidjan.
        QTest::newRow("same offset") << true << "Europe/London" << true << "Africa/Abidjan" << "00:00 difference";
        QTest::newRow("no second") << true << "Europe/London" << false << "" << "no result";
        QTest::newRow("no first") << false << "" << true << "Asia/Tokyo" << "no result";
    }
    void pairDifferenceText()
    {
        QFETCH(bool, hasFirst);
        QFETCH(QString, firstZone);
        QFETCH(bool, hasSecond);
        QFETCH(QString, secondZone);
        QFETCH(QString, expected);
        // A side without a city becomes an empty optional, which is distinct from a city whose
        // zone is an empty string.
        const auto side = [](bool has, const QString &zone) -> std::optional<ClockInfo> {
            if (!has)
                return std::nullopt;
            ClockInfo c;
            c.timeZone = zone;
            return c;
        };
        QCOMPARE(WorldClockConverterInfo(side(hasFirst, firstZone), side(hasSecond, secondZone)).pairDifferenceText(),
                 expected);
    }

    // Every field of both cities, the order of the pairs, duplicates and a
    // pair missing a city come back as stored.
    void listRoundTrip()
    {
        QCOMPARE(WorldClockConverterInfo::load(), QList<WorldClockConverterInfo>());
        ClockInfo london = clock("London", "Europe/London", 51.51, -0.13, 2643743);
        london.minuteDecale = 12.3;
        const ClockInfo tokyo = clock("Tokyo", "Asia/Tokyo", 35.69, 139.69, 1850147);
        const QList<WorldClockConverterInfo> pairs{{london, tokyo}, {tokyo, tokyo}, {london, tokyo}, {tokyo, std::nullopt}};
        WorldClockConverterInfo::save(pairs);

        const QList<WorldClockConverterInfo> back = WorldClockConverterInfo::load();
        QCOMPARE(back.size(), 4);
        QCOMPARE(back.at(0).firstCity->clockCity, QStringLiteral("London"));
        QCOMPARE(back.at(0).firstCity->latitude, 51.51);
        QCOMPARE(back.at(0).firstCity->longitude, -0.13);
        QCOMPARE(back.at(0).firstCity->id, 2643743);
        QCOMPARE(back.at(0).firstCity->identifier, london.identifier);
        // The offset comes back rounded to single precision. 12.3f widened to double is about
        // 12.30000019, too far from 12.3 for QCOMPARE's tolerance on doubles.
        QCOMPARE(back.at(0).firstCity->minuteDecale, double(12.3f));
        QCOMPARE(back.at(0).secondCity, std::optional<ClockInfo>(tokyo));
        QCOMPARE(back.at(1), pairs.at(1));
        QCOMPARE(back.at(3).secondCity, std::nullopt);
        QCOMPARE(back.at(3).pairDifferenceText(), QStringLiteral("no result"));

        WorldClockConverterInfo::save({});
        // Saving an empty list still leaves a value under the key, unlike the absent key at the
        // start of this test; both load as no pairs.
        QVERIFY(UserDefaults::standard().object(WorldClockConverterInfo::converterKey()).isValid());
        QCOMPARE(WorldClockConverterInfo::load(), QList<WorldClockConverterInfo>());
    }

    // What another program version or a broken file left reads as no pairs.
    void foreignValuesReadAsEmpty_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("text") << QVariant(QStringLiteral("pairs"));
        // Only the inner records list of a clock archive, without the map around it that carries
        // the version.
        QTest::newRow("clock list") << ClockInfo::archive({ClockInfo()}).toMap().value(QStringLiteral("records"));
        QVariantMap future;
        future.insert(QStringLiteral("version"), 2);
        future.insert(QStringLiteral("records"), QVariantList());
        QTest::newRow("other version") << QVariant(future);
        QVariantMap badRecord;
        badRecord.insert(QStringLiteral("version"), 1);
        badRecord.insert(QStringLiteral("records"), QVariantList{QStringLiteral("x")});
        QTest::newRow("record not a map") << QVariant(badRecord);
    }
    void foreignValuesReadAsEmpty()
    {
        QFETCH(QVariant, stored);
        // Written straight to the key, bypassing save(), so that load() meets the raw value.
        UserDefaults::standard().setObject(WorldClockConverterInfo::converterKey(), stored);
        QCOMPARE(WorldClockConverterInfo::load(), QList<WorldClockConverterInfo>());
    }
};

TEMPELO_TEST_MAIN(tst_WorldClockConverterInfo)

} // namespace tst_WorldClockConverterInfo

#include "tst_WorldClockConverterInfo.moc"
