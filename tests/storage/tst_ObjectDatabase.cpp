/*
 * Runs ObjectDatabase against real SQLite files in scratch folders and checks both what the
 * program sees and what is left on disk. A typical case builds a file from a fixture script, puts
 * an obstacle in its way (a lock, a full disk, missing write permission, damage), opens it through
 * openDatabase and compares rows, bytes, recorded events and notifications. Events and
 * notifications are gathered in members that init and cleanup reset around each case, so their
 * counts belong to one case. A second plain connection reads the file from outside, since the
 * handle under test may be working on a copy or in memory. Where recovery is expected, the
 * obstacle is lifted and the event loop is run until the wait ends.
 */
#include "TestMain.h"
#include "DataFileLock.h"
#include "NamedPipe.h"
#include "SmallDisk.h"

#include "storage/ObjectDatabase.h"
#include "platform/DataFolder.h"
#include "platform/NotificationCenter.h"
#include "platform/UserNotifications.h"
#include "storage/ColorComponentsStore.h"
#include "storage/SqlScript.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlQuery>

#include <memory>

namespace tst_ObjectDatabase {

using tempelo_test::holdLock;
using tempelo_test::letGo;

namespace {
// A file that cannot be opened gives the same empty array as an empty file, so comparing two
// missing files would succeed. Cases that depend on the file being there compare with known bytes
// or check its size or existence as well.
QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Makes the folder first, and opening for writing cuts an existing file to nothing, so it serves
// both to create a file and to overwrite one. A short write counts as failure.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Gives -1 when the query fails, so a missing table does not pass for an empty one: comparing with
// 0 fails if the table is not there. The table name is joined into the text because SQL cannot
// bind a table name.
int count(QSqlDatabase db, const QString &table)
{
    QSqlQuery q(db);
    return q.exec(QStringLiteral("SELECT count(*) FROM ") + table) && q.next() ? q.value(0).toInt() : -1;
}

// Reads the first column only. A failed query gives an empty list just as a query without rows
// does, so an expected empty list does not prove that the table exists.
QStringList texts(QSqlDatabase db, const QString &sql)
{
    QStringList out;
    QSqlQuery q(db);
    if (q.exec(sql)) {
        while (q.next())
            out << q.value(0).toString();
    }
    return out;
}

// The probe for whether changes are taken: one row goes into ColorComponents inside a write
// transaction of its own. It answers false when the transaction or the insert is refused, and the
// callers then compare the row count before and after.
bool addColour(QSqlDatabase &db)
{
    return ObjectDatabase::write(db, [](QSqlDatabase &d) {
        return ColorComponentsStore::insert(d, {1.0f, 0.5f, 0.5f, 0.5f}).has_value();
    });
}

// The build's output folder, which init hands over as the resource folder, so the seed database
// and theme pictures come from the build and not from an installed copy.
const QString kSeedFolder = QStringLiteral(TEMPELO_BIN_DIR);

// Another program's look at the file: what it holds on disk.
QStringList textsOnDisk(const QString &path, const QString &sql)
{
    // The connection name is fixed, so it has to be free again before the next look. The handle
    // lives in the inner block for that reason: removeDatabase must run after the last
    // QSqlDatabase of that name is gone, or Qt warns that the connection is still in use.
    const QString name = QStringLiteral("on-disk-look");
    QStringList out;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        // Opened read-only, the look neither creates a missing file nor changes the one it
        // inspects, which matters to cases that compare the file's bytes afterwards.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        db.setDatabaseName(path);
        if (db.open())
            out = texts(db, sql);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return out;
}

bool runOnDisk(const QString &path, const QStringList &statements)
{
    // Changes a file over a plain connection, without ObjectDatabase's opening steps, so a table
    // dropped here stays dropped until the program opens the file. The statements run in order and
    // stop at the first failure, because ok then short-circuits the rest.
    const QString name = QStringLiteral("on-disk-change");
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        ok = db.open();
        for (const QString &sql : statements)
            ok = ok && QSqlQuery(db).exec(sql);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

int countOnDisk(const QString &path, const QString &table)
{
    // An unreadable file or a missing table gives no row at all, which is turned into -1 to keep
    // it apart from a count of 0.
    const QStringList n = textsOnDisk(path, QStringLiteral("SELECT count(*) FROM ") + table);
    return n.size() == 1 ? n.first().toInt() : -1;
}

QStringList filesBeside(const QString &path)
{
    // The file itself is in the list, so a folder with nothing left over gives exactly one name.
    // Journals and ".broken" copies would show up as further names; hidden files are not listed.
    return QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files);
}
} // namespace

// The cases share the gathering members below and nothing else of their own, but ObjectDatabase
// and UserNotifications keep process-wide settings (hook, recorder, sender, resource folder). A
// case that changes one of these relies on init or cleanup to put it back, also when it ends early
// on a failed check.
class TestObjectDatabase : public QObject
{
    Q_OBJECT
    QStringList m_events;
    // Runs in step with m_events: entry i holds the properties of event i, so last() belongs to
    // the latest event recorded.
    QList<QVariantMap> m_properties;
    // Goes up with each scratch path and is not reset between cases, which keeps folders and
    // builder connections apart for the whole run.
    int m_serial = 0;

    // Only makes up a path; nothing is created. Each call moves to a new folder even for the same
    // name: two calls with "data" may give db/4/data and db/5/data, so a case that needs the same
    // place twice has to keep the result.
    QString scratch(const QString &name)
    {
        return tempelo_test::homeDir() + QStringLiteral("/db/") + QString::number(++m_serial) + u'/' + name;
    }

    // A database file made by the fixture script: on a file of the current
    // schema as the program creates it, or on its own (an older or newer file).
    QString buildFixture(const QString &script, bool onCurrentSchema)
    {
        // Must come before the builder name is made, since scratch raises m_serial and the name
        // takes the new value. That gives each fixture a connection name of its own.
        const QString path = scratch(QStringLiteral("fixture.sqlite"));
        QDir().mkpath(QFileInfo(path).absolutePath());
        const QString builder = QStringLiteral("builder-") + QString::number(m_serial);
        {
            // With onCurrentSchema the program creates the tables and the script adds only rows.
            // Otherwise the script meets an empty file on a bare connection and has to bring its
            // own tables and version, as the schema 4 and schema 6 fixtures do.
            QSqlDatabase db = onCurrentSchema ? ObjectDatabase::openDatabase(builder, path)
                                              : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), builder);
            if (!onCurrentSchema) {
                db.setDatabaseName(path);
                db.open();
            }
            QString error;
            // A failing script is only reported as a warning and the path is returned all the
            // same, so a broken fixture shows up as a failed comparison in the case, with this
            // warning before it.
            if (!SqlScript::runFile(db, QStringLiteral(TEMPELO_TEST_DATA "/database/") + script, &error))
                qWarning("fixture %s: %s", qPrintable(script), qPrintable(error));
            db.close();
        }
        // The connection is removed so the case opens the file with no other handle on it; one
        // left open could hold a lock or a journal and change what the case measures.
        QSqlDatabase::removeDatabase(builder);
        return path;
    }

    // Title and text are appended one after the other, so one notification adds two entries: a
    // size of 2 means one was shown, first() is its title and last() its text.
    QStringList m_told;
    void listenForNotifications()
    {
        // Notifications raised before a sender is set are handed over once there is one. Some
        // cases depend on this and call it only after opening the database, as happens at launch.
        UserNotifications::setSender([this](const QString &title, const QString &text) {
            m_told << title << text;
            return true;
        });
    }

private slots:
    void initTestCase()
    {
        // Nothing on a session bus can take a notification: only the test's sender.
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    }

    // A file of the current schema with the user's alarm "KeepAlarm"; one
    // made by an earlier build lacks the ShippedData table, so it needs a
    // write before this build can use it.
    QString userFile(bool needsWrite)
    {
        // Although it stands among the slots, Qt Test does not run this as a case, because it
        // takes an argument and returns a value. An empty result means the extra statements
        // failed, which callers check before going on.
        const QString path = buildFixture(QStringLiteral("user-themes.sql"), true);
        QStringList change{QStringLiteral("INSERT INTO AlarmObject (uuid, name) VALUES ('K1', 'KeepAlarm')")};
        // Without a free page left behind, the table takes a new one.
        if (needsWrite)
            change << QStringLiteral("DROP TABLE ShippedData") << QStringLiteral("VACUUM");
        // Dropping the table alone would leave its page free inside the file, and VACUUM rebuilds
        // the file without it. The cases with a full disk need that: re-creating the table must
        // then grow the file, which is what their page limit refuses.
        return runOnDisk(path, change) ? path : QString();
    }

    void cleanup()
    {
        // A hook left in place would go on limiting the connections of the next case.
        ObjectDatabase::setConnectionHook({});
        // What a case told with nobody listening is not the next case's.
        UserNotifications::setSender([](const QString &, const QString &) { return true; });
        // Removes the sender itself, which may hold references to variables of a case that has
        // ended, such as the withdrawn lists.
        UserNotifications::setSender({});
        m_told.clear();
    }

    void init()
    {
        // The recorder is set anew each time, not only the lists cleared, because one case
        // installs a recorder that refers to its own local path.
        m_events.clear();
        m_properties.clear();
        ObjectDatabase::overrideResourceFolder(kSeedFolder);
        ObjectDatabase::setEventRecorder([this](const QString &name, const QVariantMap &props) {
            m_events << name;
            m_properties << props;
        });
    }

    void seedShipsNextToTheProgram()
    {
        QVERIFY(QFileInfo(ObjectDatabase::seedPath()).isFile());
        QVERIFY(!QDir(ObjectDatabase::themeImagesFolder()).entryList(QDir::Files).isEmpty());
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "seed-check");
        db.setDatabaseName(ObjectDatabase::seedPath());
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec("PRAGMA user_version") && q.next());
        QCOMPARE(q.value(0).toInt(), ObjectDatabase::schemaVersion);
        // Every factory theme links a colour row of its own for each of its
        // colours: fourteen for analog, nine for digital, twelve for bend,
        // twenty-two for either fantasy face, twenty-six for hybrid.
        QVERIFY(count(db, "DigitalPreferencesModel") > 0);
        QVERIFY(count(db, "BendPreferencesModel") > 0);
        QVERIFY(count(db, "FantasyMPreferencesModel") > 0);
        QVERIFY(count(db, "FantasySPreferencesModel") > 0);
        QVERIFY(count(db, "HibridPreferencesModel") > 0);
        // Equality is stricter than a lower bound: a row shared by two colours would make the left
        // side too small, a row no theme uses too large. One analog and one digital theme alone
        // would need 14 + 9 = 23 rows. A colour added to a face changes its factor here.
        QCOMPARE(count(db, "ColorComponents"),
                 14 * count(db, "AnalogPreferencesModel") + 9 * count(db, "DigitalPreferencesModel")
                     + 12 * count(db, "BendPreferencesModel")
                     + 22 * (count(db, "FantasyMPreferencesModel") + count(db, "FantasySPreferencesModel"))
                     + 26 * count(db, "HibridPreferencesModel"));
        db.close();
    }

    void installsSeedIntoEmptyDataFolderOnce()
    {
        // Two levels deep and not yet created, so installing has to make the whole path and not
        // just the last folder.
        const QString folder = scratch("Application Support/Tempelo_PRO");
        DataFolder::overridePath(folder);
        QVERIFY(!QFileInfo::exists(folder));

        QVERIFY(ObjectDatabase::installDefaultDatabase());
        QVERIFY(ObjectDatabase::installThemeImages());
        QCOMPARE(contents(ObjectDatabase::filePath()), contents(ObjectDatabase::seedPath()));
        const QStringList shipped = QDir(ObjectDatabase::themeImagesFolder()).entryList(QDir::Files, QDir::Name);
        for (const QString &name : shipped)
            QCOMPARE(contents(folder + u'/' + name), contents(ObjectDatabase::themeImagesFolder() + u'/' + name));

        // What the user has now is never replaced by the shipped copies.
        QVERIFY(writeFile(ObjectDatabase::filePath(), "user data"));
        // Both kinds of shipped file are overwritten with other bytes before the second install,
        // so a copy that replaced them would show. That install still answers true: finding the
        // user's file in place counts as success.
        QVERIFY(writeFile(folder + u'/' + shipped.first(), "user picture"));
        QVERIFY(ObjectDatabase::installDefaultDatabase());
        QVERIFY(ObjectDatabase::installThemeImages());
        QCOMPARE(contents(ObjectDatabase::filePath()), QByteArray("user data"));
        QCOMPARE(contents(folder + u'/' + shipped.first()), QByteArray("user picture"));
        // The one extra file is the database: with 10 shipped pictures the folder holds 11 files.
        // Anything else left by the two rounds would break the count.
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), shipped.size() + 1);
    }

    void missingSeedInstallsNothing()
    {
        const QString destination = scratch("data/db.sqlite");
        // A failed install must not leave an empty file at the destination, because later launches
        // leave an existing file alone and would take it for the user's.
        QVERIFY(!ObjectDatabase::installDefaultDatabase(scratch("nowhere/seed.sqlite"), destination));
        QVERIFY(!QFileInfo::exists(destination));
        QVERIFY(!ObjectDatabase::installThemeImages(scratch("no-pictures"), scratch("data")));
    }

    // A picture the disk has no room for leaves nothing half-written where
    // it goes, and the pictures after it are copied still.
    void failedPictureCopyDoesNotStopTheOthers()
    {
        const QString source = scratch("ThemesImages");
        const QString destination = scratch("data");
        tempelo_test::SmallDisk disk(destination, 128);
        if (!disk.isMounted())
            QSKIP("no disk of the test's own can be mounted here");
        // At 200 * 1024 = 204800 bytes this picture is the one that does not fit, while its
        // neighbours take a few bytes each. Its name sorts between theirs, so with copying in name
        // order the failure falls in the middle.
        const QByteArray large(200 * 1024, 'b');
        QVERIFY(writeFile(source + "/a.png", "a.png"));
        QVERIFY(writeFile(source + "/b.png", large));
        QVERIFY(writeFile(source + "/c.png", "c.png"));

        QVERIFY(!ObjectDatabase::installThemeImages(source, destination));
        QCOMPARE(contents(destination + "/a.png"), QByteArray("a.png"));
        // Hidden files are listed too, so a partial copy under a temporary dotted name would be
        // noticed as well as one under the final name.
        QCOMPARE(QDir(destination).entryList(QDir::Files | QDir::Hidden), (QStringList{"a.png", "c.png"}));
        QCOMPARE(contents(destination + "/c.png"), QByteArray("c.png"));

        // The next launch picks up what was missed.
        QVERIFY(writeFile(source + "/b.png", "b.png"));
        // The result is true although a.png and c.png are already there: only the missing picture
        // has to be copied, and those present are no failure.
        QVERIFY(ObjectDatabase::installThemeImages(source, destination));
        QCOMPARE(contents(destination + "/b.png"), QByteArray("b.png"));
    }

    void openFailureIsRecoveredAndTheProgramGoesOn_data()
    {
        QTest::addColumn<bool>("garbage");        // a damaged file lies at the path
        QTest::addColumn<bool>("folderBlocked");  // the path cannot hold a file at all
        QTest::addColumn<bool>("fixedOnRetry");   // the first failure is transient
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<bool>("onDisk");
        // The expected event lists tell the two ways out apart. A second attempt that succeeds
        // records the failure alone; falling back to the seed or to memory adds a recovery event
        // whose Outcome says which of the two it was.
        const QStringList failure{"SQLiteFailure"};
        const QStringList recovered{"SQLiteFailure", "SQLiteRecovery"};
        QTest::newRow("second attempt opens") << true << false << true << failure << "" << true;
        QTest::newRow("damaged file replaced by seed") << true << false << false << recovered << "seed" << true;
        QTest::newRow("nowhere to write") << false << true << false << recovered << "memory" << false;
    }
    void openFailureIsRecoveredAndTheProgramGoesOn()
    {
        QFETCH(bool, garbage);
        QFETCH(bool, folderBlocked);
        QFETCH(bool, fixedOnRetry);
        QFETCH(QStringList, events);
        QFETCH(QString, outcome);
        QFETCH(bool, onDisk);

        const QString folder = scratch("data");
        // In the blocked case the parent of db.sqlite is itself a regular file, so no folder can
        // be made there and no file opened, whatever the user's rights. That would hold for root
        // too, unlike a folder without write permission.
        const QString path = folderBlocked ? folder + "/file/db.sqlite" : folder + "/db.sqlite";
        // The text is 49 characters long, so 40 repeats make 1960 bytes. That is more than
        // SQLite's 100-byte header and does not begin with its signature, so the file is rejected
        // for its content and not taken for an empty new database.
        const QByteArray damaged = QByteArray("not a database, but long enough to look like one ").repeated(40);
        if (garbage)
            QVERIFY(writeFile(path, damaged));
        if (folderBlocked)
            QVERIFY(writeFile(folder + "/file", "a file where a folder should be"));
        if (fixedOnRetry) {
            // The failure event is recorded between the first attempt and the second, so this
            // recorder can stand for a passing fault by putting a good file in place at that
            // moment. The removal has to come first, as QFile::copy does not overwrite. It still
            // fills both lists, since it replaces the recorder from init.
            ObjectDatabase::setEventRecorder([&](const QString &name, const QVariantMap &props) {
                m_events << name;
                m_properties << props;
                QFile::remove(path);
                QFile::copy(ObjectDatabase::seedPath(), path);
            });
        }

        const QString connection = QStringLiteral("recover-") + QTest::currentDataTag();
        QSqlDatabase db = ObjectDatabase::openDatabase(connection, path);
        QCOMPARE(m_events, events);
        QCOMPARE(m_properties.first(), (QVariantMap{{"Faild", "true"}}));
        if (!outcome.isEmpty())
            QCOMPARE(m_properties.last().value("Outcome").toString(), outcome);

        // Whatever happened, the handle works.
        QVERIFY(db.isOpen());
        QCOMPARE(db.databaseName() == path, onDisk);
        // The seed brings the factory themes' colours; one more row lands.
        const int before = count(db, "ColorComponents");
        QVERIFY(ObjectDatabase::write(db, [](QSqlDatabase &d) {
            return ColorComponentsStore::insert(d, {1.0f, 0.5f, 0.5f, 0.5f}).has_value();
        }));
        QCOMPARE(count(db, "ColorComponents"), before + 1);

        // A copy is set aside only when there was a file and the recovery was really needed. After
        // a successful retry, or where no file could exist, a ".broken" file would mean that
        // something was moved for nothing.
        if (garbage && !fixedOnRetry) {
            QCOMPARE(contents(path + ".broken"), damaged);
        } else {
            QVERIFY(!QFileInfo::exists(path + ".broken"));
        }
        db.close();
    }

    void movingAsideNeverOverwritesAnEarlierCopy()
    {
        const QString path = scratch("db.sqlite");
        QVERIFY(writeFile(path, "first"));
        // SQLite finds a rollback journal by the database's name, so the journal has to move along
        // under the new name. Left behind, it would be matched with whatever file is put at the
        // path next.
        QVERIFY(writeFile(path + "-journal", "its journal"));
        QCOMPARE(ObjectDatabase::moveAside(path), path + ".broken");
        // A journal replayed onto the seed copy would damage it in turn.
        QCOMPARE(contents(path + ".broken-journal"), QByteArray("its journal"));
        QVERIFY(!QFileInfo::exists(path + "-journal"));
        QVERIFY(writeFile(path, "second"));
        // The first copy keeps the plain suffix and the next gets a number starting at 2. Both are
        // read again below to show that the second move did not touch the first.
        QCOMPARE(ObjectDatabase::moveAside(path), path + ".broken-2");
        QCOMPARE(contents(path + ".broken"), QByteArray("first"));
        QCOMPARE(contents(path + ".broken-2"), QByteArray("second"));
        // Nothing lies at the path any more after the second move, and the empty string is the
        // answer for that.
        QCOMPARE(ObjectDatabase::moveAside(path), QString());
    }

    void newerFileIsNotOpened()
    {
        const QString path = scratch("newer.sqlite");
        QDir().mkpath(QFileInfo(path).absolutePath());
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "newer-writer");
            db.setDatabaseName(path);
            QVERIFY(db.open());
            // This number has to stay above ObjectDatabase::schemaVersion, or the file no longer
            // counts as newer and the refusal below does not come.
            QVERIFY(QSqlQuery(db).exec("PRAGMA user_version = 6"));
            db.close();
        }
        QSqlDatabase::removeDatabase("newer-writer");
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "newer-reader");
        QString error;
        // openFile is the strict step that refuses and gives the reason. The fallback to a copy
        // belongs to openDatabase, which the next case goes through.
        QVERIFY(!ObjectDatabase::openFile(db, path, &error));
        QVERIFY(error.contains("newer"));
    }

    // A later version's file is what that version relies on: it is never
    // moved, migrated or written, yet this session works on its themes.
    void newerFileIsUsedFromACopyAndLeftAsItIs()
    {
        const QString path = buildFixture("schema6.sql", false);
        // The bytes are taken before the program sees the file and compared at the very end, after
        // two openings and a change, so a write at any point in between would be noticed.
        const QByteArray stored = contents(path);
        QVERIFY(stored.size() > 0);
        listenForNotifications();

        QSqlDatabase db = ObjectDatabase::openDatabase("newer-copy", path);
        QVERIFY(db.isOpen());
        QVERIFY(db.databaseName() != path);
        QCOMPARE(texts(db, "SELECT uuid || ' ' || name FROM AnalogPreferencesModel ORDER BY id"),
                 (QStringList{"N1 Evening", "N2 Harbour"}));
        QCOMPARE(texts(db, "SELECT c.red FROM AnalogPreferencesModel a JOIN ColorComponents c ON c.id = a.borderColor "
                           "ORDER BY a.id"),
                 (QStringList{"0.75", "0"}));
        QCOMPARE(texts(db, "SELECT timeFont FROM DigitalPreferencesModel"), QStringList{"DS-Digital"});
        // What this version reads is there, with its defaults...
        QCOMPARE(texts(db, "SELECT alarmsShow FROM AnalogPreferencesModel"), (QStringList{"1", "1"}));
        QCOMPARE(count(db, "FantasySPreferencesModel"), 0);
        // ...and what the later version added came along.
        QCOMPARE(texts(db, "SELECT glowRadius FROM AnalogPreferencesModel ORDER BY id"), (QStringList{"4", "0"}));
        QCOMPARE(texts(db, "SELECT screen FROM ScreenLayout ORDER BY id"), (QStringList{"left", "right"}));
        QCOMPARE(texts(db, "SELECT title FROM Reminder"), QStringList{"Stretch"});
        QVERIFY(addColour(db));
        // Two rows came with the fixture and one was just added to the copy. The second opening
        // below finds 2 again, because the copy is made afresh from the untouched file and the
        // added row went with the old one.
        QCOMPARE(count(db, "ColorComponents"), 3);
        QVERIFY(m_events.isEmpty());
        QCOMPARE(m_told.size(), 2);
        QCOMPARE(m_told.first(), QString("Your data is from a newer version"));
        db.close();

        // Told once a run, however often the file is opened.
        QSqlDatabase again = ObjectDatabase::openDatabase("newer-copy", path);
        QCOMPARE(count(again, "ColorComponents"), 2);
        again.close();
        QCOMPARE(m_told.size(), 2);
        QCOMPARE(contents(path), stored);
        // The working copy must not lie beside the user's file, nor may a journal or a ".broken"
        // file be left there.
        QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files), QStringList{"fixture.sqlite"});
    }

    // Opening writes only what must change; a file that cannot be written is
    // used as it is, its writes fail, and the user is told once.
    void fileThatCannotBeWrittenIsUsedButNotRewritten_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("currentSchema");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("onDisk");
        QTest::addColumn<QStringList>("themes");
        const QStringList user{"U1", "U2"};
        QTest::newRow("current, writable") << "user-themes.sql" << true << false << true << user;
        QTest::newRow("current, read-only") << "user-themes.sql" << true << true << true << user;
        // This file needs an upgrade that cannot be written into it, so the session works on
        // something other than the path and onDisk is false. The current read-only file needs no
        // change and is opened where it lies.
        QTest::newRow("older, read-only") << "schema4.sql" << false << true << false << QStringList{"A1", "A2"};
    }
    void fileThatCannotBeWrittenIsUsedButNotRewritten()
    {
        QFETCH(QString, fixture);
        QFETCH(bool, currentSchema);
        QFETCH(bool, readOnly);
        QFETCH(bool, onDisk);
        QFETCH(QStringList, themes);
        const QString path = buildFixture(fixture, currentSchema);
        // Holds for root as well: a file its owner may not write is not written.
        if (readOnly)
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        const QByteArray stored = contents(path);
        const QString connection = QStringLiteral("read-only-") + QTest::currentDataTag();

        // At launch the database opens before anything can show a notification.
        QSqlDatabase db = ObjectDatabase::openDatabase(connection, path);
        listenForNotifications();
        QVERIFY(db.isOpen());
        QCOMPARE(db.databaseName() == path, onDisk);
        QCOMPARE(contents(path), stored);
        QCOMPARE(texts(db, "SELECT uuid FROM AnalogPreferencesModel ORDER BY id"), themes);
        // Reading inside a write transaction, as the alarm loading does, works.
        QVERIFY(ObjectDatabase::write(db, [](QSqlDatabase &d) {
            // The body only reads, so the transaction has to succeed on a read-only file too. A
            // write() that insisted on changing the file before running the body would fail here.
            QSqlQuery q(d);
            return q.exec("SELECT count(*) FROM AnalogPreferencesModel") && q.next();
        }));
        const int colours = count(db, "ColorComponents");
        // The same call is expected to succeed or fail by the readOnly column alone, and the count
        // after it shows that a refused change left no row behind.
        QCOMPARE(addColour(db), !readOnly);
        QCOMPARE(count(db, "ColorComponents"), colours + (readOnly ? 0 : 1));
        QVERIFY(m_events.isEmpty());
        if (readOnly) {
            QCOMPARE(m_told.size(), 2);
            QCOMPARE(m_told.first(), QString("Changes will not be kept"));
            QVERIFY(m_told.last().contains(path));
        } else {
            QVERIFY(m_told.isEmpty());
        }
        db.close();

        QSqlDatabase again = ObjectDatabase::openDatabase(connection, path);
        QCOMPARE(texts(again, "SELECT uuid FROM AnalogPreferencesModel ORDER BY id"), themes);
        again.close();
        QCOMPARE(m_told.size(), readOnly ? 2 : 0);
        // Compared only for the read-only rows: the writable file has rightly gained a colour
        // since its bytes were stored.
        if (readOnly)
            QCOMPARE(contents(path), stored);
        QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files), QStringList{"fixture.sqlite"});
    }

    // A data folder whose disk is full takes no data file: none is made
    // there, not even an empty one, and the user is told nothing is kept.
    // Once there is room, the shipped file is put there and used, and the
    // note is withdrawn.
    void fullDataFolderIsTriedAgain()
    {
        const QString folder = scratch("full-folder");
        tempelo_test::SmallDisk disk(folder, 8 * 1024);
        if (!disk.isMounted())
            QSKIP("no disk of the test's own can be mounted here");
        QVERIFY(disk.fill());
        const QString path = folder + "/data.sqlite";
        QStringList withdrawn;
        // The second callback receives notifications that are taken back. It refers to a local
        // list, so cleanup has to replace this sender before another case can cause a withdrawal.
        UserNotifications::setSender(
            [this](const QString &title, const QString &text) {
                m_told << title << text;
                return true;
            },
            [&withdrawn](const QString &title, const QString &) { withdrawn << title; });
        QSqlDatabase db = ObjectDatabase::openDatabase("full-folder", path);
        QCOMPARE(m_told.value(0), QString("Nothing will be saved"));
        QVERIFY2(m_told.value(1).contains("the disk is full"), qPrintable(m_told.value(1)));
        // Creating a database first and finding no room afterwards would leave an empty file,
        // which the next launch could take for the user's data. Hence the folder must be bare
        // here.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{});
        QVERIFY(ObjectDatabase::isWaiting("full-folder"));
        QVERIFY(!addColour(db));

        disk.free();
        // The retry happens from the event loop, which this macro keeps running while it polls.
        // Ten intervals leave room for several tries on a slow machine.
        QTRY_VERIFY_WITH_TIMEOUT(!ObjectDatabase::isWaiting("full-folder"), 10 * ObjectDatabase::retryInterval);
        // The handle obtained before the wait is used on purpose: the connection switches to the
        // real file under the same name, so holders of the handle need not ask for a new one.
        QCOMPARE(db.databaseName(), path);
        // The signature is 15 characters and a closing zero byte. The explicit length of 16 keeps
        // that zero in the comparison, as the plain constructor would stop before it.
        QCOMPARE(contents(path).left(16), QByteArray("SQLite format 3\0", 16));
        const int colours = count(db, "ColorComponents");
        QVERIFY(addColour(db));
        QCOMPARE(countOnDisk(path, "ColorComponents"), colours + 1);
        QCOMPARE(withdrawn, QStringList{"Nothing will be saved"});
        db.close();
        // Assigning an empty handle drops the last reference, which removeDatabase requires. It is
        // done while the small disk still exists, so no connection outlives the file system its
        // file lies on.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("full-folder");
    }

    // A file opened read-only is tried again, as a held one is: once it can
    // be written in the same run, changes are kept in it and the notice
    // that said they would not be is withdrawn. One that needs an upgrade
    // gets it then.
    void readOnlyFileMadeWritableKeepsChanges_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("currentSchema");
        QTest::newRow("current") << "user-themes.sql" << true;
        QTest::newRow("older") << "schema4.sql" << false;
    }
    void readOnlyFileMadeWritableKeepsChanges()
    {
        QFETCH(QString, fixture);
        QFETCH(bool, currentSchema);
        const QString path = buildFixture(fixture, currentSchema);
        // The user's own write permission is taken away and not just that of others. The fixture
        // has to be built before this, since its script writes to the file.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        QStringList withdrawn;
        UserNotifications::setSender(
            [this](const QString &title, const QString &text) {
                m_told << title << text;
                return true;
            },
            [&withdrawn](const QString &title, const QString &) { withdrawn << title; });
        const QString connection = QStringLiteral("made-writable-") + QTest::currentDataTag();
        QSqlDatabase db = ObjectDatabase::openDatabase(connection, path);
        QVERIFY(!addColour(db));
        QCOMPARE(m_told.value(0), QString("Changes will not be kept"));
        const int colours = count(db, "ColorComponents");

        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                                | QFile::ReadOther));
        // Nothing announces the permission change to the program; it is found by the periodic
        // retry, so the case only waits for the connection to stop waiting.
        QTRY_VERIFY_WITH_TIMEOUT(!ObjectDatabase::isWaiting(connection), 10 * ObjectDatabase::retryInterval);
        QCOMPARE(db.databaseName(), path);
        QVERIFY(addColour(db));
        QCOMPARE(countOnDisk(path, "ColorComponents"), colours + 1);
        QCOMPARE(withdrawn, QStringList{"Changes will not be kept"});
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connection);
    }

    // Another program holding the file is no damage: the file stays where it
    // is and as it is, nothing is written into a stand-in at its path, and
    // once the lock ends the user's rows are read and changes kept.
    void heldFileIsWaitedForNotSetAside_data()
    {
        QTest::addColumn<QString>("lock");
        QTest::addColumn<bool>("needsWrite");
        QTest::addColumn<bool>("readableWhileHeld");
        // An exclusive lock shuts out readers, so the user's rows cannot be seen until it ends.
        // IMMEDIATE takes a reserved lock that still lets others read but not write, so in that
        // row the alarm is visible while the missing table cannot be added.
        QTest::newRow("exclusive, current file") << "EXCLUSIVE" << false << false;
        QTest::newRow("exclusive, table missing") << "EXCLUSIVE" << true << false;
        QTest::newRow("reserved, table missing") << "IMMEDIATE" << true << true;
    }
    void heldFileIsWaitedForNotSetAside()
    {
        QFETCH(QString, lock);
        QFETCH(bool, needsWrite);
        QFETCH(bool, readableWhileHeld);
        const QString path = userFile(needsWrite);
        QVERIFY(!path.isEmpty());
        const QByteArray stored = contents(path);
        listenForNotifications();
        const QString connection = QStringLiteral("held-") + QTest::currentDataTag();
        QStringList turned;
        QObject observer;
        NotificationCenter::defaultCenter().addObserver(&observer, QString(ObjectDatabase::availabilityChanged),
                                                        [&turned](const Notification &n) {
                                                            turned << n.object.toString();
                                                        });

        QProcess holder;
        // The lock is held by a separate process, so the program meets it as it would another
        // program's. It has to be in place before openDatabase runs, or the opening would succeed
        // and nothing would be waited for.
        QVERIFY(holdLock(holder, path, lock));
        QSqlDatabase db = ObjectDatabase::openDatabase(connection, path);
        QVERIFY(db.isOpen());
        QVERIFY(ObjectDatabase::isWaiting(connection));
        QVERIFY(db.databaseName() != path);
        QCOMPARE(texts(db, "SELECT name FROM AlarmObject"), readableWhileHeld ? QStringList{"KeepAlarm"} : QStringList{});
        // A change now is refused, and says why.
        QVERIFY(!addColour(db));
        QSqlQuery refused(db);
        QVERIFY(!refused.exec("DELETE FROM AlarmObject"));
        QVERIFY(DatabaseErrors::reasonFor(refused.lastError()).contains("another program"));
        // A long wait is told once; the file is neither moved nor written.
        QTRY_VERIFY_WITH_TIMEOUT(m_told.contains("Waiting for the data file"), ObjectDatabase::quietWaitLimit * 4);
        QVERIFY(m_told.last().contains(path));
        QCOMPARE(contents(path), stored);
        QVERIFY(turned.isEmpty() || readableWhileHeld);
        QCOMPARE(filesBeside(path).filter(".broken"), QStringList{});

        QVERIFY(letGo(holder));
        QTRY_VERIFY_WITH_TIMEOUT(!ObjectDatabase::isWaiting(connection), 20000);
        QVERIFY(turned.contains(connection));
        // Fetched again by name, with false so that Qt does not open it: the comparison then shows
        // the state the program itself left the connection in.
        db = QSqlDatabase::database(connection, false);
        QCOMPARE(db.databaseName(), path);
        QCOMPARE(texts(db, "SELECT name FROM AlarmObject"), QStringList{"KeepAlarm"});
        QCOMPARE(texts(db, "SELECT uuid FROM AnalogPreferencesModel ORDER BY id"), (QStringList{"U1", "U2"}));
        // The pending change is made, and a new one is kept on disk.
        QCOMPARE(textsOnDisk(path, "SELECT name FROM sqlite_master WHERE name = 'ShippedData'"),
                 QStringList{"ShippedData"});
        const int colours = count(db, "ColorComponents");
        QVERIFY(addColour(db));
        QCOMPARE(textsOnDisk(path, "SELECT count(*) FROM ColorComponents"), QStringList{QString::number(colours + 1)});
        QCOMPARE(filesBeside(path), QStringList{"fixture.sqlite"});
        QCOMPARE(m_told.count("Waiting for the data file"), 1);
        // The wait the user was told of is told to be over.
        QCOMPARE(m_told.count("The data file is free"), 1);
        // Titles and texts alternate in m_told, so the entry after a title is its text.
        QVERIFY(m_told.at(m_told.indexOf("The data file is free") + 1).contains(path));
        db.close();
    }

    // A lock that ends within moments passes without a word, and nothing is
    // left read-only.
    void briefLockPassesQuietly()
    {
        const QString path = userFile(true);
        QVERIFY(!path.isEmpty());
        listenForNotifications();
        QProcess holder;
        // The holder gives up the lock by itself here, so there is no call to letGo. The missing
        // table makes sure the opening needs a write and really meets the lock.
        QVERIFY(holdLock(holder, path, "EXCLUSIVE", 3));
        QSqlDatabase db = ObjectDatabase::openDatabase("brief", path);
        QTRY_VERIFY_WITH_TIMEOUT(!ObjectDatabase::isWaiting("brief"), ObjectDatabase::quietWaitLimit * 2);
        // waitForFinished answers false for a process that has already ended, so the state is
        // asked first. The checks after it then run with no other process on the file.
        QVERIFY(holder.state() == QProcess::NotRunning || holder.waitForFinished(30000));
        db = QSqlDatabase::database("brief", false);
        QCOMPARE(db.databaseName(), path);
        QCOMPARE(texts(db, "SELECT name FROM AlarmObject"), QStringList{"KeepAlarm"});
        QVERIFY(addColour(db));
        QCOMPARE(m_told, QStringList{});
        QCOMPARE(filesBeside(path), QStringList{"fixture.sqlite"});
        db.close();
    }

    // A change the file needs that finds the disk full leaves the file as it
    // is; the user's rows are used read-only, a change is refused for what
    // it is, and the user is told. Once there is room, the change is made
    // and changes are kept, on the same handle.
    void fullDiskKeepsTheFileUntilSpaceIsFreed()
    {
        const QString path = userFile(true);
        QVERIFY(!path.isEmpty());
        const QByteArray stored = contents(path);
        QStringList turned;
        QObject observer;
        NotificationCenter::defaultCenter().addObserver(&observer, QString(ObjectDatabase::availabilityChanged),
                                                        [&turned](const Notification &n) {
                                                            turned << n.object.toString();
                                                        });
        // SQLite answers "full" to whatever would grow the file past its size.
        ObjectDatabase::setConnectionHook([](QSqlDatabase &db) { QSqlQuery(db).exec("PRAGMA max_page_count = 1"); });
        // SQLite does not set the page limit below the current size, so asking for 1 fixes it at
        // the pages the file has: with 40 pages, the 41st is refused as "full". The hook has to be
        // set before this call, since the missing table is added during the opening.
        QSqlDatabase db = ObjectDatabase::openDatabase("full", path);
        listenForNotifications();
        QVERIFY(db.isOpen());
        QVERIFY(ObjectDatabase::isWaiting("full"));
        QCOMPARE(int(ObjectDatabase::waitingFor()), int(DatabaseErrors::Kind::Full));
        // The reason for waiting and the ability to read are separate: a full disk holds back
        // writes only, so the user's rows count as available.
        QVERIFY(!ObjectDatabase::isWaitingToRead());
        QCOMPARE(texts(db, "SELECT name FROM AlarmObject"), QStringList{"KeepAlarm"});
        QCOMPARE(texts(db, "SELECT uuid FROM AnalogPreferencesModel ORDER BY id"), (QStringList{"U1", "U2"}));
        QVERIFY(!addColour(db));
        QSqlQuery refused(db);
        // Deleting would not grow the file, yet it is refused with the same reason, because the
        // whole connection is read-only until the pending change can be made.
        QVERIFY(!refused.exec("DELETE FROM AlarmObject"));
        QCOMPARE(DatabaseErrors::reasonFor(refused.lastError()), QString("the disk is full"));
        QCOMPARE(m_told.size(), 2);
        QCOMPARE(m_told.first(), QString("Changes will not be kept"));
        QVERIFY(m_told.last().contains("space is freed"));
        QCOMPARE(contents(path), stored);
        QCOMPARE(filesBeside(path), QStringList{"fixture.sqlite"});
        QVERIFY(m_events.isEmpty());

        // Room again.
        ObjectDatabase::setConnectionHook({});
        QTRY_VERIFY_WITH_TIMEOUT(!ObjectDatabase::isWaiting("full"), 20000);
        // Exactly one announcement, after the wait: listeners are told when the file takes changes
        // again, not at each try.
        QCOMPARE(turned, QStringList{"full"});
        QCOMPARE(db.databaseName(), path);
        QCOMPARE(textsOnDisk(path, "SELECT name FROM sqlite_master WHERE name = 'ShippedData'"),
                 QStringList{"ShippedData"});
        const int colours = count(db, "ColorComponents");
        QVERIFY(addColour(db));
        QCOMPARE(textsOnDisk(path, "SELECT count(*) FROM ColorComponents"), QStringList{QString::number(colours + 1)});
        QCOMPARE(texts(db, "SELECT name FROM AlarmObject"), QStringList{"KeepAlarm"});
        QCOMPARE(m_told.size(), 2);
        QCOMPARE(filesBeside(path), QStringList{"fixture.sqlite"});
        db.close();
    }

    // A lock another program takes while the program runs refuses a change
    // within moments, saying why, rather than holding the window; the
    // change is taken once the lock is gone.
    void lockTakenWhileRunningRefusesAChangeAtOnce()
    {
        const QString path = userFile(false);
        QVERIFY(!path.isEmpty());
        QSqlDatabase db = ObjectDatabase::openDatabase("held-later", path);
        // Nothing stands in the way at the start, so the handle is on the real file. What follows
        // is about a lock that arrives later, which must not turn the connection into a waiting
        // one.
        QCOMPARE(db.databaseName(), path);
        QProcess holder;
        QVERIFY(holdLock(holder, path, "IMMEDIATE"));
        QElapsedTimer asked;
        asked.start();
        QSqlQuery refused(db);
        QVERIFY(!refused.exec("DELETE FROM AlarmObject"));
        const qint64 waited = asked.elapsed();
        // A busy timeout long enough to sit out another program's lock would block the thread that
        // asked. The limit of 500 ms keeps the refusal quick, and the reason checked next tells
        // the user to try again.
        QVERIFY2(waited < 500, qPrintable(QString("refused after %1 ms").arg(waited)));
        QCOMPARE(DatabaseErrors::reasonFor(refused.lastError()), QString("the database is busy; try again"));
        QVERIFY(letGo(holder));
        // The same handle takes a change right after the lock ends, without waiting for a retry,
        // since it was never switched away from the file.
        QVERIFY(addColour(db));
        db.close();
    }

    // Something other than a file where the data file belongs is the
    // user's, not a damaged data file: it stays as it is, the program runs
    // on the shipped themes in memory, and the user learns what stands there.
    void somethingElseAtThePathIsLeftWhereItIs_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("named");
        QTest::newRow("folder") << "folder" << "a folder";
        QTest::newRow("named pipe") << "fifo" << "a named pipe";
    }
    void somethingElseAtThePathIsLeftWhereItIs()
    {
        QFETCH(QString, kind);
        QFETCH(QString, named);
        const QString path = scratch(QStringLiteral("TempeloPRO.sqlite"));
        QDir().mkpath(QFileInfo(path).absolutePath());
        // Held outside the branch so that the pipe stays in place until the checks at the end have
        // seen it.
        std::unique_ptr<tempelo_test::NamedPipe> pipe;
        if (kind == "folder") {
            QVERIFY(writeFile(path + "/inside", "the user's"));
        } else {
            pipe = std::make_unique<tempelo_test::NamedPipe>(path);
            QVERIFY(pipe->made());
        }
        listenForNotifications();
        QSqlDatabase db = ObjectDatabase::openDatabase(QStringLiteral("not-a-file-") + kind, path);
        QVERIFY(db.isOpen());
        // The shipped themes are loaded into memory, so the handle is writable and the program
        // works, but nothing goes to disk.
        QCOMPARE(db.databaseName(), QString(":memory:"));
        QVERIFY(count(db, "AnalogPreferencesModel") > 0);
        QVERIFY(addColour(db));
        const QFileInfo after(path);
        QVERIFY(after.exists() && !after.isFile());
        QCOMPARE(after.isDir(), kind == "folder");
        if (kind == "folder")
            QCOMPARE(contents(path + "/inside"), QByteArray("the user's"));
        // Qt lists named pipes only with QDir::System. Without that flag the pipe would be missing
        // from the list and the comparison would fail for that row.
        QCOMPARE(QDir(after.absolutePath()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{"TempeloPRO.sqlite"});
        QCOMPARE(m_told.size(), 2);
        QCOMPARE(m_told.first(), QString("The data file cannot be used"));
        QVERIFY(m_told.last().contains(path + " is " + named));
        // A recovery would mean that the user's folder or pipe had been treated as a damaged data
        // file.
        QVERIFY(!m_events.contains("SQLiteRecovery"));
        db.close();
    }

    // What stands in the way of a write is named without waiting for it,
    // and nothing of the try is kept.
    void writeBlockerNamesWhatStandsInTheWay_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("blocker");
        // Kind::Other is the answer when nothing blocks a write, so the free row expects it and
        // not an error.
        QTest::newRow("free") << "free" << int(DatabaseErrors::Kind::Other);
        QTest::newRow("held by another program") << "held" << int(DatabaseErrors::Kind::Busy);
        QTest::newRow("disk full") << "full" << int(DatabaseErrors::Kind::Full);
        QTest::newRow("read-only file") << "read-only" << int(DatabaseErrors::Kind::ReadOnly);
    }
    void writeBlockerNamesWhatStandsInTheWay()
    {
        QFETCH(QString, state);
        QFETCH(int, blocker);
        // The file is compacted without ShippedData and the table is then put back by hand.
        // Opening it therefore needs no write, which keeps the handle on the real path in all four
        // states, and there is no spare page a trial write could use when the disk is "full".
        const QString path = userFile(true);
        QVERIFY(runOnDisk(path, {"CREATE TABLE ShippedData (version INTEGER NOT NULL DEFAULT 0)"}));
        if (state == "full")
            ObjectDatabase::setConnectionHook([](QSqlDatabase &db) { QSqlQuery(db).exec("PRAGMA max_page_count = 1"); });
        if (state == "read-only")
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        const QString connection = QStringLiteral("blocker-") + QTest::currentDataTag();
        QSqlDatabase db = ObjectDatabase::openDatabase(connection, path);
        QCOMPARE(db.databaseName(), path);
        QProcess holder;
        // Locked only after the opening, so that the question is put to an open handle on the real
        // file and not to one that is already waiting.
        if (state == "held")
            QVERIFY(holdLock(holder, path, "IMMEDIATE"));
        QElapsedTimer asked;
        asked.start();
        QCOMPARE(int(ObjectDatabase::writeBlocker(db)), blocker);
        QVERIFY(asked.elapsed() < 2000);
        if (state == "held")
            QVERIFY(letGo(holder));
        // The try needs something to write; a table of the program's own left over from it would
        // be found here by its prefix. It is looked for from outside and after the lock has ended.
        QCOMPARE(textsOnDisk(path, "SELECT name FROM sqlite_master WHERE name LIKE 'tempelo%'"), QStringList{});
        db.close();
    }

    // Only a damaged file is set aside; the user learns where it went.
    void damagedFileIsSetAsideAndTheUserToldWhere_data()
    {
        QTest::addColumn<bool>("truncated");
        QTest::newRow("random bytes") << false;
        QTest::newRow("truncated") << true;
    }
    void damagedFileIsSetAsideAndTheUserToldWhere()
    {
        QFETCH(bool, truncated);
        QString path;
        if (truncated) {
            path = userFile(false);
            // Cutting the file in half keeps a valid header, so unlike the random bytes it still
            // looks like a database at first. The damage lies in the missing pages and has to be
            // found before the file is accepted.
            QVERIFY(QFile::resize(path, QFileInfo(path).size() / 2));
        } else {
            path = scratch("random.sqlite");
            QByteArray bytes(64 * 1024, Qt::Uninitialized);
            // The fixed seed gives the same bytes on each run, so a failure can be repeated.
            QRandomGenerator generator(64);
            for (char &byte : bytes)
                byte = char(generator.bounded(256));
            QVERIFY(writeFile(path, bytes));
        }
        const QByteArray damaged = contents(path);
        QSqlDatabase db = ObjectDatabase::openDatabase(QStringLiteral("damaged-") + QTest::currentDataTag(), path);
        listenForNotifications();
        QVERIFY(db.isOpen());
        QCOMPARE(db.databaseName(), path);
        QCOMPARE(contents(path + ".broken"), damaged);
        QCOMPARE(m_properties.last().value("Outcome").toString(), QString("seed"));
        QVERIFY(count(db, "AnalogPreferencesModel") > 0);
        // The damaged file's alarm is not carried over: the seed brings themes but no alarms, and
        // the user's data stays in the ".broken" copy whose place the notification names.
        QCOMPARE(count(db, "AlarmObject"), 0);
        QCOMPARE(m_told.size(), 2);
        QCOMPARE(m_told.first(), QString("Your data file was damaged"));
        QVERIFY(m_told.last().contains(path + ".broken"));
        db.close();
    }

    void writeCommitsOnlyWhatSucceeds_data()
    {
        // The body column picks how the transaction ends. The body first inserts two colours in
        // each row, so rowsAfter is 2 when it commits and 0 when all of it is undone; a 1 or 2 in
        // a failing row would mean a partial commit.
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("result");
        QTest::addColumn<int>("rowsAfter");
        QTest::newRow("body succeeds") << "ok" << true << 2;
        QTest::newRow("body refuses after writing") << "refuse" << false << 0;
        QTest::newRow("statement fails") << "bad sql" << false << 0;
        QTest::newRow("dangling colour link") << "dangling" << false << 0;
        QTest::newRow("nested write") << "nested" << false << 0;
    }
    void writeCommitsOnlyWhatSucceeds()
    {
        QFETCH(QString, body);
        QFETCH(bool, result);
        QFETCH(int, rowsAfter);
        // There is no file at this path, so opening makes one with the tables and no rows, and
        // without a failure event. Counting therefore starts from zero.
        QSqlDatabase db = ObjectDatabase::openDatabase(QStringLiteral("write-") + QTest::currentDataTag(),
                                                       scratch("write.sqlite"));
        QVERIFY(m_events.isEmpty());
        const bool ok = ObjectDatabase::write(db, [&](QSqlDatabase &d) {
            ColorComponentsStore::insert(d, {1.0f, 0.0f, 0.0f, 0.0f});
            ColorComponentsStore::insert(d, {1.0f, 1.0f, 1.0f, 1.0f});
            if (body == "refuse")
                return false;
            if (body == "bad sql")
                return QSqlQuery(d).exec("UPDATE NoSuchTable SET x = 1");
            // No colour has the id 999, so the link breaks the foreign key. Whether the insert or
            // the commit is what refuses it, write() has to answer false and undo the two colours
            // as well.
            if (body == "dangling")
                return QSqlQuery(d).exec("INSERT INTO DigitalPreferencesModel (uuid, timeColor) VALUES ('X', 999)");
            // SQLite cannot begin a transaction inside another, so the inner write is refused
            // although its body succeeds. Its false becomes the outer body's answer, and the outer
            // rows are undone too.
            if (body == "nested")
                return ObjectDatabase::write(d, [](QSqlDatabase &) { return true; });
            return true;
        });
        QCOMPARE(ok, result);
        QCOMPARE(count(db, "ColorComponents"), rowsAfter);
        QCOMPARE(count(db, "DigitalPreferencesModel"), 0);
        // The handle is usable again after a failed write.
        QVERIFY(ObjectDatabase::write(db, [](QSqlDatabase &) { return true; }));
        db.close();
    }

    void sharedHandleIsTheDataFolderFile()
    {
        const QString folder = scratch("shared");
        // Has to come before the install and the first use of sharedDatabase in this case, as both
        // take their place from the data folder.
        DataFolder::overridePath(folder);
        QVERIFY(ObjectDatabase::installDefaultDatabase());
        QSqlDatabase db = sharedDatabase();
        QVERIFY(db.isOpen());
        QCOMPARE(db.databaseName(), folder + "/" + ObjectDatabase::fileName());
        QSqlQuery q(db);
        // SQLite keeps foreign key checking per connection and has it off by default, so the
        // opening must switch it on. Without it a dangling colour link would be stored silently.
        QVERIFY(q.exec("PRAGMA foreign_keys") && q.next());
        QCOMPARE(q.value(0).toInt(), 1);
        const int before = count(sharedDatabase(), "ColorComponents");
        // The overload without a handle works on the shared connection, which the count on
        // sharedDatabase() confirms. The braces insert a colour with default components.
        QVERIFY(ObjectDatabase::write([](QSqlDatabase &d) { return ColorComponentsStore::insert(d, {}).has_value(); }));
        QCOMPARE(count(sharedDatabase(), "ColorComponents"), before + 1);
        QVERIFY(m_events.isEmpty());
    }
};

TEMPELO_TEST_MAIN(TestObjectDatabase)

} // namespace tst_ObjectDatabase

#include "tst_ObjectDatabase.moc"
