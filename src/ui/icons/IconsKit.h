#pragma once

#include <QColor>

#include <algorithm>

class QPainter;

// The principal menu's icons: customise, alarm, world clock (and a plain
// globe no view shows) and settings, each drawn in one colour in a 71 x 71
// y-up design canvas. The kit takes no frame: it draws into the 71 x 71 box at
// the painter's origin, and a caller wanting rectangle r clips to r,
// translates to r's top-left and scales by r.width() / 71 and r.height() / 71.
// With hasShadow each icon casts a soft shadow in shadowColor whose blur stays
// the same in device pixels whatever that scale; the world-clock icon casts one
// per stroke, the others one for the whole glyph. The painter is left as it
// was given.
class IconsKit
{
public:
    IconsKit() = delete;

    static constexpr qreal canvasSize = 71;

    // One canvas unit, or wider while a caller draws the canvas so small
    // that a unit is less than a device pixel: a thinner stroke never reaches
    // its colour, only a smear of it.
    static qreal lineWidth() { return std::max<qreal>(1, 1 / s_devicePixelsPerUnit); }
    // Device pixels per canvas unit of the drawing under way; 1 when done.
    static void setDevicePixelsPerUnit(qreal pixels) { s_devicePixelsPerUnit = pixels > 0 ? pixels : 1; }

    static void drawCustomize(QPainter &p, const QColor &color, const QColor &shadowColor, bool hasShadow);
    static void drawAlarm(QPainter &p, const QColor &color, const QColor &shadowColor, bool hasShadow);
    static void drawWorldclock(QPainter &p, const QColor &color, const QColor &shadowColor, bool hasShadow);
    static void drawWorldclock1(QPainter &p, const QColor &color, const QColor &shadowColor, bool hasShadow);
    static void drawSettings(QPainter &p, const QColor &color, const QColor &shadowColor, bool hasShadow);

private:
    static inline qreal s_devicePixelsPerUnit = 1;
};
