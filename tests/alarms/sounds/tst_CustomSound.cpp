/*
 * Checks how the user's added sounds are stored, read back and listed. init() points the shared
 * UserDefaults::standard() at a new file before each run, so no case sees values left by another.
 * The round trip leads from archive() through the defaults file to unarchive(), and half-filled
 * records are tried on decode() alone and inside a list. The table tests put values into the same
 * defaults and then ask AlarmCustomSoundTable what it holds, so the order of storing, building the
 * table and asking matters.
 */
#include "TestMain.h"

#include "alarms/sounds/AlarmCustomSoundTable.h"
#include "alarms/sounds/CustomSound.h"
#include "platform/UserDefaults.h"

#include <QTableView>

namespace tst_CustomSound {

using Sounds = QList<CustomSound>;

namespace {

CustomSound sound(const QString &name, const QString &path)
{
    CustomSound s;
    s.songName = name;
    s.songPath = path;
    return s;
}

// The version is a QVariant, not an int, so that a row can also pass one of the wrong type, such
// as the text "1".
QVariantMap archiveWith(const QVariantList &sounds, const QVariant &version = CustomSound::archiveVersion)
{
    return {{QStringLiteral("version"), version}, {QStringLiteral("sounds"), sounds}};
}

const CustomSound initial;

} // namespace

class TestCustomSound : public QObject
{
    Q_OBJECT

    QString m_defaultsFile;

private slots:
    void init()
    {
        // Static, so that the count keeps rising: Qt Test calls init() again for each data row,
        // and the rows get custom-sounds-1.json, custom-sounds-2.json and so on.
        static int run = 0;
        m_defaultsFile = tempelo_test::homeDir() + QStringLiteral("/custom-sounds-%1.json").arg(++run);
        UserDefaults::resetStandard(m_defaultsFile);
    }

    void initialValues()
    {
        // The two initial texts are the field names themselves, not empty strings. The
        // decodeRecord rows expect the same texts for a record that can't be read in full, so a
        // change here changes those too.
        QCOMPARE(initial.songName, QStringLiteral("songName"));
        QCOMPARE(initial.songPath, QStringLiteral("songPath"));
    }

    // The list is written to the defaults file and read back from it in
    // order, names and paths as they were (non-Latin text included).
    void roundTripThroughTheDefaultsFile()
    {
        const Sounds sounds{sound(QStringLiteral("Bell"), QStringLiteral("/data/Ringtones/Bell.m4a")),
                            sound(QStringLiteral("Réveil ☀"), QStringLiteral("/data/Ringtones/Réveil ☀.ogg")),
                            sound(QString(), QString())};
        UserDefaults::standard().setObject(CustomSound::defaultsKey(), CustomSound::archive(sounds));
        // The values have to reach the file before the reset below, which opens the same file
        // again. Without this step the read could only find what had been written by chance.
        QVERIFY(UserDefaults::standard().synchronize());
        UserDefaults::resetStandard(m_defaultsFile);
        // The key is spelled out here although the write used defaultsKey(). If the key were
        // renamed, lists already stored under the old one would no longer be found, and this read
        // fails to show it.
        const std::optional<Sounds> read =
            CustomSound::unarchive(UserDefaults::standard().object(QStringLiteral("customAddedSounds")));
        // QVERIFY leaves the function when it fails, so the optional is not dereferenced while
        // empty.
        QVERIFY(read);
        QCOMPARE(*read, sounds);
    }

    // A record gets both fields or neither.
    void decodeRecord_data()
    {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        QTest::newRow("both") << QVariantMap{{"songName", "Bell"}, {"songPath", "/r/Bell.m4a"}} << "Bell"
                              << "/r/Bell.m4a";
        QTest::newRow("no songPath") << QVariantMap{{"songName", "Bell"}} << "songName" << "songPath";
        QTest::newRow("no songName") << QVariantMap{{"songPath", "/r/Bell.m4a"}} << "songName" << "songPath";
        // QVariant would turn the number 7 into the text "7" if asked for a string, so the
        // expected fallback shows that the stored type counts. The good path is given up along
        // with the bad name.
        QTest::newRow("name not a string") << QVariantMap{{"songName", 7}, {"songPath", "/r/Bell.m4a"}}
                                           << "songName" << "songPath";
        QTest::newRow("path a list") << QVariantMap{{"songName", "Bell"}, {"songPath", QVariantList{"/r"}}}
                                     << "songName" << "songPath";
        QTest::newRow("empty") << QVariantMap() << "songName" << "songPath";
    }
    void decodeRecord()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(QString, name);
        QFETCH(QString, path);
        const CustomSound decoded = CustomSound::decode(stored);
        QCOMPARE(decoded.songName, name);
        QCOMPARE(decoded.songPath, path);
        // The same inside a stored list: the half record is kept, not dropped.
        const std::optional<Sounds> list = CustomSound::unarchive(archiveWith({stored}));
        QVERIFY(list);
        QCOMPARE(*list, Sounds{decoded});
    }

    // Anything that is not a list of ours reads as nothing, and the table
    // keeps the list it had.
    void unreadableKeepsTheList_data()
    {
        QTest::addColumn<QVariant>("stored");
        const QVariantMap good{{"songName", "Bell"}, {"songPath", "/r/Bell.m4a"}};
        QTest::newRow("text") << QVariant(QStringLiteral("garbage"));
        QTest::newRow("number") << QVariant(42);
        QTest::newRow("bare list") << QVariant(QVariantList{good});
        QTest::newRow("newer version") << QVariant(archiveWith({good}, 2));
        QTest::newRow("version as text") << QVariant(archiveWith({good}, QStringLiteral("1")));
        QTest::newRow("no version") << QVariant(QVariantMap{{"sounds", QVariantList{good}}});
        // Here the record itself stands where the list of records belongs.
        QTest::newRow("sounds not a list") << QVariant(QVariantMap{{"version", 1}, {"sounds", good}});
        // One element that is no record refuses the whole list, the good one before it included. A
        // record that merely lacks a field does not, as decodeRecord() shows.
        QTest::newRow("an element no record") << QVariant(archiveWith({good, QStringLiteral("Bell")}));
    }
    void unreadableKeepsTheList()
    {
        QFETCH(QVariant, stored);
        QVERIFY(!CustomSound::unarchive(stored));

        const Sounds before{sound(QStringLiteral("Mine"), QStringLiteral("/r/Mine.wav"))};
        UserDefaults &defaults = UserDefaults::standard();
        // The good list is stored before the table is built and replaced only after the table has
        // shown it. One row and the "Mine" sound afterwards can therefore only come from what the
        // table kept.
        defaults.setObject(CustomSound::defaultsKey(), CustomSound::archive(before));
        AlarmCustomSoundTable table;
        QCOMPARE(table.recentlyAddedSounds(), before);
        defaults.setObject(CustomSound::defaultsKey(), stored);
        QCOMPARE(table.numberOfRowsInTableView(), 1);
        QCOMPARE(table.recentlyAddedSounds(), before);
        // So does a value that has gone altogether.
        defaults.removeObject(CustomSound::defaultsKey());
        table.loadData();
        QCOMPARE(table.recentlyAddedSounds(), before);
    }

    void emptyDefaultsShowNoRows()
    {
        AlarmCustomSoundTable table;
        QCOMPARE(table.numberOfRowsInTableView(), 0);
        QCOMPARE(table.soundsTable()->model()->rowCount(), 0);
        QVERIFY(table.recentlyAddedSounds().isEmpty());
        // Showing an empty table must not write an empty list: the key stays absent from the
        // defaults.
        QVERIFY(!UserDefaults::standard().hasPersistentValue(CustomSound::defaultsKey()));
    }

    void nameForFile_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::newRow("one extension") << "/music/Bell.m4a" << "Bell";
        // Only the part after the last dot goes, so "a.b.wav" gives "a.b" and not "a".
        QTest::newRow("last extension only") << "/music/a.b.wav" << "a.b";
        QTest::newRow("no extension") << "/music/Chime" << "Chime";
        // A dot at the very start begins the name, not an extension. Cutting there would leave an
        // empty name.
        QTest::newRow("hidden file") << "/music/.wav" << ".wav";
        // The dot is looked for in the last path component only. A search over the whole path
        // would cut at "/mu".
        QTest::newRow("dot in a folder") << "/mu.sic/Chime" << "Chime";
    }
    void nameForFile()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QCOMPARE(CustomSound::nameForFile(path), name);
    }
};

TEMPELO_TEST_MAIN(TestCustomSound)

} // namespace tst_CustomSound

#include "tst_CustomSound.moc"
