/*
 * Draws the remove, close and bin icons as vector shapes in fixed design canvases. Each public
 * method calls begin(), which saves the painter and maps the canvas onto the frame, then paints in
 * canvas units and restores the painter. The two bin icons share drawBin(), whose path is built
 * once and coloured anew at each call.
 */
#include "ui/buttons/DrawKit.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// Leaves one save() open, which the caller must close with restore(). The canvas transform is
// combined with the painter's own, so a transform set earlier by the caller still applies.
void begin(QPainter &p, const QSizeF &canvas, const QRectF &frame, DrawingKitFit::ResizingBehavior resizing)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(DrawingKitFit::canvasTransform(canvas, frame, resizing), true);
}

QPainterPath roundedBar(const QRectF &r)
{
    QPainterPath path;
    // Half the shorter side gives fully round ends: the bin's lid, 57.53 x 2.99, gets a radius of
    // 1.495.
    const qreal radius = std::min(r.width(), r.height()) / 2;
    path.addRoundedRect(r, radius, radius);
    return path;
}

// Turns the line into an outline that can be filled as part of the bin's single path. The round
// caps reach half the width past each end, 0.8 for a width of 1.6.
QPainterPath slantedRib(QPointF bottom, QPointF top, qreal width)
{
    QPainterPath line;
    line.moveTo(bottom);
    line.lineTo(top);
    QPainterPathStroker s;
    s.setWidth(width);
    s.setCapStyle(Qt::RoundCap);
    return s.createStroke(line);
}

QPainterPath binPath()
{
    QPainterPath body;
    body.setFillRule(Qt::WindingFill);
    // The outline runs down the outside and back up the inside, leaving a wall about 3.2 thick and
    // an open top at y = 83.93. The y axis points up, so the floor is at 23.31 and the lid lies
    // above the rim.
    body.moveTo(32.43, 83.93);
    body.lineTo(35.76, 29.37);
    body.quadTo(36.2, 23.31, 42.09, 23.31);
    body.lineTo(76.93, 23.31);
    body.quadTo(82.8, 23.31, 83.26, 29.36);
    body.lineTo(86.59, 83.93);
    body.lineTo(83.42, 83.93);
    body.lineTo(80.1, 30.0);
    body.quadTo(79.9, 26.5, 76.6, 26.5);
    body.lineTo(42.4, 26.5);
    body.quadTo(39.1, 26.5, 38.9, 30.0);
    body.lineTo(35.6, 83.93);
    body.closeSubpath();

    QPainterPath all = body;
    all.addPath(slantedRib({60.3, 33.1}, {60.3, 80.7}, 1.6));
    all.addPath(slantedRib({48.2, 33.1}, {46.2, 80.7}, 1.6));
    all.addPath(slantedRib({72.0, 33.1}, {73.8, 80.7}, 1.6));
    all.addPath(roundedBar(QRectF(30.78, 85.86, 88.31 - 30.78, 88.85 - 85.86)));
    QPainterPath handle;
    handle.addRoundedRect(QRectF(47.24, 90.4, 72.57 - 47.24, 96.78 - 90.4), 2.5, 2.5);
    QPainterPath hole;
    // The hole starts at 88.0, below the handle's lower edge at 90.4, so it cuts that edge open
    // and leaves an arch about 3.2 thick. Its lower rounded corners fall outside the handle and
    // leave no mark.
    hole.addRoundedRect(QRectF(50.41, 88.0, 69.41 - 50.41, 93.59 - 88.0), 1.5, 1.5);
    all.addPath(handle.subtracted(hole));
    all.setFillRule(Qt::WindingFill);
    return all;
}

void drawBin(QPainter &p, const QColor &discColor, const QColor &iconColor)
{
    static const QPainterPath bin = binPath();
    QPainterPath disc;
    disc.addEllipse(QRectF(0, 0, 120, 120));
    p.fillPath(disc, discColor);
    p.fillPath(bin, iconColor);
}

} // namespace

void DrawKit::drawRemoveWithFrame(QPainter &p, const QRectF &frame, ResizingBehavior resizing,
                                  const QColor &alternateColor, const QColor &color, bool isHover)
{
    begin(p, QSizeF(512, 512), frame, resizing);
    // Inset by 32 so that the 30-wide pen, 15 to each side of the line, reaches from 17 to 495 and
    // stays within the canvas.
    const QRectF circle(32, 32, 448, 448);
    if (isHover) {
        QPainterPath disc;
        disc.addEllipse(circle);
        p.fillPath(disc, color);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(color, 30, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawEllipse(circle);
    // On hover the disc has the ring's colour, so a cross in that colour would vanish.
    p.setPen(QPen(isHover ? alternateColor : color, 30, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    p.drawLine(QPointF(160.5, 352.5), QPointF(352.5, 160.5));
    p.drawLine(QPointF(352, 352), QPointF(160, 160));
    p.restore();
}

void DrawKit::drawRemoveIconWithFrame(QPainter &p, const QRectF &frame, ResizingBehavior resizing,
                                      const QColor &hoverColor, const QColor &iconColor)
{
    begin(p, QSizeF(120, 120), frame, resizing);
    drawBin(p, hoverColor, iconColor);
    p.restore();
}

void DrawKit::drawCloseIconWithFrame(QPainter &p, const QRectF &frame, ResizingBehavior resizing,
                                     const QColor &iconColor)
{
    begin(p, QSizeF(120, 120), frame, resizing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(iconColor, 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawEllipse(QRectF(5, 5, 110, 110));
    p.drawLine(QPointF(27, 93), QPointF(93, 27));
    p.drawLine(QPointF(93, 93), QPointF(27, 27));
    p.restore();
}

void DrawKit::drawCanvas1WithFrame(QPainter &p, const QRectF &frame, ResizingBehavior resizing,
                                   const QColor &hoverColor, const QColor &iconColor)
{
    begin(p, QSizeF(200, 200), frame, resizing);
    p.save();
    // The clip is given in units of the 200 canvas and must come before the scaling below, which
    // would shrink and move it.
    p.setClipRect(QRectF(30, 75, 98, 98), Qt::IntersectClip);
    // Maps the bin's 120 canvas onto the clipped square: (0, 0) lands on (30, 75) and (120, 120)
    // on (128, 173). The inner restore() drops this and the clip, the outer one what begin() set.
    p.setTransform(QTransform(98.0 / 120, 0, 0, 98.0 / 120, 30, 75), true);
    drawBin(p, hoverColor, iconColor);
    p.restore();
    p.restore();
}
