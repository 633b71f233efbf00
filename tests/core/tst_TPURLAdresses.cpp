/*
 * Checks each address by its parts: validity, scheme, a host that is not empty, and the exact path
 * with its query. The maker's own pages are then tied to one another by comparing hosts, so no
 * host name is spelled out here.
 */
#include "TestMain.h"

#include "core/TPURLAdresses.h"

class TestTPURLAdresses : public QObject
{
    Q_OBJECT

private slots:
    void addressesKeepTheirPathsAndSchemes_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("pathAndQuery");
        QTest::newRow("netwarden") << TPURLAdresses::netwardenAppPage() << "https" << "/products/netwarden.php";
        QTest::newRow("veilor") << TPURLAdresses::veilorAppPage() << "https" << "/products/veilor.php";
        QTest::newRow("gaugely") << TPURLAdresses::gaugelyAppPage() << "https" << "/products/gaugely.php";
        QTest::newRow("home") << TPURLAdresses::quenfordHome() << "https" << "/";
        QTest::newRow("product") << TPURLAdresses::appPage() << "https" << "/products/horoluxpro.php";
        QTest::newRow("help") << TPURLAdresses::appHelpPage() << "https" << "/help/horoluxpro/index.html";
        // The trailing question mark is part of the expectation: QUrl tells an empty query from an
        // absent one and writes the mark only for the former.
        QTest::newRow("fun fact") << TPURLAdresses::breakTimeFunFact() << "http" << "/random/year?";
        QTest::newRow("joke") << TPURLAdresses::breakTimeIronjawJoke() << "http" << "/jokes/random";
    }
    void addressesKeepTheirPathsAndSchemes()
    {
        QFETCH(QUrl, url);
        QFETCH(QString, scheme);
        QFETCH(QString, pathAndQuery);
        QVERIFY(url.isValid());
        QCOMPARE(url.scheme(), scheme);
        QVERIFY(!url.host().isEmpty());
        // With scheme and authority removed, what remains is the path plus any query or fragment,
        // so an unexpected addition to the address fails here too.
        QCOMPARE(url.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority), pathAndQuery);
    }

    void makerPagesShareOneSite()
    {
        QCOMPARE(TPURLAdresses::appPage().host(), TPURLAdresses::quenfordHome().host());
        QCOMPARE(TPURLAdresses::appHelpPage().host(), TPURLAdresses::quenfordHome().host());
    }
};

TEMPELO_TEST_MAIN(TestTPURLAdresses)
#include "tst_TPURLAdresses.moc"
