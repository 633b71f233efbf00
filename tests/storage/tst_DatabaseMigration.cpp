/*
 * Builds small SQLite files that are old, empty, incomplete or broken and checks what
 * ObjectDatabase::openFile makes of them. openFixture runs a script into a fresh file over one
 * connection, drops it, and opens the file over a second one, leaving the outcome in m_opened and
 * m_error. Events reported meanwhile reach m_events through the recorder that init sets. The tests
 * then read the file with scalar and column and compare version, theme rows, colour links and
 * events.
 */
#include "TestMain.h"

#include "storage/ObjectDatabase.h"
#include "storage/SqlScript.h"
#include "storage/ColorComponentsStore.h"

#include <QSqlQuery>

namespace tst_DatabaseMigration {

namespace {
using Row = ColorComponentsStore::Row;

struct Event
{
    QString name;
    QVariantMap properties;
};

// First column of the first row. A failed query and one without rows both give an invalid
// QVariant, so isNull() and toInt() == 0 hold for them too.
QVariant scalar(QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql) || !q.next())
        return {};
    return q.value(0);
}

// Callers add ORDER BY id where the order of the rows counts. A failed query gives an empty list,
// the same as no rows.
QList<QVariant> column(QSqlDatabase &db, const QString &sql)
{
    QList<QVariant> out;
    QSqlQuery q(db);
    if (q.exec(sql)) {
        while (q.next())
            out << q.value(0);
    }
    return out;
}
} // namespace

class TestDatabaseMigration : public QObject
{
    Q_OBJECT
    QList<Event> m_events;
    // Counts up across tests, as one object runs them all; addDatabase would replace an existing
    // connection of the same name.
    int m_serial = 0;

    // Builds the fixture script into a fresh file and opens it as the program does.
    QSqlDatabase openFixture(const QString &script, const QString &tag)
    {
        const QString dir = tempelo_test::homeDir() + QStringLiteral("/migration/") + tag;
        QDir().mkpath(dir);
        const QString path = dir + QStringLiteral("/db.sqlite");
        QFile::remove(path);
        const QString builder = QStringLiteral("fixture-") + QString::number(++m_serial);
        {
            // This handle must be gone before removeDatabase below, or Qt warns that the
            // connection is still in use; hence the block.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), builder);
            db.setDatabaseName(path);
            QString error;
            // An empty script name skips the run and leaves a database without tables. A failure
            // here only warns: the file is still opened below, and the test's own checks decide.
            if (!db.open() || (!script.isEmpty() && !SqlScript::runFile(db, script, &error)))
                qWarning("fixture %s: %s", qPrintable(script), qPrintable(error));
            db.close();
        }
        QSqlDatabase::removeDatabase(builder);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("migrated-") + tag);
        m_opened = ObjectDatabase::openFile(db, path, &m_error);
        return db;
    }
    bool m_opened = false;
    QString m_error;

private slots:
    // Runs before each test and each data row, so events and error text of one row cannot reach
    // the next. m_opened needs no reset, as openFixture overwrites it.
    void init()
    {
        m_events.clear();
        m_error.clear();
        ObjectDatabase::setEventRecorder([this](const QString &name, const QVariantMap &props) {
            m_events.append({name, props});
        });
    }

    // The flags follow from where a file starts: alarm fields are filled in a step below schema 2,
    // the AM/PM choice is reset on the way from 2 to 3, and the date strip gets its colour on the
    // way from 3 to 4.
    void migratesThemeRecordsFromOlderSchemas_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QStringList>("oldVersions"); // of the events, in order
        QTest::addColumn<bool>("alarmsFilled");
        QTest::addColumn<bool>("amPmReset");
        QTest::addColumn<bool>("dateBackgroundFilled");
        QTest::newRow("schema 0") << "schema0.sql" << QStringList{"0", "1", "2", "3"} << true << true << true;
        QTest::newRow("schema 2") << "schema2.sql" << QStringList{"2", "3"} << false << true << true;
        QTest::newRow("schema 3") << "schema3.sql" << QStringList{"3"} << false << false << true;
        // No event is expected although the version still rises to 5, so the step from 4 to 5 is
        // silent.
        QTest::newRow("schema 4") << "schema4.sql" << QStringList{} << false << false << false;
    }
    void migratesThemeRecordsFromOlderSchemas()
    {
        QFETCH(QString, fixture);
        QFETCH(QStringList, oldVersions);
        QFETCH(bool, alarmsFilled);
        QFETCH(bool, amPmReset);
        QFETCH(bool, dateBackgroundFilled);

        QSqlDatabase db = openFixture(QStringLiteral(TEMPELO_TEST_DATA "/database/") + fixture, QTest::currentDataTag());
        QVERIFY2(m_opened, qPrintable(m_error));
        QCOMPARE(scalar(db, "PRAGMA user_version").toInt(), 5);
        QVERIFY(column(db, "PRAGMA foreign_key_check").isEmpty());

        // An event names the schema its step started from, while the target reads 4 in each; from
        // schema 2 the list is 2, 3.
        QStringList seen;
        for (const Event &e : m_events) {
            QCOMPARE(e.name, QStringLiteral("SQLiteMigration"));
            QCOMPARE(e.properties.value("SQLiteTargetVersion").toString(), QStringLiteral("4"));
            seen << e.properties.value("SQLiteOldVersion").toString();
        }
        QCOMPARE(seen, oldVersions);

        const Row opaqueWhite{1.0f, 1.0f, 1.0f, 1.0f};
        // Ids of the colour records the upgrade made. The set shows that no two fields share one,
        // and its size gives the number of records that must have been added.
        QSet<qint64> linked;
        // A null link gives nullopt, which never equals a colour, so an unlinked field fails the
        // comparison instead of being read as id 0.
        auto colourOf = [&](const QVariant &link) -> std::optional<Row> {
            if (link.isNull())
                return std::nullopt;
            return ColorComponentsStore::read(db, link.toLongLong());
        };

        // Alarm fields of the five types that have them; the hybrid type has none.
        for (const char *table : {"AnalogPreferencesModel", "DigitalPreferencesModel", "BendPreferencesModel",
                                  "FantasyMPreferencesModel", "FantasySPreferencesModel"}) {
            QSqlQuery q(db);
            // Runs for all the fixtures, so the columns must exist whatever the starting schema. A
            // table without rows passes the loop; the count of 8 for schema 0 further down shows
            // that rows were met.
            QVERIFY(q.exec(QStringLiteral("SELECT uuid, alarmsShow, alarmsColor FROM %1").arg(table)));
            while (q.next()) {
                const QString uuid = q.value(0).toString();
                if (alarmsFilled) {
                    QVERIFY2(q.value(1).toBool(), qPrintable(uuid));
                    QCOMPARE(colourOf(q.value(2)), std::optional<Row>(opaqueWhite));
                    QVERIFY2(!linked.contains(q.value(2).toLongLong()), "a colour record shared by two records");
                    linked.insert(q.value(2).toLongLong());
                }
            }
        }
        if (!alarmsFilled) {
            // The user's choices of schema 2 and later stay as they were.
            QCOMPARE(column(db, "SELECT alarmsShow FROM AnalogPreferencesModel ORDER BY id"), (QList<QVariant>{0, 1}));
            QCOMPARE(column(db, "SELECT alarmsColor FROM AnalogPreferencesModel ORDER BY id"), (QList<QVariant>{1, 2}));
            QCOMPARE(column(db, "SELECT alarmsColor FROM DigitalPreferencesModel ORDER BY id"), (QList<QVariant>{3, 4}));
            QVERIFY(scalar(db, "SELECT alarmsColor FROM BendPreferencesModel").isNull());
        }
        // Two analog sizes, then one bend size: 20 throughout from schema 0, otherwise three
        // different sizes that a blanket reset would flatten.
        const QList<QVariant> dateSizes = column(db, "SELECT dateSize FROM AnalogPreferencesModel ORDER BY id")
                                          + column(db, "SELECT dateSize FROM BendPreferencesModel ORDER BY id");
        QCOMPARE(dateSizes, alarmsFilled ? (QList<QVariant>{20.0, 20.0, 20.0}) : (QList<QVariant>{14.0, 30.0, 11.0}));

        QCOMPARE(column(db, "SELECT amPmTime FROM DigitalPreferencesModel ORDER BY id"),
                 amPmReset ? (QList<QVariant>{0, 0}) : (QList<QVariant>{1, 1}));

        const QList<QVariant> backgrounds = column(db, "SELECT dateBackgroundColor FROM DigitalPreferencesModel ORDER BY id");
        QCOMPARE(backgrounds.size(), 2);
        if (dateBackgroundFilled) {
            for (const QVariant &link : backgrounds) {
                QCOMPARE(colourOf(link), std::optional<Row>(Row{0.1f, 1.0f, 1.0f, 1.0f}));
                QVERIFY(!linked.contains(link.toLongLong()));
                linked.insert(link.toLongLong());
            }
        } else {
            // From schema 4 nothing is filled in: the link to record 5 and the null one both stay.
            QCOMPARE(backgrounds.at(0), QVariant(5));
            QVERIFY(backgrounds.at(1).isNull());
        }

        // The hybrid record is never touched; its columns new to the file get
        // the record's declared defaults.
        QCOMPARE(scalar(db, "SELECT borderWidth FROM HibridPreferencesModel").toDouble(), 3.5);
        QCOMPARE(scalar(db, "SELECT alarmColor FROM HibridPreferencesModel").toInt(), 2);
        QCOMPARE(scalar(db, "SELECT timeFont FROM HibridPreferencesModel").toString(), QStringLiteral("DS-Digital"));
        QCOMPARE(scalar(db, "SELECT customInfoContent FROM HibridPreferencesModel").toInt(), 0);

        // Exactly the new colour records were added, no strays.
        const int before = fixture == "schema0.sql" ? 2 : fixture == "schema4.sql" ? 5 : 4;
        // Schema 0 ends with 2 + 8 = 10 records, schemas 2 and 3 with 4 + 2 = 6, and schema 4
        // keeps its 5.
        QCOMPARE(scalar(db, "SELECT count(*) FROM ColorComponents").toInt(), before + int(linked.size()));
        if (fixture == "schema0.sql") {
            QCOMPARE(scalar(db, "SELECT name FROM AnalogPreferencesModel WHERE uuid = 'A1'").toString(),
                     QStringLiteral("Night; \"quoted\""));
            QCOMPARE(linked.size(), 8); // 2 analog + 2 digital + 1 bend + 1 fantasy M alarms, 2 date strips
        }
        db.close();
    }

    // The second openFile finds version 5 and must have nothing to do; the colour count would grow
    // if the filling steps ran again.
    void openingAgainChangesNothing()
    {
        QSqlDatabase db = openFixture(QStringLiteral(TEMPELO_TEST_DATA "/database/schema0.sql"), "again");
        QVERIFY(m_opened);
        const int colours = scalar(db, "SELECT count(*) FROM ColorComponents").toInt();
        m_events.clear();
        QVERIFY(ObjectDatabase::openFile(db, db.databaseName(), &m_error));
        QVERIFY(m_events.isEmpty());
        QCOMPARE(scalar(db, "SELECT count(*) FROM ColorComponents").toInt(), colours);
        db.close();
    }

    void newEmptyFileStartsAtCurrentSchemaWithoutEvents()
    {
        // SQLite gives a new file user_version 0, the number schema 0 starts from too, yet no
        // upgrade event may come of it.
        QSqlDatabase db = openFixture(QString(), "empty");
        QVERIFY2(m_opened, qPrintable(m_error));
        QVERIFY(m_events.isEmpty());
        QCOMPARE(scalar(db, "PRAGMA user_version").toInt(), 5);
        // This setting belongs to the connection, not the file, and SQLite normally starts with it
        // off, so opening has to turn it on.
        QCOMPARE(scalar(db, "PRAGMA foreign_keys").toInt(), 1);
        QCOMPARE(scalar(db, "SELECT count(*) FROM DigitalPreferencesModel").toInt(), 0);
        db.close();
    }

    // Opening writes nothing to a complete file, but a file of the current
    // version that lacks part of the schema is still completed.
    void currentVersionLackingPartOfTheSchemaIsCompleted_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QString>("check");
        // The version already says 5, so it alone cannot show that blue is missing; the table
        // itself has to be looked at.
        QTest::newRow("a column") << QByteArray("CREATE TABLE ColorComponents (id INTEGER PRIMARY KEY, alpha REAL, "
                                                "red REAL, green REAL);\nPRAGMA user_version = 5;\n")
                                  << "SELECT count(*) FROM pragma_table_info('ColorComponents') WHERE name = 'blue'";
        QTest::newRow("an index") << QByteArray("CREATE TABLE AnalogPreferencesModel (id INTEGER PRIMARY KEY, "
                                                "uuid TEXT NOT NULL);\nPRAGMA user_version = 5;\n")
                                  << "SELECT count(*) FROM sqlite_master WHERE name = 'AnalogPreferencesModel_uuid'";
    }
    void currentVersionLackingPartOfTheSchemaIsCompleted()
    {
        QFETCH(QByteArray, script);
        QFETCH(QString, check);
        const QString path = tempelo_test::homeDir() + "/incomplete-" + QTest::currentDataTag() + ".sql";
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(script) == script.size());
        f.close();
        QSqlDatabase db = openFixture(path, QStringLiteral("incomplete-") + QTest::currentDataTag());
        QVERIFY2(m_opened, qPrintable(m_error));
        QCOMPARE(scalar(db, check).toInt(), 1);
        QCOMPARE(scalar(db, "SELECT count(*) FROM FantasySPreferencesModel").toInt(), 0);
        QVERIFY(m_events.isEmpty());
        db.close();
    }

    void failedMigrationKeepsTheFileAsItWas()
    {
        // A theme table whose shape the migration cannot work on: the step
        // fails and nothing of the upgrade may remain.
        const QString script = tempelo_test::homeDir() + "/broken-schema1.sql";
        QFile f(script);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The table has no id column, which the other theme tables here are read by, and version 1
        // makes the upgrade start on it.
        f.write("CREATE TABLE AnalogPreferencesModel (uuid TEXT NOT NULL);\n"
                "INSERT INTO AnalogPreferencesModel VALUES ('A1');\nPRAGMA user_version = 1;\n");
        f.close();
        QSqlDatabase db = openFixture(script, "broken");
        QVERIFY(!m_opened);
        QVERIFY(m_events.isEmpty());
        // Opened plainly and not through openFile, which would try the upgrade again, so the
        // checks see the file as the failure left it.
        QVERIFY(db.open());
        QCOMPARE(scalar(db, "PRAGMA user_version").toInt(), 1);
        QVERIFY(scalar(db, "SELECT count(*) FROM sqlite_master WHERE name = 'ColorComponents'").toInt() == 0);
        db.close();
    }
};

TEMPELO_TEST_MAIN(TestDatabaseMigration)

} // namespace tst_DatabaseMigration

#include "tst_DatabaseMigration.moc"
