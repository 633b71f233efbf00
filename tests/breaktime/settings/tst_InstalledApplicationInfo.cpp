/*
 * Checks how desktop entries are gathered into a sorted list and how a single record is filled in
 * from a path or an identifier. Each case writes small entry files below two temporary folders,
 * passes both folders to the call under test and compares names, identifiers and paths in the
 * result. The folder order is part of the input, since the first folder wins when both hold the
 * same identifier. The temporary directory is shared by all cases, so both folders are emptied and
 * made again before each run.
 */
#include "TestMain.h"

#include "FileFixtures.h"

#include "breaktime/settings/InstalledApplicationInfo.h"

#include <QTemporaryDir>

namespace tst_InstalledApplicationInfo {

namespace {

// Extra keys land after Exec, inside the same group, so each must end with its own newline. With
// the defaults, entry("Zoom") gives the group header followed by Type=Application, Name=Zoom and
// Exec=/usr/bin/true.
QByteArray entry(const QByteArray &name, const QByteArray &extra = {}, const QByteArray &type = "Application")
{
    return "[Desktop Entry]\nType=" + type + "\nName=" + name + "\nExec=/usr/bin/true\n" + extra;
}

QStringList namesOf(const QList<InstalledApplicationInfo> &apps)
{
    QStringList names;
    for (const InstalledApplicationInfo &app : apps)
        names.append(app.appName);
    return names;
}

QStringList idsOf(const QList<InstalledApplicationInfo> &apps)
{
    QStringList ids;
    for (const InstalledApplicationInfo &app : apps)
        ids.append(app.bundeleIdentifier);
    return ids;
}

// A failed check returns only from this helper, not from the calling test, so call it last or
// nothing will stop the statements after it from running.
void verifyNotFound(const InstalledApplicationInfo &info)
{
    QCOMPARE(info.bundeleIdentifier, QStringLiteral("nil"));
    QCOMPARE(info.appName, QStringLiteral("nil"));
    QCOMPARE(info.urlOfApplication, QStringLiteral("nil"));
    QVERIFY(info.descriptionImage.isNull());
}

} // namespace

// The gathering of installed applications and the two ways a record is
// filled in, on desktop-entry folders made for each case.
class TestInstalledApplicationInfo : public QObject
{
    Q_OBJECT

private:
    // Two application folders, the first one taking precedence.
    QTemporaryDir m_dir;
    QString first() const { return m_dir.path() + QStringLiteral("/first"); }
    QString second() const { return m_dir.path() + QStringLiteral("/second"); }
    QStringList folders() const { return {first(), second()}; }
    // The file may contain a sub-folder, as in "tools/notes.desktop". Only the two top folders are
    // made in init(), so writeFile has to create the rest.
    void write(const QString &folder, const QString &file, const QByteArray &data)
    {
        tempelo_test::writeFile(folder + QLatin1Char('/') + file, data);
    }

private slots:
    // Qt Test runs this before each test function and again before each data row, so a row never
    // sees entries written by the one before. Anything written beside the two folders, such as
    // Downloads, stays until the temporary directory goes.
    void init()
    {
        QVERIFY(m_dir.isValid());
        QDir(first()).removeRecursively();
        QDir(second()).removeRecursively();
        QDir().mkpath(first());
        QDir().mkpath(second());
    }

    void listIsSortedUpperCaseFirstAndStable()
    {
        write(first(), QStringLiteral("zoom.desktop"), entry("Zoom"));
        write(first(), QStringLiteral("imovie.desktop"), entry("iMovie"));
        write(first(), QStringLiteral("b-same.desktop"), entry("Same"));
        // The later folder holds the smaller identifier. Gathering folder by folder would put
        // b-same first, so the order checked below tells the two apart.
        write(second(), QStringLiteral("a-same.desktop"), entry("Same"));
        write(first(), QStringLiteral("alpha.desktop"), entry("Alpha"));

        const QList<InstalledApplicationInfo> apps = InstalledApplicationInfo::installedApplications(folders());
        // Comparison is by character code: "Z" (0x5A) sorts before "i" (0x69), which puts iMovie
        // last. Ignoring case would place it right after Alpha.
        QCOMPARE(namesOf(apps), (QStringList{"Alpha", "Same", "Same", "Zoom", "iMovie"}));
        // Equal names keep the gathering order, which runs by identifier.
        QCOMPARE(apps.at(1).bundeleIdentifier, QStringLiteral("a-same.desktop"));
        QCOMPARE(apps.at(2).bundeleIdentifier, QStringLiteral("b-same.desktop"));
    }

    void listNamesComeFromTheEntryAndAreResolved()
    {
        write(first(), QStringLiteral("org.example.Calculator.desktop"), entry("Pocket Calculator", "Icon=/nowhere/calc.png\n"));
        write(first(), QStringLiteral("tools/notes.desktop"), entry("Notes"));

        const QList<InstalledApplicationInfo> apps = InstalledApplicationInfo::installedApplications(folders());
        // Sorting goes by name, not identifier: "Notes" precedes "Pocket Calculator" although
        // "org.example..." would precede "tools-notes...".
        QCOMPARE(namesOf(apps), (QStringList{"Notes", "Pocket Calculator"}));
        // A sub-folder joins the identifier with "-".
        QCOMPARE(idsOf(apps), (QStringList{"tools-notes.desktop", "org.example.Calculator.desktop"}));
        QCOMPARE(apps.at(1).urlOfApplication, first() + QStringLiteral("/org.example.Calculator.desktop"));
        QCOMPARE(apps.at(1).shouldBeOn, false);
    }

    void listLeavesOutExcludedNamesInAnyCase_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("as listed") << QByteArray("Terminal");
        QTest::newRow("lower") << QByteArray("terminal");
        QTest::newRow("upper") << QByteArray("TERMINAL");
        QTest::newRow("mixed") << QByteArray("tErMiNaL");
        QTest::newRow("listed in lower case, named in upper") << QByteArray("SETUP");
    }
    void listLeavesOutExcludedNamesInAnyCase()
    {
        QFETCH(QByteArray, name);
        write(first(), QStringLiteral("excluded.desktop"), entry(name));
        // Contains an excluded name but must stay listed, so the exclusion has to match the whole
        // name and not a part of it.
        write(first(), QStringLiteral("kept.desktop"), entry("Terminal Emulator"));

        const QList<InstalledApplicationInfo> apps = InstalledApplicationInfo::installedApplications(folders());
        QCOMPARE(namesOf(apps), QStringList{"Terminal Emulator"});
    }

    void listLeavesOutEntriesMenusDoNotShow_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("Hidden") << entry("Gone", "Hidden=true\n");
        QTest::newRow("NoDisplay") << entry("Helper", "NoDisplay=true\n");
        QTest::newRow("Type=Link") << entry("Website", "URL=http://example.com\n", "Link");
        QTest::newRow("Type=Directory") << entry("Folder", {}, "Directory");
        // Type and Name are present but under another group, so they must not count.
        QTest::newRow("no entry group") << QByteArray("[Something Else]\nType=Application\nName=Odd\n");
        // The literal is split because "E" is a hex digit and would otherwise be read as part of
        // the \x7f escape.
        QTest::newRow("not a key file") << QByteArray("\x7f" "ELF binary garbage");
    }
    void listLeavesOutEntriesMenusDoNotShow()
    {
        QFETCH(QByteArray, data);
        write(first(), QStringLiteral("left-out.desktop"), data);
        // A valid neighbour shows that the rejected file is skipped without ending the gathering.
        write(first(), QStringLiteral("shown.desktop"), entry("Shown"));

        const QList<InstalledApplicationInfo> apps = InstalledApplicationInfo::installedApplications(folders());
        QCOMPARE(idsOf(apps), QStringList{"shown.desktop"});
    }

    void listHoldsEachIdentifierOnceFromTheFirstFolder()
    {
        write(first(), QStringLiteral("editor.desktop"), entry("Editor (user copy)"));
        write(second(), QStringLiteral("editor.desktop"), entry("Editor"));
        // An earlier folder's hidden entry deletes the application for the user.
        write(first(), QStringLiteral("viewer.desktop"), entry("Viewer", "Hidden=true\n"));
        write(second(), QStringLiteral("viewer.desktop"), entry("Viewer"));

        const QList<InstalledApplicationInfo> apps = InstalledApplicationInfo::installedApplications(folders());
        QCOMPARE(namesOf(apps), QStringList{"Editor (user copy)"});
        QCOMPARE(apps.first().urlOfApplication, first() + QStringLiteral("/editor.desktop"));

        // Resolving follows the same precedence as the list: the hidden copy in the first folder
        // ends the search, and the visible one in the second is not used instead.
        InstalledApplicationInfo viewer;
        viewer.bundeleIdentifier = QStringLiteral("viewer.desktop");
        viewer.resolveFromBundleIdentifier(folders());
        QCOMPARE(viewer.appName, QStringLiteral("nil"));
    }

    // The path below the application folder becomes the identifier, so office/writer.desktop turns
    // into office-writer.desktop. Name and path stay "nil" until the record is resolved.
    void makeFromURLTakesOnlyTheIdentifier()
    {
        write(first(), QStringLiteral("office/writer.desktop"), entry("Writer"));
        const QString outside = m_dir.path() + QStringLiteral("/Downloads/org.example.Game.desktop");
        tempelo_test::writeFile(outside, entry("Game"));

        const InstalledApplicationInfo writer =
            InstalledApplicationInfo::makeFromURL(first() + QStringLiteral("/office/writer.desktop"), folders());
        QCOMPARE(writer.bundeleIdentifier, QStringLiteral("office-writer.desktop"));
        QCOMPARE(writer.appName, QStringLiteral("nil"));
        QCOMPARE(writer.urlOfApplication, QStringLiteral("nil"));

        // Outside the application folders the file name is the identifier.
        QCOMPARE(InstalledApplicationInfo::makeFromURL(outside, folders()).bundeleIdentifier,
                 QStringLiteral("org.example.Game.desktop"));
    }

    // Rows with empty data write no file. The suffix and the content must both be right: one row
    // has a valid entry in a .txt file, another has garbage in a .desktop file.
    void makeFromURLOfNoApplicationEntryIsNil_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("link entry") << QStringLiteral("site.desktop") << entry("Site", "URL=http://example.com\n", "Link");
        QTest::newRow("text file") << QStringLiteral("notes.txt") << QByteArray("just some notes\n");
        QTest::newRow("application entry under another suffix")
            << QStringLiteral("app.txt") << entry("App");
        QTest::newRow("garbage named .desktop") << QStringLiteral("broken.desktop") << QByteArray("\x01\x02\x03");
        QTest::newRow("missing file") << QStringLiteral("missing.desktop") << QByteArray();
        QTest::newRow("folder") << QStringLiteral("folder.desktop") << QByteArray();
    }
    void makeFromURLOfNoApplicationEntryIsNil()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, data);
        const QString path = first() + QLatin1Char('/') + file;
        // This name ties the code to the "folder" row. If only one of them is renamed, no
        // directory is made and the row merely repeats the missing file case.
        if (file == QLatin1String("folder.desktop"))
            QDir().mkpath(path);
        else if (!data.isEmpty())
            tempelo_test::writeFile(path, data);

        verifyNotFound(InstalledApplicationInfo::makeFromURL(path, folders()));
    }

    void resolveFillsFromTheInstalledEntry()
    {
        // Only the second folder holds the entry, so the lookup must go on when the first has no
        // match.
        write(second(), QStringLiteral("org.example.Mail.desktop"), entry("Mail Client", "Icon=/nowhere/mail.png\n"));

        InstalledApplicationInfo info;
        info.bundeleIdentifier = QStringLiteral("org.example.Mail.desktop");
        info.resolveFromBundleIdentifier(folders());
        QCOMPARE(info.appName, QStringLiteral("Mail Client"));
        QCOMPARE(info.urlOfApplication, second() + QStringLiteral("/org.example.Mail.desktop"));
        QCOMPARE(info.bundeleIdentifier, QStringLiteral("org.example.Mail.desktop"));
    }

    void resolveOfAnUnknownIdentifierLeavesNil_data()
    {
        QTest::addColumn<QString>("identifier");
        QTest::newRow("never installed") << QStringLiteral("org.example.Gone.desktop");
        QTest::newRow("nil") << QStringLiteral("nil");
        QTest::newRow("empty") << QString();
        // This file does exist, but its type is Link, so being present under the right name is not
        // enough to resolve.
        QTest::newRow("link entry") << QStringLiteral("site.desktop");
    }
    void resolveOfAnUnknownIdentifierLeavesNil()
    {
        QFETCH(QString, identifier);
        // With a real application present, an empty or "nil" identifier would show up as a wrong
        // match if the lookup picked just any entry.
        write(first(), QStringLiteral("present.desktop"), entry("Present"));
        write(first(), QStringLiteral("site.desktop"), entry("Site", "URL=http://example.com\n", "Link"));

        InstalledApplicationInfo info;
        info.bundeleIdentifier = identifier;
        info.resolveFromBundleIdentifier(folders());
        // A failed lookup keeps the identifier it was given, unlike makeFromURL, which sets even
        // that to "nil" for a path that is no application entry.
        QCOMPARE(info.bundeleIdentifier, identifier);
        QCOMPARE(info.appName, QStringLiteral("nil"));
        QCOMPARE(info.urlOfApplication, QStringLiteral("nil"));
        QVERIFY(info.descriptionImage.isNull());
    }
};

// The test class is defined in a .cpp file, so the moc output has to be included at the end.
// Without it the meta-object code that Q_OBJECT declares would be undefined at link time.
TEMPELO_TEST_MAIN(TestInstalledApplicationInfo)

} // namespace tst_InstalledApplicationInfo

#include "tst_InstalledApplicationInfo.moc"
