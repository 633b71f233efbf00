#include "TestMain.h"

#include "app/OnboardingServices.h"
#include "app/WhatsNewPresenter.h"
#include "platform/UserDefaults.h"
#include "preferences/onboarding/WhatsNewController.h"
#include "ui/windows/AppWindows.h"

#include <QLabel>

namespace tst_WhatsNewPresenter {

// The window the launch opens is titled, and its first page headed, for what
// it is: a welcome on the first run, what's new after an update.
class TestWhatsNewPresenter : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        installOnboardingServices();
        // As the launch registers it: a version older than any release.
        UserDefaults::standard().registerDefaults({{QStringLiteral("LastAppVersion"), QStringLiteral("0")}});
    }

    void titledForTheRun_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("title");
        QTest::newRow("first run: only the registered version") << QVariant() << "Welcome to Tempelo PRO";
        QTest::newRow("update from 1.9") << QVariant(QStringLiteral("1.9")) << "What's new in Tempelo PRO";
        QTest::newRow("a stored value that is no text") << QVariant(7) << "What's new in Tempelo PRO";
        QTest::newRow("update from 1.0.2") << QVariant(QStringLiteral("1.0.2")) << "What's new in Tempelo PRO";
    }
    void titledForTheRun()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, title);
        UserDefaults &defaults = UserDefaults::standard();
        if (stored.isValid())
            defaults.setObject(QStringLiteral("LastAppVersion"), stored);
        else
            defaults.removeObject(QStringLiteral("LastAppVersion"));
        WhatsNewPresenter presenter;
        presenter.checkOnLaunch();
        QTRY_VERIFY_WITH_TIMEOUT(whatsNewWindow().isVisible(), 6000);
        QCOMPARE(whatsNewWindow().windowTitle(), title);
        auto *controller = whatsNewWindow().findChild<WhatsNewController *>();
        QVERIFY(controller);
        QCOMPARE(controller->heading()->text(), title);
        whatsNewWindow().close();
    }
};

TEMPELO_TEST_MAIN(TestWhatsNewPresenter)

} // namespace tst_WhatsNewPresenter

#include "tst_WhatsNewPresenter.moc"
