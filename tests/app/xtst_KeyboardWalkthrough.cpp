#include "PictureChanges.h"
#include "TestMain.h"
#include "X11Process.h"

#include "alarms/editor/AlarmWindowController.h"
#include "alarms/editor/CustomAlarmTextField.h"
#include "alarms/editor/FirstAlarmView.h"
#include "app/WorldClockServices.h"
#include "core/ClockIdentifiers.h"
#include "platform/DataFolder.h"
#include "preferences/PreferencesScenes.h"
#include "preferences/PreferencesWindowContent.h"
#include "preferences/alarms/AlarmTableViewController.h"
#include "preferences/analog/AnalogHoursHandsController.h"
#include "preferences/analog/AnalogSketchKitController.h"
#include "preferences/analog/AnalogTabViewController.h"
#include "preferences/clocksettings/ClockSettingsPage.h"
#include "preferences/menu/AlarmsMenuItem.h"
#include "preferences/menu/CustomizeMenuItem.h"
#include "preferences/menu/PrincipalMenuController.h"
#include "preferences/menu/PrincipalMenuLogoController.h"
#include "preferences/menu/SettingsMenuItem.h"
#include "preferences/menu/WorldClockMenuItem.h"
#include "preferences/settings/SettingsViewController.h"
#include "storage/ObjectDatabase.h"
#include "ui/buttons/AddButton.h"
#include "ui/buttons/LightButton.h"
#include "ui/buttons/NavigationButton.h"
#include "ui/buttons/PopUpBorderedButton.h"
#include "ui/buttons/SampleTextButton.h"
#include "ui/buttons/RoundCheckBoxButton.h"
#include "ui/controls/colour/RoundColorWell.h"
#include "ui/controls/colour/RoundColorWellBase.h"
#include "ui/controls/steppers/CircleStepper.h"
#include "ui/theme/InterfaceThemes.h"
#include "worldclock/ClockInfo.h"
#include "worldclock/DesktopWorldClockInfo.h"
#include "worldclock/WorldClockViewController.h"

#include <QAbstractSpinBox>
#include <QColorDialog>
#include <QLabel>
#include <QJsonObject>
#include <QLineEdit>
#include <QScrollArea>
#include <QSqlDatabase>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTime>

namespace xtst_KeyboardWalkthrough {

using tempelo_test::runTool;
using tempelo_test::stretched;
using tempelo_test::waitUntil;
using tempelo_test::windowOfSize;
using tempelo_test::windowsNamed;

// The program on openbox driven by the keyboard alone: after it starts, no
// pointer event is sent. The clock window is given the keyboard as a window
// switcher does; from there its menu opens by the Menu key and by Shift+F10,
// the preferences open from the menu, and Esc closes each. Inside a window
// the focus is followed by its mark: a control is reached once Tab has drawn
// the mark on it, wherever the other stops of the window lie.
class TestKeyboardWalkthrough : public QObject
{
    Q_OBJECT

    QProcess m_wm;
    tempelo_test::ProgramRuns m_programs;

    // Keys as the user types them, to the window that has the keyboard.
    static void keys(const QStringList &names)
    {
        runTool("xdotool", QStringList{"key", "--delay", "80"} + names);
    }

    // The keys that type a number.
    static QStringList digits(int number)
    {
        QStringList typed;
        for (const QChar digit : QString::number(number))
            typed << QString(digit);
        return typed;
    }

    static bool focused(const QString &window)
    {
        return waitUntil([&] { return tempelo_test::focusedWindow() == window; }, stretched(5000));
    }

    // Waits for the one window of that title to open; its id.
    static QString opened(const QString &title)
    {
        QStringList shown;
        waitUntil([&] { return (shown = windowsNamed(title)).size() == 1; }, stretched(10000));
        return shown.value(0);
    }

    static bool closed(const QString &title)
    {
        return waitUntil([&] { return windowsNamed(title).isEmpty(); }, stretched(5000));
    }

    // Where the controls the walk goes to lie in the preferences window,
    // from a window laid out here as the program lays out its own; never
    // mapped, so it takes no keyboard.
    struct Places {
        QRect logo;
        QRect customizeItem, settingsItem;
        QRect sectionList, interfaceStyle, quietHoursSwitch;
        QRect alarmsItem, addAlarmButton;
        // The list of alarms, in the hint's place while there is none.
        QRect alarmsList, editAlarmButton;
        QRect worldClockItem, addClockButton, clockGrid, converterButton;
        QRect sketch, settingsPanel, hoursColourWell, saveThemeButton;
        // In the colour panel.
        QRect htmlField;
        // In the alarm editor.
        QRect nameField, hourDial, minuteDial, nextButton;
    };
    Places m_places;

    static QRect areaIn(QWidget *widget, QWidget *content)
    {
        return widget ? QRect(widget->mapTo(content, QPoint(0, 0)), widget->size()) : QRect();
    }

    static Places measure()
    {
        Places places;
        installWorldClockServices();
        PreferencesScenes::registerScenes();
        PreferencesWindowContent content;
        content.setAttribute(Qt::WA_DontShowOnScreen);
        content.resize(PreferencesWindowContent::preferredSize);
        content.show();
        QCoreApplication::processEvents();
        places.logo = areaIn(content.logo(), &content);
        auto *menu = content.findChild<PrincipalMenuController *>();
        if (!menu)
            return places;
        places.customizeItem = areaIn(menu->customize(), &content);
        if (auto *sketch = content.findChild<AnalogSketchKitController *>()) {
            places.sketch = areaIn(sketch, &content);
            if (auto *tabs = content.findChild<AnalogTabViewController *>())
                places.settingsPanel = areaIn(tabs, &content);
            for (ClockSettingsPage *page : content.findChildren<ClockSettingsPage *>()) {
                if (page->isVisibleTo(&content))
                    places.saveThemeButton = areaIn(page->saveThemeButton(), &content);
            }
            sketch->selectSketchPart(rawNumber(AnalogItems::hours));
            QCoreApplication::processEvents();
            if (auto *hours = content.findChild<AnalogHoursHandsController *>())
                places.hoursColourWell = areaIn(hours->colorButton(), &content);
        }
        // The panel's hexadecimal field is its only plain line edit.
        QColorDialog *panel = RoundColorWellBase::sharedColorPanel();
        panel->setAttribute(Qt::WA_DontShowOnScreen);
        panel->show();
        QCoreApplication::processEvents();
        for (QLineEdit *field : panel->findChildren<QLineEdit *>()) {
            if (!qobject_cast<QAbstractSpinBox *>(field->parentWidget()) && field->isVisible())
                places.htmlField = areaIn(field, panel);
        }
        panel->hide();
        panel->setAttribute(Qt::WA_DontShowOnScreen, false);
        places.settingsItem = areaIn(menu->settings(), &content);
        places.worldClockItem = areaIn(menu->worldClock(), &content);
        QTest::mouseClick(menu->worldClock(), Qt::LeftButton);
        QCoreApplication::processEvents();
        // The page is made as it slides in.
        WorldClockViewController *page = nullptr;
        waitUntil(
            [&] {
                page = content.findChild<WorldClockViewController *>();
                return page && page->isVisibleTo(&content) && page->addButton()->width() > 0;
            },
            5000);
        if (page) {
            places.addClockButton = areaIn(page->addButton(), &content);
            places.converterButton = areaIn(page->worldClockDifferencesButton(), &content);
            places.clockGrid = areaIn(page->scroller(), &content);
        }
        places.alarmsItem = areaIn(menu->alarms(), &content);
        menu->alarms()->select();
        QCoreApplication::processEvents();
        if (auto *alarms = content.findChild<AlarmTableViewController *>()) {
            places.addAlarmButton = areaIn(alarms->addAlarmButton(), &content);
            places.alarmsList = areaIn(alarms->noAlarmsInfoView(), &content);
            places.editAlarmButton = areaIn(alarms->editAlarmButton(), &content);
        }
        menu->settings()->select();
        QCoreApplication::processEvents();
        if (auto *settings = content.findChild<SettingsViewController *>()) {
            places.sectionList = areaIn(settings->verticalMenuView(), &content);
            places.interfaceStyle = areaIn(settings->generalInterfaceStyle(), &content);
            settings->settingsTabs()->setCurrentIndex(2);
            QCoreApplication::processEvents();
            places.quietHoursSwitch = areaIn(settings->enableQuietHoursButton(), &content);
        }
        AlarmWindowController editor(nullptr);
        editor.setAttribute(Qt::WA_DontShowOnScreen);
        editor.show();
        QCoreApplication::processEvents();
        places.nameField = areaIn(editor.view1()->alarmNameTextField(), &editor);
        places.hourDial = areaIn(editor.alarmTimeHourStepper(), &editor);
        places.minuteDial = areaIn(editor.alarmTimeMinuteStepper(), &editor);
        places.nextButton = areaIn(editor.nextButton(), &editor);
        return places;
    }

    // Presses Tab (or `key`) until the focus mark is drawn on the control in
    // `area` of `window`: each press waits for the window to draw the focus
    // moved and come to rest, so a slow machine never has the next press
    // land before the last is drawn, nor a mark caught half drawn; the
    // control is reached once its area no longer looks as it did before the
    // first. A control that has the focus already would look reached as it
    // lost it: this is for going to another one. False when `bound` presses
    // did not bring it there.
    static bool tabTo(const QString &window, const QRect &area, int bound = 40, const QString &key = "Tab")
    {
        const QImage unfocused = tempelo_test::settledGrab(window);
        QImage last = unfocused;
        for (int tab = 0; tab < bound; ++tab) {
            keys({key});
            QImage now;
            // A stop that shows no change leaves the picture as it was.
            if (tempelo_test::grabChangedAndSettled(window, last, {}, &now, stretched(5000)))
                last = now;
            if (!tempelo_test::alikeIn(last, unfocused, area))
                return true;
        }
        return false;
    }

    // The clock of a program just started on `defaults`, given the keyboard
    // as a window switcher gives it: not by the pointer. Its window id.
    QString clockWithKeyboard(QJsonObject defaults = {})
    {
        // No tip laid over the preferences window to take the keys.
        defaults.insert("DisplayInfoTipsInApplication", false);
        if (!tempelo_test::seedDefaults(defaults))
            return {};
        m_program = &m_programs.start();
        QString clock = tempelo_test::windowsOfProgram(*m_program, QStringLiteral("Tempelo PRO")).value(0);
        if (clock.isEmpty())
            return {};
        // The clock found anew at each request, should the program have
        // made its window anew meanwhile.
        int asked = 0;
        const bool got = tempelo_test::waitUntilAsking(
            [&] {
                const QStringList shown = windowsNamed(QStringLiteral("Tempelo PRO"));
                if (shown.size() == 1)
                    clock = shown.first();
                runTool("xdotool", {"windowactivate", clock});
            },
            [&] { return tempelo_test::focusedWindow() == clock; }, stretched(10000), &asked);
        if (!got) {
            const QString focused = tempelo_test::focusedWindow();
            qWarning().noquote() << "asked" << asked << "times; the keyboard is with" << focused
                                 << runTool("xdotool", {"getwindowname", focused}).trimmed() << "not the clock" << clock;
        }
        return got ? clock : QString();
    }

    // From the clock, by keys: the preferences opened from its menu, the
    // principal menu's arrows on the world clocks, and + with the keyboard.
    void toTheAddClockButton(QString &preferences)
    {
        QVERIFY(!m_places.addClockButton.isEmpty());
        QVERIFY2(!clockWithKeyboard().isEmpty(), "the clock window did not get the keyboard");
        preferences = preferencesFromMenu();
        QVERIFY2(!preferences.isEmpty(), "the preferences window did not open with the keyboard");
        CHECKED(toTheWorldClocks(preferences));
        QVERIFY2(tabTo(preferences, m_places.addClockButton), "Tab did not reach the + button");
    }

    // In the preferences just opened, the principal menu's arrows on the
    // world clocks.
    void toTheWorldClocks(const QString &preferences)
    {
        QVERIFY2(tabTo(preferences, m_places.customizeItem), "Tab did not reach the principal menu");
        QVERIFY2(tabTo(preferences, m_places.worldClockItem, 2, "Down"), "the arrows did not reach the world clocks");
    }

    // The preferences window opened from the clock's menu by the Menu key,
    // its first row lit, and Return; its id once it has the keyboard.
    static QString preferencesFromMenu()
    {
        keys({"Menu"});
        if (opened(QStringLiteral("statusMenuPopover")).isEmpty()) {
            qWarning() << "the Menu key opened no menu";
            return {};
        }
        tempelo_test::screenshotOf(QStringLiteral("keyboard"), QStringLiteral("menu"));
        keys({"Return"});
        if (!closed(QStringLiteral("statusMenuPopover")))
            return {};
        QString preferences;
        waitUntil(
            [&] {
                return !(preferences = windowOfSize("Tempelo PRO Preferences", PreferencesWindowContent::preferredSize))
                            .isEmpty();
            },
            stretched(5000));
        if (preferences.isEmpty())
            return {};
        // openbox may keep the keyboard on the clock for a window opened from
        // it; the user then switches to it by the keyboard.
        if (!focused(preferences)) {
            qInfo().noquote() << "the preferences window opened without the "
                                 "keyboard; switched to it";
            runTool("xdotool", {"windowactivate", preferences});
        }
        return focused(preferences) ? preferences : QString();
    }

    QProcess *m_program = nullptr;

    // Presses `key` and waits for `window` to draw what it did.
    static bool redrawnBy(const QString &window, const QString &key)
    {
        const QImage before = tempelo_test::settledGrab(window);
        keys({key});
        return tempelo_test::grabChangedAndSettled(window, before);
    }

    // Presses `key` and waits for a window of its own to open, as a list
    // does; that window, 0 when none opened.
    static xcb_window_t opensWindow(const QString &key)
    {
        QSet<xcb_window_t> before;
        for (const tempelo_test::X11Window &w : tempelo_test::windowTree())
            before.insert(w.id);
        keys({key});
        xcb_window_t opened = 0;
        waitUntil(
            [&] {
                for (const tempelo_test::X11Window &w : tempelo_test::windowTree()) {
                    if (w.viewable && !before.contains(w.id))
                        opened = w.id;
                }
                return opened != 0;
            },
            stretched(5000));
        return opened;
    }

    // Waits for the window to be shown no more.
    static bool hidden(xcb_window_t window)
    {
        return waitUntil(
            [&] {
                const QList<tempelo_test::X11Window> all = tempelo_test::windowTree();
                return std::none_of(all.begin(), all.end(), [&](const tempelo_test::X11Window &w) {
                    return w.id == window && w.viewable;
                });
            },
            stretched(5000));
    }

    // The hour and minute of each stored alarm named `name`.
    static QList<QTime> storedAlarms(const QString &name)
    {
        QList<QTime> times;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "keyboard-alarms");
            db.setDatabaseName(DataFolder::path() + "/" + ObjectDatabase::fileName());
            if (db.open()) {
                QSqlQuery q(db);
                q.prepare("SELECT alarmTimeHour, alarmTimeMinute FROM AlarmObject "
                          "WHERE name = ?");
                q.addBindValue(name);
                if (q.exec()) {
                    while (q.next())
                        times << QTime(q.value(0).toInt(), q.value(1).toInt());
                }
                db.close();
            }
        }
        QSqlDatabase::removeDatabase("keyboard-alarms");
        return times;
    }

    // The names of the world clocks stored under the key: the grid's or the
    // desktop's.
    static QStringList storedNames(const QString &key)
    {
        QStringList names;
        for (const ClockInfo &clock :
             ClockInfo::unarchive(tempelo_test::storedDefaults().value(key).toVariant()).value_or(QList<ClockInfo>()))
            names << clock.clockName;
        return names;
    }

    // In the open search of the world clocks, a city typed, found and added
    // by Down and Return; its name once the grid stored it.
    static QString cityAddedByKeys(const QString &preferences)
    {
        const QImage before = tempelo_test::settledGrab(preferences);
        runTool("xdotool", {"type", "--delay", "80", "par"});
        if (!tempelo_test::grabChangedAndSettled(preferences, before)) {
            qWarning() << "no city found";
            return {};
        }
        tempelo_test::screenshotOf(QStringLiteral("keyboard"), QStringLiteral("city"));
        keys({"Down", "Return"});
        QStringList added;
        waitUntil(
            [&] {
                added = storedNames(ClockInfo::gridKey()).filter("par", Qt::CaseInsensitive);
                return !added.isEmpty();
            },
            stretched(5000));
        return added.value(0);
    }

    // The ring of the grid's selection along the top of the first cell, where
    // the faces, whose hands move on, draw nothing.
    QRect firstCellRing() const
    {
        return QRect(m_places.clockGrid.topLeft(), QSize(m_places.clockGrid.width() / 5, 4));
    }

    // The stored value of a default once the program has written it.
    static QJsonValue storedOnce(const QString &key, const QJsonValue &value)
    {
        waitUntil([&] { return tempelo_test::storedDefaults().value(key) == value; }, stretched(10000));
        return tempelo_test::storedDefaults().value(key);
    }

    // The titles of the windows the program's own keys reach.
    static constexpr const char *noticesTitle = "Tempelo PRO notices";
    static constexpr const char *desktopClockTitle = "Tokyo";

    // A panel along the top of the screen with a tray, as a desktop has.
    static void startPanel(QProcess &panel)
    {
        const QString rc = tempelo_test::homeDir() + "/tint2rc";
        QFile f(rc);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("panel_items = TS\npanel_size = 100% 30\npanel_position = top center horizontal\n"
                "wm_menu = 0\nstrut_policy = follow_size\npanel_layer = top\nsystray_icon_size = 22\n");
        f.close();
        panel.start("tint2", {"-c", rc});
        QVERIFY(panel.waitForStarted(stretched(5000)));
        QVERIFY2(waitUntil([] { return tempelo_test::selectionOwner("_NET_SYSTEM_TRAY_S0") != XCB_NONE; },
                           stretched(30000)),
                 "the panel's tray did not start");
    }

    // What lies over a page of the preferences window, opened there by keys.
    enum class Cover { saveThemeSheet, citySearch, converter, pairPicker };

    // In the preferences just opened, `cover` opened by keys and left with
    // the keyboard, something typed in its field where it has one: `under`
    // gets the window as it was before the cover, `shown` with the cover.
    // With `atOnce`, those keys are typed with the Space that opens the
    // cover, as it comes in, and nothing else.
    void openCover(Cover cover, const QString &preferences, QImage &under, QImage &shown, const QString &atOnce = {})
    {
        // Opens what Space on the control with the keyboard opens, then
        // types `typed` in it.
        const auto spaceOpens = [&](const QString &typed, bool last) {
            under = tempelo_test::settledGrab(preferences);
            if (last && !atOnce.isEmpty()) {
                keys({"space", atOnce});
                return;
            }
            keys({"space"});
            QVERIFY2(tempelo_test::grabChangedAndSettled(preferences, under, {}, &shown), "Space opened nothing");
            if (typed.isEmpty())
                return;
            const QImage empty = shown;
            runTool("xdotool", {"type", "--delay", "80", typed});
            QVERIFY2(tempelo_test::grabChangedAndSettled(preferences, empty, {}, &shown), "what was typed did not show");
        };
        switch (cover) {
        case Cover::saveThemeSheet:
            QVERIFY2(tabTo(preferences, m_places.saveThemeButton), "Tab did not reach Save theme");
            CHECKED(spaceOpens(QStringLiteral("Mine"), true));
            break;
        case Cover::citySearch:
            CHECKED(toTheWorldClocks(preferences));
            QVERIFY2(tabTo(preferences, m_places.addClockButton), "Tab did not reach the + button");
            CHECKED(spaceOpens(QStringLiteral("par"), true));
            break;
        case Cover::converter:
        case Cover::pairPicker:
            CHECKED(toTheWorldClocks(preferences));
            QVERIFY2(tabTo(preferences, m_places.converterButton), "Tab did not reach Time converter");
            CHECKED(spaceOpens({}, cover == Cover::converter));
            // The converter opens with the keyboard on its +, having no pair.
            if (cover == Cover::pairPicker)
                CHECKED(spaceOpens(QStringLiteral("tok"), true));
            break;
        }
    }

    // The rows of the walk that follows on `desktops` (a compositor or a panel
    // started before the program; empty for neither): each cover with each
    // of the program's keys, and Ctrl+Shift+N typed as the cover comes in.
    // Or a share of them, TEMPELO_ROW_SHARE "k/n": every n-th row from the
    // k-th, so that the shares of a walk run side by side, each in its time.
    static void coverRows(const QStringList &desktops)
    {
        const QStringList share = qEnvironmentVariable("TEMPELO_ROW_SHARE").split(QLatin1Char('/'));
        const int shares = share.size() == 2 ? std::max(1, share[1].toInt()) : 1;
        const int ours = share.size() == 2 ? share[0].toInt() - 1 : 0;
        int row = 0;
        const auto addRow = [&](const QString &name, Cover cover, const char *typed, const char *reached,
                                bool atOnce, const QString &desktop) {
            if (row++ % shares == ours)
                QTest::newRow(qPrintable(name)) << cover << QString(typed) << QString(reached) << atOnce << desktop;
        };
        QTest::addColumn<Cover>("cover");
        QTest::addColumn<QString>("typed");
        // The title of the window the keys give the keyboard to.
        QTest::addColumn<QString>("reached");
        // Typed with the Space that opens the cover, as it comes in.
        QTest::addColumn<bool>("atOnce");
        QTest::addColumn<QString>("desktop");
        const QList<std::pair<const char *, Cover>> covers{{"save theme sheet", Cover::saveThemeSheet},
                                                           {"city search", Cover::citySearch},
                                                           {"time converter", Cover::converter},
                                                           {"converter's pair picker", Cover::pairPicker}};
        for (const QString &desktop : desktops) {
            const QString on = desktop.isEmpty() ? QString() : ", " + desktop;
            // On other desktops, the two covers the keys were first missed under.
            for (const auto &[name, cover] : desktop.isEmpty() ? covers : covers.first(2)) {
                const QLatin1String named(name);
                addRow(QStringLiteral("%1, Ctrl+Shift+N%2").arg(named, on), cover, "ctrl+shift+n", noticesTitle, false,
                       desktop);
                if (desktop.isEmpty())
                    addRow(QStringLiteral("%1, Ctrl+Shift+D").arg(named), cover, "ctrl+shift+d", desktopClockTitle,
                           false, desktop);
                addRow(QStringLiteral("%1 coming in, Ctrl+Shift+N%2").arg(named, on), cover, "ctrl+shift+n",
                       noticesTitle, true, desktop);
            }
        }
    }

    // The program's own keys act from under every cover with the keyboard
    // in it, typed as the user types them: Ctrl+Shift+N gives the notice
    // window the keyboard, Ctrl+Shift+D the clock on the desktop, and there
    // it stays, also when the keys come as the cover comes in. Back in the
    // preferences, the cover is as it was, what was typed in it included,
    // and holds the keyboard: Esc closes it alone.
    void keysFromUnderACover()
    {
        if (!QTest::currentDataTag())
            QSKIP("no row of this share");
        QFETCH(Cover, cover);
        QFETCH(QString, typed);
        QFETCH(QString, reached);
        QFETCH(bool, atOnce);
        QFETCH(QString, desktop);
        QProcess helper;
        const auto stopHelper = qScopeGuard([&] { tempelo_test::stopHelper(helper); });
        if (desktop == "xcompmgr") {
            helper.start("xcompmgr", {});
            QVERIFY(helper.waitForStarted(5000));
            QVERIFY(waitUntil([] { return tempelo_test::selectionOwner("_NET_WM_CM_S0") != XCB_NONE; },
                              stretched(20000)));
        } else if (desktop == "tint2") {
            CHECKED(startPanel(helper));
        }
        // The pointer rests in a corner, over none of the program's windows,
        // before the program starts.
        runTool("xdotool", {"mousemove", "--sync", "1", "1079"});
        // A database the program may not write brings a notice; a clock
        // stands on the desktop.
        ObjectDatabase::overrideResourceFolder(QStringLiteral(TEMPELO_BIN_DIR));
        const QString database = ObjectDatabase::filePath();
        QFile::setPermissions(database, QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(database);
        QVERIFY(ObjectDatabase::installDefaultDatabase());
        QVERIFY(QFile::setPermissions(database, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        const auto writable = qScopeGuard([&] { QFile::setPermissions(database, QFile::ReadOwner | QFile::WriteOwner); });
        const ClockInfo tokyo("Tokyo", "Tokyo", "Asia/Tokyo", 0, 1850147, 139.69171, 35.6895);
        const QString clock = clockWithKeyboard(
            {{DesktopWorldClockInfo::desktopKey(),
              QJsonValue::fromVariant(DesktopWorldClockInfo::archive({DesktopWorldClockInfo(tokyo, QPointF(1600, 60))}))}});
        QVERIFY2(!clock.isEmpty(), "the clock window did not get the keyboard");
        const QString target = opened(reached);
        QVERIFY2(!target.isEmpty(), qPrintable(reached + " did not open"));
        QVERIFY2(!opened(reached == noticesTitle ? desktopClockTitle : noticesTitle).isEmpty(),
                 "the other window the keys reach did not open");
        // Both came by themselves, taking no keyboard; the user goes on from
        // the clock.
        runTool("xdotool", {"windowactivate", clock});
        QVERIFY(focused(clock));
        const QString preferences = preferencesFromMenu();
        QVERIFY2(!preferences.isEmpty(), "the preferences window did not open with the keyboard");
        QImage under, shown;
        // The page beneath shows the time: a minute turned since it was
        // grabbed changes its picture, not whether the cover went.
        const qint64 underMinute = QDateTime::currentSecsSinceEpoch() / 60;
        CHECKED(openCover(cover, preferences, under, shown, atOnce ? typed : QString()));
        if (!atOnce)
            keys({typed});
        QVERIFY2(focused(target), qPrintable(typed + " did not give " + reached + " the keyboard"));
        // Once the cover has come in and the window is at rest, the keyboard
        // is still where the keys took it.
        const QImage away = tempelo_test::settledGrab(preferences);
        tempelo_test::screenshotOf(QStringLiteral("keyboard"), QStringLiteral("keys-from-under-a-cover"));
        QVERIFY2(tempelo_test::focusedWindow() == target, "the cover, coming in, took the keyboard back");
        // Back as the user comes back: Esc ends the notice, the keyboard
        // going back where it was; from the desktop clock, by the switcher.
        if (reached == noticesTitle) {
            keys({"Escape"});
            QVERIFY2(closed(reached), "Esc left the notice open");
        } else {
            runTool("xdotool", {"windowactivate", preferences});
        }
        QVERIFY2(focused(preferences), "the keyboard did not come back to the preferences");
        // Opened with the keys typed at once, the cover is seen whole only
        // now: once the window shows it has the keyboard back (a focus ring,
        // a text cursor), which it draws after the server has told it.
        if (atOnce)
            QVERIFY2(tempelo_test::grabChangedAndSettled(preferences, away, {}, &shown),
                     "the preferences never showed the keyboard back");
        // Once a minute has turned, the page's own clock beside the cover
        // shows another time: the cover, where it differs from the page, is
        // then what must be as it was. A search field's text cursor blinks.
        const QRect coverArea = tempelo_test::changedArea(under, shown);
        const auto asShown = [&](const QImage &now) {
            if (QDateTime::currentSecsSinceEpoch() / 60 == underMinute)
                return tempelo_test::alikeButForACaret(now, shown);
            return !coverArea.isNull() && tempelo_test::alikeButForACaret(now, shown, coverArea);
        };
        const QImage back = tempelo_test::grabUntil(preferences, asShown, stretched(5000));
        if (!asShown(back)) {
            // Kept with the failed run's files, to be told apart.
            shown.save(QDir::temp().filePath(QStringLiteral("tempelo-keyboard-cover-as-it-was.png")));
            back.save(QDir::temp().filePath(QStringLiteral("tempelo-keyboard-cover-back.png")));
        }
        QVERIFY2(asShown(back), "the cover is not as it was");
        QVERIFY2(!tempelo_test::alikeIn(shown, under), "no cover came");
        keys({"Escape"});
        const auto asUnder = [&](const QImage &now) {
            if (QDateTime::currentSecsSinceEpoch() / 60 == underMinute)
                return tempelo_test::alikeIn(now, under);
            return !tempelo_test::alikeIn(now, shown) && focused(preferences);
        };
        QVERIFY2(asUnder(tempelo_test::grabUntil(preferences, asUnder, stretched(10000))),
                 "Esc did not close the cover alone, the keyboard back on what opened it");
        QCOMPARE(windowsNamed(QStringLiteral("Tempelo PRO Preferences")).size(), 1);
        CHECKED(tempelo_test::quit(*m_program));
    }

private slots:
    void initTestCase()
    {
        m_places = measure();
        QVERIFY(!m_places.logo.isEmpty() && !m_places.settingsItem.isEmpty() && !m_places.interfaceStyle.isEmpty()
                && !m_places.quietHoursSwitch.isEmpty());
        tempelo_test::startWindowManager(m_wm);
    }
    void cleanup() { m_programs.killAll(); }
    void cleanupTestCase() { tempelo_test::stopHelper(m_wm); }

    void menuAndPreferencesByKeys()
    {
        const QString clock = clockWithKeyboard();
        QVERIFY2(!clock.isEmpty(), "the clock window did not get the keyboard");
        QVERIFY2(!preferencesFromMenu().isEmpty(), "the preferences window did not open with the keyboard");

        // Esc closes the window, and the clock's menu opens again.
        keys({"Escape"});
        QVERIFY2(closed(QStringLiteral("Tempelo PRO Preferences")), "Esc left the preferences window open");
        runTool("xdotool", {"windowactivate", clock});
        QVERIFY(focused(clock));
        keys({"shift+F10"});
        QVERIFY2(!opened(QStringLiteral("statusMenuPopover")).isEmpty(), "Shift+F10 opened no menu");
        keys({"Escape"});
        QVERIFY2(closed(QStringLiteral("statusMenuPopover")), "Esc left the menu open");
        CHECKED(tempelo_test::quit(*m_program));
    }

    // The pointer rests where the clock's menu opens, over its last row,
    // Quit: opened by the Menu key, the menu still lights its first row, so
    // Return opens the preferences and the program goes on.
    void menuOverTheRestingPointer()
    {
        const QString clock = clockWithKeyboard();
        QVERIFY2(!clock.isEmpty(), "the clock window did not get the keyboard");
        keys({"Menu"});
        const QString menu = opened(QStringLiteral("statusMenuPopover"));
        QVERIFY2(!menu.isEmpty(), "the Menu key opened no menu");
        const QRect shown = tempelo_test::geometryOf(menu);
        keys({"Escape"});
        QVERIFY2(closed(QStringLiteral("statusMenuPopover")), "Esc left the menu open");
        // The middle of Quit, the last row, 30 high above an 8 margin.
        const QPoint quit(shown.left() + shown.width() / 2, shown.bottom() - 8 - 15);
        runTool("xdotool", {"mousemove", "--sync", QString::number(quit.x()), QString::number(quit.y())});
        QVERIFY(focused(clock));
        QVERIFY2(!preferencesFromMenu().isEmpty(), "Return on the menu did not open the preferences");
        QCOMPARE(m_program->state(), QProcess::Running);
        keys({"Escape"});
        QVERIFY2(closed(QStringLiteral("Tempelo PRO Preferences")), "Esc left the preferences window open");
        CHECKED(tempelo_test::quit(*m_program));
    }

    // The logo is a Tab stop of the preferences window; Space on it opens
    // About, and Esc closes About, then the preferences.
    void aboutByKeys()
    {
        QVERIFY2(!clockWithKeyboard().isEmpty(), "the clock window did not get the keyboard");
        const QString preferences = preferencesFromMenu();
        QVERIFY2(!preferences.isEmpty(), "the preferences window did not open with the keyboard");
        QVERIFY2(tabTo(preferences, m_places.logo), "Tab did not reach the logo");
        keys({"space"});
        const QString about = opened(QStringLiteral("About Tempelo PRO"));
        QVERIFY2(!about.isEmpty(), "Space on the logo opened no About window");
        if (!focused(about))
            runTool("xdotool", {"windowactivate", about});
        QVERIFY2(focused(about), "the About window did not get the keyboard");
        keys({"Escape"});
        QVERIFY2(closed(QStringLiteral("About Tempelo PRO")), "Esc left the About window open");
        runTool("xdotool", {"windowactivate", preferences});
        QVERIFY(focused(preferences));
        keys({"Escape"});
        QVERIFY2(closed(QStringLiteral("Tempelo PRO Preferences")), "Esc left the preferences window open");
        CHECKED(tempelo_test::quit(*m_program));
    }

    // The principal menu is one Tab stop whose arrows go from section to
    // section; in the settings the interface style is changed through its
    // pop-up list, which Esc closes alone, and the section list's arrows
    // open Quiet hours, whose switch Space turns on.
    void settingsByKeys()
    {
        QVERIFY2(!clockWithKeyboard().isEmpty(), "the clock window did not get the keyboard");
        const QString preferences = preferencesFromMenu();
        QVERIFY2(!preferences.isEmpty(), "the preferences window did not open with the keyboard");
        QVERIFY2(tabTo(preferences, m_places.customizeItem), "Tab did not reach the principal menu");
        QVERIFY2(tabTo(preferences, m_places.settingsItem, 4, "Down"), "the arrows did not reach the settings");

        // The list opens on the current style, Default; Down goes to the
        // next, Midnight, and Return chooses it, wherever the pointer rests.
        QVERIFY2(tabTo(preferences, m_places.interfaceStyle), "Tab did not reach the interface style");
        // Esc closes the list alone, the focus back on its button.
        xcb_window_t list = opensWindow("space");
        QVERIFY2(list, "Space opened no list");
        QRect listArea;
        for (const tempelo_test::X11Window &w : tempelo_test::windowTree())
            if (w.id == list)
                listArea = w.geometry;
        QVERIFY(!listArea.isEmpty());
        keys({"Escape"});
        QVERIFY2(hidden(list), "Esc left the list open");
        QCOMPARE(windowsNamed(QStringLiteral("Tempelo PRO Preferences")).size(), 1);
        // Resting on the list's last row where it opens again, the pointer
        // takes no light from the choice.
        const QPoint lastRow(listArea.center().x(), listArea.bottom() - 12);
        runTool("xdotool", {"mousemove", "--sync", QString::number(lastRow.x()), QString::number(lastRow.y())});
        list = opensWindow("space");
        QVERIFY2(list, "Space opened no list again");
        keys({"Down", "Return"});
        QVERIFY2(hidden(list), "Return left the list open");
        QCOMPARE(storedOnce(QString::fromLatin1(interfaceStyleDefaultsKey), "Midnight").toString(), "Midnight");

        QVERIFY2(tabTo(preferences, m_places.sectionList), "Tab did not reach the section list");
        QVERIFY2(redrawnBy(preferences, "Down") && redrawnBy(preferences, "Down"), "the arrows moved nothing");
        QVERIFY2(tabTo(preferences, m_places.quietHoursSwitch), "Tab did not reach the Quiet hours switch");
        keys({"space"});
        QCOMPARE(storedOnce("QuietHoursState", true), QJsonValue(true));
        keys({"Escape"});
        QVERIFY2(closed(QStringLiteral("Tempelo PRO Preferences")), "Esc left the preferences window open");
        CHECKED(tempelo_test::quit(*m_program));
    }

    // The principal menu's arrows open the alarms; Space on + opens the
    // editor, where a name is typed, the dials take typed digits and Next,
    // pressed by Space, goes through the pages to Set, which stores the
    // alarm.
    void alarmByKeys()
    {
        QVERIFY(!m_places.addAlarmButton.isEmpty() && !m_places.hourDial.isEmpty());
        QVERIFY2(!clockWithKeyboard().isEmpty(), "the clock window did not get the keyboard");
        const QString preferences = preferencesFromMenu();
        QVERIFY2(!preferences.isEmpty(), "the preferences window did not open with the keyboard");
        QVERIFY2(tabTo(preferences, m_places.customizeItem), "Tab did not reach the principal menu");
        QVERIFY2(tabTo(preferences, m_places.alarmsItem, 1, "Down"), "the arrows did not reach the alarms");
        QVERIFY2(tabTo(preferences, m_places.addAlarmButton), "Tab did not reach the + button");
        keys({"space"});
        const QString editor = opened(QStringLiteral("Alarm"));
        QVERIFY2(!editor.isEmpty(), "Space on + opened no editor");
        if (!focused(editor))
            runTool("xdotool", {"windowactivate", editor});
        QVERIFY2(focused(editor), "the alarm editor did not get the keyboard");

        // A time well ahead today, so that it is not refused as past.
        const QTime now = QTime::currentTime();
        const QTime due = now.hour() < 22 ? QTime(now.hour() + 2, 30) : QTime(23, 59);
        // The editor opens with the keyboard in the name, its first stop.
        const QImage unnamed = tempelo_test::settledGrab(editor);
        keys({"ctrl+a"});
        runTool("xdotool", {"type", "--delay", "40", "Tea"});
        QVERIFY2(tempelo_test::grabChangedAndSettled(editor, unnamed, m_places.nameField),
                 "the name typed did not show");
        QVERIFY2(tabTo(editor, m_places.hourDial), "Tab did not reach the hour dial");
        keys(digits(due.hour()));
        QVERIFY2(tabTo(editor, m_places.minuteDial), "Tab did not reach the minute dial");
        keys(digits(due.minute()));
        QVERIFY2(tabTo(editor, m_places.nextButton), "Tab did not reach Next");
        QVERIFY2(redrawnBy(editor, "space"), "Next went to no second page");
        QVERIFY2(redrawnBy(editor, "space"), "Next went to no last page");
        tempelo_test::screenshotOf(QStringLiteral("keyboard"), QStringLiteral("alarm-editor"));
        keys({"space"});
        QVERIFY2(closed(QStringLiteral("Alarm")), "Set left the editor open");
        QVERIFY(waitUntil([] { return !storedAlarms("Tea").isEmpty(); }, stretched(5000)));
        QCOMPARE(storedAlarms("Tea"), QList<QTime>{due});

        // Back in the list, the arrows select the new alarm and Edit opens
        // it; Esc closes the editor without saving.
        runTool("xdotool", {"windowactivate", preferences});
        QVERIFY(focused(preferences));
        QVERIFY2(tabTo(preferences, m_places.alarmsList), "Tab did not reach the list of alarms");
        QVERIFY2(redrawnBy(preferences, "Down"), "Down selected no alarm");
        QVERIFY2(tabTo(preferences, m_places.editAlarmButton), "Tab did not reach Edit");
        keys({"space"});
        const QString edited = opened(QStringLiteral("Alarm"));
        QVERIFY2(!edited.isEmpty(), "Space on Edit opened no editor");
        if (!focused(edited))
            runTool("xdotool", {"windowactivate", edited});
        QVERIFY2(focused(edited), "the alarm editor did not get the keyboard");
        keys({"Escape"});
        QVERIFY2(closed(QStringLiteral("Alarm")), "Esc left the editor open");
        QCOMPARE(storedAlarms("Tea"), QList<QTime>{due});

        runTool("xdotool", {"windowactivate", preferences});
        QVERIFY(focused(preferences));
        keys({"Escape"});
        QVERIFY2(closed(QStringLiteral("Tempelo PRO Preferences")), "Esc left the preferences window open");
        CHECKED(tempelo_test::quit(*m_program));
    }

    // The principal menu's arrows open the world clocks; Space on + opens
    // the search, and Esc closes it alone, + having the keyboard again; Space
    // opens it again, its field has the keyboard: a city typed is found, and
    // Down and Return add it. Tab goes on to the grid, where Space opens the
    // clock's info, Esc closes it alone, and Delete removes the clock.
    void worldClockByKeys()
    {
        QString preferences;
        CHECKED(toTheAddClockButton(preferences));
        const QImage plusFocused = tempelo_test::settledGrab(preferences);
        QVERIFY2(redrawnBy(preferences, "space"), "Space on + opened no search");
        const QImage searching = tempelo_test::settledGrab(preferences);
        keys({"Escape"});
        QImage searchClosed;
        QVERIFY2(tempelo_test::grabChangedAndSettled(preferences, searching, {}, &searchClosed), "Esc closed nothing");
        QCOMPARE(windowsNamed(QStringLiteral("Tempelo PRO Preferences")).size(), 1);
        QVERIFY2(tempelo_test::alikeIn(searchClosed, plusFocused, m_places.addClockButton),
                 "+ did not have the keyboard again");
        QVERIFY2(redrawnBy(preferences, "space"), "Space on + opened no search again");
        QVERIFY2(!cityAddedByKeys(preferences).isEmpty(), qPrintable(storedNames(ClockInfo::gridKey()).join(", ")));
        const QRect ring = firstCellRing();
        QVERIFY2(tabTo(preferences, ring), "Tab did not reach the grid");
        const QImage gridFocused = tempelo_test::settledGrab(preferences);
        const xcb_window_t info = opensWindow("space");
        QVERIFY2(info, "Space on the grid opened no info");
        keys({"Escape"});
        QVERIFY2(hidden(info), "Esc left the info open");
        QCOMPARE(windowsNamed(QStringLiteral("Tempelo PRO Preferences")).size(), 1);
        const QImage back = tempelo_test::grabUntil(
            preferences, [&](const QImage &now) { return tempelo_test::alikeIn(now, gridFocused, ring); }, stretched(5000));
        QVERIFY2(tempelo_test::alikeIn(back, gridFocused, ring), "the grid did not have the keyboard again");
        keys({"Delete"});
        QVERIFY2(waitUntil([&] { return storedNames(ClockInfo::gridKey()).isEmpty(); }, stretched(5000)),
                 qPrintable(storedNames(ClockInfo::gridKey()).join(", ")));
        keys({"Escape"});
        QVERIFY2(closed(QStringLiteral("Tempelo PRO Preferences")), "Esc left the preferences window open");
        CHECKED(tempelo_test::quit(*m_program));
    }

    // Space on Save theme opens its sheet, which holds the keyboard: thirty
    // Tabs go round the sheet alone, so Esc closes the sheet and nothing
    // else. The preferences stay, nothing stored has changed, and Save theme
    // has the keyboard again: Space opens the sheet anew.
    void saveThemeSheetByKeys()
    {
        QVERIFY(!m_places.saveThemeButton.isEmpty() && !m_places.settingsPanel.isEmpty());
        QVERIFY2(!clockWithKeyboard().isEmpty(), "the clock window did not get the keyboard");
        const QString preferences = preferencesFromMenu();
        QVERIFY2(!preferences.isEmpty(), "the preferences window did not open with the keyboard");
        QVERIFY2(tabTo(preferences, m_places.saveThemeButton), "Tab did not reach Save theme");
        const QJsonObject stored = tempelo_test::storedDefaults();
        const QImage page = tempelo_test::settledGrab(preferences);
        keys({"space"});
        QVERIFY2(tempelo_test::grabChangedAndSettled(preferences, page), "Space on Save theme opened no sheet");
        tempelo_test::screenshotOf(QStringLiteral("keyboard"), QStringLiteral("save-theme-sheet"));
        keys(QStringList(30, QStringLiteral("Tab")));
        keys({"Escape"});
        const auto asBefore = [&](const QImage &now) {
            return tempelo_test::alikeIn(now, page, m_places.saveThemeButton) &&
                   tempelo_test::alikeIn(now, page, m_places.settingsPanel);
        };
        const QImage back = tempelo_test::grabUntil(preferences, asBefore, stretched(5000));
        QCOMPARE(windowsNamed(QStringLiteral("Tempelo PRO Preferences")).size(), 1);
        QVERIFY2(asBefore(back), "the page or the focus on Save theme is not as before the sheet");
        QCOMPARE(tempelo_test::storedDefaults(), stored);
        QVERIFY2(redrawnBy(preferences, "space"), "Space on Save theme opened no sheet again");
        keys({"Escape"});
        QVERIFY2(asBefore(tempelo_test::grabUntil(preferences, asBefore, stretched(5000))), "Esc left the sheet open");
        keys({"Escape"});
        QVERIFY2(closed(QStringLiteral("Tempelo PRO Preferences")), "Esc left the preferences window open");
        CHECKED(tempelo_test::quit(*m_program));
    }

    // A world clock goes to the desktop by keys as a drag takes it there: the
    // Menu key on the grid opens its info on "Put on desktop", and Space puts
    // it there. The program's keys give the desktop clock the keyboard, where
    // the Menu key opens its info on "Pin to grid", and Space brings it back.
    void worldClockToTheDesktopAndBackByKeys()
    {
        QString preferences;
        CHECKED(toTheAddClockButton(preferences));
        QVERIFY2(redrawnBy(preferences, "space"), "Space on + opened no search");
        const QString city = cityAddedByKeys(preferences);
        QVERIFY2(!city.isEmpty(), qPrintable(storedNames(ClockInfo::gridKey()).join(", ")));
        QVERIFY2(tabTo(preferences, firstCellRing()), "Tab did not reach the grid");

        const xcb_window_t info = opensWindow("Menu");
        QVERIFY2(info, "the Menu key on the grid opened no info");
        keys({"space"});
        QVERIFY2(hidden(info), "Space left the info open");
        const QString desktopClock = opened(city);
        QVERIFY2(!desktopClock.isEmpty(), "no clock came on the desktop");
        QVERIFY(waitUntil([&] { return storedNames(DesktopWorldClockInfo::desktopKey()) == QStringList{city}; },
                          stretched(5000)));
        QVERIFY(storedNames(ClockInfo::gridKey()).isEmpty());
        tempelo_test::screenshotOf(QStringLiteral("keyboard"), QStringLiteral("clock-on-desktop"));

        // From a window the switcher lists, the program's keys go to the
        // desktop clock, which no switcher lists.
        runTool("xdotool", {"windowactivate", preferences});
        QVERIFY(focused(preferences));
        keys({"ctrl+shift+d"});
        QVERIFY2(focused(desktopClock), "Ctrl+Shift+D did not give the desktop clock the keyboard");
        const xcb_window_t desktopInfo = opensWindow("Menu");
        QVERIFY2(desktopInfo, "the Menu key on the desktop clock opened no info");
        tempelo_test::screenshotOf(QStringLiteral("keyboard"), QStringLiteral("pin-to-grid"));
        keys({"space"});
        QVERIFY2(hidden(desktopInfo), "Space on Pin to grid left the info open");
        QVERIFY2(closed(city), "the clock stayed on the desktop");
        QVERIFY2(waitUntil([&] { return storedNames(ClockInfo::gridKey()) == QStringList{city}; }, stretched(5000)),
                 qPrintable(storedNames(ClockInfo::gridKey()).join(", ")));
        QVERIFY(storedNames(DesktopWorldClockInfo::desktopKey()).isEmpty());
        CHECKED(tempelo_test::quit(*m_program));
    }

    // The sketch is a Tab stop whose arrows step from part to part; Space
    // picks the hours hand, whose settings show, and Space on its colour
    // well opens the colour panel, where the colour is typed.
    void handsColourByKeys()
    {
        QVERIFY(!m_places.sketch.isEmpty() && !m_places.hoursColourWell.isEmpty() && !m_places.htmlField.isEmpty());
        QVERIFY2(!clockWithKeyboard().isEmpty(), "the clock window did not get the keyboard");
        const QString preferences = preferencesFromMenu();
        QVERIFY2(!preferences.isEmpty(), "the preferences window did not open with the keyboard");
        QVERIFY2(tabTo(preferences, m_places.sketch), "Tab did not reach the sketch");
        // From the border, the part picked first, the parts in their order
        // to the hours hand.
        for (int part = rawNumber(AnalogItems::border); part < rawNumber(AnalogItems::hours); ++part)
            QVERIFY2(redrawnBy(preferences, "Right"), "the arrows stepped to no part");
        const QImage panel = tempelo_test::settledGrab(preferences);
        keys({"space"});
        QVERIFY2(tempelo_test::grabChangedAndSettled(preferences, panel, m_places.settingsPanel),
                 "Space picked no part");
        const auto storedColour = [] {
            return tempelo_test::storedDefaults().value("TPAnalogPreferences").toObject().value("handsHoursColor");
        };
        const QJsonValue before = storedColour();
        QVERIFY2(tabTo(preferences, m_places.hoursColourWell), "Tab did not reach the hours hand's colour well");
        keys({"space"});
        const QString colours = opened(QStringLiteral("Colors"));
        QVERIFY2(!colours.isEmpty(), "Space on the colour well opened no panel");
        if (!focused(colours))
            runTool("xdotool", {"windowactivate", colours});
        QVERIFY2(focused(colours), "the colour panel did not get the keyboard");
        QVERIFY2(tabTo(colours, m_places.htmlField), "Tab did not reach the colour's field");
        keys({"ctrl+a"});
        runTool("xdotool", {"type", "--delay", "40", "#00ff00"});
        keys({"Return"});
        QVERIFY2(waitUntil([&] { return storedColour() != before && !storedColour().isUndefined(); }, stretched(5000)),
                 "the colour typed was not taken");
        qInfo() << "hours hand colour stored:" << storedColour();
        if (!closed(QStringLiteral("Colors")))
            keys({"Escape"});
        QVERIFY2(closed(QStringLiteral("Colors")), "the colour panel stayed open");
        runTool("xdotool", {"windowactivate", preferences});
        QVERIFY(focused(preferences));
        keys({"Escape"});
        QVERIFY2(closed(QStringLiteral("Tempelo PRO Preferences")), "Esc left the preferences window open");
        CHECKED(tempelo_test::quit(*m_program));
    }
    // On a plain desktop.
    void programKeysActUnderCovers_data() { coverRows({QString()}); }
    void programKeysActUnderCovers() { keysFromUnderACover(); }
    // With a compositor, and with a panel that has a task list and a tray.
    void programKeysActUnderCoversOnOtherDesktops_data() { coverRows({"xcompmgr", "tint2"}); }
    void programKeysActUnderCoversOnOtherDesktops() { keysFromUnderACover(); }
};

TEMPELO_TEST_MAIN(TestKeyboardWalkthrough)

} // namespace xtst_KeyboardWalkthrough

#include "xtst_KeyboardWalkthrough.moc"
