#include "ui/ScreenArea.h"

#include <QScreen>

#include <cmath>

QRect ScreenArea::usable(const QScreen *screen)
{
    return screen ? trimmed(screen->availableGeometry(), screen->devicePixelRatio()) : QRect();
}

QRect ScreenArea::whole(const QScreen *screen)
{
    return screen ? trimmed(screen->geometry(), screen->devicePixelRatio()) : QRect();
}

QRect ScreenArea::trimmed(const QRect &area, qreal ratio)
{
    // At a whole ratio every point is whole pixels.
    if (std::abs(ratio - std::round(ratio)) < 0.001)
        return area;
    // A point less on the right and at the foot: the point the rounding may
    // have added lies within that one.
    return area.adjusted(0, 0, -1, -1);
}
