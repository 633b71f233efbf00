/*
 * Builds one piece of the interface per data row, in one style, and measures the contrast of what
 * it paints. The data function crosses styles with scene names; the test loads the style, opens
 * the scene by its name, waits until it is still and hands the window to measureAll and
 * measureRings. Both gather into one Findings, whose faults are judged only at the end of the row.
 * The colours, user defaults, alarms and city list are shared by the whole process, so steps that
 * change them come before the window that reads them, and cleanup puts back the colours and the
 * alarms after each row. The helpers in the unnamed namespace supply long city names, a second
 * style to switch from and the tool tip on show.
 */
#include "TestMain.h"
#include "DesktopApplications.h"
#include "ThemeResource.h"
#include "FocusMarks.h"
#include "TextContrast.h"
#include "WindowReadability.h"

#include "alarms/AlarmsController.h"
#include "alarms/editor/AlarmWindowController.h"
#include "alarms/ringing/RingingAlarmWindow.h"
#include "app/AppDelegate.h"
#include "app/BreakTimeServices.h"
#include "app/MainStoryboard.h"
#include "app/WorldClockServices.h"
#include "breaktime/settings/BreakTimeController.h"
#include "core/ColorHelpers.h"
#include "platform/UserDefaults.h"
#include "preferences/PreferencesWindowContent.h"
#include "preferences/hybrid/HybridBackgroundController.h"
#include "preferences/hybrid/HybridDateController.h"
#include "preferences/interface/CustomInterfaceEditor.h"
#include "preferences/interface/CustomInterfaceWindow.h"
#include "preferences/interface/InterfaceColorActions.h"
#include "preferences/interface/SaveANewColorInterfaceTheme.h"
#include "preferences/menu/PrincipalMenuController.h"
#include "preferences/menu/PrincipalMenuItem.h"
#include "preferences/settings/SettingsViewController.h"
#include "ui/buttons/CustomPopoverWithButtons.h"
#include "ui/buttons/FocusMark.h"
#include "ui/buttons/IconButton.h"
#include "ui/buttons/LightButton.h"
#include "ui/buttons/LightButtonBase.h"
#include "ui/buttons/NavigationButton.h"
#include "ui/buttons/PopButton.h"
#include "ui/buttons/PopUpBorderedButton.h"
#include "ui/buttons/RoundCheckBoxButton.h"
#include "ui/buttons/SampleTextButton.h"
#include "ui/controls/colour/RoundColorWell.h"
#include "ui/controls/navigation/SegmentedView.h"
#include "ui/controls/navigation/SegmentedViewCell.h"
#include "ui/controls/sliders/DoubleSlider.h"
#include "ui/controls/text/ElidedLabel.h"
#include "ui/controls/text/TextField.h"
#include "ui/icons/CustomAppMenuIcon.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/theme/InterfaceThemes.h"
#include "ui/theme/ToolTips.h"
#include "ui/windows/NoticeWindow.h"
#include "ui/windows/ScreenFittingArea.h"
#include "worldclock/AddNewClockController.h"
#include "worldclock/AddNewWorldClockController.h"
#include "worldclock/AddWorldClockTableCellView.h"
#include "worldclock/CityTable.h"
#include "worldclock/ClockInfo.h"
#include "worldclock/TableViewWithReturnKeyAction.h"
#include "worldclock/WorldClockConverterController.h"
#include "worldclock/WorldClockViewController.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QPointer>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyleOptionButton>

#include <functional>
#include <memory>

namespace tst_ReadableScenes {

using namespace tempelo_test;

namespace {

// Cities whose rows run past the time: the add-clock sheet and the
// converter's picker cut them short.
void longCities()
{
    // Two of the three names begin with "Indian", the text that the scenes type into their search
    // fields, so a search leaves rows to measure. The long country name adds to the width of each
    // row.
    QList<city_timezone> cities;
    for (const char *name : {"Indianapolis", "Indian Springs Village", "San Fernando del Valle de Catamarca"}) {
        city_timezone record;
        record.city = QString::fromUtf8(name);
        record.country = QStringLiteral("United States of America");
        record.timezone = QStringLiteral("America/Indiana/Indianapolis");
        cities << record;
    }
    // Both callers do this before they open the sheet or picker, then wait for its citiesLoaded()
    // before typing.
    CityTable::setAllCitiesList(cities);
}

// Another style than `style`, light for a dark one and dark for a light one:
// what a window is opened in before the style switches to `style`.
QString otherThan(const QString &style)
{
    // The result differs from the argument for every style in the data: "Daylight" gives
    // "Default", while "Default" and "Midnight" both give "Daylight". A scene that switches
    // therefore really changes its colours.
    return style == QLatin1String("Daylight") ? QStringLiteral("Default") : QStringLiteral("Daylight");
}

// Switches the interface style as the Settings page does, windows open.
bool switchStyle(const QString &style)
{
    // The choice goes through the user defaults, because applySelectedInterfaceTheme() is given no
    // style of its own. The key has to be written before that call.
    UserDefaults::standard().setString(QString::fromLatin1(interfaceStyleDefaultsKey), style);
    const bool applied = applySelectedInterfaceTheme();
    // The key is removed once the style is applied, so that no later row finds a stored choice.
    // The result was kept beforehand and still tells the caller whether the switch took place.
    UserDefaults::standard().removeObject(QString::fromLatin1(interfaceStyleDefaultsKey));
    // Lets the open windows handle the events that the switch queued before the caller measures
    // them.
    QCoreApplication::processEvents();
    return applied;
}

// Finds a tip by "qtooltip_label", the object name Qt gives the label behind QToolTip. It returns
// null while none is visible, so callers can poll it with QTRY_VERIFY until the tip appears.
QWidget *shownToolTip()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("qtooltip_label") && w->isVisible())
            return w;
    return nullptr;
}

} // namespace

// Every page, sheet, pop-up list (a row lit), ringing window and selector
// of the program in each interface style: each text reads at 4.5 : 1 on
// what lies under it, each icon and focus ring at 3 : 1, disabled-looking
// and lit ones too; a text that does not fit says so. The log gives the
// lowest contrast of each.
class TestReadableScenes : public QObject
{
    Q_OBJECT

    AppDelegate m_delegate;

private slots:
    // Runs once, ahead of the first row: the theme resource and the services are in place before
    // any scene makes a window.
    void initTestCase()
    {
        tempelo_test::useOwnApplications();
        initThemeResource();
        m_delegate.configurePopovers();
        installBreakTimeServices();
        installWorldClockServices();
    }

    // Runs after every row, also when a failed QVERIFY has left the test function early, so a
    // style loaded by one row does not colour the next.
    void cleanup()
    {
        InterfaceColors::restoreDefaults();
        allAlarms.clear();
    }

    // Makes 48 rows, 3 styles by 16 scenes, named for example "Midnight, add clock". The scene
    // strings are also the keys by which the test picks its branch. A name that no branch knows
    // ends in the last one and is measured as the Hybrid date panel, which is how "Hybrid date and
    // gauges" gets there; a new scene needs its own branch.
    void everyTextAndMarkReads_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("scene");
        for (const char *style : {"Daylight", "Default", "Midnight"})
            for (const char *scene : {"customise", "alarms", "world clock", "add clock", "time converter",
                                      "break time", "settings", "alarm editor", "ringing window",
                                      "Hybrid date and gauges", "background off", "add clock's tool tip",
                                      "city-pair picker", "alarm editor after a switch",
                                      "notice window after a switch", "interface colours after a switch"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(style), QLatin1String(scene))))
                    << QString::fromLatin1(style) << QString::fromLatin1(scene);
    }
    void everyTextAndMarkReads()
    {
        QFETCH(QString, style);
        QFETCH(QString, scene);
        // The style is loaded straight from the theme table before anything is built. The scenes
        // that end in "after a switch" load another style over it first and come back to this one
        // through switchStyle().
        InterfaceColors::loadThemeWithDictionary(loadInterfaceThemes().value(style).toMap());
        Findings found;
        // The order matters: a page's place in this list is used as its index in the principal
        // menu.
        const QStringList pages{"customise", "alarms", "world clock", "break time", "settings"};
        const QStringList worldClockSheets{"add clock", "time converter", "add clock's tool tip", "city-pair picker"};
        if (pages.contains(scene) || worldClockSheets.contains(scene)) {
            // The stored value is dropped before the window is made, so that what an earlier row
            // may have left under this key does not shape the pages.
            UserDefaults::standard().removeObject(ClockInfo::gridKey());
            // The window is owned here and goes at the end of the branch, or at once when a
            // QVERIFY returns early. Pointers found inside it below are borrowed.
            std::unique_ptr<QWidget> window(MainStoryboard::instantiate(QStringLiteral("preferencesWindow")));
            QVERIFY(window);
            auto *content = window->findChild<PreferencesWindowContent *>();
            QVERIFY(content);
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
            // It scrolls on this small screen: its texts are read whole, as a
            // screen with room shows them.
            if (auto *fitting = window->findChild<ScreenFittingArea *>())
                window->setFixedSize(fitting->designSize());
            // The world clock sheets open from page 2, so they select that page first. "break
            // time" gives 3 from its place in the list; "time converter" is not a page and gives
            // 2.
            const int page = worldClockSheets.contains(scene) ? 2 : int(pages.indexOf(scene));
            content->principalMenu()->items()[std::size_t(page)]->select();
            QCoreApplication::processEvents();
            // Stays empty except on the settings page (4) and the break time page (3), the two
            // whose inner tabs are passed on to measureAll. A QStackedWidget shows just one of its
            // pages at a time.
            QList<QStackedWidget *> stacks;
            if (auto *settings = window->findChild<SettingsViewController *>(); settings && page == 4)
                stacks << settings->settingsTabs();
            if (auto *breakTime = window->findChild<BreakTimeController *>(); breakTime && page == 3)
                stacks << breakTime->optionsTabView();
            QWidget *root = content;
            // Matches both "add clock" and "add clock's tool tip": the second goes through the
            // same search and then asks for the tips as well.
            if (scene.startsWith(QLatin1String("add clock"))) {
                auto *worldClocks = window->findChild<WorldClockViewController *>();
                QVERIFY(worldClocks);
                longCities();
                worldClocks->addNewClockAction();
                auto *search = worldClocks->findChild<AddNewClockController *>();
                QVERIFY(search);
                // Typing waits for the cities, and the row count is polled too, since the results
                // need not be there as soon as the keys are sent.
                QTRY_VERIFY(search->citiesLoaded());
                QTest::keyClicks(search->searchTextField(), QStringLiteral("Indian"));
                QTRY_VERIFY(search->table()->rowCount() > 0);
                QTRY_VERIFY(FocusMark::isSeen(search->cancelButton()));
                root = search;
                measureRings(window.get(), {search->addButton(), search->cancelButton()}, found);
                if (scene == QLatin1String("add clock's tool tip")) {
                    // The pointer rests on a row cut short: its tip reads
                    // as every tip of the program does.
                    QVERIFY(atRest(window.get()));
                    // Takes the first row whose city label carries a tool tip. The long names are
                    // there so that at least one row does; with none, the QVERIFY below ends the
                    // scene.
                    QWidget *viewport = search->table()->viewport();
                    QWidget *city = nullptr;
                    for (int row = 0; row < search->table()->rowCount() && !city; ++row)
                        if (auto *cell = qobject_cast<AddWorldClockTableCellView *>(search->table()->cellWidget(row, 0));
                            cell && !cell->city()->toolTip().isEmpty())
                            city = cell->city();
                    QVERIFY(city);
                    // The event goes to the table's viewport, so the label's centre is translated
                    // into viewport coordinates, and the global position is worked out from the
                    // same point.
                    const QPoint at = city->mapTo(viewport, city->rect().center());
                    QHelpEvent rest(QEvent::ToolTip, at, viewport->mapToGlobal(at));
                    QCoreApplication::sendEvent(viewport, &rest);
                    QTRY_VERIFY(shownToolTip());
                    QWidget *tip = shownToolTip();
                    const QImage picture = tip->grab().toImage();
                    // The grabbed picture is in device pixels, so the 3 pixel margin is scaled: at
                    // a ratio of 2 it becomes 6. The margin keeps the tip's edge out of the
                    // measured area.
                    const int inset = int(3 * picture.devicePixelRatio());
                    found.add(QStringLiteral("tool tip"),
                              contrastIn(picture, picture.rect().adjusted(inset, inset, -inset, -inset)), textContrast);
                    // Hidden before the second request, as shownToolTip() would otherwise find
                    // this tip and the wait below would pass without a new one.
                    tip->hide();
                    // Any widget's own tip, asked of the widget, as the
                    // running program shows it.
                    ToolTips::install();
                    // This time the label itself gets the event, so the position is in the label's
                    // own coordinates and not in the viewport's.
                    const QPoint centre = city->rect().center();
                    QHelpEvent onCity(QEvent::ToolTip, centre, city->mapToGlobal(centre));
                    QCoreApplication::sendEvent(city, &onCity);
                    QTRY_VERIFY(shownToolTip());
                    const QImage own = shownToolTip()->grab().toImage();
                    found.add(QStringLiteral("a widget's tool tip"),
                              contrastIn(own, own.rect().adjusted(inset, inset, -inset, -inset)), textContrast);
                    shownToolTip()->hide();
                }
            } else if (scene == QLatin1String("time converter") || scene == QLatin1String("city-pair picker")) {
                auto *worldClocks = window->findChild<WorldClockViewController *>();
                QVERIFY(worldClocks);
                worldClocks->showWorldClockDifferencesAction();
                auto *converter = worldClocks->findChild<WorldClockConverterController *>();
                QVERIFY(converter);
                // The converter is ready once it has reached the window's origin; measuring
                // earlier could catch it on its way in. The picker below is awaited in the same
                // manner.
                QTRY_COMPARE(converter->pos(), QPoint(0, 0));
                root = converter;
                if (scene == QLatin1String("city-pair picker")) {
                    // Opened by the plus button, a search typed and its
                    // first row lit by Down: the row, the city chosen by
                    // it, the title and Next read on the picker's ground.
                    longCities();
                    converter->openPairPicker();
                    auto *picker = converter->findChild<AddNewWorldClockController *>();
                    QVERIFY(picker);
                    QTRY_COMPARE(picker->pos(), QPoint(0, 0));
                    QTRY_VERIFY(picker->citiesLoaded());
                    QTest::keyClicks(picker->searchTextField(), QStringLiteral("Indian"));
                    QTRY_VERIFY(picker->table()->rowCount() > 0);
                    // Down is pressed only after rows exist. The label of the first city filling
                    // in shows that the key has chosen a row, which is the state to be measured.
                    QTest::keyClick(picker->searchTextField(), Qt::Key_Down);
                    QTRY_VERIFY(!picker->firstCityLabel()->text().isEmpty());
                    root = picker;
                    measureRings(window.get(), QList<QWidget *>{picker->nextOrAddButton(), picker->cancelButton()}, found);
                    // The row lit while the table has the keyboard.
                    picker->table()->setFocus(Qt::TabFocusReason);
                    // The table takes the focus after the button rings are measured, so that it is
                    // the table that has the keyboard when the picker's texts are read further
                    // down.
                    QTRY_VERIFY(picker->table()->hasFocus());
                }
            }
            // Only a sheet or picker changes root, so only those wait for the window to come to
            // rest; a plain page is measured directly.
            if (root != content)
                QVERIFY(atRest(window.get()));
            measureAll(window.get(), root, found, stacks);
        } else if (scene.startsWith(QLatin1String("alarm editor"))) {
            // One branch serves both editor scenes. "alarm editor" is built in the tested style
            // from the start; "alarm editor after a switch" is built in another and changed while
            // open.
            const bool switched = scene.endsWith(QLatin1String("switch"));
            if (switched)
                InterfaceColors::loadThemeWithDictionary(loadInterfaceThemes().value(otherThan(style)).toMap());
            // This flag is global and is set before the controller is constructed, so the editor
            // does not depend on a value left by other code.
            isEditingAlarm = false;
            std::unique_ptr<AlarmWindowController> editor(new AlarmWindowController(nullptr));
            editor->show();
            QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
            // Open while the style changes: the whole window takes the new one.
            if (switched)
                QVERIFY(switchStyle(style));
            // Tab 0 is already showing, so only tabs 1 and 2 are reached by a slide, which must
            // end before anything is measured. The navigation buttons are measured again on every
            // tab.
            for (int tab = 0; tab < 3; ++tab) {
                if (tab > 0) {
                    editor->selectNextTab();
                    QTRY_VERIFY(!editor->isSliding());
                }
                QVERIFY(atRest(editor.get()));
                measureAll(editor.get(), editor.get(), found);
                measureRings(editor.get(), {editor->previousButton(), editor->nextButton()}, found);
            }
        } else if (scene == QLatin1String("notice window after a switch")) {
            // Shown in another style, then switched while it shows, and
            // given the keyboard: its ground, texts and Close with its ring.
            InterfaceColors::loadThemeWithDictionary(loadInterfaceThemes().value(otherThan(style)).toMap());
            QVERIFY(NoticeWindow::present(QStringLiteral("Settings not kept"),
                                          QStringLiteral("The settings file could not be written.")));
            // The test does not own the notice, so it holds a QPointer, which turns null if the
            // window is deleted elsewhere.
            QPointer<NoticeWindow> notice = NoticeWindow::current();
            QVERIFY(notice);
            QVERIFY(QTest::qWaitForWindowExposed(notice.data()));
            QVERIFY(switchStyle(style));
            notice->takeKeyboard();
            measureAll(notice.data(), notice.data(), found);
            measureRings(notice.data(), {notice->closeButton()}, found);
            notice->close();
        } else if (scene == QLatin1String("interface colours after a switch")) {
            // Opened in another style and switched while open: the wells
            // show the new colours, and a name taken says so readably.
            InterfaceColors::loadThemeWithDictionary(loadInterfaceThemes().value(otherThan(style)).toMap());
            // The storyboard returns a plain QWidget, which `made` owns; `window` is the same
            // object under its real type, and the cast gives null if the scene is of another
            // class.
            std::unique_ptr<QWidget> made(
                MainStoryboard::instantiate(QString::fromLatin1(CustomInterfaceWindow::sceneIdentifier)));
            auto *window = qobject_cast<CustomInterfaceWindow *>(made.get());
            QVERIFY(window);
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QVERIFY(switchStyle(style));
            for (const InterfaceColorActions::Page &page : InterfaceColorActions::pages())
                for (const InterfaceColorActions::Action &action : page.actions) {
                    // Wells are looked up by object name, which has to equal the action's name. A
                    // missing well stops the row at once, while a wrong colour is only noted, so
                    // one run lists every stale well.
                    auto *well = window->findChild<RoundColorWell *>(QString::fromLatin1(action.name));
                    QVERIFY(well);
                    // Both colours are written with their alpha, because two that differ only in
                    // opacity would otherwise look the same in the message.
                    if (well->color() != action.current())
                        found.faults << QStringLiteral("the well %1 shows %2, not the style's %3")
                                            .arg(QString::fromLatin1(action.name), well->color().name(QColor::HexArgb),
                                                 action.current().name(QColor::HexArgb));
                }
            // The style's own name, say "Midnight", is typed as the name of the new theme. It is
            // already in use, so saving brings up the error label, and that label is among the
            // texts measured.
            SaveANewColorInterfaceTheme *save = window->editor()->savePage();
            window->editor()->pageStack()->setCurrentWidget(save);
            save->themeName()->setText(style);
            save->saveButton()->click();
            QTRY_VERIFY(save->errorLable()->isVisible());
            QVERIFY(atRest(window));
            measureAll(window, save, found);
        } else if (scene == QLatin1String("ringing window")) {
            RingingAlarmWindow window(nullptr);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            measureAll(&window, &window, found);
            measureRings(&window, {window.snoozeButton(), window.stopButton()}, found);
            // Under the pointer.
            for (LightButtonBase *button : {static_cast<LightButtonBase *>(window.snoozeButton()),
                                            static_cast<LightButtonBase *>(window.stopButton())}) {
                // The enter events are sent directly, with no real pointer involved, so both
                // buttons can be lit together and read in one pass. The first measurement above
                // took them unlit, and the same Findings keeps the results of both.
                QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
                QCoreApplication::sendEvent(button, &enter);
            }
            measureAll(&window, &window, found);
        } else {
            // The settings panels of a clock, on the customise page's right panel.
            const QColor under =
                composedOver(InterfaceColors::preferencesRightPanelsBackground(),
                             composedOver(InterfaceColors::preferencesCenterBackground(), Qt::black));
            // The host stands in for the customise page: its ground is the right panel's colour
            // laid over the centre's, and that over black, so translucent theme colours still end
            // in a definite ground.
            auto host = hostOn(under, QSize(560, 620));
            QList<QStackedWidget *> stacks;
            // Asked for once laid out: the segments are made anew at each size.
            std::function<QList<QWidget *>()> rings = [] { return QList<QWidget *>(); };
            // This scene leaves `rings` as the function that returns an empty list, so no focus
            // rings are measured for it.
            if (scene == QLatin1String("background off")) {
                auto *panel = new HybridBackgroundController(host.get());
                panel->resize(host->size());
                panel->backgroundType()->setTitle(QStringLiteral("Gradient"));
                // A click toggles the box, so it is sent only when the box is checked; the check
                // that follows makes sure the panel is measured in its off state.
                if (panel->enabledCheckBox()->isChecked())
                    panel->enabledCheckBox()->click();
                QVERIFY(!panel->enabledCheckBox()->isChecked());
            } else {
                auto *panel = new HybridDateController(host.get());
                panel->resize(host->size());
                stacks << panel->tabView();
                // The lambda keeps a bare pointer to the panel. That holds because the panel is a
                // child of `host`, which outlives the call to rings() below.
                rings = [panel] {
                    QList<QWidget *> controls{panel->lockAllColorsButton()};
                    for (SegmentedViewCell *cell : panel->segmentedView()->findChildren<SegmentedViewCell *>())
                        controls << cell;
                    return controls;
                };
                panel->tabView()->setCurrentIndex(1);
            }
            host->show();
            QVERIFY(QTest::qWaitForWindowExposed(host.get()));
            measureAll(host.get(), host.get(), found, stacks);
            // rings() is called only now, after the host is shown and measured, so the list holds
            // the segments that exist at the final size.
            measureRings(host.get(), rings(), found);
        }
        // Logged before the verdict, so a failing row also reports its lowest contrast and where
        // it was found.
        qInfo("%s, %s: lowest %.2f : 1 (%s)", qPrintable(style), qPrintable(scene), found.lowest,
              qPrintable(found.lowestAt));
        // The faults of the whole scene are joined into a single message, so one failure names
        // them together and not just the first.
        QVERIFY2(found.faults.isEmpty(), qPrintable(found.faults.join(QStringLiteral("; "))));
    }
};

TEMPELO_TEST_MAIN(TestReadableScenes)

} // namespace tst_ReadableScenes

#include "tst_ReadableScenes.moc"
