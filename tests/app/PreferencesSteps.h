#pragma once

// Steps of the X server tests that go through the preferences window.

#include "X11Process.h"

#include "app/CustomAppMenu.h"
#include "platform/DataFolder.h"
#include "preferences/PreferencesWindowContent.h"
#include "preferences/clocksettings/ClockSettingsPage.h"
#include "preferences/sketch/SketchNavigator.h"
#include "storage/ObjectDatabase.h"
#include "ui/controls/navigation/CustomMenuItem.h"

#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineF>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <array>
#include <functional>
#include <initializer_list>
#include <cmath>
#include <limits>

namespace tempelo_test {

// Opens the preferences window from the strip menu, moved to the top left;
// its window id, or empty when it did not open.
inline QString openPreferences(const QString &strip)
{
    const QString popover = openStripMenu(geometryOf(strip));
    if (popover.isEmpty())
        return {};
    CustomAppMenu menu;
    click(geometryOf(popover).topLeft() + menu.row("preferencesRow")->geometry().center() + QPoint(1, 1));
    QString preferences;
    waitUntil(
        [&] {
            return !(preferences = windowOfSize("Tempelo PRO Preferences", PreferencesWindowContent::preferredSize))
                        .isEmpty();
        },
        stretched(5000));
    if (!preferences.isEmpty()) {
        moveWindow(preferences, QPoint(0, 40));
        // Placed where the clicks that follow are measured from.
        clientOrigin(preferences);
    }
    return preferences;
}

// The themes of that name in a theme table of the program's database, read
// over a connection of the test's own; `preview` gets the picture of the last
// one. -1 when the database cannot be read.
inline int storedThemesNamed(const QString &table, const QString &name, QString *preview)
{
    int count = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "themes-check");
        db.setDatabaseName(DataFolder::path() + "/" + ObjectDatabase::fileName());
        if (db.open()) {
            QSqlQuery q(db);
            q.prepare(QStringLiteral("SELECT imageDescription FROM %1 WHERE name = ?").arg(table));
            q.addBindValue(name);
            if (q.exec()) {
                count = 0;
                while (q.next()) {
                    ++count;
                    *preview = q.value(0).toString();
                }
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase("themes-check");
    return count;
}

// A point of the part well inside it: of the sketch's points whose
// neighbours two pixels away are of the same part, the one nearest to
// their middle.
inline QPoint pointOfPart(SketchNavigator *sketch, int part)
{
    const auto partAtPixel = [sketch](int x, int y) {
        return sketch->partAt(sketch->toCanvas(QPointF(x + 0.5, y + 0.5)));
    };
    QList<QPoint> inside;
    for (int y = 2; y < sketch->height() - 2; ++y) {
        for (int x = 2; x < sketch->width() - 2; ++x) {
            if (partAtPixel(x, y) == part && partAtPixel(x - 2, y) == part && partAtPixel(x + 2, y) == part
                && partAtPixel(x, y - 2) == part && partAtPixel(x, y + 2) == part)
                inside << QPoint(x, y);
        }
    }
    if (inside.isEmpty())
        return {};
    QPointF middle;
    for (const QPoint &p : inside)
        middle += p;
    middle /= inside.size();
    QPoint best = inside.first();
    for (const QPoint &p : inside) {
        if (QLineF(p, middle).length() < QLineF(best, middle).length())
            best = p;
    }
    return best;
}

// The mean difference of the colour channels of two equal pictures.
inline double difference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size() || a.isNull())
        return std::numeric_limits<double>::max();
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row);
            const QRgb q = y.pixel(col, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * x.width() * x.height());
}

// The part whose picture `shown` is most like.
template <size_t count> int likestOf(const QImage &shown, const std::array<QImage, count> &pictures)
{
    int best = -1;
    double least = std::numeric_limits<double>::max();
    for (int part = 0; part < int(count); ++part) {
        const double d = difference(shown, pictures[size_t(part)]);
        if (d < least) {
            least = d;
            best = part;
        }
    }
    return best;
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
        QTest::qWait(50);
        places.labelOf[part] = content.grab().toImage().copy(places.infoLabel);
    }
    return true;
}

// Takes a screenshot of a window under a name; gives the picture's path.
using Screenshot = std::function<QString(const QString &name, const QString &window)>;

// Rests the pointer on each part of a settings sketch in `order` and clicks
// it: the info line must name the part (its picture is most like that
// part's), and the part's panel, pictured, must differ from every other.
template <std::size_t N>
void walkSketchParts(const QString &preferences, QPoint origin, const SketchPlaces<N> &places,
                     const std::array<const char *, N> &names, std::initializer_list<int> order,
                     const Screenshot &screenshot)
{
    std::array<QImage, N> panels;
    for (const int part : order) {
        const QPoint at = origin + places.partOnSketch[std::size_t(part)];
        runTool("xdotool", {"mousemove", QString::number(at.x() - 3), QString::number(at.y())});
        QTest::qWait(100);
        runTool("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y())});
        QTest::qWait(400);
        const QImage hovered(screenshot(QStringLiteral("hover-") + names[std::size_t(part)], preferences));
        QCOMPARE(likestOf(hovered.copy(places.infoLabel), places.labelOf), part);
        click(at);
        QTest::qWait(700);
        const QImage shown(screenshot(QStringLiteral("panel-") + names[std::size_t(part)], preferences));
        panels[std::size_t(part)] = shown.copy(places.panelArea);
    }
    for (std::size_t a = 0; a < N; ++a)
        for (std::size_t b = a + 1; b < N; ++b)
            QVERIFY2(difference(panels[a], panels[b]) > 0.5, qPrintable(QStringLiteral("%1 %2").arg(names[a], names[b])));
}

// The theme buttons of a settings page and the controls of its carousel.
struct ThemeButtons
{
    QPoint saveTheme;
    QPoint loadTheme;
    QPoint removeTheme;
    QPoint closeThemes;
};

// The look of the moment, saved from a settings page as theme `name` of the
// theme table `table`, goes through the carousel and out: it is stored with
// its preview; in the carousel it comes after the current look and before
// the factory themes, each applied as it comes to the front (`savedLook`
// tells the saved look from a factory one); removed, it leaves neither a
// record nor its picture behind; back on the first item the saved look is
// applied again, and the carousel closes.
inline void themeRoundTrip(const QString &preferences, QPoint origin, const ThemeButtons &buttons,
                           const QString &table, const QString &name, const std::function<bool()> &savedLook,
                           const Screenshot &screenshot)
{
    click(origin + buttons.saveTheme);
    QTest::qWait(900);
    runTool("xdotool", {"type", "--delay", "40", name});
    QTest::qWait(300);
    screenshot("save-sheet", preferences);
    runTool("xdotool", {"key", "Return"});
    QString preview;
    QVERIFY(waitUntil([&] { return storedThemesNamed(table, name, &preview) == 1; }, 5000));
    const QString previewFile = DataFolder::path() + "/" + preview;
    QVERIFY2(QFileInfo(previewFile).isFile(), qPrintable(previewFile));
    QTest::qWait(1500);

    click(origin + buttons.loadTheme);
    QTest::qWait(900);
    runTool("xdotool", {"key", "Right"});
    QTest::qWait(900);
    screenshot("carousel-saved-theme", preferences);
    QVERIFY(savedLook());
    runTool("xdotool", {"key", "Right"});
    QVERIFY(waitUntil([&] { return !savedLook(); }, 5000));
    QTest::qWait(900);
    screenshot("carousel-factory-theme", preferences);
    runTool("xdotool", {"key", "Left"});
    QVERIFY(waitUntil(savedLook, 5000));
    QTest::qWait(900);

    click(origin + buttons.removeTheme);
    QVERIFY(waitUntil([&] { return storedThemesNamed(table, name, &preview) == 0; }, 5000));
    QVERIFY2(!QFileInfo::exists(previewFile), qPrintable(previewFile));
    QTest::qWait(900);
    screenshot("carousel-removed", preferences);
    // Back to the look the page opened on.
    runTool("xdotool", {"key", "Left"});
    QVERIFY(waitUntil(savedLook, 5000));
    QTest::qWait(900);
    click(origin + buttons.closeThemes);
    QTest::qWait(900);
    screenshot("closed-themes", preferences);
}

} // namespace tempelo_test
