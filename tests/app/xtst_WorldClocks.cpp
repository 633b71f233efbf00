#include "TestMain.h"
#include "PictureChanges.h"
#include "PreferencesSteps.h"
#include "X11Process.h"

#include "app/CustomAppMenu.h"
#include "app/WorldClockServices.h"
#include "platform/StripStatusItemHost.h"
#include "preferences/PreferencesScenes.h"
#include "preferences/PreferencesWindowContent.h"
#include "preferences/menu/PrincipalMenuController.h"
#include "preferences/menu/WorldClockMenuItem.h"
#include "ui/controls/navigation/CustomMenuItem.h"
#include "ui/buttons/AddButton.h"
#include "worldclock/AddNewClockController.h"
#include "worldclock/ClockFace.h"
#include "worldclock/ClockInfo.h"
#include "worldclock/DesktopWorldClockInfo.h"
#include "worldclock/WorldClockPreferencesController.h"
#include "worldclock/WorldClockViewController.h"
#include "ui/Popover.h"
#include "ui/buttons/ListButton.h"
#include "ui/buttons/RoundCheckBoxButton.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QScreen>

namespace xtst_WorldClocks {

using tempelo_test::centreIn;
using tempelo_test::click;
using tempelo_test::geometryOf;
using tempelo_test::openPreferences;
using tempelo_test::quit;
using tempelo_test::runTool;
using tempelo_test::seedDefaults;
using tempelo_test::windowOfSize;
using tempelo_test::windowsNamed;
using tempelo_test::X11Window;

// World clocks in the real program on an X server: five stored clocks fill
// the grid of the World clock page as four and one, by day and by night, and
// the tray's list; a city found by typing "par" is added to the grid; a clock
// dragged out of the grid becomes a clock on the desktop, and it is there
// again after a restart.
class TestWorldClocks : public QObject
{
    Q_OBJECT

    QProcess m_wm;
    QProcess m_tray;
    QProcess m_compositor;
    tempelo_test::ProgramRuns m_programs;

    static QList<ClockInfo> fixtureClocks()
    {
        return {ClockInfo("Tokyo", "Tokyo", "Asia/Tokyo", 0, 1850147, 139.69171, 35.6895),
                ClockInfo("London", "London", "Europe/London", 0, 2643743, -0.12574, 51.50853),
                ClockInfo("New York", "New York", "America/New_York", 0, 5128581, -74.00597, 40.71427),
                ClockInfo("Sydney", "Sydney", "Australia/Sydney", 0, 2147714, 151.20732, -33.86785),
                ClockInfo("Honolulu", "Honolulu", "Pacific/Honolulu", 0, 5856195, -157.85834, 21.30694)};
    }

    struct Places
    {
        QPoint worldClockItem;
        QList<QRect> faces;   // in the preferences window
        QPoint addButton;
        QPoint searchField;
        QPoint settingsButton;
        QPoint trayBox; // in the settings popover
        QPoint firstResult; // on the cities found, under the search field
    };

    static Places measure()
    {
        Places places;
        installWorldClockServices();
        ClockInfo::save(ClockInfo::gridKey(), fixtureClocks());
        PreferencesScenes::registerScenes();
        PreferencesWindowContent content;
        content.resize(PreferencesWindowContent::preferredSize);
        content.show();
        QCoreApplication::processEvents();
        auto *menu = content.findChild<PrincipalMenuController *>();
        if (!menu)
            return places;
        places.worldClockItem = centreIn(menu->worldClock(), &content);
        QTest::mouseClick(menu->worldClock(), Qt::LeftButton);
        // The page's grid once all five are laid out where they stay.
        const auto shownFaces = [&content] {
            QList<QRect> faces;
            for (worldclock::ClockFace *face : content.findChildren<worldclock::ClockFace *>()) {
                if (face->isVisibleTo(&content))
                    faces.append(QRect(face->mapTo(&content, QPoint(0, 0)), face->size()));
            }
            return faces;
        };
        tempelo_test::waitUntil(
            [&] {
                const QList<QRect> again = shownFaces();
                const bool laidOut = again.size() == 5 && again == places.faces;
                places.faces = again;
                return laidOut;
            },
            tempelo_test::stretched(5000));
        std::sort(places.faces.begin(), places.faces.end(), [](const QRect &a, const QRect &b) {
            return a.top() != b.top() ? a.top() < b.top() : a.left() < b.left();
        });
        if (auto *page = content.findChild<WorldClockViewController *>()) {
            places.settingsButton = centreIn(page->settingsButton(), &content);
            page->settingWorldClockAction();
            if (Popover *settings = page->settingsClockPopover()) {
                if (auto *controller = qobject_cast<WorldClockPreferencesController *>(settings->contentViewController()))
                    places.trayBox = centreIn(controller->placeWorldClockOnStatusBar(), settings);
                settings->close();
            }
            places.addButton = centreIn(page->addButton(), &content);
            // The panel is laid out as it shows.
            if (AddNewClockController *add = AddNewClockController::open(page)) {
                places.searchField = centreIn(add->searchTextField(), &content);
                // Below all the panel shows before it has found a city (the
                // field, a line while the cities load), on the list it shows
                // once it has.
                places.firstResult = places.searchField + QPoint(0, add->searchTextField()->height() / 2 + 49);
            }
        }
        UserDefaults::standard().removeObject(ClockInfo::gridKey());
        return places;
    }

    static QString screenshot(const QString &name)
    {
        const QString path = QDir::temp().filePath("tempelo-worldclocks-" + name + ".png");
        runTool("import", {"-window", "root", path});
        qInfo().noquote() << "screenshot:" << path;
        return path;
    }

    static QJsonObject storedDefaults()
    {
        QFile f(UserDefaults::standardFilePath());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(f.readAll()).object();
    }

    // The stored desktop clocks and grid clocks, as the program wrote them.
    static QList<DesktopWorldClockInfo> storedDesktopClocks()
    {
        return DesktopWorldClockInfo::unarchive(storedDefaults().value(DesktopWorldClockInfo::desktopKey()).toVariant())
            .value_or(QList<DesktopWorldClockInfo>());
    }
    static QStringList storedGridNames()
    {
        QStringList names;
        const auto clocks = ClockInfo::unarchive(storedDefaults().value(ClockInfo::gridKey()).toVariant());
        for (const ClockInfo &clock : clocks.value_or(QList<ClockInfo>()))
            names << clock.clockName;
        return names;
    }

private slots:
    void initTestCase() { tempelo_test::startWindowManager(m_wm); }
    void cleanup()
    {
        m_programs.killAll();
        tempelo_test::stopHelper(m_tray);
        tempelo_test::stopHelper(m_compositor);
    }
    void cleanupTestCase() { tempelo_test::stopHelper(m_wm); }

    void gridAndDesktopClock()
    {
        const Places places = measure();
        QVERIFY(!places.worldClockItem.isNull());
        QCOMPARE(places.faces.size(), 5);
        // Four in the first row, one below.
        QCOMPARE(places.faces.at(3).top(), places.faces.at(0).top());
        QVERIFY(places.faces.at(4).top() > places.faces.at(0).bottom());

        const QJsonValue grid = QJsonValue::fromVariant(ClockInfo::archive(fixtureClocks()));
        QVERIFY(!places.addButton.isNull());
        QVERIFY(!places.searchField.isNull());
        QVERIFY(seedDefaults({{"DisplayInfoTipsInApplication", false},
                              {"PlaceWorldClockOnStatusBar", true},
                              {"PlaceAlarmsIconOnStatusBar", true},
                              {ClockInfo::gridKey(), grid}}));
        QProcess &program = m_programs.start();
        QStringList strip;
        QCOMPARE((strip = tempelo_test::windowsOfProgram(program, QStringLiteral("Tempelo PRO items"))).size(), 1);
        QStringList clocks;
        QCOMPARE((clocks = tempelo_test::windowsOfProgram(program, QStringLiteral("Tempelo PRO"))).size(), 1);
        const QRect clockPlace = geometryOf(clocks.first());
        tempelo_test::moveWindow(clocks.first(), QPoint(1920 - clockPlace.width(), 1080 - clockPlace.height()));
        // The tray's list: alarms, world clocks, menu from left to right.
        // The strip grows and moves as its items arrive: the click waits
        // until it holds all three where it stays, and a click that still
        // came too soon is made again.
        const int threeItems = 3 * StripStatusItemHost::buttonSize + 2 * 2 + 2 * 2;
        QVERIFY(tempelo_test::waitUntil([&] { return geometryOf(strip.first()).width() == threeItems; },
                                        tempelo_test::stretched(10000)));
        for (int attempt = 0; attempt < 5 && windowsNamed("worldClockPopover").isEmpty(); ++attempt) {
            tempelo_test::clientOrigin(strip.first());
            const QRect stripPlace = geometryOf(strip.first());
            click(QPoint(stripPlace.left() + stripPlace.width() / 2, stripPlace.center().y()));
            // A second click while the popover is still coming would close
            // it; a busy machine may take seconds to show it.
            tempelo_test::waitUntil([] { return !windowsNamed("worldClockPopover").isEmpty(); },
                                    tempelo_test::stretched(15000));
        }
        QCOMPARE(windowsNamed("worldClockPopover").size(), 1);
        const QString list = windowsNamed("worldClockPopover").first();
        tempelo_test::clientOrigin(list);
        tempelo_test::settledGrab(list);
        screenshot("tray-list");
        runTool("xdotool", {"key", "Escape"});
        QTRY_VERIFY_WITH_TIMEOUT(windowsNamed("worldClockPopover").isEmpty(), tempelo_test::stretched(10000));

        const QString preferences = openPreferences(strip.first());
        QVERIFY(!preferences.isEmpty());
        const QPoint origin = geometryOf(preferences).topLeft();
        // Each step is there once the place the next click or key goes to
        // shows it, away from the pointer and the clocks' hands.
        const auto around = [](const QPoint &at) { return QRect(at - QPoint(12, 12), QSize(24, 24)); };
        QImage before = tempelo_test::grabOf(preferences);
        click(origin + places.worldClockItem);
        QVERIFY2(tempelo_test::grabChangedAndSettled(preferences, before, around(places.addButton)),
                 "no world clock page");
        screenshot("grid");

        // A city found by typing, taken with the keyboard.
        before = tempelo_test::grabOf(preferences);
        click(origin + places.addButton);
        QVERIFY2(tempelo_test::grabChangedAndSettled(preferences, before, around(places.searchField)),
                 "no search panel");
        click(origin + places.searchField);
        const QRect results(places.firstResult - QPoint(12, 4), QSize(24, 8));
        before = tempelo_test::grabOf(preferences);
        runTool("xdotool", {"type", "--delay", "80", "par"});
        QVERIFY2(tempelo_test::grabChangedAndSettled(preferences, before, results), "no city found");
        screenshot("add-par");
        runTool("xdotool", {"key", "Down"});
        runTool("xdotool", {"key", "Return"});
        QTRY_COMPARE_WITH_TIMEOUT(storedGridNames().size(), 6, tempelo_test::stretched(5000));
        QVERIFY2(storedGridNames().last().contains("par", Qt::CaseInsensitive), qPrintable(storedGridNames().last()));
        // Stored once the panel has faded out; the grid drawn with it.
        tempelo_test::grabUntil(preferences, [&, last = QImage()](const QImage &grab) mutable {
            const QImage part = grab.copy(around(places.searchField));
            const bool alike = part == last;
            last = part;
            return alike;
        });
        screenshot("added");

        // Tokyo, dragged by hand out of the window onto the desktop.
        const QPoint from = origin + places.faces.first().center();
        const QPoint to(1300, 300);
        runTool("xdotool", {"mousemove", QString::number(from.x()), QString::number(from.y())});
        runTool("xdotool", {"mousedown", "1"});
        for (int i = 1; i <= 20; ++i) {
            const QPoint p = from + (to - from) * i / 20;
            runTool("xdotool", {"mousemove", QString::number(p.x()), QString::number(p.y())});
            // Pacing, not a wait: a hand's drag is motion over time, which
            // the toolkit reads from events spread out as a hand's are.
            QTest::qWait(30);
        }
        runTool("xdotool", {"mouseup", "1"});
        QStringList tokyo;
        QTRY_COMPARE_WITH_TIMEOUT((tokyo = windowsNamed("Tokyo")).size(), 1, tempelo_test::stretched(5000));
        // Measured where it stays.
        tempelo_test::clientOrigin(tokyo.first());
        screenshot("desktop-clock");
        const QRect placed = geometryOf(tokyo.first());
        QVERIFY2((placed.center() - to).manhattanLength() < 40, qPrintable(QString("%1,%2").arg(placed.x()).arg(placed.y())));
        // Saved as it lands, and out of the grid.
        QTRY_COMPARE_WITH_TIMEOUT(storedDesktopClocks().size(), 1, tempelo_test::stretched(3000));
        QCOMPARE(storedDesktopClocks().first().clockName, QStringLiteral("Tokyo"));
        QVERIFY(!storedGridNames().contains("Tokyo"));

        CHECKED(quit(program));
        QProcess &again = m_programs.start();
        Q_UNUSED(again);
        QTRY_COMPARE_WITH_TIMEOUT((tokyo = windowsNamed("Tokyo")).size(), 1, tempelo_test::stretched(10000));
        QTRY_COMPARE_WITH_TIMEOUT(geometryOf(tokyo.first()).topLeft(), placed.topLeft(), tempelo_test::stretched(5000));
        screenshot("restarted");
        CHECKED(quit(again));
    }

    // The program's icons in a tray (embedded icons are no top-level
    // windows: they are found anywhere in the tree).
    static QList<QRect> trayIcons()
    {
        QList<QRect> places;
        for (const X11Window &w : tempelo_test::windowTree()) {
            if (w.name == "Tempelo_PRO" && w.className == "Tempelo_PRO" && w.geometry.width() > 1
                && w.geometry.width() <= 32 && w.geometry.y() < 40)
                places << w.geometry;
        }
        return places;
    }

    bool startTray()
    {
        const QString rc = tempelo_test::homeDir() + "/tint2rc";
        QFile f(rc);
        if (!f.open(QIODevice::WriteOnly))
            return false;
        f.write("panel_items = S\npanel_size = 100% 30\npanel_position = top right horizontal\n"
                "wm_menu = 0\nstrut_policy = none\npanel_layer = top\nsystray_icon_size = 22\n"
                "systray_padding = 4 2 4\n");
        f.close();
        m_tray.start("tint2", {"-c", rc});
        return m_tray.waitForStarted(5000)
            && tempelo_test::waitUntil(
                [] { return tempelo_test::selectionOwner("_NET_SYSTEM_TRAY_S0") != XCB_NONE; },
                tempelo_test::stretched(30000));
    }

    // Ticking "Show world clocks in the tray" in the world-clock settings
    // popover adds or takes away the item and leaves the popover open: each
    // tick lands on the box only while the popover is still there.
    void trayTickKeepsTheSettingsOpen_data()
    {
        QTest::addColumn<bool>("tray");
        QTest::addColumn<bool>("composited");
        QTest::newRow("item strip") << false << false;
        QTest::newRow("tray") << true << false;
        QTest::newRow("item strip, composited") << false << true;
        QTest::newRow("tray, composited") << true << true;
    }
    void trayTickKeepsTheSettingsOpen()
    {
        QFETCH(bool, tray);
        QFETCH(bool, composited);
        const Places places = measure();
        QVERIFY(!places.settingsButton.isNull());
        QVERIFY(!places.trayBox.isNull());
        if (composited) {
            m_compositor.start("xcompmgr", {});
            QVERIFY(m_compositor.waitForStarted(5000));
            QVERIFY(tempelo_test::waitUntil([] { return tempelo_test::selectionOwner("_NET_WM_CM_S0") != XCB_NONE; },
                                            tempelo_test::stretched(20000)));
        }
        if (tray)
            QVERIFY(startTray());
        QVERIFY(seedDefaults({{"DisplayInfoTipsInApplication", false},
                              {"PlaceWorldClockOnStatusBar", false},
                              {"PlaceAlarmsIconOnStatusBar", false},
                              {ClockInfo::gridKey(), QJsonValue::fromVariant(ClockInfo::archive(fixtureClocks()))}}));
        QProcess &program = m_programs.start();
        // What the world-clock item changes: the strip's width, or the
        // number of icons in the tray.
        QStringList strip;
        const auto items = [&] { return tray ? int(trayIcons().size()) : geometryOf(strip.first()).width(); };
        QRect menuItem;
        if (tray) {
            QList<QRect> icons;
            const bool one = tempelo_test::waitUntil([&] { return (icons = trayIcons()).size() == 1; },
                                                     tempelo_test::stretched(20000));
            QVERIFY2(one, qPrintable(QDebug::toString(icons)));
            menuItem = icons.first();
        } else {
            QCOMPARE((strip = tempelo_test::windowsOfProgram(program, QStringLiteral("Tempelo PRO items"))).size(), 1);
            menuItem = geometryOf(strip.first());
        }
        const QString menu = tempelo_test::openStripMenu(menuItem);
        QVERIFY(!menu.isEmpty());
        CustomAppMenu rows;
        click(geometryOf(menu).topLeft() + rows.row("preferencesRow")->geometry().center() + QPoint(1, 1));
        QString preferences;
        QVERIFY(tempelo_test::waitUntil(
            [&] {
                return !(preferences = windowOfSize("Tempelo PRO Preferences", PreferencesWindowContent::preferredSize))
                            .isEmpty();
            },
            tempelo_test::stretched(20000)));
        const QPoint origin = tempelo_test::clientOrigin(preferences);
        click(origin + places.worldClockItem);
        // The page slides in: a click on its settings button before it is
        // there opens nothing and is made again.
        QStringList settings;
        for (int attempt = 0; attempt < 10 && settings.isEmpty(); ++attempt) {
            click(origin + places.settingsButton);
            tempelo_test::waitUntil([&settings] { return !(settings = windowsNamed("settingWorldClock")).isEmpty(); },
                                    tempelo_test::stretched(3000));
        }
        QCOMPARE(settings.size(), 1);
        const QPoint box = geometryOf(settings.first()).topLeft() + places.trayBox;
        const auto boxPicture = [&box] {
            return QGuiApplication::primaryScreen()->grabWindow(0, box.x() - 8, box.y() - 8, 16, 16).toImage();
        };
        const int before = items();
        QImage shown = boxPicture();
        for (const bool on : {true, false, true}) {
            click(box);
            // The box draws its new state, which it can only while the
            // popover is there to take the click.
            const bool drawn =
                tempelo_test::waitUntil([&] { return boxPicture() != shown; }, tempelo_test::stretched(20000));
            QVERIFY2(drawn, qPrintable(QStringLiteral("the tick to %1 did not reach the box").arg(on)));
            shown = boxPicture();
        }
        QCOMPARE(windowsNamed("settingWorldClock").size(), 1);
        // Closed, the popover leaves the item as the box says: there.
        runTool("xdotool", {"key", "Escape"});
        QVERIFY(tempelo_test::waitUntil([] { return windowsNamed("settingWorldClock").isEmpty(); },
                                        tempelo_test::stretched(20000)));
        QVERIFY(tempelo_test::waitUntil([&] { return items() > before; }, tempelo_test::stretched(20000)));
        CHECKED(quit(program));
        QCOMPARE(storedDefaults().value("PlaceWorldClockOnStatusBar").toBool(), true);
    }
};

TEMPELO_TEST_MAIN(TestWorldClocks)

} // namespace xtst_WorldClocks

#include "xtst_WorldClocks.moc"
