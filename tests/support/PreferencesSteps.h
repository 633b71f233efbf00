#pragma once

// Steps of the X server tests that go through the preferences window.

#include "X11Process.h"

#include "app/CustomAppMenu.h"
#include "platform/DataFolder.h"
#include "preferences/PreferencesWindowContent.h"
#include "preferences/sketch/SketchNavigator.h"
#include "storage/ObjectDatabase.h"
#include "ui/controls/navigation/CustomMenuItem.h"

#include <QImage>
#include <QLineF>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <array>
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

} // namespace tempelo_test
