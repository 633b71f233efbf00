#include "TestMain.h"
#include "CutShortWrites.h"
#include "FileFixtures.h"

#include "platform/DataFolder.h"
#include "platform/UserDefaults.h"
#include "storage/InterruptedSaves.h"
#include "storage/ObjectDatabase.h"

#include <QSqlQuery>

namespace tst_InterruptedSaves {

namespace {

void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("x");
}

} // namespace

// What saves cut short leave behind goes at the next start, and nothing else.
class TestInterruptedSaves : public QObject
{
    Q_OBJECT

    int m_serial = 0;

    QString freshDataFolder()
    {
        const QString folder = tempelo_test::homeDir() + QStringLiteral("/data-%1").arg(++m_serial);
        QDir().mkpath(folder);
        DataFolder::overridePath(folder);
        return folder;
    }

private slots:
    // A save writes a file of the writer's own beside its file and renames
    // it over the file; one cut short leaves that behind, and it goes, in
    // the settings' folder and the data folder alike. Nothing else does:
    // the user's own files, whatever their names, and those of earlier
    // builds, whose mark (a dot and six letters) the user's names share,
    // stay byte for byte; so does a link or a folder of the writer's name.
    void temporaryFilesOfCutShortSavesGo_data()
    {
        QTest::addColumn<QString>("folder"); // "settings" or "data"
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");   // "file", "link" or "folder"
        QTest::addColumn<bool>("removed");
        QTest::newRow("settings") << "settings" << ".defaults.json.tempelo-Ab3xYz" << "file" << true;
        QTest::newRow("theme preview") << "data" << ".description_7F3A-B2.png.tempelo-q1W2e3" << "file" << true;
        QTest::newRow("interface colours") << "data" << ".InterfaceColorsThemes.plist.tempelo-q1W2e3" << "file"
                                           << true;
        QTest::newRow("the settings file itself") << "settings" << "defaults.json" << "file" << false;
        QTest::newRow("damaged settings set aside") << "settings" << "defaults.json.corrupt-20251209101500" << "file"
                                                    << false;
        QTest::newRow("a user's backup of the settings") << "settings" << "defaults.json.backup" << "file" << false;
        QTest::newRow("a user's dated copy") << "settings" << "defaults.json.151226" << "file" << false;
        QTest::newRow("a user's colours") << "data" << "my-colours.plist.before" << "file" << false;
        QTest::newRow("a user's notes") << "data" << "notes.jsonl.backup" << "file" << false;
        QTest::newRow("an earlier build's, or a user's") << "settings" << "defaults.json.Ab3xYz" << "file" << false;
        QTest::newRow("the mark, not hidden") << "settings" << "defaults.json.tempelo-Ab3xYz" << "file" << false;
        QTest::newRow("the mark, five letters") << "settings" << ".defaults.json.tempelo-Ab3xY" << "file" << false;
        QTest::newRow("a link of the writer's name") << "data" << ".notes.jsonl.tempelo-q1W2e3" << "link" << false;
        QTest::newRow("a folder of the writer's name") << "data" << ".notes.jsonl.tempelo-q1W2e3" << "folder"
                                                       << false;
    }
    void temporaryFilesOfCutShortSavesGo()
    {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(bool, removed);
        const QString data = freshDataFolder();
        const QString settings = QFileInfo(UserDefaults::standardFilePath()).absolutePath();
        const QString path = QDir(folder == QLatin1String("data") ? data : settings).filePath(name);
        const QString kept = QDir(settings).filePath(QStringLiteral("defaults.json"));
        touch(kept);
        const QString target = tempelo_test::homeDir() + QStringLiteral("/link-target");
        tempelo_test::writeFile(target, "the user's");
        if (kind == QLatin1String("link"))
            QVERIFY(QFile::link(target, path));
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(path));
        else
            tempelo_test::writeFile(path, "the user's " + name.toUtf8());
        QCOMPARE(InterruptedSaves::removeLeftovers(), removed ? 1 : 0);
        QCOMPARE(QFileInfo::exists(path), !removed);
        if (!removed && kind == QLatin1String("file"))
            QCOMPARE(tempelo_test::readFile(path), "the user's " + name.toUtf8());
        QCOMPARE(tempelo_test::readFile(target), QByteArray("the user's"));
        QVERIFY(QFileInfo::exists(kept));
        QFile::remove(path);
        QDir(path).removeRecursively();
    }

    // What the writer leaves when a write of it is cut short is what the
    // clean-up takes: the two agree on the mark.
    void aRealLeftoverOfTheWriterGoes()
    {
        const QString data = freshDataFolder();
        const QString inSettings = tempelo_test::leftoverOfACutShortWrite(UserDefaults::standardFilePath());
        const QString inData = tempelo_test::leftoverOfACutShortWrite(data + QStringLiteral("/notes.jsonl"));
        QVERIFY(!inSettings.isEmpty() && !inData.isEmpty());
        QCOMPARE(InterruptedSaves::removeLeftovers(), 2);
        QVERIFY(!QFileInfo::exists(inSettings));
        QVERIFY(!QFileInfo::exists(inData));
    }

    // A preview no theme row names was written for a save that never
    // reached the database. It goes, but only when the database is the data
    // folder's own file, open for writing, with no damaged copy set aside
    // (that one may still name it); shipped previews always stay.
    void previewsWithoutTheirRowGo_data()
    {
        QTest::addColumn<QString>("database");
        QTest::addColumn<bool>("removed");
        QTest::newRow("the folder's own file") << "file" << true;
        QTest::newRow("a damaged copy set aside") << "aside" << false;
        QTest::newRow("in memory") << "memory" << false;
        QTest::newRow("read-only") << "read-only" << false;
    }
    void previewsWithoutTheirRowGo()
    {
        QFETCH(QString, database);
        QFETCH(bool, removed);
        const QString data = freshDataFolder();
        const QString shipped = tempelo_test::homeDir() + QStringLiteral("/shipped-%1").arg(m_serial);
        const QString connection = QStringLiteral("previews-%1").arg(m_serial);
        {
            QSqlDatabase db = ObjectDatabase::openDatabase(connection, ObjectDatabase::filePath());
            QVERIFY(db.isOpen());
            QVERIFY(ObjectDatabase::write(db, [](QSqlDatabase &d) {
                QSqlQuery q(d);
                return q.exec(QStringLiteral("INSERT INTO DigitalPreferencesModel (uuid, name, imageDescription, "
                                             "isDefault) VALUES ('A1', 'Mine', 'description_A1.png', 0)"));
            }));
            if (database == QLatin1String("aside"))
                touch(ObjectDatabase::filePath() + QStringLiteral(".broken"));
            if (database == QLatin1String("memory")) {
                db.close();
                QVERIFY(ObjectDatabase::openFile(db, QStringLiteral(":memory:")));
            }
            if (database == QLatin1String("read-only"))
                QVERIFY(QSqlQuery(db).exec(QStringLiteral("PRAGMA query_only = ON")));

            for (const char *name : {"description_A1.png", "description_B2.png", "description_SHIPPED.png",
                                     "description_unsavedThemeDescription.png", "clock_C3.png", "B2.png"})
                touch(QDir(data).filePath(QLatin1String(name)));
            touch(QDir(shipped).filePath(QStringLiteral("description_SHIPPED.png")));

            QCOMPARE(InterruptedSaves::removeUnreferencedPreviews(db, data, shipped), removed ? 2 : 0);
            QCOMPARE(QFileInfo::exists(QDir(data).filePath(QStringLiteral("description_B2.png"))), !removed);
            QCOMPARE(QFileInfo::exists(QDir(data).filePath(QStringLiteral("description_unsavedThemeDescription.png"))),
                     !removed);
            for (const char *kept : {"description_A1.png", "description_SHIPPED.png", "clock_C3.png", "B2.png"})
                QVERIFY2(QFileInfo::exists(QDir(data).filePath(QLatin1String(kept))), kept);
            db.close();
        }
        QSqlDatabase::removeDatabase(connection);
    }
};

TEMPELO_TEST_MAIN(TestInterruptedSaves)

} // namespace tst_InterruptedSaves

#include "tst_InterruptedSaves.moc"
