#include "PictureChanges.h"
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
        QCOMPARE((strip = tempelo_test::windowsOfProgram(program, QStringLiteral("Tempelo PRO items"))).size(), 1);
        // The clock floats above everything: out of the way to the lower right.
        QStringList clocks;
        QCOMPARE((clocks = tempelo_test::windowsOfProgram(program, QStringLiteral("Tempelo PRO"))).size(), 1);
        const QRect clockPlace = geometryOf(clocks.first());
        tempelo_test::moveWindow(clocks.first(), QPoint(1920 - clockPlace.width(), 1080 - clockPlace.height()));
        QString whatsNew;
        QTRY_VERIFY_WITH_TIMEOUT(!(whatsNew = windowOfSize("Welcome to Tempelo PRO", places.whatsNewSize)).isEmpty(),
                                 tempelo_test::stretched(8000));
        tempelo_test::clientOrigin(whatsNew);
        const QImage firstPage = tempelo_test::settledGrab(whatsNew);
        screenshot("whats-new");
        // The key goes to the window that has the keyboard.
        QVERIFY(tempelo_test::waitUntil([&] { return tempelo_test::focusedWindow() == whatsNew; },
                                        tempelo_test::stretched(5000)));
        runTool("xdotool", {"key", "Right"});
        QVERIFY2(tempelo_test::grabChangedAndSettled(whatsNew, firstPage), "the second page did not show");
        screenshot("whats-new-second-page");
        click(tempelo_test::clientOrigin(whatsNew) + places.whatsNewSkip);
        QTRY_VERIFY_WITH_TIMEOUT(windowOfSize("Welcome to Tempelo PRO", places.whatsNewSize).isEmpty(),
                                 tempelo_test::stretched(5000));

        // Closing it opens the main menu, where the preferences are.
        QStringList popovers;
        QTRY_COMPARE_WITH_TIMEOUT((popovers = windowsNamed("statusMenuPopover")).size(), 1,
                                  tempelo_test::stretched(5000));
        const QString popover = popovers.first();
        // Where it stays, so that the click lands on its row.
        tempelo_test::clientOrigin(popover);

        // The preferences window, and a tip a few seconds later.
        CustomAppMenu menu;
        click(geometryOf(popover).topLeft() + menu.row("preferencesRow")->geometry().center() + QPoint(1, 1));
        QString preferences;
        QTRY_VERIFY_WITH_TIMEOUT(
            !(preferences = windowOfSize("Tempelo PRO Preferences", PreferencesWindowContent::preferredSize)).isEmpty(),
            tempelo_test::stretched(5000));
        tempelo_test::moveWindow(preferences, QPoint(0, 40));
        tempelo_test::clientOrigin(preferences);
        // The tip stores its index as it appears, then slides in.
        QVERIFY(tempelo_test::waitUntil(
            [] { return tempelo_test::storedDefaults().value("LastInfoTipsIndex").toInt(-1) >= 0; },
            tempelo_test::stretched(15000)));
        tempelo_test::settledGrab(preferences);
        screenshot("tip");
        QCOMPARE(tempelo_test::storedDefaults().value("LastInfoTipsIndex").toInt(), 0);

        // The settings page and its quiet hours. Each page is there once the
        // place of what the next click goes to shows it, well away from the
        // pointer and the look it gives what it rests on.
        const QPoint origin = geometryOf(preferences).topLeft();
        const auto around = [](const QPoint &at) { return QRect(at - QPoint(12, 12), QSize(24, 24)); };
        const auto clickShowing = [&](const QPoint &at, const QRect &shows, const char *page) {
            const QImage before = tempelo_test::grabOf(preferences);
            click(origin + at);
            QVERIFY2(tempelo_test::grabChangedAndSettled(preferences, before, shows), page);
        };
        CHECKED(clickShowing(places.settingsItem, around(places.userGuide), "the settings page did not show"));
        tempelo_test::settledGrab(preferences);
        screenshot("settings-general");
        // The switch stands where the general tab has a box of its own: the
        // hours beside it tell the tabs apart.
        CHECKED(clickShowing(places.quietHoursRow, around(places.quietHoursSwitch) | around(places.nightGroup),
                             "the quiet hours did not show"));
        click(origin + places.quietHoursSwitch);
        // Quiet hours on: the hours can be picked.
        QVERIFY(tempelo_test::waitUntil(
            [] { return tempelo_test::storedDefaults().value("QuietHoursState") == QJsonValue(true); },
            tempelo_test::stretched(5000)));
        click(origin + places.nightGroup);
        QTRY_VERIFY_WITH_TIMEOUT(tempelo_test::storedDefaults().value("QuietTimesState").toObject().value("23")
                                     == QJsonValue(true),
                                 tempelo_test::stretched(5000));
        const QJsonObject quiet = tempelo_test::storedDefaults().value("QuietTimesState").toObject();
        for (const char *hour : {"0", "1", "2", "3", "4"})
            QCOMPARE(quiet.value(hour), QJsonValue(true));
        QCOMPARE(quiet.value("5"), QJsonValue(false));
        QCOMPARE(tempelo_test::storedDefaults().value("QuietHoursState"), QJsonValue(true));
        tempelo_test::settledGrab(preferences);
        screenshot("settings-quiet-hours");

        // The user guide: our own pages in their own window.
        // Back on the general tab, where the guide button lies.
        CHECKED(clickShowing(places.generalRow, around(places.userGuide), "the general tab did not show"));
        click(origin + places.userGuide);
        QStringList guide;
        QTRY_COMPARE_WITH_TIMEOUT((guide = windowsNamed("Tempelo PRO - User guide")).size(), 1,
                                  tempelo_test::stretched(5000));
        tempelo_test::settledGrab(guide.first());
        screenshot("help");
        CHECKED(quit(program));
    }
};

TEMPELO_TEST_MAIN(TestProgramSettings)

} // namespace xtst_ProgramSettings

#include "xtst_ProgramSettings.moc"
