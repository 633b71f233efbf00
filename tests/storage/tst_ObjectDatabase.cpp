#include "TestMain.h"

#include "storage/ObjectDatabase.h"
#include "platform/DataFolder.h"
#include "storage/ColorComponentsStore.h"

#include <QSqlQuery>

namespace {
QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

int count(QSqlDatabase db, const QString &table)
{
    QSqlQuery q(db);
    return q.exec(QStringLiteral("SELECT count(*) FROM ") + table) && q.next() ? q.value(0).toInt() : -1;
}

const QString kSeedFolder = QStringLiteral(TEMPELO_BIN_DIR);
} // namespace

class TestObjectDatabase : public QObject
{
    Q_OBJECT
    QStringList m_events;
    QList<QVariantMap> m_properties;
    int m_serial = 0;

    QString scratch(const QString &name)
    {
        return tempelo_test::homeDir() + QStringLiteral("/db/") + QString::number(++m_serial) + u'/' + name;
    }

private slots:
    void init()
    {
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
        QCOMPARE(count(db, "ColorComponents"), 0);
        QCOMPARE(count(db, "FantasySPreferencesModel"), 0);
        db.close();
    }

    void installsSeedIntoEmptyDataFolderOnce()
    {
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
        QVERIFY(writeFile(folder + u'/' + shipped.first(), "user picture"));
        QVERIFY(ObjectDatabase::installDefaultDatabase());
        QVERIFY(ObjectDatabase::installThemeImages());
        QCOMPARE(contents(ObjectDatabase::filePath()), QByteArray("user data"));
        QCOMPARE(contents(folder + u'/' + shipped.first()), QByteArray("user picture"));
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), shipped.size() + 1);
    }

    void missingSeedInstallsNothing()
    {
        const QString destination = scratch("data/db.sqlite");
        QVERIFY(!ObjectDatabase::installDefaultDatabase(scratch("nowhere/seed.sqlite"), destination));
        QVERIFY(!QFileInfo::exists(destination));
        QVERIFY(!ObjectDatabase::installThemeImages(scratch("no-pictures"), scratch("data")));
    }

    void failedPictureCopyDoesNotStopTheOthers()
    {
        const QString source = scratch("ThemesImages");
        const QString destination = scratch("data");
        for (const char *name : {"a.png", "b.png", "c.png"})
            QVERIFY(writeFile(source + u'/' + name, name));
        // Something in the way of b's copy.
        QVERIFY(writeFile(destination + "/b.png.partial/occupied", "x"));

        QVERIFY(!ObjectDatabase::installThemeImages(source, destination));
        QCOMPARE(contents(destination + "/a.png"), QByteArray("a.png"));
        QVERIFY(!QFileInfo::exists(destination + "/b.png"));
        QCOMPARE(contents(destination + "/c.png"), QByteArray("c.png"));

        // The next launch picks up what was missed.
        QVERIFY(QDir(destination + "/b.png.partial").removeRecursively());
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
        const QString path = folderBlocked ? folder + "/file/db.sqlite" : folder + "/db.sqlite";
        const QByteArray damaged = QByteArray("not a database, but long enough to look like one ").repeated(40);
        if (garbage)
            QVERIFY(writeFile(path, damaged));
        if (folderBlocked)
            QVERIFY(writeFile(folder + "/file", "a file where a folder should be"));
        if (fixedOnRetry) {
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
        QVERIFY(ObjectDatabase::write(db, [](QSqlDatabase &d) {
            return ColorComponentsStore::insert(d, {1.0f, 0.5f, 0.5f, 0.5f}).has_value();
        }));
        QCOMPARE(count(db, "ColorComponents"), 1);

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
        QVERIFY(writeFile(path + "-journal", "its journal"));
        QCOMPARE(ObjectDatabase::moveAside(path), path + ".broken");
        // A journal replayed onto the seed copy would damage it in turn.
        QCOMPARE(contents(path + ".broken-journal"), QByteArray("its journal"));
        QVERIFY(!QFileInfo::exists(path + "-journal"));
        QVERIFY(writeFile(path, "second"));
        QCOMPARE(ObjectDatabase::moveAside(path), path + ".broken-2");
        QCOMPARE(contents(path + ".broken"), QByteArray("first"));
        QCOMPARE(contents(path + ".broken-2"), QByteArray("second"));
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
            QVERIFY(QSqlQuery(db).exec("PRAGMA user_version = 6"));
            db.close();
        }
        QSqlDatabase::removeDatabase("newer-writer");
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "newer-reader");
        QString error;
        QVERIFY(!ObjectDatabase::openFile(db, path, &error));
        QVERIFY(error.contains("newer"));
    }

    void writeCommitsOnlyWhatSucceeds_data()
    {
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
            if (body == "dangling")
                return QSqlQuery(d).exec("INSERT INTO DigitalPreferencesModel (uuid, timeColor) VALUES ('X', 999)");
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
        DataFolder::overridePath(folder);
        QVERIFY(ObjectDatabase::installDefaultDatabase());
        QSqlDatabase db = sharedDatabase();
        QVERIFY(db.isOpen());
        QCOMPARE(db.databaseName(), folder + "/" + ObjectDatabase::fileName());
        QSqlQuery q(db);
        QVERIFY(q.exec("PRAGMA foreign_keys") && q.next());
        QCOMPARE(q.value(0).toInt(), 1);
        QVERIFY(ObjectDatabase::write([](QSqlDatabase &d) { return ColorComponentsStore::insert(d, {}).has_value(); }));
        QCOMPARE(count(sharedDatabase(), "ColorComponents"), 1);
        QVERIFY(m_events.isEmpty());
    }
};

TEMPELO_TEST_MAIN(TestObjectDatabase)
#include "tst_ObjectDatabase.moc"
