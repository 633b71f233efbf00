/*
 * Checks the addresses part by part, then the way an environment variable moves them to another
 * base. With TEMPELO_URL_BASE unset the built-in sites apply; with it set, both the help files and
 * the fun fact address are placed under the given base. The rows change the variable within one
 * process, so the addresses must be built afresh from the environment on each call.
 */
#include "TestMain.h"

#include "core/WebAddresses.h"

namespace tst_WebAddresses {

class TestWebAddresses : public QObject
{
    Q_OBJECT

private slots:
    void addressesKeepTheirPathsAndSchemes_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("pathAndQuery");
        QTest::newRow("netwarden") << WebAddresses::netwardenAppPage() << "https" << "/products/netwarden.php";
        QTest::newRow("veilor") << WebAddresses::veilorAppPage() << "https" << "/products/veilor.php";
        QTest::newRow("gaugely") << WebAddresses::gaugelyAppPage() << "https" << "/products/gaugely.php";
        QTest::newRow("home") << WebAddresses::quenfordHome() << "https" << "/";
        QTest::newRow("product") << WebAddresses::appPage() << "https" << "/products/horoluxpro.php";
        QTest::newRow("help") << WebAddresses::appHelpPage() << "https" << "/help/horoluxpro/index.html";
        QTest::newRow("fun fact") << WebAddresses::breakTimeFunFact() << "http" << "/random/year?";
        QTest::newRow("joke") << WebAddresses::breakTimeIronjawJoke() << "http" << "/jokes/random";
    }
    void addressesKeepTheirPathsAndSchemes()
    {
        QFETCH(QUrl, url);
        QFETCH(QString, scheme);
        QFETCH(QString, pathAndQuery);
        QVERIFY(url.isValid());
        QCOMPARE(url.scheme(), scheme);
        QVERIFY(!url.host().isEmpty());
        // The comparison covers everything after the host, including the bare question mark of an
        // empty query.
        QCOMPARE(url.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority), pathAndQuery);
    }

    void makerPagesShareOneSite()
    {
        // The home page serves as the reference, so moving the whole site to another host needs no
        // change here.
        QCOMPARE(WebAddresses::appPage().host(), WebAddresses::quenfordHome().host());
        QCOMPARE(WebAddresses::appHelpPage().host(), WebAddresses::quenfordHome().host());
    }

    void helpFilesFollowTheSiteBase_data()
    {
        QTest::addColumn<QByteArray>("base");
        QTest::addColumn<QString>("versionFile");
        QTest::newRow("maker's site") << QByteArray() << "https://www.quenford.com/help/horoluxpro/helpVersion.txt";
        // This base ends in a slash and the folder below does not, yet both must give exactly one
        // slash before "help".
        QTest::newRow("local server") << QByteArray("http://127.0.0.1:8080/")
                                      << "http://127.0.0.1:8080/help/horoluxpro/helpVersion.txt";
        QTest::newRow("folder") << QByteArray("file:///srv/site") << "file:///srv/site/help/horoluxpro/helpVersion.txt";
    }
    void helpFilesFollowTheSiteBase()
    {
        QFETCH(QByteArray, base);
        QFETCH(QString, versionFile);
        // Each row sets or clears the variable itself, so it does not depend on what the previous
        // row left behind.
        if (base.isEmpty())
            qunsetenv("TEMPELO_URL_BASE");
        else
            qputenv("TEMPELO_URL_BASE", base);
        QCOMPARE(WebAddresses::helpVersionFile().toString(), versionFile);
        // Without a base the fun fact has a host of its own. With one, the expected text is the
        // version file's address with its path exchanged, so the folder row expects
        // "/srv/site/random/year?" as path and query. The replacement works on a copy because
        // versionFile is needed again below.
        QCOMPARE(WebAddresses::breakTimeFunFact().toString(),
                 base.isEmpty() ? QStringLiteral("http://numbersapi.com/random/year?")
                                : QString(versionFile).replace(QStringLiteral("/help/horoluxpro/helpVersion.txt"),
                                                               QStringLiteral("/random/year?")));
        // Here replace changes versionFile itself, which is fine only because this is its last
        // use. The archive must lie in the same folder as the version file.
        QCOMPARE(WebAddresses::helpArchive().toString(),
                 versionFile.replace(QStringLiteral("helpVersion.txt"), QStringLiteral("help.zip")));
        qunsetenv("TEMPELO_URL_BASE");
    }
};

TEMPELO_TEST_MAIN(TestWebAddresses)

} // namespace tst_WebAddresses

#include "tst_WebAddresses.moc"
