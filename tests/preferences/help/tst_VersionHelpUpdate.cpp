/*
 * Checks when newer guide pages are fetched from the site, installed and recorded. init() gives
 * each test a data folder with an "old" index page, fresh defaults and a site folder that
 * TEMPELO_URL_BASE points to. A test then puts a version text and an archive into the site folder
 * and calls runCheck(), which waits until the check reports its end. What counts afterwards is the
 * page on disk together with the recorded version: both change on success, and both stay as they
 * were on failure.
 */
#include "FileFixtures.h"
#include "TestMain.h"
#include "ZipFixture.h"

#include "core/LaunchDefaults.h"
#include "platform/UserDefaults.h"
#include "preferences/help/VersionHelpUpdate.h"

#include <QSignalSpy>

namespace tst_VersionHelpUpdate {

using tempelo_test::readFile;
using tempelo_test::writeFile;

namespace {

// With nothing recorded yet this gives "-1", which init() brings in by registering the default
// settings.
QString lastHelpVersion()
{
    return UserDefaults::standard().stringForKey(QStringLiteral("LastHelpVersion"));
}

} // namespace

// The help site is a folder reached through file:// addresses.
class TestVersionHelpUpdate : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString data() const { return m_dir->filePath(QStringLiteral("data")); }
    QString index() const { return data() + QStringLiteral("/help/HoroluxHelp/index.html"); }
    // The folders below the site's base are the ones the update adds itself;
    // addressesFollowTheSiteBase() holds the two together.
    QString site(const char *file) const
    {
        return m_dir->filePath(QStringLiteral("site/help/horoluxpro/") + QLatin1String(file));
    }
    // The download has a HoroluxHelp folder directly in the data folder, not the one below help
    // that holds the pages.
    QString downloadedArchive() const { return data() + QStringLiteral("/HoroluxHelp/help.zip"); }

    void runCheck()
    {
        VersionHelpUpdate check(data());
        // The spy is connected before the check starts, so no signal is missed. wait() sees only
        // signals that arrive while it waits, so finished has to come from the event loop and not
        // from within the call below.
        QSignalSpy finished(&check, &VersionHelpUpdate::finished);
        QVERIFY(check.downloadLastVersionInfo());
        QVERIFY(finished.wait(5000));
        // One check reports its end once, whether it stopped at the version text or went on to the
        // archive.
        QCOMPARE(finished.count(), 1);
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        qputenv("TEMPELO_URL_BASE", QUrl::fromLocalFile(m_dir->filePath(QStringLiteral("site"))).toEncoded());
        // The store is changed first, so that the defaults registered next belong to this test's
        // own, still missing file.
        UserDefaults::resetStandard(m_dir->filePath(QStringLiteral("defaults.json")));
        registerDefaultSettings();
        writeFile(index(), "old");
    }
    // Runs after a failed test too, so the folder's address does not stay in the environment of
    // the process.
    void cleanup() { qunsetenv("TEMPELO_URL_BASE"); }

    void versionTextsCompareWhole_data()
    {
        QTest::addColumn<QString>("site");
        QTest::addColumn<QString>("lastSeen");
        QTest::addColumn<bool>("isNew");
        QTest::newRow("first check") << "3" << "-1" << true;
        QTest::newRow("same") << "3" << "3" << false;
        // The text is not trimmed: a line break at its end already makes it another version.
        QTest::newRow("line break differs") << "3\n" << "3" << true;
        // Versions have no order, so the site can also bring back earlier pages.
        QTest::newRow("older is also new") << "2" << "3" << true;
        QTest::newRow("case differs") << "v3" << "V3" << true;
        // Both of these differ from "-1", yet neither counts: an empty text and one of 300
        // characters are refused before the comparison matters.
        QTest::newRow("empty is no version") << "" << "-1" << false;
        QTest::newRow("oversized is no version") << QString(300, QLatin1Char('9')) << "-1" << false;
    }
    void versionTextsCompareWhole()
    {
        QFETCH(QString, site);
        QFETCH(QString, lastSeen);
        QFETCH(bool, isNew);
        QCOMPARE(VersionHelpUpdate::isNewVersion(site, lastSeen), isNew);
    }

    void addressesFollowTheSiteBase()
    {
        VersionHelpUpdate check(data());
        QCOMPARE(check.helpVersionURL(), QUrl::fromLocalFile(site("helpVersion.txt")));
        QCOMPARE(check.helpUrl(), QUrl::fromLocalFile(site("help.zip")));
    }

    void newVersionInstallsAndIsRecorded()
    {
        writeFile(site("helpVersion.txt"), "3");
        QVERIFY(tempelo_test::writeHelpZip(site("help.zip"), "version 3"));

        runCheck();
        // writeHelpZip() wraps the given text in a paragraph, hence the tags.
        QCOMPARE(readFile(index()), QByteArray("<p>version 3</p>"));
        QCOMPARE(lastHelpVersion(), QStringLiteral("3"));
        QVERIFY(!QFileInfo::exists(downloadedArchive()));

        // The same text again downloads nothing.
        QVERIFY(tempelo_test::writeHelpZip(site("help.zip"), "version 3 again"));
        // The archive has changed but the version text is still "3", so a second download would
        // show up as "version 3 again".
        runCheck();
        QCOMPARE(readFile(index()), QByteArray("<p>version 3</p>"));
    }

    void failureKeepsPagesAndVersion_data()
    {
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<QString>("archive"); // "good", "traversal", "link", "garbage" or "none"
        // A null QByteArray, unlike an empty one, means that the file is not written at all. The
        // good archive beside it shows that nothing is installed without a version text.
        QTest::newRow("no version file") << QByteArray() << "good";
        QTest::newRow("no archive") << QByteArray("4") << "none";
        QTest::newRow("archive with ..") << QByteArray("4") << "traversal";
        QTest::newRow("archive with a link") << QByteArray("4") << "link";
        QTest::newRow("not an archive") << QByteArray("4") << "garbage";
    }
    void failureKeepsPagesAndVersion()
    {
        QFETCH(QByteArray, version);
        QFETCH(QString, archive);
        if (!version.isNull())
            writeFile(site("helpVersion.txt"), version);
        if (archive == QLatin1String("good"))
            QVERIFY(tempelo_test::writeHelpZip(site("help.zip"), "new"));
        else if (archive == QLatin1String("traversal"))
            QVERIFY(tempelo_test::writeZip(site("help.zip"), {{QStringLiteral("help/HoroluxHelp/index.html"), "new"},
                                                              {QStringLiteral("../escaped.html"), "x"}}));
        else if (archive == QLatin1String("link"))
            QVERIFY(tempelo_test::writeZip(site("help.zip"), {{QStringLiteral("help/HoroluxHelp/index.html"), "new"},
                                                              {QStringLiteral("help/up"), "../..", true}}));
        else if (archive == QLatin1String("garbage"))
            writeFile(site("help.zip"), "garbage");

        // Only an archive that arrived but cannot be unpacked brings this warning. ignoreMessage()
        // also fails the test when the warning does not come, and the text has to match letter for
        // letter.
        if (archive != QLatin1String("good") && archive != QLatin1String("none"))
            QTest::ignoreMessage(QtWarningMsg,
                                 "Error. Help arhive coudn't be unarchived, or archive coudn't be removed.");
        runCheck();
        // The archives with ".." and with a link also carry a good index page reading "new", so
        // "old" shows that one bad entry stops all of the archive.
        QCOMPARE(readFile(index()), QByteArray("old"));
        // As the version is not recorded, "4" still counts as new at the next check.
        QCOMPARE(lastHelpVersion(), QStringLiteral("-1"));
        QVERIFY(!QFileInfo::exists(data() + QStringLiteral("/escaped.html")));
        QVERIFY(!QFileInfo::exists(data() + QStringLiteral("/help/up")));
    }

    // An archive an earlier run left behind is overwritten by the new
    // download, never installed in its place.
    void leftoverArchiveIsReplaced()
    {
        // The leftover is a valid archive, so installing it by mistake would succeed and show as
        // "<p>leftover</p>".
        QVERIFY(tempelo_test::writeHelpZip(downloadedArchive(), "leftover"));
        writeFile(site("helpVersion.txt"), "5");
        QVERIFY(tempelo_test::writeHelpZip(site("help.zip"), "downloaded"));

        runCheck();
        QCOMPARE(readFile(index()), QByteArray("<p>downloaded</p>"));
        QCOMPARE(lastHelpVersion(), QStringLiteral("5"));
        QVERIFY(!QFileInfo::exists(downloadedArchive()));
    }

    void invalidAddressStartsNothing()
    {
        // The blank in the host and the port that is no number make this an invalid QUrl, so the
        // call has to return false.
        qputenv("TEMPELO_URL_BASE", "http://exa mple.invalid:port");
        VersionHelpUpdate check(data());
        QVERIFY(!check.downloadLastVersionInfo());
    }
};

TEMPELO_TEST_MAIN(TestVersionHelpUpdate)

} // namespace tst_VersionHelpUpdate

#include "tst_VersionHelpUpdate.moc"
