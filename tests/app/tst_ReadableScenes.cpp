#include "TestMain.h"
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
#include "preferences/menu/PrincipalMenuController.h"
#include "preferences/menu/PrincipalMenuItem.h"
#include "preferences/settings/SettingsViewController.h"
#include "ui/buttons/CustomPopoverWithButtons.h"
#include "ui/buttons/FocusMark.h"
#include "ui/buttons/IconButton.h"
#include "ui/buttons/LightButtonBase.h"
#include "ui/buttons/NavigationButton.h"
#include "ui/buttons/PopButton.h"
#include "ui/buttons/PopUpBorderedButton.h"
#include "ui/buttons/RoundCheckBoxButton.h"
#include "ui/controls/navigation/SegmentedView.h"
#include "ui/controls/navigation/SegmentedViewCell.h"
#include "ui/controls/sliders/DoubleSlider.h"
#include "ui/controls/text/ElidedLabel.h"
#include "ui/icons/CustomAppMenuIcon.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/theme/InterfaceThemes.h"
#include "worldclock/AddNewClockController.h"
#include "worldclock/CityTable.h"
#include "worldclock/ClockInfo.h"
#include "worldclock/TableViewWithReturnKeyAction.h"
#include "worldclock/WorldClockConverterController.h"
#include "worldclock/WorldClockViewController.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QElapsedTimer>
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
    void initTestCase()
    {
        initThemeResource();
        m_delegate.configurePopovers();
        installBreakTimeServices();
        installWorldClockServices();
    }

    void cleanup()
    {
        InterfaceColors::restoreDefaults();
        allAlarms.clear();
    }

    void everyTextAndMarkReads_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("scene");
        for (const char *style : {"Daylight", "Default", "Midnight"})
            for (const char *scene : {"customise", "alarms", "world clock", "add clock", "time converter",
                                      "break time", "settings", "alarm editor", "ringing window",
                                      "Hybrid date and gauges", "background off"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(style), QLatin1String(scene))))
                    << QString::fromLatin1(style) << QString::fromLatin1(scene);
    }
    void everyTextAndMarkReads()
    {
        QFETCH(QString, style);
        QFETCH(QString, scene);
        InterfaceColors::loadThemeWithDictionary(loadInterfaceThemes().value(style).toMap());
        Findings found;
        const QStringList pages{"customise", "alarms", "world clock", "break time", "settings"};
        const QStringList worldClockSheets{"add clock", "time converter"};
        if (pages.contains(scene) || worldClockSheets.contains(scene)) {
            UserDefaults::standard().removeObject(ClockInfo::gridKey());
            std::unique_ptr<QWidget> window(MainStoryboard::instantiate(QStringLiteral("preferencesWindow")));
            QVERIFY(window);
            auto *content = window->findChild<PreferencesWindowContent *>();
            QVERIFY(content);
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
            const int page = worldClockSheets.contains(scene) ? 2 : int(pages.indexOf(scene));
            content->principalMenu()->items()[std::size_t(page)]->select();
            QCoreApplication::processEvents();
            QList<QStackedWidget *> stacks;
            if (auto *settings = window->findChild<SettingsViewController *>(); settings && page == 4)
                stacks << settings->settingsTabs();
            if (auto *breakTime = window->findChild<BreakTimeController *>(); breakTime && page == 3)
                stacks << breakTime->optionsTabView();
            QWidget *root = content;
            if (scene == QLatin1String("add clock")) {
                auto *worldClocks = window->findChild<WorldClockViewController *>();
                QVERIFY(worldClocks);
                // Long rows: cities whose names and zones run past the time.
                QList<city_timezone> cities;
                for (const char *name : {"Indianapolis", "Indian Springs Village"}) {
                    city_timezone record;
                    record.city = QString::fromUtf8(name);
                    record.country = QStringLiteral("United States of America");
                    record.timezone = QStringLiteral("America/Indiana/Indianapolis");
                    cities << record;
                }
                CityTable::setAllCitiesList(cities);
                worldClocks->addNewClockAction();
                auto *search = worldClocks->findChild<AddNewClockController *>();
                QVERIFY(search);
                QTRY_VERIFY(search->citiesLoaded());
                QTest::keyClicks(search->searchTextField(), QStringLiteral("Indian"));
                QTRY_VERIFY(search->table()->rowCount() > 0);
                QTRY_VERIFY(FocusMark::isSeen(search->cancelButton()));
                root = search;
                measureRings(window.get(), {search->addButton(), search->cancelButton()}, found);
            } else if (scene == QLatin1String("time converter")) {
                auto *worldClocks = window->findChild<WorldClockViewController *>();
                QVERIFY(worldClocks);
                worldClocks->showWorldClockDifferencesAction();
                auto *converter = worldClocks->findChild<WorldClockConverterController *>();
                QVERIFY(converter);
                QTRY_COMPARE(converter->pos(), QPoint(0, 0));
                root = converter;
            }
            if (root != content)
                QVERIFY(atRest(window.get()));
            measureAll(window.get(), root, found, stacks);
        } else if (scene == QLatin1String("alarm editor")) {
            isEditingAlarm = false;
            std::unique_ptr<AlarmWindowController> editor(new AlarmWindowController(nullptr));
            editor->show();
            QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
            for (int tab = 0; tab < 3; ++tab) {
                if (tab > 0) {
                    editor->selectNextTab();
                    QTRY_VERIFY(!editor->isSliding());
                }
                QVERIFY(atRest(editor.get()));
                measureAll(editor.get(), editor.get(), found);
                measureRings(editor.get(), {editor->previousButton(), editor->nextButton()}, found);
            }
        } else if (scene == QLatin1String("ringing window")) {
            RingingAlarmWindow window(nullptr);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            measureAll(&window, &window, found);
            measureRings(&window, {window.snoozeButton(), window.stopButton()}, found);
            // Under the pointer.
            for (LightButtonBase *button : {static_cast<LightButtonBase *>(window.snoozeButton()),
                                            static_cast<LightButtonBase *>(window.stopButton())}) {
                QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
                QCoreApplication::sendEvent(button, &enter);
            }
            measureAll(&window, &window, found);
        } else {
            // The settings panels of a clock, on the customise page's right panel.
            const QColor under =
                composedOver(InterfaceColors::preferencesRightPanelsBackground(),
                             composedOver(InterfaceColors::preferencesCenterBackground(), Qt::black));
            auto host = hostOn(under, QSize(560, 620));
            QList<QStackedWidget *> stacks;
            // Asked for once laid out: the segments are made anew at each size.
            std::function<QList<QWidget *>()> rings = [] { return QList<QWidget *>(); };
            if (scene == QLatin1String("background off")) {
                auto *panel = new HybridBackgroundController(host.get());
                panel->resize(host->size());
                panel->backgroundType()->setTitle(QStringLiteral("Gradient"));
                if (panel->enabledCheckBox()->isChecked())
                    panel->enabledCheckBox()->click();
                QVERIFY(!panel->enabledCheckBox()->isChecked());
            } else {
                auto *panel = new HybridDateController(host.get());
                panel->resize(host->size());
                stacks << panel->tabView();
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
            measureRings(host.get(), rings(), found);
        }
        qInfo("%s, %s: lowest %.2f : 1 (%s)", qPrintable(style), qPrintable(scene), found.lowest,
              qPrintable(found.lowestAt));
        QVERIFY2(found.faults.isEmpty(), qPrintable(found.faults.join(QStringLiteral("; "))));
    }
};

TEMPELO_TEST_MAIN(TestReadableScenes)

} // namespace tst_ReadableScenes

#include "tst_ReadableScenes.moc"
