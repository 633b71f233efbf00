#include "TestMain.h"
#include "X11Process.h"

#include "app/CustomAppMenu.h"
#include "preferences/PreferencesScenes.h"
#include "preferences/PreferencesWindowContent.h"
#include "preferences/menu/PrincipalMenuController.h"
#include "preferences/menu/SettingsMenuItem.h"
#include "platform/UserDefaults.h"
#include "preferences/onboarding/WhatsNewController.h"
#include "preferences/settings/SettingsViewController.h"
#include "ui/buttons/RoundCheckBoxButton.h"
#include "ui/controls/navigation/CustomMenuItem.h"
#include "ui/controls/navigation/SettingsMenuTableRowView.h"
#include "ui/controls/navigation/SettingsMenuView.h"

#include <QAbstractButton>

namespace xtst_ProgramSettings {

using tempelo_test::centreIn;
using tempelo_test::click;
using tempelo_test::geometryOf;
using tempelo_test::quit;
using tempelo_test::runTool;
using tempelo_test::windowOfSize;
using tempelo_test::windowsNamed;

// The first run of the real program on an X server: the what's-new window,
// a tip over the preferences window, the settings page with its quiet hours,
// and the user guide opened from it.
class TestProgramSettings : public QObject
{
    Q_OBJECT

    QProcess m_wm;
    tempelo_test::ProgramRuns m_programs;

    struct Places
    {
        QPoint whatsNewSkip;
        QSize whatsNewSize;
        QPoint settingsItem;
        QPoint generalRow;
        QPoint quietHoursRow;
        QPoint quietHoursSwitch;
        QPoint nightGroup;
        QPoint userGuide;
    };

    static Places measure()
    {
        Places places;
        {
            WhatsNewController whatsNew;
            whatsNew.adjustSize();
            whatsNew.show();
            QCoreApplication::processEvents();
            places.whatsNewSize = whatsNew.size();
            places.whatsNewSkip = centreIn(whatsNew.skipButton(), &whatsNew);
        }
        PreferencesScenes::registerScenes();
        PreferencesWindowContent content;
        content.resize(PreferencesWindowContent::preferredSize);
        content.show();
        QCoreApplication::processEvents();
        auto *menu = content.findChild<PrincipalMenuController *>();
        if (!menu)
            return places;
        places.settingsItem = centreIn(menu->settings(), &content);
        QTest::mouseClick(menu->settings(), Qt::LeftButton);
        QCoreApplication::processEvents();
        auto *page = content.findChild<SettingsViewController *>();
        if (!page)
            return places;
        places.userGuide = centreIn(page->findChild<QWidget *>(QStringLiteral("helpButton")), &content);
        places.generalRow = centreIn(page->verticalMenuView()->rowViewForRow(0), &content);
        places.quietHoursRow = centreIn(page->verticalMenuView()->rowViewForRow(2), &content);
        page->verticalMenuView()->selectRow(2);
        page->menuDidSelectNewItemWithIndexOfItem(2);
        QCoreApplication::processEvents();
        places.quietHoursSwitch = centreIn(page->enableQuietHoursButton(), &content);
        places.nightGroup = centreIn(page->quietHoursMixNightButton(), &content);
        return places;
    }

    static QString screenshot(const QString &name, const QString &window = QStringLiteral("root"))
    {
        const QString path = QDir::temp().filePath("tempelo-program-settings-" + name + ".png");
        runTool("import", {"-window", window, path});
        qInfo().noquote() << "screenshot:" << path;
        return path;
    }

private slots:
    void initTestCase() { tempelo_test::startWindowManager(m_wm); }
    void cleanup() { m_programs.killAll(); }
    void cleanupTestCase() { tempelo_test::stopHelper(m_wm); }

    void firstRunShowsWhatsNewTipSettingsAndGuide()
    {
        const Places places = measure();
        QVERIFY(!places.whatsNewSkip.isNull());
        QVERIFY(!places.settingsItem.isNull());
        QVERIFY(!places.generalRow.isNull());
        QVERIFY(!places.quietHoursRow.isNull());
        QVERIFY(!places.quietHoursSwitch.isNull());
        QVERIFY(!places.nightGroup.isNull());
        QVERIFY(!places.userGuide.isNull());

        // A first run: no settings file at all.
        QFile::remove(UserDefaults::standardFilePath());
        QProcess &program = m_programs.start();
        QStringList strip;
        QTRY_COMPARE_WITH_TIMEOUT((strip = windowsNamed("Tempelo PRO items")).size(), 1, 10000);
        // The clock floats above everything: out of the way to the lower right.
        QStringList clocks;
        QTRY_COMPARE_WITH_TIMEOUT((clocks = windowsNamed("Tempelo PRO")).size(), 1, 10000);
        const QRect clockPlace = geometryOf(clocks.first());
        runTool("xdotool", {"windowmove", clocks.first(), QString::number(1920 - clockPlace.width()),
                            QString::number(1080 - clockPlace.height())});
        QString whatsNew;
        QTRY_VERIFY_WITH_TIMEOUT(!(whatsNew = windowOfSize("Welcome to Tempelo PRO", places.whatsNewSize)).isEmpty(), 8000);
        QTest::qWait(600);
        screenshot("whats-new");
        runTool("xdotool", {"key", "Right"});
        QTest::qWait(800);
        screenshot("whats-new-second-page");
        click(tempelo_test::clientOrigin(whatsNew) + places.whatsNewSkip);
        QTRY_VERIFY_WITH_TIMEOUT(windowOfSize("Welcome to Tempelo PRO", places.whatsNewSize).isEmpty(), 5000);

        // Closing it opens the main menu, where the preferences are.
        QStringList popovers;
        QTRY_COMPARE_WITH_TIMEOUT((popovers = windowsNamed("statusMenuPopover")).size(), 1, 5000);
        QTest::qWait(300);
        const QString popover = popovers.first();

        // The preferences window, and a tip a few seconds later.
        CustomAppMenu menu;
        click(geometryOf(popover).topLeft() + menu.row("preferencesRow")->geometry().center() + QPoint(1, 1));
        QString preferences;
        QTRY_VERIFY_WITH_TIMEOUT(
            !(preferences = windowOfSize("Tempelo PRO Preferences", PreferencesWindowContent::preferredSize)).isEmpty(), 5000);
        runTool("xdotool", {"windowmove", preferences, "0", "40"});
        QTest::qWait(4500);
        screenshot("tip");
        QCOMPARE(tempelo_test::storedDefaults().value("LastInfoTipsIndex").toInt(), 0);

        // The settings page and its quiet hours.
        const QPoint origin = geometryOf(preferences).topLeft();
        click(origin + places.settingsItem);
        QTest::qWait(900);
        screenshot("settings-general");
        click(origin + places.quietHoursRow);
        QTest::qWait(600);
        click(origin + places.quietHoursSwitch);
        QTest::qWait(300);
        click(origin + places.nightGroup);
        QTRY_VERIFY_WITH_TIMEOUT(
            tempelo_test::storedDefaults().value("QuietTimesState").toObject().value("23") == QJsonValue(true), 5000);
        const QJsonObject quiet = tempelo_test::storedDefaults().value("QuietTimesState").toObject();
        for (const char *hour : {"0", "1", "2", "3", "4"})
            QCOMPARE(quiet.value(hour), QJsonValue(true));
        QCOMPARE(quiet.value("5"), QJsonValue(false));
        QCOMPARE(tempelo_test::storedDefaults().value("QuietHoursState"), QJsonValue(true));
        QTest::qWait(400);
        screenshot("settings-quiet-hours");

        // The user guide: our own pages in their own window.
        // Back on the general tab, where the guide button lies.
        click(origin + places.generalRow);
        QTest::qWait(600);
        click(origin + places.userGuide);
        QStringList guide;
        QTRY_COMPARE_WITH_TIMEOUT((guide = windowsNamed("Tempelo PRO - User guide")).size(), 1, 5000);
        QTest::qWait(1000);
        screenshot("help");
        CHECKED(quit(program));
    }
};

TEMPELO_TEST_MAIN(TestProgramSettings)

} // namespace xtst_ProgramSettings

#include "xtst_ProgramSettings.moc"
