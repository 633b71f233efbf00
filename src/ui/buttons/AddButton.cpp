#include "ui/buttons/AddButton.h"

#include "ui/buttons/ButtonSupport.h"
#include "ui/theme/Ink.h"

#include <QEvent>
#include <QPaintDevice>
#include <QPainter>

void AddButton::drawPlus(QPainter &p, const QRectF &r, const QColor &color)
{
    const qreal w = r.width(), h = r.height();
    p.save();
    p.setPen(QPen(color, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Each stroke lights whole pixels, not two rows at half strength.
    const qreal ratio = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    p.drawLine(Ink::alignedLine(
        QLineF(r.x() + 0.105 * w, r.y() + 0.5 * h, r.x() + 0.905 * w, r.y() + 0.5 * h), 1.0, ratio));
    // The vertical stroke runs from 0.105 to 0.905 measured from the bottom.
    p.drawLine(Ink::alignedLine(
        QLineF(r.x() + 0.5 * w, r.bottom() - 0.105 * h, r.x() + 0.5 * w, r.bottom() - 0.905 * h), 1.0, ratio));
    p.restore();
}

void AddButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange)
        setColor(ButtonSupport::withAlpha(color(), isEnabled() ? 1.0 : 0.3));
    GlyphButton::changeEvent(event);
}
