#include "ui/buttons/FocusMark.h"

#include "core/ColorHelpers.h"
#include "ui/theme/InterfaceColors.h"

#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QWidget>

namespace FocusMark {

namespace {
constexpr qreal focusRingWidth = 2;
// Below this the eye no longer finds the control.
constexpr qreal focusSeenOpacity = 0.05;
} // namespace

QColor color()
{
    return readableTextColor(InterfaceColors::sketchSelectionColor(), InterfaceColors::preferencesCenterBackground());
}

void drawIfFocused(QPainter &p, const QWidget *control, qreal radius, const QRectF &area)
{
    if (!control->hasFocus())
        return;
    const QRectF outer = area.isEmpty() ? QRectF(control->rect()) : area;
    const qreal half = focusRingWidth / 2;
    const QRectF ring = outer.adjusted(half, half, -half, -half);
    if (ring.isEmpty())
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(1.0);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(color(), focusRingWidth));
    p.drawRoundedRect(ring, radius, radius);
    p.restore();
}

bool isSeen(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (!w->isVisible() || w->width() <= 0 || w->height() <= 0)
            return false;
        if (const auto *fade = qobject_cast<const QGraphicsOpacityEffect *>(w->graphicsEffect());
            fade && fade->isEnabled() && fade->opacity() < focusSeenOpacity)
            return false;
        if (w->isWindow())
            return w->windowOpacity() >= focusSeenOpacity;
        // Moved wholly out of its parent (a view waiting to slide in).
        if (!w->geometry().intersects(w->parentWidget()->rect()))
            return false;
    }
    return true;
}

} // namespace FocusMark
