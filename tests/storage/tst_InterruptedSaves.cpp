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
        QTest::addColumn<QString>("folder"); // "settings", "data" or "sounds"
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");   // "file", "link" or "folder"
        QTest::addColumn<bool>("removed");
        QTest::newRow("settings") << "settings" << ".defaults.json.tempelo-Ab3xYz" << "file" << true;
        QTest::newRow("theme preview") << "data" << ".description_7F3A-B2.png.tempelo-q1W2e3" << "file" << true;
        QTest::newRow("interface colours") << "data" << ".InterfaceColorsThemes.plist.tempelo-q1W2e3" << "file"
                                           << true;
        QTest::newRow("an imported sound") << "sounds" << ".Morning bells.m4a.tempelo-Ab3xYz" << "file" << true;
        QTest::newRow("a user's sound") << "sounds" << "Morning bells.m4a" << "file" << false;
        QTest::newRow("a user's hidden sound") << "sounds" << ".Morning bells.m4a" << "file" << false;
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
        const QString sounds = QDir(data).filePath(QStringLiteral("Ringtones"));
        const QString path = QDir(folder == QLatin1String("data")     ? data
                                  : folder == QLatin1String("sounds") ? sounds
                                                                      : settings)
                                 .filePath(name);
        QDir().mkpath(sounds);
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
    // clean-up takes: the two agree on the mark. A sound import killed in
    // its copy leaves the same in the sounds folder.
    void aRealLeftoverOfTheWriterGoes()
    {
        const QString data = freshDataFolder();
        const QString inSettings = tempelo_test::leftoverOfACutShortWrite(UserDefaults::standardFilePath());
        const QString inData = tempelo_test::leftoverOfACutShortWrite(data + QStringLiteral("/notes.jsonl"));
        const QString inSounds = tempelo_test::leftoverOfACutShortWrite(
            data + QStringLiteral("/Ringtones/Morning bells.m4a"), QByteArray(5 * 1024 * 1024, 'x'));
        QVERIFY(!inSettings.isEmpty() && !inData.isEmpty() && !inSounds.isEmpty());
        QCOMPARE(InterruptedSaves::removeLeftovers(), 3);
        QVERIFY(!QFileInfo::exists(inSettings));
        QVERIFY(!QFileInfo::exists(inData));
        QVERIFY(!QFileInfo::exists(inSounds));
    }

    // A preview of the program's naming that no theme row names was written
    // for a save that never reached the database. It goes, but only when the
    // database is the data folder's own file, open for writing, with no
    // damaged copy set aside (that one may still name it); shipped previews
    // and pictures of the user's naming always stay.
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

            const QString unsaved = QStringLiteral("description_3F2504E0-4F89-41D3-9A0C-0305E82C3301.png");
            const QString shippedName = QStringLiteral("description_0A6F5C2E-1B3D-4E5F-8A9B-0C1D2E3F4A5B.png");
            for (const QString &name : {QStringLiteral("description_A1.png"), QStringLiteral("description_B2.png"),
                                        unsaved, shippedName,
                                        QStringLiteral("description_unsavedThemeDescription.png"),
                                        QStringLiteral("clock_C3.png"), QStringLiteral("B2.png")})
                touch(QDir(data).filePath(name));
            touch(QDir(shipped).filePath(shippedName));

            QCOMPARE(InterruptedSaves::removeUnreferencedPreviews(db, data, shipped), removed ? 2 : 0);
            QCOMPARE(QFileInfo::exists(QDir(data).filePath(unsaved)), !removed);
            QCOMPARE(QFileInfo::exists(QDir(data).filePath(QStringLiteral("description_unsavedThemeDescription.png"))),
                     !removed);
            QVERIFY(QFileInfo::exists(QDir(data).filePath(shippedName)));
            for (const char *kept : {"description_A1.png", "description_B2.png", "clock_C3.png", "B2.png"})
                QVERIFY2(QFileInfo::exists(QDir(data).filePath(QLatin1String(kept))), kept);
            db.close();
        }
        QSqlDatabase::removeDatabase(connection);
    }

    // Beside the previews lie pictures of the user's: only the names the
    // program gives its previews are taken, never one of the user's naming,
    // however close to them.
    void onlyThePreviewNamesOfTheProgramGo_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("removed");
        QTest::newRow("a saved theme's picture") << "description_3F2504E0-4F89-41D3-9A0C-0305E82C3301.png" << true;
        QTest::newRow("the unsaved theme's picture") << "description_unsavedThemeDescription.png" << true;
        QTest::newRow("a user's picture") << "description_mine.png" << false;
        QTest::newRow("a short name") << "description_B2.png" << false;
        QTest::newRow("a lower-case uuid") << "description_3f2504e0-4f89-41d3-9a0c-0305e82c3301.png" << false;
        QTest::newRow("a uuid and more") << "description_3F2504E0-4F89-41D3-9A0C-0305E82C3301-copy.png" << false;
        QTest::newRow("a uuid without its dashes") << "description_3F2504E04F8941D39A0C0305E82C3301.png" << false;
    }
    void onlyThePreviewNamesOfTheProgramGo()
    {
        QFETCH(QString, name);
        QFETCH(bool, removed);
        const QString data = freshDataFolder();
        const QString connection = QStringLiteral("names-%1").arg(m_serial);
        {
            QSqlDatabase db = ObjectDatabase::openDatabase(connection, ObjectDatabase::filePath());
            QVERIFY(db.isOpen());
            const QString path = QDir(data).filePath(name);
            tempelo_test::writeFile(path, "the picture");
            QCOMPARE(InterruptedSaves::removeUnreferencedPreviews(db, data, tempelo_test::homeDir()),
                     removed ? 1 : 0);
            QCOMPARE(QFileInfo::exists(path), !removed);
            db.close();
        }
        QSqlDatabase::removeDatabase(connection);
    }
};

TEMPELO_TEST_MAIN(TestInterruptedSaves)

} // namespace tst_InterruptedSaves

#include "tst_InterruptedSaves.moc"
