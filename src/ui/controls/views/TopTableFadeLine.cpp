/*
 * Builds a shallow sliver across a rectangle's width and paints it over its own soft shadow.
 */
#include "ui/controls/views/TopTableFadeLine.h"

#include "ui/controls/ControlDrawing.h"

#include <QPainter>
#include <QPainterPath>

QPainterPath TopTableFadeLine::linePath(const QRectF &r)
{
    const qreal w = r.width();
    QPainterPath path;
    // Only x follows the width; the depth stays 0.43. For a rectangle 200 wide at the origin, the
    // tip lies at (100.034, 0.45).
    path.moveTo(r.left() + 0.99157 * w, r.top() + 0.02);
    path.lineTo(r.left() + 0.50017 * w, r.top() + 0.45);
    path.lineTo(r.left() + 0.00878 * w, r.top() + 0.02);
    path.lineTo(r.left() + 0.99139 * w, r.top() + 0.02);
    path.closeSubpath();
    return path;
}

void TopTableFadeLine::drawFadeLine(QPainter &p, const QRectF &r, const QColor &color, const QColor &shadowColor)
{
    const QPainterPath path = linePath(r);
    // The caller's painter gets its render hints back afterwards.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    ControlDrawing::drawSoftShadow(p, path, shadowColor, {0.1, -0.1}, 2);
    p.fillPath(path, color);
    p.restore();
}

void TopTableFadeLine::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    drawFadeLine(p, QRectF(rect()), m_color, Qt::black);
}
