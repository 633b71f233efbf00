/*
 * Paints a line that tapers to nothing at both ends, with a soft shadow under it, by filling a
 * very flat triangle along the bottom edge.
 */
#include "ui/controls/views/BottomTableFadeLine.h"

#include "ui/controls/ControlDrawing.h"

#include <QPainter>
#include <QPainterPath>

QPainterPath BottomTableFadeLine::linePath(const QRectF &r)
{
    const qreal w = r.width();
    QPainterPath path;
    // Ends and peak scale with the width while the height stays 0.43: at width 1000 the base runs
    // from 11.3 to 994.09 and peaks at 502.7.
    path.moveTo(r.left() + 0.0113 * w, r.bottom());
    path.lineTo(r.left() + 0.5027 * w, r.bottom() - 0.43);
    path.lineTo(r.left() + 0.99409 * w, r.bottom());
    path.lineTo(r.left() + 0.01148 * w, r.bottom());
    path.closeSubpath();
    return path;
}

void BottomTableFadeLine::drawBottomFadeLine(QPainter &p, const QRectF &r, const QColor &color,
                                               const QColor &shadowColor)
{
    const QPainterPath path = linePath(r);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    ControlDrawing::drawSoftShadow(p, path, shadowColor, {0.1, -0.1}, 3);
    p.fillPath(path, color);
    p.restore();
}

void BottomTableFadeLine::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    drawBottomFadeLine(p, QRectF(rect()), m_color, Qt::black);
}
