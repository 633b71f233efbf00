/*
 * Runs the city generator script on fixture files, loads the SQL it writes into an in-memory
 * SQLite database and checks the list that CityTable reads from it. initTestCase does this once,
 * leaving the list in m_cities and the path of the SQL file in m_rows, and several later tests
 * compare against these. The background test replays the same SQL file into the program's shared
 * database and expects an equal list. The other tests cover an absent or empty table, a malformed
 * input line and, where it has been built, the seed database.
 */
#include "TestMain.h"

#include "storage/DatabaseSchema.h"
#include "storage/ObjectDatabase.h"
#include "storage/SqlScript.h"
#include "worldclock/CityTable.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSqlQuery>

#include <algorithm>

namespace tst_CityTable {

// The city rows are written by the build's generator from a dozen GeoNames
// lines, loaded into a database with the program's schema and read back.
class TestCityTable : public QObject
{
    Q_OBJECT

    static QString fixture(const QString &name) { return QStringLiteral(TEMPELO_TEST_DATA "/cities/") + name; }

    static QString generator()
    {
        return QStringLiteral(TEMPELO_TEST_DATA "/../../tools/city-table/make_city_rows.py");
    }

    // Runs the generator; its exit code, and its messages in *errors.
    static int generate(const QString &cities, const QString &out, QString *errors)
    {
        QProcess p;
        p.start(QStringLiteral("python3"),
                {generator(), cities, fixture(QStringLiteral("countryInfo.txt")),
                 fixture(QStringLiteral("admin1Codes.txt")), out});
        // False here means a timeout after 30 seconds or a python3 that could not be started;
        // *errors is then left as it was.
        if (!p.waitForFinished(30000))
            return -1;
        *errors = QString::fromUtf8(p.readAllStandardError());
        // exitCode() only means something after a normal exit, so a crash is mapped to -1 too.
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

    // A ":memory:" database belongs to its connection and vanishes when that closes, so the name
    // is what lets other tests reach the same data.
    static QSqlDatabase openMemory(const QString &name)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(QStringLiteral(":memory:"));
        db.open();
        return db;
    }

    static void closeDatabase(const QString &name)
    {
        {
            // The false keeps Qt from reopening a closed connection just to close it. The inner
            // block destroys this handle before removeDatabase(), which would otherwise warn that
            // the connection is still in use.
            QSqlDatabase db = QSqlDatabase::database(name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }

    // Looks a city up by id, since names repeat: the fixture has two cities called Paris. The
    // pointer goes into m_cities and holds only while that list is unchanged; an unknown id gives
    // null.
    const city_timezone *find(qint64 locID) const
    {
        const auto it = std::find_if(m_cities.cbegin(), m_cities.cend(),
                                     [&](const city_timezone &c) { return c.locID == locID; });
        return it == m_cities.cend() ? nullptr : &*it;
    }

    QList<city_timezone> m_cities;
    // Path of the generated SQL file, not its text; the background test runs it again.
    QString m_rows;

private slots:
    void initTestCase()
    {
        const QString rows = tempelo_test::homeDir() + QStringLiteral("/city_rows.sql");
        m_rows = rows;
        QString errors;
        QCOMPARE(generate(fixture(QStringLiteral("cities.txt")), rows, &errors), 0);
        // Exit code 0 is not enough: anything printed on stderr fails the run as well.
        QVERIFY2(errors.isEmpty(), qPrintable(errors));

        QSqlDatabase db = openMemory(QStringLiteral("fixture"));
        QVERIFY(db.isOpen());
        QString error;
        // The schema comes first, because the generated statements fill its tables.
        QVERIFY2(DatabaseSchema::create(db, &error), qPrintable(error));
        QVERIFY2(SqlScript::runFile(db, rows, &error), qPrintable(error));
        CityTable::loadAllCities(db, m_cities);
    }

    // The connection stays open until here because countriesAreKeyedByTheirGeoNamesId queries it
    // by name.
    void cleanupTestCase() { closeDatabase(QStringLiteral("fixture")); }

    void listIsDescendingByCity()
    {
        QStringList names;
        for (const city_timezone &c : std::as_const(m_cities))
            names << c.city;
        // Code-point order, as SQLite compares text: "Zürich" and "Xi’an"
        // come before the plain Latin names, "Braine-l'Alleud" before "Aachen".
        const QStringList expected{"Zürich", "Xi’an",  "Tokyo",  "Sydney", "Santiago",        "San José", "San Francisco",
                                   "Parma",  "Paris",  "Paris",  "London", "Braine-l'Alleud", "Aachen"};
        // "Santiago" precedes "San José" because t (0x74) sorts above the space (0x20), and
        // "Parma" precedes "Paris" because m sorts above i. The two Paris entries look alike here,
        // so their relative order is not checked.
        QCOMPARE(names, expected);
    }

    void rowsCarryTheGeoNamesFields_data()
    {
        // Values streamed into a row must match the column type exactly, hence the qint64() around
        // the integer literals below: a bare literal would be an int.
        QTest::addColumn<qint64>("locID");
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("timezone");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<qint64>("population");
        QTest::addColumn<qint64>("capital");
        QTest::newRow("capital, region with accent") << qint64(2988507) << "Paris" << "France" << "Île-de-France"
                                                     << "Europe/Paris" << 48.85341 << 2.3488 << qint64(2138551)
                                                     << qint64(1);
        QTest::newRow("same name elsewhere") << qint64(4717560) << "Paris" << "United States" << "Texas"
                                             << "America/Chicago" << 33.66094 << -95.55551 << qint64(25171)
                                             << qint64(0);
        QTest::newRow("apostrophe in the name") << qint64(2801154) << "Braine-l'Alleud" << "Belgium" << "Wallonia"
                                                << "Europe/Brussels" << 50.68363 << 4.36784 << qint64(37512)
                                                << qint64(0);
        // An empty region is an accepted result: the city is kept, and initTestCase has already
        // required the generator to stay silent about it.
        QTest::newRow("unknown region") << qint64(3247449) << "Aachen" << "Germany" << "" << "Europe/Berlin" << 50.77664
                                        << 6.08342 << qint64(265208) << qint64(0);
        QTest::newRow("southern, western") << qint64(3871336) << "Santiago" << "Chile" << "Santiago Metropolitan"
                                           << "America/Santiago" << -33.45694 << -70.64827 << qint64(4837295)
                                           << qint64(1);
    }
    void rowsCarryTheGeoNamesFields()
    {
        QFETCH(qint64, locID);
        const city_timezone *c = find(locID);
        QVERIFY(c);
        QTEST(c->city, "city");
        QTEST(c->country, "country");
        QTEST(c->region, "region");
        QTEST(c->timezone, "timezone");
        // Doubles are compared with Qt's relative tolerance, not bit by bit.
        QTEST(c->latitude, "latitude");
        QTEST(c->longitude, "longitude");
        QTEST(c->population, "population");
        QTEST(c->capital, "capital");
        QCOMPARE(c->iata, QString());
    }

    void countriesAreKeyedByTheirGeoNamesId()
    {
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("fixture")));
        QVERIFY(q.exec("SELECT country, countryName FROM Country WHERE id = 3017382") && q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("FR"));
        QCOMPARE(q.value(1).toString(), QStringLiteral("France"));
        // Every country of the fixture but the dissolved one, which has no id.
        QVERIFY(q.exec("SELECT count(*) FROM Country") && q.next());
        QCOMPARE(q.value(0).toInt(), 12);
    }

    // The program's list read on a thread of its own, over a connection of
    // its own to the data file, is the list the table holds; the GUI thread
    // reads nothing until it asks.
    void backgroundReadServesTheProgramList()
    {
        QSqlDatabase shared = ObjectDatabase::shared();
        QVERIFY(shared.isOpen());
        QSqlQuery q(shared);
        // Clears whatever the shared database already holds, so that its list can equal m_cities
        // entry by entry.
        QVERIFY(q.exec(QStringLiteral("DELETE FROM city_timezone")));
        QString error;
        QVERIFY2(SqlScript::runFile(shared, m_rows, &error), qPrintable(error));
        QVERIFY(!CityTable::isLoaded());
        CityTable::loadInBackground();
        // isLoaded() is expected to stay false until allCitiesList() is called, however quickly
        // the background read finishes.
        QVERIFY(!CityTable::isLoaded());
        // A second request while the first is pending must do no harm; the size check below would
        // catch rows loaded twice.
        CityTable::loadInBackground();
        const QList<city_timezone> &cities = CityTable::allCitiesList();
        QVERIFY(CityTable::isLoaded());
        QCOMPARE(cities.size(), m_cities.size());
        for (int i = 0; i < cities.size(); ++i) {
            // Comparing by index checks the order too, including that of the two Paris rows.
            QCOMPARE(cities.at(i).locID, m_cities.at(i).locID);
            QCOMPARE(cities.at(i).city, m_cities.at(i).city);
            QCOMPARE(cities.at(i).timezone, m_cities.at(i).timezone);
        }
        // Compares addresses: a repeated call must return the same list object, not a fresh copy.
        QCOMPARE(&CityTable::allCitiesList(), &cities);

        // Released, it is gone until the next read, which finds it again.
        const QList<city_timezone> kept = cities;
        // The copy is taken before this call because cities refers to the table's own list, while
        // kept has to outlive the release.
        CityTable::release();
        QVERIFY(!CityTable::isLoaded());
        QCOMPARE(kept.size(), m_cities.size());
        CityTable::loadInBackground();
        QCOMPARE(CityTable::allCitiesList().size(), m_cities.size());
        CityTable::release();
    }

    void missingOrEmptyTableAppendsNothing()
    {
        // The entry already in the list shows that loadAllCities appends and leaves earlier
        // content alone.
        QList<city_timezone> target{city_timezone{}};
        target.first().city = QStringLiteral("kept");
        {
            QSqlDatabase db = openMemory(QStringLiteral("bare"));
            // First pass: the database has no tables at all. The second, after the schema is
            // created, finds the table present but empty.
            CityTable::loadAllCities(db, target);
            QCOMPARE(target.size(), 1);
            QString error;
            QVERIFY2(DatabaseSchema::create(db, &error), qPrintable(error));
            CityTable::loadAllCities(db, target);
        }
        closeDatabase(QStringLiteral("bare"));
        QCOMPARE(target.size(), 1);
        QCOMPARE(target.first().city, QStringLiteral("kept"));
    }

    void generatorRefusesABrokenLine()
    {
        const QString broken = tempelo_test::homeDir() + QStringLiteral("/broken.txt");
        QFile f(broken);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A line cut off after three tab-separated fields.
        f.write("2988507\tParis\tParis\n");
        f.close();
        const QString out = tempelo_test::homeDir() + QStringLiteral("/broken.sql");
        QString errors;
        QVERIFY(generate(broken, out, &errors) != 0);
        // Requires the file name and the line number, counted from 1. It also rules out a
        // generator that never ran, since the -1 for that would pass the check above.
        QVERIFY2(errors.contains("broken.txt:1"), qPrintable(errors));
        QVERIFY(!QFile::exists(out));
    }

    void seedDatabaseShipsTheCities()
    {
        const QString seed = QStringLiteral(TEMPELO_BIN_DIR "/TempeloPRO.sqlite");
        if (!QFile::exists(seed))
            QSKIP("the seed database has not been built");
        QList<city_timezone> cities;
        qint64 elapsed = 0;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("seed"));
            // Has to be set before open() to take effect; the test then cannot alter the built
            // file.
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            db.setDatabaseName(seed);
            QVERIFY(db.open());
            QElapsedTimer timer;
            timer.start();
            CityTable::loadAllCities(db, cities);
            elapsed = timer.elapsed();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("seed"));
        // The time is only logged, so a slow machine does not fail the test.
        qInfo("%lld cities read in %lld ms", qint64(cities.size()), elapsed);
        QVERIFY(cities.size() > 20000);
        const bool paris = std::any_of(cities.cbegin(), cities.cend(), [](const city_timezone &c) {
            return c.city == QLatin1String("Paris") && c.country == QLatin1String("France")
                   && c.timezone == QLatin1String("Europe/Paris");
        });
        QVERIFY(paris);
    }
};

TEMPELO_TEST_MAIN(TestCityTable)

} // namespace tst_CityTable

#include "tst_CityTable.moc"
