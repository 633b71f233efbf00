#pragma once

#include <QRect>

class QScreen;

// A screen's areas in the program's points, as far as they surely lie on the
// screen's pixels. At a fractional scale (125 %, 150 %) an area of whole
// pixels is rounded to whole points, up as often as down, and a window that
// reaches the area's last point may reach a pixel past the screen's edge, or
// onto a panel.
class ScreenArea
{
public:
    // Where windows may lie: the screen less its panels.
    static QRect usable(const QScreen *screen);
    // The whole screen, for what may stand over its panels too.
    static QRect whole(const QScreen *screen);
    // An area of a screen of `ratio` pixels a point, its right and bottom
    // edges drawn in where a rounding may have taken them past its pixels.
    static QRect trimmed(const QRect &area, qreal ratio);
};
