#include "TestMain.h"

#include "core/LaunchDefaults.h"
#include "platform/UserDefaults.h"
#include "preferences/onboarding/StartupSettings.h"
#include "ui/buttons/SwitchButton.h"
#include "preferences/onboarding/WelcomeSecondViewController.h"
#include "preferences/onboarding/WelcomeThirdViewController.h"
#include "preferences/onboarding/WelcomeViewController.h"
#include "preferences/onboarding/WelcomeWindow.h"
#include "ui/controls/views/FilledView.h"
#include "ui/buttons/LightButtonStandard.h"
#include "ui/controls/views/FloatingImage.h"

#include "ui/windows/AppCommands.h"
#include <QLabel>

namespace tst_WelcomePages {

class TestWelcomePages : public QObject
{
    Q_OBJECT
    int m_popovers = 0;

private slots:
    void init()
    {
        UserDefaults::standard().removePersistentDomain();
        registerDefaultSettings();
        m_popovers = 0;
        AppCommands::shared().clear();
        AppCommands::shared().showStatusPopover = [this] { ++m_popovers; };
    }
    void cleanup() { AppCommands::shared().clear(); }

    void designOriginsAreLowerLeftYUp()
    {
        QWidget parent;
        parent.resize(800, 520);
        QWidget view(&parent);
        view.resize(100, 40);
        QCOMPARE(WelcomeWindow::fromDesign(&view, {10, 0}), QPoint(10, 480));
        QCOMPARE(WelcomeWindow::fromDesign(&view, {0, 480}), QPoint(0, 0));
    }

    void skipClosesWithoutThePopover()
    {
        WelcomeWindow window;
        auto *first = new WelcomeViewController;
        window.setContentViewController(first);
        window.show();
        first->skipButtonAction();
        QVERIFY(!window.isVisible());
        QCOMPARE(m_popovers, 0);
    }

    void pagesFollowOneAnotherAndCloseShowsThePopover()
    {
        UserDefaults::standard().setBool(QStringLiteral("BlackAndWhiteStatusIcon"), true);
        WelcomeWindow window;
        window.setContentViewController(new WelcomeViewController);
        window.show();
        auto *first = qobject_cast<WelcomeViewController *>(window.contentViewController());
        QVERIFY(first);
        first->letsStartAction();

        WelcomeSecondViewController *second = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            (second = qobject_cast<WelcomeSecondViewController *>(window.contentViewController())), 5000);
        QVERIFY(second->isVisible());
        QVERIFY(second->blackAndWhiteStatusIconButton()->isChecked());
        QVERIFY(!second->launchOnStartupButton()->isChecked());
        QVERIFY(!second->hideDockIconButton()->isChecked());
        QVERIFY(!second->placeWorldClockOnStatusItemButton()->isChecked());
        // Next waits for the last panel to arrive at its place.
        QVERIFY(second->nextButton()->isHidden());
        QTRY_VERIFY_WITH_TIMEOUT(!second->nextButton()->isHidden(), 5000);
        QCOMPARE(second->worldClockSettingsView()->pos(),
                 WelcomeWindow::fromDesign(second->worldClockSettingsView(), {0, 72}));
        QCOMPARE(second->startupSettingsView()->pos(),
                 WelcomeWindow::fromDesign(second->startupSettingsView(), {0, 300}));

        second->placeWorldClockOnStatusItemButton()->click();
        QVERIFY(UserDefaults::standard().boolForKey(QStringLiteral("PlaceWorldClockOnStatusBar")));

        second->nextButtonAction();
        WelcomeThirdViewController *third = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            (third = qobject_cast<WelcomeThirdViewController *>(window.contentViewController())), 5000);
        for (int i = 1; i <= 8; ++i)
            QVERIFY2(third->icon(i)->isHidden(), qPrintable(QString::number(i)));
        for (int i = 9; i <= 16; ++i)
            QVERIFY(!third->icon(i)->isHidden());
        QTRY_VERIFY_WITH_TIMEOUT(!third->icon(2)->isHidden(), 2000);
        QVERIFY(third->icon(3)->isHidden());
        QTRY_VERIFY_WITH_TIMEOUT(!third->icon(8)->isHidden(), 6000);

        third->closeWelcomeViewSceen();
        QVERIFY(!window.isVisible());
        QCOMPARE(m_popovers, 1);
    }
};

TEMPELO_TEST_MAIN(TestWelcomePages)

} // namespace tst_WelcomePages

#include "tst_WelcomePages.moc"
