/*
 * Drives the running program with clicks whose positions come from a second copy of the
 * preferences content, built inside the test process. The measured points are relative to that
 * content, so each is added to the real window's origin before it is clicked. The result is then
 * judged twice: by the stored defaults and by pixels of the clock compared with a picture taken
 * earlier. The order matters, since the windows are moved apart before that picture is taken and
 * the ticks page must be at rest before its switch is clicked.
 */
#include "TestMain.h"
#include "SettingsWalkthrough.h"
#include "X11Process.h"

#include "app/CustomAppMenu.h"
#include "core/ClockIdentifiers.h"
#include "preferences/PreferencesScenes.h"
#include "preferences/PreferencesWindowContent.h"
#include "preferences/analog/AnalogSketchKitController.h"
#include "preferences/analog/AnalogTabViewController.h"
#include "preferences/analog/AnalogTicksController.h"
#include "ui/buttons/RoundCheckBoxButton.h"
#include "ui/controls/navigation/CustomMenuItem.h"

#include <QImage>

namespace xtst_AnalogSettings {

using tempelo_test::click;
using tempelo_test::geometryOf;
using tempelo_test::quit;
using tempelo_test::runTool;
using tempelo_test::seedDefaults;
using tempelo_test::windowOfSize;
using tempelo_test::windowsNamed;

// The analog settings of the real program on an X server: the ticks ring
// clicked on the sketch brings the ticks page, whose switch takes the ticks
// off the clock on the desktop.
class TestAnalogSettings : public QObject
{
    Q_OBJECT

    QProcess m_wm;
    // A member rather than a local of the test, so that cleanup() can end the program even when a
    // failed check returns from the test early.
    tempelo_test::ProgramRuns m_programs;

    // Where things lie inside the preferences window, measured on a copy of
    // its content built here.
    struct Places
    {
        QPoint ticksOnSketch;
        QPoint ticksSwitch;
        // The tab area, cropped out of grabs to tell one page from the next.
        QRect panelArea;
    };

    // Returns early with the remaining places null when a controller is not found; the test checks
    // both click points before it starts the program.
    static Places measure()
    {
        PreferencesScenes::registerScenes();
        PreferencesWindowContent content;
        content.resize(PreferencesWindowContent::preferredSize);
        content.show();
        // Lets pending layout and show events run, so that the positions read below are the
        // laid-out ones.
        QCoreApplication::processEvents();
        Places places;
        auto *sketch = content.findChild<AnalogSketchKitController *>();
        if (!sketch)
            return places;
        // The middle of the widest run of ticks-ring points along the sketch's middle row.
        const int y = sketch->height() / 2;
        // Runs from the left and stops at the first ticks point; the place kept is one pixel
        // further right, so a hit at x = 12 gives 13. The added halves test the centre of a pixel.
        for (int x = 0; x < sketch->width() && places.ticksOnSketch.isNull(); ++x) {
            const auto part = sketch->partAt(sketch->toCanvas(QPointF(x + 0.5, y + 0.5)));
            if (part && *part == rawNumber(AnalogItems::ticks))
                places.ticksOnSketch = sketch->mapTo(&content, QPoint(x + 1, y));
        }
        auto *tabs = content.findChild<AnalogTabViewController *>();
        if (!tabs)
            return places;
        places.panelArea = QRect(tabs->mapTo(&content, QPoint(0, 0)), tabs->size());
        // Brings up the ticks page in the copy, so that its switch is measured on the page the
        // sketch click opens in the program.
        tabs->selectTab(QStringLiteral("analogTicks"));
        QCoreApplication::processEvents();
        auto *ticks = content.findChild<AnalogTicksController *>();
        if (ticks && ticks->showButton())
            places.ticksSwitch = ticks->showButton()->mapTo(&content, ticks->showButton()->rect().center());
        return places;
    }

    static QString screenshot(const QString &name, const QString &window = QStringLiteral("root"))
    {
        const QString path = QDir::temp().filePath("tempelo-analog-settings-" + name + ".png");
        runTool("import", {"-window", window, path});
        qInfo().noquote() << "screenshot:" << path;
        return path;
    }

private slots:
    void initTestCase() { tempelo_test::startWindowManager(m_wm); }
    void cleanup() { m_programs.killAll(); }
    void cleanupTestCase() { tempelo_test::stopHelper(m_wm); }

    void ticksSwitchTakesTheTicksOff()
    {
        const Places places = measure();
        QVERIFY(!places.ticksOnSketch.isNull());
        QVERIFY(!places.ticksSwitch.isNull());
        QVERIFY(seedDefaults());
        QProcess &program = m_programs.start();
        QStringList strip;
        QCOMPARE((strip = tempelo_test::windowsOfProgram(program, QStringLiteral("Tempelo PRO items"))).size(), 1);
        QStringList clocks;
        QCOMPARE((clocks = tempelo_test::windowsOfProgram(program, QStringLiteral("Tempelo PRO"))).size(), 1);
        const QString clock = clocks.first();
        const QRect clockPlace = geometryOf(clock);
        // The preferences window goes beside the clock, so neither hides the other.
        const QRect stripPlace = geometryOf(strip.first());
        const QString popover = tempelo_test::openStripMenu(stripPlace);
        QVERIFY(!popover.isEmpty());
        // Built here only for the place of its preferences row, which is then added to the
        // popover's corner.
        CustomAppMenu menu;
        click(geometryOf(popover).topLeft() + menu.row("preferencesRow")->geometry().center() + QPoint(1, 1));
        QString preferences;
        const QSize preferencesSize = PreferencesWindowContent::preferredSize;
        QTRY_VERIFY_WITH_TIMEOUT(!(preferences = windowOfSize("Tempelo PRO Preferences", preferencesSize)).isEmpty(), 5000);
        tempelo_test::moveWindow(preferences, QPoint(0, 40));
        tempelo_test::moveWindow(clock, QPoint(1920 - clockPlace.width(), 1080 - clockPlace.height()));
        const QImage before(screenshot("clock-before", clock));

        // The ticks page in front, at rest, before its switch is clicked.
        const QPoint origin = tempelo_test::clientOrigin(preferences);
        // Cropped to the tab area, so that a change elsewhere in the window does not count as a
        // new page.
        const QImage firstPage = tempelo_test::settledGrab(preferences).copy(places.panelArea);
        click(origin + places.ticksOnSketch);
        const QImage ticksPage = tempelo_test::areaAtRest(preferences, places.panelArea,
                                                          [&](const QImage &panel) { return panel != firstPage; });
        QVERIFY(ticksPage != firstPage);
        screenshot("ticks-page");
        click(origin + places.ticksSwitch);
        // A missing key reads as undefined, which is not equal to false, so this passes only once
        // false itself is stored.
        QTRY_VERIFY_WITH_TIMEOUT(tempelo_test::storedDefaults()
                                         .value("TPAnalogPreferences")
                                         .toObject()
                                         .value("ticksIsEnabled")
                                     == QJsonValue(false),
                                 5000);
        // The ring lies along the face's rim: pixels there change, the middle stays.
        const auto changedNearRim = [&](const QImage &after) {
            // Samples 180 points, one every two degrees, 12 pixels inside the shorter half side.
            // For a 200 by 200 picture the centre is (100, 100) and the radius 88, so the first
            // point is (188, 100). Both pictures must have the same size, as one point is read
            // from each.
            int changed = 0;
            const QPoint centre(after.width() / 2, after.height() / 2);
            const int rim = std::min(after.width(), after.height()) / 2 - 12;
            for (int a = 0; a < 360; a += 2) {
                const double r = qDegreesToRadians(double(a));
                const QPoint p = centre + QPoint(int(rim * std::cos(r)), int(rim * std::sin(r)));
                if (before.pixel(p) != after.pixel(p))
                    ++changed;
            }
            return changed;
        };
        // The size is compared first, which keeps the pixel lookups within both pictures.
        const QImage after = tempelo_test::grabUntil(
            clock, [&](const QImage &grab) { return grab.size() == before.size() && changedNearRim(grab) > 10; });
        screenshot("ticks-off");
        screenshot("clock-after", clock);
        QCOMPARE(after.size(), before.size());
        // Two null pictures would have equal sizes and pass the comparison above.
        QVERIFY(!after.isNull());
        QVERIFY2(changedNearRim(after) > 10, qPrintable(QString::number(changedNearRim(after))));
        CHECKED(quit(program));
    }
};

TEMPELO_TEST_MAIN(TestAnalogSettings)

} // namespace xtst_AnalogSettings

#include "xtst_AnalogSettings.moc"
