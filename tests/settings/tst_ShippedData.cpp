#include "TestMain.h"
#include "ClockTypes.h"

#include "settings/ShippedData.h"
#include "settings/ThemeRecord.h"
#include "storage/ObjectDatabase.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <map>

namespace tst_ShippedData {

namespace {

using tempelo_test::clockTypes;
using tempelo_test::ClockTypeCase;

const QString seedPath = QStringLiteral(TEMPELO_BIN_DIR "/TempeloPRO.sqlite");

qint64 count(QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql) || !q.next())
        return -1;
    return q.value(0).toLongLong();
}

// Each type's themes as "uuid name" in stored order, factory themes marked.
std::map<QString, QStringList> themes(QSqlDatabase &db)
{
    std::map<QString, QStringList> all;
    for (const ClockTypeCase &t : clockTypes())
        for (const ThemeRecord::Head &head : ThemeRecord::fetchHeads(t.live().descriptor(), db))
            all[QString::fromLatin1(t.name)] << head.uuid + (head.isDefault ? QStringLiteral(" factory ") : QStringLiteral(" "))
                    + head.name;
    return all;
}

// The user's own rows: a theme with its colours, an alarm.
QString addUsersRows(QSqlDatabase &db)
{
    LiveSettings &analog = ClockTypeSettings::live(ClockType::Analog);
    ThemeRecord mine = analog.makeThemeModel();
    mine.setName(QStringLiteral("Mine"));
    const bool stored = ObjectDatabase::write(db, [&](QSqlDatabase &d) {
        QSqlQuery alarm(d);
        return mine.add(d) && alarm.exec(QStringLiteral("INSERT INTO AlarmObject (uuid) VALUES ('A1')"));
    });
    return stored ? mine.uuid() : QString();
}

// Every row of the user's theme and its colours, as text.
QStringList rowsOf(QSqlDatabase &db, const QString &uuid)
{
    QStringList rows;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT * FROM AnalogPreferencesModel WHERE uuid = ?"));
    q.addBindValue(uuid);
    if (!q.exec() || !q.next())
        return rows;
    const QSqlRecord theme = q.record();
    for (int i = 0; i < theme.count(); ++i)
        rows << theme.fieldName(i) + QLatin1Char('=') + theme.value(i).toString();
    QSqlQuery colours(db);
    colours.exec(QStringLiteral("SELECT c.* FROM ColorComponents c JOIN AnalogPreferencesModel a "
                                "ON c.id IN (a.borderColor, a.backgroundColor, a.handsHoursColor) "
                                "WHERE a.uuid = '%1' ORDER BY c.id").arg(uuid));
    while (colours.next())
        for (int i = 0; i < colours.record().count(); ++i)
            rows << colours.value(i).toString();
    return rows;
}

} // namespace

// The data the program ships inside its database reaches a database that
// lacks it, whatever made that file, and never at the cost of the user's rows.
class TestShippedData : public QObject
{
    Q_OBJECT

    QSqlDatabase m_seed;

    QSqlDatabase open(const QString &name)
    {
        return ObjectDatabase::openDatabase(name, tempelo_test::homeDir() + QLatin1Char('/') + name + QStringLiteral(".sqlite"));
    }

private slots:
    void initTestCase()
    {
        // A copy: opening a file may migrate it, and the build's seed is not ours to change.
        const QString copy = tempelo_test::homeDir() + QStringLiteral("/seed-copy.sqlite");
        QVERIFY(QFile::copy(seedPath, copy));
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        m_seed = open(QStringLiteral("seed-copy"));
        QVERIFY(m_seed.isOpen());
        QVERIFY(ShippedData::installedVersion(m_seed) >= 1);
    }

    // A database with our tables and none of our rows (a developer tool made
    // it, or the shipped copy could not be installed), or one a build
    // installed before the version was kept and that has since lost a
    // factory theme: after filling in it holds every factory theme and city
    // of the seed once, the user's rows as they were, and the seed's version.
    void fillsInWhatTheDatabaseLacks_data()
    {
        QTest::addColumn<bool>("fromOlderSeed");
        QTest::newRow("our tables, none of our rows") << false;
        QTest::newRow("seeded before the version was kept") << true;
    }
    void fillsInWhatTheDatabaseLacks()
    {
        QFETCH(bool, fromOlderSeed);
        const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
        if (fromOlderSeed) {
            QVERIFY(QFile::copy(seedPath, tempelo_test::homeDir() + QLatin1Char('/') + name + QStringLiteral(".sqlite")));
            QFile::setPermissions(tempelo_test::homeDir() + QLatin1Char('/') + name + QStringLiteral(".sqlite"),
                                  QFile::ReadOwner | QFile::WriteOwner);
        }
        QSqlDatabase db = open(name);
        QVERIFY(db.isOpen());
        if (fromOlderSeed) {
            const QString lost = ThemeRecord::fetchHeads(ClockTypeSettings::live(ClockType::Bend).descriptor(), db).front().uuid;
            QVERIFY(ObjectDatabase::write(db, [&](QSqlDatabase &d) {
                QSqlQuery q(d);
                return q.exec(QStringLiteral("DELETE FROM ShippedData"))
                       && ThemeRecord::remove(ClockTypeSettings::live(ClockType::Bend).descriptor(), d, lost);
            }));
        }
        QCOMPARE(ShippedData::installedVersion(db), 0);
        const QString mine = addUsersRows(db);
        QVERIFY(!mine.isEmpty());
        const QStringList myRows = rowsOf(db, mine);
        QVERIFY(myRows.size() > 10);

        QVERIFY(ShippedData::fillIn(db, seedPath));

        std::map<QString, QStringList> expected = themes(m_seed);
        const QString myHead = mine + QStringLiteral(" Mine");
        expected[QStringLiteral("analog")].prepend(myHead);
        std::map<QString, QStringList> actual = themes(db);
        // Where the user's theme stands among the factory ones is the carousel's business.
        actual[QStringLiteral("analog")].removeOne(myHead);
        actual[QStringLiteral("analog")].prepend(myHead);
        // A bend theme filled in again stands after the others.
        for (auto *list : {&expected[QStringLiteral("bend")], &actual[QStringLiteral("bend")]})
            list->sort();
        QCOMPARE(actual, expected);
        for (const auto &[type, list] : expected)
            QVERIFY2(!list.isEmpty(), qPrintable(type));
        QCOMPARE(rowsOf(db, mine), myRows);
        QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM AlarmObject")), 1);
        for (const char *table : {"city_timezone", "Country"}) {
            const QString sql = QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table));
            QVERIFY(count(m_seed, sql) > 0);
            QCOMPARE(count(db, sql), count(m_seed, sql));
        }
        QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM city_timezone WHERE city = 'Tokyo'")),
                 count(m_seed, QStringLiteral("SELECT COUNT(*) FROM city_timezone WHERE city = 'Tokyo'")));
        QCOMPARE(ShippedData::installedVersion(db), ShippedData::installedVersion(m_seed));
    }

    // Once installed, the same version fills in nothing again: a factory
    // theme gone from the database stays gone, and no city doubles.
    void installedDataIsNotInstalledAgain()
    {
        QSqlDatabase db = open(QStringLiteral("installed"));
        QVERIFY(ShippedData::fillIn(db, seedPath));
        const ClockTypeDescriptor &analog = ClockTypeSettings::live(ClockType::Analog).descriptor();
        const QString gone = ThemeRecord::fetchHeads(analog, db).front().uuid;
        QVERIFY(ObjectDatabase::write(db, [&](QSqlDatabase &d) { return ThemeRecord::remove(analog, d, gone); }));
        const std::map<QString, QStringList> before = themes(db);
        const qint64 cities = count(db, QStringLiteral("SELECT COUNT(*) FROM city_timezone"));

        QVERIFY(ShippedData::fillIn(db, seedPath));

        QCOMPARE(themes(db), before);
        QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM city_timezone")), cities);
        // A seed that cannot be read changes nothing either.
        QVERIFY(!ShippedData::fillIn(db, tempelo_test::homeDir() + QStringLiteral("/no-such-seed.sqlite")));
        QCOMPARE(themes(db), before);
    }
};

TEMPELO_TEST_MAIN(TestShippedData)

} // namespace tst_ShippedData

#include "tst_ShippedData.moc"
