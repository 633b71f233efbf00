#pragma once

// A clock's settings page walked through in the preferences window of the
// real program, each step taken once the window shows the last one done:
// the page measured in process once it has come to rest, the part under the
// pointer named, its panel in front, the save sheet in place with the
// keyboard and gone again, the theme carousel turned to rest.

#include "PictureChanges.h"
#include "PreferencesSteps.h"
#include "X11Process.h"

#include "platform/DataFolder.h"
#include "preferences/PreferencesWindowContent.h"
#include "preferences/clocksettings/ClockSettingsPage.h"
#include "preferences/sketch/SketchNavigator.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QWidget>

#include <array>
#include <functional>
#include <initializer_list>

namespace tempelo_test {

// In process: waits until two grabs of `content` a moment apart are alike,
// so that what a show or a selection set sliding has stopped and a place
// measured next is where it stays. False when it never came to rest.
inline bool contentAtRest(QWidget &content, int milliseconds = stretched(5000))
{
    QImage last;
    return waitUntil(
        [&] {
            const QImage now = content.grab().toImage();
            const bool alike = now == last;
            last = now;
            return alike;
        },
        milliseconds);
}

// The picture of `area` of `window` (all of it when null) once it shows
// what `shows` tells and two grabs in a row are alike there: a page sliding
// in is pictured where it stops. On time out, the last picture; `shows` may
// be asked again on it.
inline QImage areaAtRest(const QString &window, const QRect &area, const std::function<bool(const QImage &)> &shows,
                         int milliseconds = stretched(10000))
{
    const auto part = [&](const QImage &grab) { return area.isNull() ? grab : grab.copy(area); };
    bool held = false;
    return part(grabAtRestIn(
        window, area, [&](const QImage &grab) { return shows(part(grab)); }, &held, milliseconds));
}

// Where a settings page's sketch and panels lie in the preferences window,
// and what its info line shows for each part, by part number.
template <std::size_t N> struct SketchPlaces
{
    std::array<QPoint, N> partOnSketch;
    QRect infoLabel;
    std::array<QImage, N> labelOf;
    QRect panelArea;
};

// Measures a settings page's sketch and panels in a copy of the preferences
// window's content: the point of each part, the info line and what it shows
// for each part, and the panel area. False when a part has no point.
template <std::size_t N>
bool measureSketch(QWidget &content, ClockSettingsPage *root, QWidget *panels, SketchPlaces<N> &places)
{
    SketchNavigator *sketch = root->sketchNavigator();
    places.infoLabel = QRect(root->infoLabel()->mapTo(&content, QPoint(0, 0)), root->infoLabel()->size());
    places.panelArea = QRect(panels->mapTo(&content, QPoint(0, 0)), panels->size());
    for (std::size_t part = 0; part < N; ++part) {
        const QPoint at = pointOfPart(sketch, int(part));
        if (at.isNull())
            return false;
        places.partOnSketch[part] = sketch->mapTo(&content, at);
        sketch->hoverSketchPart(sketch->toCanvas(QPointF(at) + QPointF(0.5, 0.5)));
        // The label takes its text at once; a layout it asks for is posted.
        QCoreApplication::processEvents();
        places.labelOf[part] = content.grab().toImage().copy(places.infoLabel);
    }
    return true;
}

// Takes a screenshot of a window under a name; gives the picture's path.
using Screenshot = std::function<QString(const QString &name, const QString &window)>;

// Clicks a part of the sketch at `at` and gives the panel area's picture
// once the part's panel is in front, at rest: the one of `panels`, pictured
// before, it is most like.
template <std::size_t N>
QImage showPart(const QString &preferences, QPoint at, const QRect &panelArea, const std::array<QImage, N> &panels,
                int part)
{
    click(at);
    return areaAtRest(preferences, panelArea, [&](const QImage &panel) { return likestOf(panel, panels) == part; });
}

// Rests the pointer on each part of a settings sketch in `order` and clicks
// it: the info line must name the part (its picture is most like that
// part's), and the part's panel, pictured once it has changed from the last
// one by more than `unlike` and come to rest, must differ from every other
// by that much. `shown` gets the panels' pictures, by part number.
template <std::size_t N>
void walkSketchParts(const QString &preferences, QPoint origin, const SketchPlaces<N> &places,
                     const std::array<const char *, N> &names, std::initializer_list<int> order, double unlike,
                     const Screenshot &screenshot, std::array<QImage, N> *shown = nullptr)
{
    std::array<QImage, N> panels;
    QImage previous = settledGrab(preferences).copy(places.panelArea);
    for (const int part : order) {
        const std::size_t p = std::size_t(part);
        const QPoint at = origin + places.partOnSketch[p];
        // Moved onto the part from beside it, so that it is entered even
        // where the pointer rests already; the pause only spaces the moves.
        runTool("xdotool", {"mousemove", QString::number(at.x() - 3), QString::number(at.y())});
        QTest::qWait(100);
        runTool("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y())});
        const auto named = [&](const QImage &grab) {
            return likestOf(grab.copy(places.infoLabel), places.labelOf) == part;
        };
        const QImage hovered = grabUntil(preferences, named, stretched(5000));
        screenshot(QStringLiteral("hover-") + names[p], preferences);
        QCOMPARE(likestOf(hovered.copy(places.infoLabel), places.labelOf), part);
        click(at);
        panels[p] = areaAtRest(preferences, places.panelArea,
                               [&](const QImage &panel) { return difference(panel, previous) > unlike; });
        screenshot(QStringLiteral("panel-") + names[p], preferences);
        previous = panels[p];
    }
    for (std::size_t a = 0; a < N; ++a)
        for (std::size_t b = a + 1; b < N; ++b)
            QVERIFY2(difference(panels[a], panels[b]) > unlike,
                     qPrintable(QStringLiteral("%1 %2").arg(names[a], names[b])));
    if (shown)
        *shown = panels;
}

// The theme buttons of a settings page and the controls of its carousel.
struct ThemeButtons
{
    QPoint saveTheme;
    QPoint loadTheme;
    QPoint removeTheme;
    QPoint closeThemes;
};

// A band of the preferences window that a sliding sheet never covers, only
// its overlay, and that no other window lies over in these walk-throughs.
inline QRect clearOfSheets()
{
    const QSize window = PreferencesWindowContent::preferredSize;
    return QRect(0, window.height() * 3 / 4, window.width() / 3, window.height() / 4);
}

// `page` under the sheets' overlay, faded all the way in: black at 191 of 255.
inline QImage dimmed(const QImage &page)
{
    QImage dark = page.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < dark.height(); ++y) {
        for (int x = 0; x < dark.width(); ++x) {
            const QRgb p = dark.pixel(x, y);
            const auto scaled = [](int c) { return (c * (255 - 191) + 127) / 255; };
            dark.setPixel(x, y, qRgb(scaled(qRed(p)), scaled(qGreen(p)), scaled(qBlue(p))));
        }
    }
    return dark;
}

// The look of the moment, saved from a settings page as theme `name` of the
// theme table `table`, goes through the carousel and out: it is stored with
// its preview; in the carousel it comes after the current look and before
// the factory themes, each applied as it comes to the front (`savedLook`
// tells the saved look from a factory one); removed, it leaves neither a
// record nor its picture behind; back on the first item the saved look is
// applied again, and the carousel closes. With a `clock`, the face is
// pictured under the factory theme too.
inline void themeRoundTrip(const QString &preferences, QPoint origin, const ThemeButtons &buttons,
                           const QString &table, const QString &name, const std::function<bool()> &savedLook,
                           const Screenshot &screenshot, const QString &clock = {})
{
    // The sheet takes the keyboard once its slide and its overlay's fade
    // have ended together: the page beside it is then dimmed all the way.
    const QRect band = clearOfSheets();
    const QImage page = settledGrab(preferences).copy(band);
    const QImage underSheet = dimmed(page);
    click(origin + buttons.saveTheme);
    QImage shown =
        grabUntil(preferences, [&](const QImage &grab) { return difference(grab.copy(band), underSheet) < 2; });
    QVERIFY2(difference(shown.copy(band), underSheet) < 2, "the save sheet did not come to rest");
    QVERIFY(waitUntil([&] { return focusedWindow() == preferences; }, stretched(5000)));
    runTool("xdotool", {"type", "--delay", "40", name});
    // Pictured for people once the name typed has been drawn.
    settledGrab(preferences);
    screenshot("save-sheet", preferences);
    runTool("xdotool", {"key", "Return"});
    QString preview;
    QVERIFY(waitUntil([&] { return storedThemesNamed(table, name, &preview) == 1; }, stretched(5000)));
    const QString previewFile = DataFolder::path() + "/" + preview;
    QVERIFY2(QFileInfo(previewFile).isFile(), qPrintable(previewFile));
    // Gone, the sheet leaves the page as it was, and the buttons under its
    // overlay take clicks again.
    shown = grabUntil(preferences, [&](const QImage &grab) { return difference(grab.copy(band), page) < 1; });
    QVERIFY2(difference(shown.copy(band), page) < 1, "the save sheet did not go");

    // Each step of the carousel is taken once the window shows the last one
    // at rest: the carousel has the keyboard from its showing, and a key
    // pressed while it turns would turn it from where it is. A click's step
    // changes more than the pointer's hover over the button does.
    const auto turned = [&](const QImage &from, double more) {
        return areaAtRest(preferences, {}, [&](const QImage &grab) { return difference(grab, from) > more; });
    };
    const double byKey = 0;
    const double byClick = 1;
    shown = settledGrab(preferences);
    click(origin + buttons.loadTheme);
    shown = turned(shown, byClick);
    runTool("xdotool", {"key", "Right"});
    shown = turned(shown, byKey);
    screenshot("carousel-saved-theme", preferences);
    // The theme in front is applied and stored as it comes there, a write
    // that may land after the carousel rests.
    QVERIFY(waitUntil(savedLook, stretched(5000)));
    runTool("xdotool", {"key", "Right"});
    QVERIFY(waitUntil([&] { return !savedLook(); }, stretched(5000)));
    shown = turned(shown, byKey);
    screenshot("carousel-factory-theme", preferences);
    if (!clock.isEmpty())
        screenshot("clock-factory-theme", clock);
    runTool("xdotool", {"key", "Left"});
    QVERIFY(waitUntil(savedLook, stretched(5000)));
    shown = turned(shown, byKey);

    click(origin + buttons.removeTheme);
    QVERIFY(waitUntil([&] { return storedThemesNamed(table, name, &preview) == 0; }, stretched(5000)));
    // The picture goes once the deletion is committed, a step the program
    // takes after the record is seen gone.
    QVERIFY2(waitUntil([&] { return !QFileInfo::exists(previewFile); }, stretched(5000)), qPrintable(previewFile));
    shown = turned(shown, byClick);
    screenshot("carousel-removed", preferences);
    // Back to the look the page opened on.
    runTool("xdotool", {"key", "Left"});
    QVERIFY(waitUntil(savedLook, stretched(5000)));
    shown = turned(shown, byKey);
    click(origin + buttons.closeThemes);
    turned(shown, byClick);
    screenshot("closed-themes", preferences);
}

} // namespace tempelo_test
