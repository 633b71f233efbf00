#include "TestMain.h"
#include "UrlSink.h"

#include "core/VersionChecks.h"
#include "core/WebAddresses.h"
#include "preferences/PreferencesScenes.h"
#include "preferences/about/AboutController.h"
#include "ui/windows/Storyboard.h"

#include <QAbstractButton>
#include <QLabel>

namespace tst_AboutController {

class TestAboutController : public QObject
{
    Q_OBJECT

    tempelo_test::UrlSink m_sink;

private slots:
    void versionShowsWhenTheViewAppears()
    {
        AboutController about;
        QVERIFY(about.versionNumberLabel()->text().isEmpty());
        about.show();
        QCOMPARE(about.versionNumberLabel()->text(), QStringLiteral("Version: ") + currentAppVersion());
    }

    void linksOpenTheirPages_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QUrl>("url");
        QTest::newRow("maker") << "mainWebSiteButton" << WebAddresses::quenfordHome();
        QTest::newRow("product") << "productWebPageButton" << WebAddresses::appPage();
        QTest::newRow("help") << "supportPageButton" << WebAddresses::appHelpPage();
    }
    void linksOpenTheirPages()
    {
        QFETCH(QString, button);
        QFETCH(QUrl, url);
        m_sink.opened.clear();
        AboutController about;
        auto *link = about.findChild<QAbstractButton *>(button);
        QVERIFY(link);
        link->click();
        QCOMPARE(m_sink.opened, QList<QUrl>{url});
    }

    // The scene: a window that moves by its background and holds the controller.
    void sceneHoldsTheController()
    {
        PreferencesScenes::registerScenes();
        std::unique_ptr<QWidget> window(Storyboard::instantiate(QStringLiteral("aboutWindow")));
        QVERIFY(window);
        QCOMPARE(window->objectName(), QStringLiteral("aboutWindow"));
        QVERIFY(window->findChild<AboutController *>());
        QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
    }
};

TEMPELO_TEST_MAIN(TestAboutController)

} // namespace tst_AboutController

#include "tst_AboutController.moc"
