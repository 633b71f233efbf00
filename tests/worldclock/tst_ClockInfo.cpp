/*
 * Checks that clock records, and their desktop variant with a position, survive the way through
 * entry maps, versioned archives and the defaults store, and that foreign or damaged data is
 * turned down without taking good records along. The tests share one key of the standard store, so
 * it is cleared before each of them. Records compare with their identifier included, so a test
 * keeps the object it saved and compares with that, not with a freshly built twin.
 */
#include "TestMain.h"

#include "platform/UserDefaults.h"
#include "worldclock/ClockInfo.h"
#include "worldclock/DesktopWorldClockInfo.h"

#include <QRegularExpression>

namespace tst_ClockInfo {

// World-clock records and their keyed archives.
class TestClockInfo : public QObject
{
    Q_OBJECT

    static ClockInfo bucharest()
    {
        // Longitude comes before latitude in this constructor. Each call draws a new identifier,
        // so two results of this helper are unequal.
        return ClockInfo(QStringLiteral("Bucharest"), QStringLiteral("Bucharest"), QStringLiteral("Europe/Bucharest"),
                         7, 683506, 26.10626, 44.43225);
    }

private slots:
    // QtTest runs this before each data row too, so the "absent" row of unreadableLists really
    // starts without the key.
    void init() { UserDefaults::standard().removeObject(ClockInfo::gridKey()); }

    void freshRecords()
    {
        const ClockInfo a;
        const ClockInfo b;
        QCOMPARE(a.timeZone, QStringLiteral("utc"));
        QVERIFY(a.clockName.isEmpty() && a.clockCity.isEmpty());
        // QCOMPARE allows doubles a relative error, which shrinks to nothing against 0.0, so this
        // sum has to be exactly zero.
        QCOMPARE(a.latitude + a.longitude + a.minuteDecale + double(a.id), 0.0);
        // Uppercase hex digits in groups of 8-4-4-4-12 without braces; QUuid::toString() by
        // default gives lowercase in braces.
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"))
                    .match(a.identifier)
                    .hasMatch());
        QVERIFY(a.identifier != b.identifier);
        // Two clocks of one city differ in their identifier alone.
        ClockInfo c = bucharest();
        const ClockInfo d = bucharest();
        QVERIFY(c.identifier != d.identifier);
        c.identifier = d.identifier;
        QCOMPARE(c, d);
    }

    // Every field comes back; the minute offset with a float's precision;
    // longitude and latitude under their own names.
    void roundTrip()
    {
        ClockInfo clock = bucharest();
        // 0.1 has no exact float: double(0.1f) is about 0.1000000015, too far from 0.1 for
        // QCOMPARE's tolerance. A value like 0.5 would not show the narrowing.
        clock.minuteDecale = 0.1;
        const QVariantMap entries = clock.encode();
        QCOMPARE(entries.value("kLongitude").toDouble(), 26.10626);
        QCOMPARE(entries.value("kLatitude").toDouble(), 44.43225);
        QCOMPARE(entries.value("kIdUnic").toLongLong(), 683506);
        ClockInfo::save(ClockInfo::gridKey(), {clock, ClockInfo()});
        const QList<ClockInfo> back = ClockInfo::load(ClockInfo::gridKey());
        QCOMPARE(back.size(), 2);
        QCOMPARE(back.first().minuteDecale, double(0.1f));
        // Takes over the narrowed value first, so that the whole-record comparison is about the
        // other fields.
        clock.minuteDecale = double(0.1f);
        QCOMPARE(back.first(), clock);
    }

    // One archive is read both as desktop records and as plain clocks, so the two types have to
    // keep a common layout.
    void desktopRecords()
    {
        DesktopWorldClockInfo pinned(bucharest(), QPointF(120, -40.5));
        const QVariant stored = DesktopWorldClockInfo::archive({pinned});
        const std::optional<QList<DesktopWorldClockInfo>> back = DesktopWorldClockInfo::unarchive(stored);
        QVERIFY(back);
        // value(0) gives a default record when the list is empty, so a lost record fails the
        // comparison instead of reading past the end.
        QCOMPARE(back->value(0), pinned);
        // Without its origin: the zero point, the rest intact.
        QVariantMap entries = pinned.encode();
        entries.remove("relativeOrigin");
        const DesktopWorldClockInfo bare = DesktopWorldClockInfo::decode(entries);
        QCOMPARE(bare.relativeOrigin, QPointF());
        // The casts to the base leave relativeOrigin out of the comparison; it differs here by
        // design.
        QCOMPARE(static_cast<const ClockInfo &>(bare), static_cast<const ClockInfo &>(pinned));
        // A grid reads a repinned desktop record as a clock.
        const std::optional<QList<ClockInfo>> asGrid = ClockInfo::unarchive(stored);
        QVERIFY(asGrid);
        QCOMPARE(asGrid->value(0), static_cast<const ClockInfo &>(pinned));
    }

    // What is not a list of ours reads as nothing; numbers that are missing
    // read as 0.
    void unreadableLists_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("absent") << QVariant();
        QTest::newRow("text") << QVariant(QStringLiteral("clocks"));
        // The version is checked before the records count for anything: a list that is well formed
        // is still refused under version 2.
        QTest::newRow("other version") << QVariant(QVariantMap{{"version", 2}, {"records", QVariantList{}}});
        QTest::newRow("no records") << QVariant(QVariantMap{{"version", 1}});
        // With its only record unreadable the archive as a whole reads as nothing, whereas
        // damagedRecordsAreDropped keeps the good records beside a bad one.
        QTest::newRow("a record that is text")
            << QVariant(QVariantMap{{"version", 1}, {"records", QVariantList{QStringLiteral("x")}}});
    }
    void unreadableLists()
    {
        QFETCH(QVariant, stored);
        QVERIFY(!ClockInfo::unarchive(stored));
        // The absent row stores nothing, so load meets a missing key. Where unarchive answers with
        // an empty optional, load answers with an empty list.
        if (stored.isValid())
            UserDefaults::standard().setObject(ClockInfo::gridKey(), stored);
        QVERIFY(ClockInfo::load(ClockInfo::gridKey()).isEmpty());
        const ClockInfo partial = ClockInfo::decode({{"clockName", "Oslo"}, {"identifier", "A"}});
        QCOMPARE(partial.clockName, QStringLiteral("Oslo"));
        QCOMPARE(partial.latitude, 0.0);
        QCOMPARE(partial.id, 0);
    }

    // A record that is not an entry map costs only itself, wherever it sits
    // and whatever it is; the grid's and the desktop's lists alike.
    void damagedRecordsAreDropped_data()
    {
        // Index at which the damage goes into a list of two good records: 0 is the front, 1
        // between them, 2 the end.
        QTest::addColumn<int>("at");
        QTest::addColumn<QVariant>("damaged");
        QTest::newRow("text first") << 0 << QVariant(QStringLiteral("x"));
        QTest::newRow("number between") << 1 << QVariant(42);
        QTest::newRow("list last") << 2 << QVariant(QVariantList{1, 2});
        // Unlike QVariant(), this variant is valid and holds a null pointer.
        QTest::newRow("null between") << 1 << QVariant::fromValue(nullptr);
    }
    void damagedRecordsAreDropped()
    {
        QFETCH(int, at);
        QFETCH(QVariant, damaged);
        // toMap and toList return copies, so the changed list has to be put back under "records",
        // or the damage would not reach the reader.
        const auto withDamage = [&](QVariant archive) {
            QVariantMap map = archive.toMap();
            QVariantList records = map.value("records").toList();
            records.insert(at, damaged);
            map.insert("records", records);
            return QVariant(map);
        };
        const QList<ClockInfo> grid{bucharest(), ClockInfo()};
        UserDefaults::standard().setObject(ClockInfo::gridKey(), withDamage(ClockInfo::archive(grid)));
        QCOMPARE(ClockInfo::load(ClockInfo::gridKey()), grid);

        const QList<DesktopWorldClockInfo> desktop{DesktopWorldClockInfo(bucharest(), QPointF(10, 20)),
                                                   DesktopWorldClockInfo(ClockInfo(), QPointF(300, 40))};
        const std::optional<QList<DesktopWorldClockInfo>> back =
            DesktopWorldClockInfo::unarchive(withDamage(DesktopWorldClockInfo::archive(desktop)));
        QVERIFY(back);
        QCOMPARE(*back, desktop);
    }

    void pointForm_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QPointF>("point");
        QTest::newRow("plain") << "{12, 34}" << true << QPointF(12, 34);
        // An exponent is accepted: 2e2 reads as 200.
        QTest::newRow("negative, fraction") << "{-1.5, 2e2}" << true << QPointF(-1.5, 200);
        QTest::newRow("not a point") << "12, 34" << false << QPointF();
    }
    void pointForm()
    {
        QFETCH(QString, text);
        QFETCH(bool, readable);
        QFETCH(QPointF, point);
        const std::optional<QPointF> read = DesktopWorldClockInfo::pointFromText(text);
        QCOMPARE(bool(read), readable);
        if (readable) {
            QCOMPARE(*read, point);
            // The text may be spelled differently from the input; only the point read back from it
            // has to be the same.
            QCOMPARE(DesktopWorldClockInfo::pointFromText(DesktopWorldClockInfo::pointText(point)), read);
        }
    }
};

TEMPELO_TEST_MAIN(TestClockInfo)

} // namespace tst_ClockInfo

#include "tst_ClockInfo.moc"
