/*
 * Checks the interface themes file from its first copy out of the shipped resource through
 * reading, saving and applying a theme, including when the file, its folder or the disk cannot be
 * used. Before each test function or data row, init() sets up a fresh data folder, a defaults file
 * and the default colours, because InterfaceColors keeps its state for the whole process. A test
 * then plants or saves a themes file, calls the load, store or apply functions, and compares the
 * bytes on disk and the colours now in force with what it expects.
 */
#include "NamedPipe.h"
#include "SmallDisk.h"
#include "TestMain.h"
#include "ThemeResource.h"

#include "DeepPropertyLists.h"
#include "platform/DataFolder.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "platform/UserNotifications.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/theme/InterfaceThemes.h"
#include "ui/theme/PropertyList.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>

namespace tst_InterfaceThemes {

namespace {

QByteArray shippedBytes()
{
    QFile f(QStringLiteral(":/InterfaceColorsThemes.plist"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Gives empty bytes both for a file that cannot be opened and for one with no content, so tests
// where existence matters ask QFileInfo as well.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Makes the parent folder first, because init() leaves the data folder unmade; a short write
// counts as a failure.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QList<QColor> currentColors()
{
    // Through the save form, so colours without components compare as saved.
    const QVariantMap dict = InterfaceColors::currentThemeDictionary(QString());
    QList<QColor> colors;
    for (const QString &key : InterfaceColors::colorPropertyNames()) {
        const QVariantList c = dict.value(key).toList();
        // Components are stored in the order red, green, blue, alpha, and one that is missing
        // reads as 0.
        colors << QColor::fromRgbF(c.value(0).toFloat(), c.value(1).toFloat(), c.value(2).toFloat(), c.value(3).toFloat());
    }
    return colors;
}

// Within one step of 16-bit colour storage.
bool sameColor(const QColor &a, const QColor &b)
{
    // Channels run from 0 to 65535 here. A component of 0.123456789 comes to about 8090.74, so one
    // path may round it to 8091 and another cut it to 8090; a difference of 1 is therefore let
    // through, but no more.
    const QRgba64 x = a.rgba64(), y = b.rgba64();
    auto close = [](int p, int q) { return std::abs(p - q) <= 1; };
    return close(x.red(), y.red()) && close(x.green(), y.green()) && close(x.blue(), y.blue()) && close(x.alpha(), y.alpha());
}

} // namespace

class TestInterfaceThemes : public QObject
{
    Q_OBJECT

    QString m_folder;

    // Follows m_folder, so it names the right file only once init() has run for the current row.
    QString themesFile() const { return m_folder + "/InterfaceColorsThemes.plist"; }

private slots:
    void initTestCase() { initThemeResource(); }

    void init()
    {
        // Function name and data tag together keep rows apart, as in
        // "applySelectedTheme-nothing_stored". A test without data rows has a null tag, which
        // becomes an empty string and leaves the name ending in "-".
        m_folder = tempelo_test::homeDir() + "/data/" + QTest::currentTestFunction() + "-"
                   + QString::fromUtf8(QTest::currentDataTag()).replace(' ', '_');
        // Clears what an earlier run left, including the defaults file, which lies in this outer
        // folder too.
        QDir(m_folder).removeRecursively();
        // The data folder is one level further down and is not created here, so tests start
        // without it. The defaults file goes beside it rather than inside, which keeps listings of
        // the data folder free of it.
        DataFolder::overridePath(m_folder + "/nested");
        m_folder += "/nested";
        UserDefaults::resetStandard(m_folder + "-defaults.json");
        // An earlier row may have changed the process-wide colours, theme name or alignment.
        InterfaceColors::restoreDefaults();
    }

    // The missing data folder is created; an existing file is never replaced.
    void installOnlyWhenMissing()
    {
        QVERIFY(!QFileInfo::exists(m_folder));
        QString error;
        QVERIFY2(installInterfaceThemesFile(&error), qPrintable(error));
        QCOMPARE(fileBytes(themesFile()), shippedBytes());
        QVERIFY(QFileInfo(themesFile()).isWritable());

        // Changes the file so that it differs from the shipped one; otherwise a second install
        // that overwrote it would go unnoticed.
        QVERIFY(storeInterfaceTheme("Mine", {{"themeName", "Mine"}}));
        const QByteArray saved = fileBytes(themesFile());
        QVERIFY(installInterfaceThemesFile());
        QCOMPARE(fileBytes(themesFile()), saved);

        // Loading alone must also bring a missing file back, without a call to install.
        QFile::remove(themesFile());
        QVERIFY(loadInterfaceThemes().contains("Default"));
        QCOMPARE(fileBytes(themesFile()), shippedBytes());
    }

    void unreadableFilesLoadEmptyAndStayPut_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::newRow("garbage") << "garbage.plist";
        QTest::newRow("truncated xml") << "truncated.plist";
        QTest::newRow("array at top") << "array-top.plist";
        QTest::newRow("string at top") << "string-top.plist";
        QTest::newRow("broken binary") << "bad-binary.plist";
        QTest::newRow("empty") << "empty.plist";
        QTest::newRow("mismatched tags") << "mismatched.plist";
        QTest::newRow("binary reference cycle") << "cycle.plist";
    }
    void unreadableFilesLoadEmptyAndStayPut()
    {
        QFETCH(QString, fixture);
        const QByteArray bytes = fileBytes(QString(TEMPELO_TEST_DATA) + "/theme/" + fixture);
        QVERIFY(writeBytes(themesFile(), bytes));
        // Only a missing file is replaced by the shipped one at this point; one that is there but
        // cannot be parsed gives no themes and keeps its bytes.
        QVERIFY(loadInterfaceThemes().isEmpty());
        QCOMPARE(fileBytes(themesFile()), bytes);
        QVERIFY(!applySelectedInterfaceTheme());
        // The name is still the one restoreDefaults() set in init(), so the failed apply changed
        // nothing here.
        QCOMPARE(InterfaceColors::themeName(), QString("Default"));
        // A save must not write the new theme alone over what the user has.
        QString error;
        QVERIFY(!storeInterfaceTheme("Mine", {{"themeName", "Mine"}}, &error));
        QVERIFY(error.contains("cannot be read"));
        QCOMPARE(fileBytes(themesFile()), bytes);
    }

    // A file that could never be read (it crashed the reader at every start)
    // is kept aside for the user, and the shipped themes take its place.
    void fileTooDeepOrLargeIsSetAside_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("xml nested 150,000 deep") << deep_plist::nestedXml(150000);
        QTest::newRow("binary nested 150,000 deep") << deep_plist::nestedBinary(150000);
        // The markup is sound and only one dictionary deep, so size alone can be the reason to
        // refuse it: the spaces already use up propertyListMaxBytes and the tags push it over.
        QTest::newRow("larger than any themes file")
            << QByteArray("<plist version=\"1.0\"><dict>") + QByteArray(propertyListMaxBytes, ' ') + "</dict></plist>";
    }
    void fileTooDeepOrLargeIsSetAside()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(writeBytes(themesFile(), bytes));
        QStringList told;
        // Catches notifications in told instead of showing them. Each one adds two strings, title
        // then text, so a size of 2 below means exactly one notification.
        UserNotifications::setSender([&](const QString &title, const QString &text) {
            told << title << text;
            return true;
        });

        QVERIFY(loadInterfaceThemes().contains("Default"));
        QCOMPARE(fileBytes(themesFile()), shippedBytes());
        QCOMPARE(fileBytes(themesFile() + ".broken"), bytes);
        QCOMPARE(told.size(), 2);
        QCOMPARE(told.first(), QString("Interface themes reset"));
        QVERIFY(told.last().contains(themesFile() + ".broken"));

        // The bad file has already been moved away, so this reads the shipped themes and must not
        // notify the user a second time.
        QVERIFY(applySelectedInterfaceTheme());
        QCOMPARE(told.size(), 2);
        // The exact listing also shows that no temporary file stays behind.
        QCOMPARE(QDir(m_folder).entryList(QDir::Files),
                 (QStringList{"InterfaceColorsThemes.plist", "InterfaceColorsThemes.plist.broken"}));
        // The sender holds a reference to the local told, so it is removed before told goes out of
        // scope.
        UserNotifications::setSender({});
    }

    // A pipe in the file's place held the program for good at start-up: it
    // is read as unreadable at once and stays, like a folder there.
    void namedPipeIsUnreadableWithoutWaiting()
    {
        // The pipe is made directly at the file's path, which needs the folder to be there
        // already.
        QVERIFY(QDir().mkpath(m_folder));
        tempelo_test::NamedPipe pipe(themesFile());
        QVERIFY(pipe.made());

        // Opening a pipe to read normally blocks until a writer comes, and none does here. The
        // one-second limit covers the load and the apply together.
        QElapsedTimer timer;
        timer.start();
        QVERIFY(loadInterfaceThemes().isEmpty());
        QVERIFY(!applySelectedInterfaceTheme());
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(InterfaceColors::themeName(), QString("Default"));
        // Existing without being a regular file shows that the pipe was not swapped for the
        // shipped themes.
        const QFileInfo stays(themesFile());
        QVERIFY(stays.exists() && !stays.isFile());
    }

    // No usable data folder: nothing to read, and a save says it failed.
    void failuresAreReported_data()
    {
        QTest::addColumn<bool>("folderIsAFile");
        QTest::newRow("data folder is a file") << true;
        QTest::newRow("themes file is a folder") << false;
    }
    void failuresAreReported()
    {
        QFETCH(bool, folderIsAFile);
        // A plain file at the folder's path means nothing can be created below it; in the other
        // row mkpath() puts a folder exactly where the themes file belongs.
        if (folderIsAFile)
            QVERIFY(writeBytes(m_folder, "x"));
        else
            QVERIFY(QDir().mkpath(themesFile()));
        QVERIFY(loadInterfaceThemes().isEmpty());
        QString error;
        QVERIFY(!InterfaceColors::saveCurrentThemeWithNameWithName("Mine", &error));
        QVERIFY(!error.isEmpty());
        // Callers may pass no error string, and the failure must still come back as false.
        QVERIFY(!storeInterfaceTheme("Mine", {}, nullptr));
        if (folderIsAFile) {
            QVERIFY(!installInterfaceThemesFile(&error));
            // The file in the folder's place belongs to the user and must not be removed to make
            // room.
            QCOMPARE(fileBytes(m_folder), QByteArray("x"));
        }
    }

    // A save on a full disk says the disk is full, whether the themes file
    // was there or was still to be made from the shipped one; once there is
    // room the same save keeps the shipped themes beside the new one.
    void fullDiskIsTheReasonGiven_data()
    {
        QTest::addColumn<bool>("fileWasMade");
        QTest::newRow("file never made") << false;
        QTest::newRow("file made before") << true;
    }
    void fullDiskIsTheReasonGiven()
    {
        QFETCH(bool, fileWasMade);
        // Mounted at the data folder itself, so only the themes file's own disk fills up.
        tempelo_test::SmallDisk disk(m_folder);
        if (!disk.isMounted())
            QSKIP("no disk of the test's own can be mounted here");
        // Has to come before fill(), since installing needs room.
        if (fileWasMade)
            QVERIFY(installInterfaceThemesFile());
        QVERIFY(disk.fill());
        QString error;
        QVERIFY(!InterfaceColors::saveCurrentThemeWithNameWithName("Mine", &error));
        // The message for an unparsable file must not appear: a shipped copy that could not be
        // written is a lack of room, not a bad file.
        QVERIFY2(error.contains("the disk is full") && !error.contains("cannot be read"), qPrintable(error));
        // A failed save leaves things as they were: no partial file where there was none, and
        // unchanged bytes where there was one.
        QCOMPARE(QFileInfo::exists(themesFile()), fileWasMade);
        if (fileWasMade)
            QCOMPARE(fileBytes(themesFile()), shippedBytes());

        disk.free();
        QVERIFY2(InterfaceColors::saveCurrentThemeWithNameWithName("Mine", &error), qPrintable(error));
        const QVariantMap themes = loadInterfaceThemes();
        QVERIFY(themes.contains("Mine") && themes.contains("Default"));
    }

    void storeKeepsOtherThemes()
    {
        // This load also installs the shipped file, which the two saves below then add to.
        const QStringList shipped = loadInterfaceThemes().keys();
        QVERIFY(shipped.contains("Default") && shipped.size() >= 3);
        QVERIFY(storeInterfaceTheme("Mine", {{"themeName", "Mine"}}));
        QVERIFY(storeInterfaceTheme("Default", {{"themeName", "Replaced"}}));
        const QVariantMap themes = loadInterfaceThemes();
        // "Mine" adds one entry, while "Default" replaces the entry already there.
        QCOMPARE(themes.size(), shipped.size() + 1);
        QCOMPARE(themes.value("Mine").toMap().value("themeName").toString(), QString("Mine"));
        // The stored dictionary replaces the old theme whole; no colours of the former Default are
        // merged in.
        QCOMPARE(themes.value("Default").toMap(), (QVariantMap{{"themeName", "Replaced"}}));
        for (const QString &name : shipped)
            if (name != "Default")
                QCOMPARE(themes.value(name).toMap().value("themeName").toString(), name);
    }

    // What a save writes loads back to the same colours, alignment and name,
    // as a file other property-list readers accept.
    void saveLoadRoundTrip()
    {
        const QStringList names = InterfaceColors::colorPropertyNames();
        QVariantMap odd;
        // Gives each colour its own values, and its four components differ, so swapped colours or
        // channels show up. For i = 10 they are 0.2, 0.8, 0.123456789 and 11/51, about 0.216.
        for (int i = 0; i < names.size(); ++i)
            odd.insert(names.at(i), QVariantList{i / 50.0, 1.0 - i / 50.0, 0.123456789, (i + 1) / 51.0});
        odd.insert("sktechTitleTextFieldAlign", 1);
        InterfaceColors::loadThemeWithDictionary(odd);
        // A colour without components still saves as four numbers.
        InterfaceColors::setPopupItemTextColor(QColor());
        // Saving under another name must not rename the theme in use, which the check for "Before"
        // after the save confirms.
        InterfaceColors::setThemeName("Before");
        const QList<QColor> saved = currentColors();
        QString error;
        QVERIFY2(InterfaceColors::saveCurrentThemeWithNameWithName("Round trip", &error), qPrintable(error));
        QCOMPARE(InterfaceColors::themeName(), QString("Before"));

        const QVariantMap theme = loadInterfaceThemes().value("Round trip").toMap();
        // 50 colours, the alignment and the theme name.
        QCOMPARE(theme.size(), 52);
        for (const QString &key : names) {
            const QVariantList c = theme.value(key).toList();
            QCOMPARE(c.size(), 4);
            // The first colour has red 0 and green 1; even such whole values must be read back as
            // reals and not as integers.
            for (const QVariant &v : c)
                QCOMPARE(v.typeId(), int(QMetaType::Double));
        }
        QCOMPARE(theme.value("sktechTitleTextFieldAlign").typeId(), int(QMetaType::LongLong));

        // Drops the colours still in memory, so the comparison below can only succeed through what
        // the file held.
        InterfaceColors::restoreDefaults();
        QObject observer;
        int posts = 0;
        // The empty name subscribes to every notification, so the count would also reveal extra
        // ones.
        NotificationCenter::defaultCenter().addObserver(&observer, QString(), [&](const Notification &) { ++posts; });
        InterfaceColors::loadThemeWithDictionary(theme);
        QCOMPARE(posts, 50);
        const QList<QColor> loaded = currentColors();
        for (int i = 0; i < names.size(); ++i)
            QVERIFY2(sameColor(loaded.at(i), saved.at(i)), qPrintable(names.at(i)));
        QCOMPARE(InterfaceColors::sktechTitleTextFieldAlign(), 1);
        QCOMPARE(InterfaceColors::themeName(), QString("Round trip"));

        const QString xmllint = QStandardPaths::findExecutable("xmllint");
        const QString plistutil = QStandardPaths::findExecutable("plistutil");
        // The tools are optional. With neither installed the test ends as skipped, though only
        // after all the checks above have passed.
        if (xmllint.isEmpty() && plistutil.isEmpty())
            QSKIP("no outside property-list reader installed");
        if (!xmllint.isEmpty())
            QCOMPARE(QProcess::execute(xmllint, {"--noout", themesFile()}), 0);
        if (!plistutil.isEmpty())
            QCOMPARE(QProcess::execute(plistutil, {"-i", themesFile(), "-o", m_folder + "/copy.plist"}), 0);
    }

    // The shipped Default is the built-in colour set; every shipped theme is
    // complete, so picking one repaints everything.
    void shippedThemes()
    {
        // Parses the resource directly, so the result does not depend on a copy in the data
        // folder.
        const std::optional<QVariant> root = propertyListFromData(shippedBytes());
        QVERIFY(root && root->typeId() == QMetaType::QVariantMap);
        const QVariantMap themes = root->toMap();
        QVERIFY(themes.contains("Default"));
        QVERIFY(themes.size() >= 3);

        // init() has just restored the defaults, so these are the built-in colours; they must be
        // taken before the loop loads other themes.
        const QList<QColor> builtIn = currentColors();
        QMap<QString, QColor> centers;
        for (auto it = themes.cbegin(); it != themes.cend(); ++it) {
            // Clears the name left by the previous theme, so the later comparison proves that this
            // dictionary carries its own and that it matches its key.
            InterfaceColors::setThemeName(QString());
            QObject observer;
            int posts = 0;
            NotificationCenter::defaultCenter().addObserver(&observer, QString(), [&](const Notification &) { ++posts; });
            InterfaceColors::loadThemeWithDictionary(it.value().toMap());
            // A theme lacking a colour would fall short of 50, leaving part of the interface in
            // the previous theme's colours.
            QCOMPARE(posts, 50);
            QCOMPARE(InterfaceColors::themeName(), it.key());
            centers.insert(it.key(), InterfaceColors::preferencesCenterBackground());
            if (it.key() == "Default") {
                QCOMPARE(currentColors(), builtIn);
                QCOMPARE(InterfaceColors::sktechTitleTextFieldAlign(), 2);
            }
        }
        const auto lightness = [](const QColor &c) { return c.lightnessF(); };
        // The set must offer both a light theme, with a centre background above 0.8 lightness, and
        // a dark one below 0.15.
        QVERIFY(std::any_of(centers.cbegin(), centers.cend(), [&](const QColor &c) { return lightness(c) > 0.8; }));
        QVERIFY(std::any_of(centers.cbegin(), centers.cend(), [&](const QColor &c) { return lightness(c) < 0.15; }));
    }

    void applySelectedTheme_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("applied");
        QTest::addColumn<QString>("themeName");
        QTest::newRow("nothing stored") << QVariant() << true << "Default";
        QTest::newRow("chosen theme") << QVariant("Midnight") << true << "Midnight";
        QTest::newRow("unknown name") << QVariant("Gone") << false << "Before";
        QTest::newRow("not a dictionary") << QVariant("Broken") << false << "Before";
        // A stored value that is not a name counts as nothing stored and leads to Default, whereas
        // an unknown name is refused.
        QTest::newRow("wrong kind stored") << QVariant(3) << true << "Default";
    }
    void applySelectedTheme()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, applied);
        QFETCH(QString, themeName);
        // Makes sure the file exists with the shipped themes in it. storeInterfaceTheme() takes a
        // dictionary, so the list that stands in for a damaged entry is written through
        // writePropertyListFile() afterwards.
        QVERIFY(storeInterfaceTheme("Broken", {}));
        QVariantMap themes = loadInterfaceThemes();
        themes.insert("Broken", QVariantList{1, 2});
        QVERIFY(writePropertyListFile(themesFile(), themes));
        // An invalid variant stands for a user who never chose a theme, so the key is left unset.
        if (stored.isValid())
            UserDefaults::standard().setObject("PreferencesInterfaceStyle", stored);
        InterfaceColors::setThemeName("Before");
        const QColor before = InterfaceColors::preferencesCenterBackground();
        // A marker colour unlike the built-in one: if it is still there, nothing was applied, and
        // if the earlier colour is back, Default really was loaded.
        InterfaceColors::setPreferencesCenterBackground(QColor(1, 2, 3));
        QCOMPARE(applySelectedInterfaceTheme(), applied);
        QCOMPARE(InterfaceColors::themeName(), themeName);
        // A refused theme must leave the colours alone as well as the name. For "Midnight" only
        // the name is compared.
        if (!applied)
            QCOMPARE(InterfaceColors::preferencesCenterBackground(), QColor(1, 2, 3));
        else if (themeName == "Default")
            QCOMPARE(InterfaceColors::preferencesCenterBackground(), before);
    }
};

TEMPELO_TEST_MAIN(TestInterfaceThemes)

} // namespace tst_InterfaceThemes

#include "tst_InterfaceThemes.moc"
