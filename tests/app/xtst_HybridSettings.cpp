#include "TestMain.h"
#include "PreferencesSteps.h"
#include "SettingsWalkthrough.h"
#include "X11Process.h"

#include "clocks/hybrid/HybridSystemInfo.h"
#include "core/ClockIdentifiers.h"
#include "platform/UserDefaults.h"
#include "preferences/PreferencesScenes.h"
#include "preferences/PreferencesWindowContent.h"
#include "preferences/customize/PanelsTabsController.h"
#include "preferences/hybrid/HybridController.h"
#include "preferences/hybrid/HybridDateController.h"
#include "preferences/hybrid/HybridSketchController.h"
#include "preferences/hybrid/HybridTabViewController.h"
#include "preferences/panels/ThemesCarouselPage.h"
#include "settings/HybridClockPreferences.h"
#include "settings/LiveSettings.h"
#include "storage/ObjectDatabase.h"
#include "ui/buttons/CustomPopoverWithButtons.h"
#include "ui/buttons/IconButton.h"
#include "ui/buttons/LightButton.h"
#include "ui/buttons/PopButton.h"
#include "ui/buttons/PopUpBorderedButton.h"
#include "ui/buttons/RemoveButtonWithImage.h"
#include "ui/buttons/StandardTextButton.h"
#include "ui/controls/colour/RoundColorWell.h"
#include "ui/controls/navigation/SegmentedView.h"
#include "ui/controls/navigation/SegmentedViewCell.h"

#include <QAbstractSpinBox>
#include <QColorDialog>
#include <QImage>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>

#include <array>
#include <limits>

namespace xtst_HybridSettings {

using tempelo_test::centreIn;
using tempelo_test::click;
using tempelo_test::clientOrigin;
using tempelo_test::difference;
using tempelo_test::geometryOf;
using tempelo_test::quit;
using tempelo_test::runTool;
using tempelo_test::seedDefaults;
using tempelo_test::windowsNamed;

constexpr int partCount = 5;
// The name of a sketch part's screenshots, by part number.
const std::array<const char *, partCount> shotOfPart = {"border", "alarm", "time", "date", "background"};
const QString themeName = QStringLiteral("Red gauges");
const QString pickedColour = QStringLiteral("#ff1e1e");
const std::array<const char *, 3> indicatorKeys = {"ramIndicatorColor", "cpuIndicatorColor", "diskIndicatorColor"};

// The hybrid settings of the real program on an X server: the sketch picks
// the part pages and names the part under the pointer, the date block's page
// puts the gauges on the desktop face, the locked gauge colours recolour all
// three gauges at once, a theme saved from the page goes through the
// carousel and out again, and the colours outlive a restart.
class TestHybridSettings : public QObject
{
    Q_OBJECT

    QProcess m_wm;
    tempelo_test::ProgramRuns m_programs;

    // Where things lie inside the preferences window, and what its info line
    // looks like for each part, taken from a copy of its content built here.
    struct Places : tempelo_test::SketchPlaces<partCount>, tempelo_test::ThemeButtons
    {
        QPoint content;
        QPoint contentTopLeft;
        // From the content choice's top left to its "System info" row.
        QPoint systemInfoRow;
        QPoint cpuSegment;
        QPoint lock;
        QPoint cpuIndicatorWell;
    };

    static Places measure()
    {
        UserDefaults::standard().setString(QStringLiteral("kTPCurrentClockWindow"), QStringLiteral("hibridWindow"));
        HybridClockPreferences::setCustomInfoContent(0);
        ObjectDatabase::overrideResourceFolder(QStringLiteral(TEMPELO_BIN_DIR));
        if (!ObjectDatabase::installDefaultDatabase() || !ObjectDatabase::installThemeImages())
            return {};
        PreferencesScenes::registerScenes();
        PreferencesWindowContent content;
        content.resize(PreferencesWindowContent::preferredSize);
        content.show();
        Places places;
        if (!tempelo_test::contentAtRest(content))
            return places;
        auto *root = content.findChild<HybridController *>();
        auto *tabs = content.findChild<HybridTabViewController *>();
        if (!root || !root->isVisible() || !tabs)
            return places;
        if (!tempelo_test::measureSketch(content, root, tabs, places))
            return places;
        // The panel area, as the program shows it: the hybrid panels in front
        // and laid out.
        if (auto *panels = content.findChild<PanelsTabsController *>())
            panels->setCurrentWidget(tabs);
        tabs->selectTab(QStringLiteral("hibridDate"));
        tempelo_test::contentAtRest(content);
        auto *date = content.findChild<HybridDateController *>();
        if (!date)
            return places;
        PopUpBorderedButton *choice = date->currentSelectionItem();
        places.content = centreIn(choice, &content);
        places.contentTopLeft = choice->mapTo(&content, QPoint(0, 0));
        QTest::mouseClick(choice, Qt::LeftButton);
        QCoreApplication::processEvents();
        if (CustomPopoverWithButtons *list = choice->popupViewWithButtons()) {
            for (PopButton *row : list->rows()) {
                if (row->fullTitle() == HybridDateController::systemInfoTitle)
                    places.systemInfoRow = QPoint(0, choice->height()) + row->mapTo(list, row->rect().center());
            }
            list->hide();
        }
        date->tabView()->setCurrentIndex(1);
        tempelo_test::contentAtRest(content);
        if (SegmentedViewCell *cpu = date->segmentedView()->cell(QStringLiteral("CPU")))
            places.cpuSegment = centreIn(cpu, &content);
        places.lock = centreIn(date->lockAllColorsButton(), &content);
        date->systemInfoTabView()->setCurrentIndex(int(HybridDateController::Gauge::cpu));
        tempelo_test::contentAtRest(content);
        places.cpuIndicatorWell = centreIn(
            date->gaugeWell(HybridDateController::Gauge::cpu, HybridDateController::Role::indicator), &content);
        places.saveTheme = centreIn(root->saveThemeButton(), &content);
        places.loadTheme = centreIn(root->loadThemeButton(), &content);
        root->loadThemeAction();
        tempelo_test::contentAtRest(content);
        for (auto *carousel : content.findChildren<ThemesCarouselPage *>()) {
            if (carousel->isVisible() && carousel->descriptor().type == ClockType::Hybrid) {
                places.removeTheme = centreIn(carousel->removeButton(), &content);
                places.closeThemes = centreIn(carousel->closeButton(), &content);
            }
        }
        return places;
    }

    // Where the colour panel's hexadecimal field lies in a panel of that
    // size, measured on a panel of the same kind built here.
    static QPoint hexFieldIn(const QSize &panelSize)
    {
        QColorDialog panel;
        panel.setOptions(QColorDialog::ShowAlphaChannel | QColorDialog::DontUseNativeDialog
                         | QColorDialog::NoButtons);
        panel.resize(panelSize);
        panel.show();
        // Laid out for its size as it shows; what that posts is done here.
        QCoreApplication::processEvents();
        QPoint at;
        for (QLineEdit *field : panel.findChildren<QLineEdit *>()) {
            if (!qobject_cast<QAbstractSpinBox *>(field->parentWidget()) && field->isVisible())
                at = field->mapTo(&panel, field->rect().center());
        }
        panel.hide();
        return at;
    }

    static QString screenshot(const QString &name, const QString &window)
    {
        return tempelo_test::screenshotOf(QStringLiteral("hybrid-settings"), name, window);
    }

    // The square of each gauge in the clock window's grab.
    static QRect gaugeArea(HybridSystemInfo::Gauge gauge, const QSize &window)
    {
        return HybridSystemInfo::gaugeRect(gauge, QSizeF(window)).toAlignedRect() & QRect(QPoint(0, 0), window);
    }

    // Pixels in the area of the picked red: strong red, little green and blue.
    static int redPixels(const QImage &image, const QRect &area)
    {
        int red = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb p = image.pixel(x, y);
                if (qRed(p) > 180 && qGreen(p) < 90 && qBlue(p) < 90)
                    ++red;
            }
        }
        return red;
    }

    static QJsonObject storedHybrid()
    {
        return tempelo_test::storedDefaults().value("TPHibridPreferencesValues").toObject();
    }

    static QColor storedColour(const char *key)
    {
        SettingValue value;
        if (!LiveSettings::fromStored(SettingKind::Colour, storedHybrid().value(QLatin1String(key)).toArray().toVariantList(),
                                      &value))
            return {};
        return std::get<QColor>(value);
    }

    // Whether the three indicators are stored in the picked colour.
    static bool indicatorsPicked()
    {
        for (const char *key : indicatorKeys)
            if (storedColour(key).name() != pickedColour)
                return false;
        return true;
    }

    // The desktop clock once it shows; empty when it did not.
    static QString clockWindow()
    {
        QStringList clocks;
        tempelo_test::waitUntil([&] { return (clocks = windowsNamed("Tempelo PRO")).size() == 1; }, 20000);
        return clocks.size() == 1 ? clocks.first() : QString();
    }

private slots:
    void initTestCase() { tempelo_test::startWindowManager(m_wm); }
    void cleanup() { m_programs.killAll(); }
    void cleanupTestCase() { tempelo_test::stopHelper(m_wm); }

    void sketchPanelsGaugesThemesAndRestart()
    {
        const Places places = measure();
        for (int part = 0; part < partCount; ++part) {
            QVERIFY2(!places.partOnSketch[size_t(part)].isNull(), shotOfPart[size_t(part)]);
            QVERIFY(!places.labelOf[size_t(part)].isNull());
        }
        for (const QPoint &p : {places.systemInfoRow, places.cpuSegment, places.lock, places.cpuIndicatorWell,
                                places.saveTheme, places.loadTheme, places.removeTheme, places.closeThemes})
            QVERIFY(!p.isNull());

        // The block starts on the date. No tip over the panels.
        QVERIFY(seedDefaults({{"kTPCurrentClockWindow", "hibridWindow"},
                              {"DisplayInfoTipsInApplication", false},
                              {"TPHibridPreferencesValues", QJsonObject{{"customInfoContent", 0}}}}));
        QProcess *program = &m_programs.start();
        QStringList strip;
        QTRY_COMPARE_WITH_TIMEOUT((strip = windowsNamed("Tempelo PRO items")).size(), 1, 20000);
        const QString clock = clockWindow();
        QVERIFY(!clock.isEmpty());
        const QRect clockPlace = geometryOf(clock);
        QCOMPARE(clockPlace.width(), clockPlace.height());
        const QString preferences = tempelo_test::openPreferences(strip.first());
        QVERIFY(!preferences.isEmpty());
        tempelo_test::moveWindow(clock, QPoint(1920 - clockPlace.width(), 1080 - clockPlace.height()));
        const QPoint origin = clientOrigin(preferences);

        // Hovering a part names it; a click shows its page. Every part's page
        // is shown and pictured, each unlike the others; the date block is
        // named the same whatever the block shows.
        std::array<QImage, partCount> panels;
        CHECKED(tempelo_test::walkSketchParts(preferences, origin, places, shotOfPart, {3, 0, 1, 2, 4}, 0.5,
                                              &screenshot, &panels));

        // "System info" puts the gauges on the desktop face in place of the
        // date circles.
        QImage shown =
            tempelo_test::showPart(preferences, origin + places.partOnSketch[3], places.panelArea, panels, 3);
        QCOMPARE(tempelo_test::likestOf(shown, panels), 3);
        const QImage withDate(screenshot("clock-date", clock));
        QVERIFY(!withDate.isNull());
        QVERIFY(tempelo_test::clickOpening(origin + places.content,
                                           origin + places.contentTopLeft + places.systemInfoRow));
        click(origin + places.contentTopLeft + places.systemInfoRow);
        QVERIFY(tempelo_test::waitUntil([] { return storedHybrid().value("customInfoContent").toInt() == 1; }, 5000));
        // Drawn, each gauge stands where a date circle was.
        const auto gaugesShown = [&](const QImage &grab) {
            for (const auto gauge : {HybridSystemInfo::Ram, HybridSystemInfo::Cpu, HybridSystemInfo::Disk}) {
                const QRect area = gaugeArea(gauge, grab.size());
                if (!(difference(grab.copy(area), withDate.copy(area)) > 2))
                    return false;
            }
            return true;
        };
        const QImage withGauges = tempelo_test::grabUntil(clock, gaugesShown);
        screenshot("panel-system-info", preferences);
        screenshot("clock-gauges", clock);
        QCOMPARE(withGauges.size(), withDate.size());
        for (const auto gauge : {HybridSystemInfo::Ram, HybridSystemInfo::Cpu, HybridSystemInfo::Disk}) {
            const QRect area = gaugeArea(gauge, withGauges.size());
            QVERIFY2(difference(withGauges.copy(area), withDate.copy(area)) > 2, qPrintable(QString::number(gauge)));
        }

        // Locked, the CPU indicator's colour becomes every gauge's indicator,
        // on the desktop as well.
        // Each click changes the panel; the next goes to it once it is at rest.
        const auto clickedAtRest = [&](const QPoint &at) {
            const QImage before = shown;
            click(at);
            shown = tempelo_test::areaAtRest(preferences, places.panelArea,
                                             [&](const QImage &panel) { return panel != before; });
        };
        shown = tempelo_test::settledGrab(preferences).copy(places.panelArea);
        clickedAtRest(origin + places.cpuSegment);
        clickedAtRest(origin + places.lock);
        screenshot("panel-locked", preferences);
        click(origin + places.cpuIndicatorWell);
        QStringList panel;
        QVERIFY(tempelo_test::waitUntil([&] { return !(panel = windowsNamed("Colors")).isEmpty(); }, 5000));
        const QRect panelPlace = geometryOf(panel.first());
        const QPoint hexField = hexFieldIn(panelPlace.size());
        QVERIFY(!hexField.isNull());
        QVERIFY(tempelo_test::chooseColour(panel.first(), QPoint(1920 - panelPlace.width() - 10, 0), hexField,
                                         pickedColour, [] { return indicatorsPicked(); }));
        screenshot("colour-panel", "root");
        const auto allRed = [&](const QImage &grab) {
            for (const auto gauge : {HybridSystemInfo::Ram, HybridSystemInfo::Cpu, HybridSystemInfo::Disk}) {
                const QRect area = gaugeArea(gauge, grab.size());
                if (!(redPixels(grab, area) > 10 + redPixels(withGauges, area)))
                    return false;
            }
            return true;
        };
        const QImage locked = tempelo_test::grabUntil(clock, allRed);
        screenshot("clock-locked", clock);
        for (const auto gauge : {HybridSystemInfo::Ram, HybridSystemInfo::Cpu, HybridSystemInfo::Disk}) {
            const QRect area = gaugeArea(gauge, locked.size());
            QVERIFY2(redPixels(locked, area) > 10 + redPixels(withGauges, area), qPrintable(QString::number(gauge)));
        }
        // Closing the panel keeps the colour it gave: checked once it has
        // gone, and again by the theme's and the restart's checks below.
        runTool("xdotool", {"key", "Escape"});
        QVERIFY(
            tempelo_test::waitUntil([] { return windowsNamed("Colors").isEmpty(); }, tempelo_test::stretched(5000)));
        QVERIFY(indicatorsPicked());

        // Saved, the look becomes a hybrid theme that goes through the
        // carousel and out.
        CHECKED(tempelo_test::themeRoundTrip(preferences, origin, places, QStringLiteral("HibridPreferencesModel"),
                                             themeName, [] { return indicatorsPicked(); }, &screenshot));

        // The colours outlive a quit and a new start.
        CHECKED(quit(*program));
        QVERIFY(indicatorsPicked());
        QCOMPARE(storedHybrid().value("customInfoContent").toInt(), 1);
        program = &m_programs.start();
        const QString restarted = clockWindow();
        QVERIFY(!restarted.isEmpty());
        // The face drawn again, with its gauges in the stored colour.
        const QImage relaunched = tempelo_test::grabUntil(restarted, allRed);
        screenshot("clock-restarted", restarted);
        QVERIFY(indicatorsPicked());
        for (const auto gauge : {HybridSystemInfo::Ram, HybridSystemInfo::Cpu, HybridSystemInfo::Disk}) {
            const QRect area = gaugeArea(gauge, relaunched.size());
            QVERIFY2(redPixels(relaunched, area) > 10 + redPixels(withGauges, area), qPrintable(QString::number(gauge)));
        }
        CHECKED(quit(*program));
    }
};

TEMPELO_TEST_MAIN(TestHybridSettings)

} // namespace xtst_HybridSettings

#include "xtst_HybridSettings.moc"
