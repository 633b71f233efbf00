#include "ui/icons/IconsKit.h"

#include "ui/icons/CanvasPaths.h"
#include "ui/icons/ShadowLayer.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QTransform>

#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr QRectF canvas(0, 0, IconsKit::canvasSize, IconsKit::canvasSize);

// The shadow falls a tenth of a pixel up and right (y up in the design).
constexpr QPointF shadowOffset(0.1, -0.1);
constexpr qreal shadowBlur = 8;
constexpr qreal settingsShadowBlur = 11;

// Saves the painter and turns it to canvas coordinates: y up inside the
// 71 x 71 box at the current origin.
void enterCanvas(QPainter &p)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(0, IconsKit::canvasSize);
    p.scale(1, -1);
}

QPen strokePen(const QColor &color, qreal width, Qt::PenCapStyle cap = Qt::FlatCap,
               Qt::PenJoinStyle join = Qt::MiterJoin)
{
    QPen pen(color, width, Qt::SolidLine, cap, join);
    pen.setMiterLimit(4);
    return pen;
}

QPointF unit(QPointF v)
{
    return v / std::hypot(v.x(), v.y());
}

// Brush handle: from the slanted ferrule end A-B it swells a little, then
// tapers along the diagonal to a rounded end at `end`.
QPainterPath brushHandle()
{
    const QPointF a(29.5, 29.9), b(36.3, 28.4), end(57.8, 55.2);
    const QPointF mid = (a + b) / 2;
    const QPointF u = unit(end - mid);
    const QPointF n(-u.y(), u.x());
    const QPointF leftSwell = mid + u * 11 + n * 3.9, rightSwell = mid + u * 11 - n * 3.9;
    const QPointF leftEnd = end - u * 2.2 + n * 1.9, rightEnd = end - u * 2.2 - n * 1.9;

    QPainterPath path;
    path.moveTo(b);
    path.cubicTo(b + u * 4, rightSwell - u * 4, rightSwell);
    path.lineTo(rightEnd);
    path.cubicTo(rightEnd + u * 2.9, leftEnd + u * 2.9, leftEnd);
    path.lineTo(leftSwell);
    path.cubicTo(leftSwell - u * 4, a + u * 4, a);
    path.closeSubpath();
    return path;
}

// Brush tip: a blade under the ferrule sweeping down to its point.
QPainterPath brushTip()
{
    QPainterPath path;
    path.moveTo(27.2, 27.9);
    path.cubicTo(22.6, 25.4, 20.4, 17.2, 14, 15.4);
    path.cubicTo(20.6, 14.6, 28.4, 16.8, 30.6, 23.5);
    path.cubicTo(30.9, 25.5, 29.4, 27.7, 27.2, 27.9);
    path.closeSubpath();
    return path;
}

// The bell is drawn upright around its own axis, lip centred on the origin,
// and then tilted so its lip runs from (14, 28.4) to (57.6, 15.1).
QTransform bellFrame()
{
    const QPointF left(14, 28.4), right(57.6, 15.1);
    const QPointF lip = right - left;
    QTransform t;
    t.translate((left.x() + right.x()) / 2, (left.y() + right.y()) / 2);
    t.rotate(std::atan2(lip.y(), lip.x()) * 180 / std::numbers::pi);
    return t;
}

// The bell upright, its lip centred on the origin, symmetric about the y axis;
// counterclockwise.
QPainterPath bellOutline(qreal lipHalf, qreal lipY, qreal shoulderX, qreal shoulderY, qreal top, bool crown)
{
    // Sides rise from the flared lip to upright shoulders; a quarter ellipse
    // closes each side into the dome.
    constexpr qreal k = 0.5523;
    const qreal flare = lipHalf - shoulderX;
    const qreal knob = crown ? 2.2 : 0;
    const qreal domeWidth = shoulderX - knob, domeHeight = top - shoulderY;
    QPainterPath path;
    path.moveTo(-lipHalf, lipY);
    path.lineTo(lipHalf, lipY);
    path.cubicTo(lipHalf - flare * 0.7, lipY + 1.5, shoulderX, shoulderY - 9, shoulderX, shoulderY);
    path.cubicTo(shoulderX, shoulderY + domeHeight * k, knob + domeWidth * k, top, knob, top);
    if (crown)
        CanvasPaths::arc(path, QPointF(0, top), knob, 0, 180);
    path.cubicTo(-knob - domeWidth * k, top, -shoulderX, shoulderY + domeHeight * k, -shoulderX, shoulderY);
    path.cubicTo(-shoulderX, shoulderY - 9, -lipHalf + flare * 0.7, lipY + 1.5, -lipHalf, lipY);
    path.closeSubpath();
    return path;
}

QPainterPath bell()
{
    QPainterPath path = bellOutline(22.8, 0, 13.2, 24, 35.6, true);
    // The hollow runs against the outline so a non-zero fill leaves it empty.
    path.addPath(bellOutline(19.8, 1, 10.2, 24, 32.6, false).toReversed());
    path.setFillRule(Qt::WindingFill);
    return bellFrame().map(path);
}

QPainterPath clapper()
{
    // Half an ellipse hanging under the lip, flatter than a half disc.
    QPainterPath half;
    half.moveTo(1, 0);
    CanvasPaths::arc(half, QPointF(0, 0), 1, 0, -180);
    half.closeSubpath();
    QTransform t = QTransform::fromScale(6.12, 5) * QTransform::fromTranslate(0, -2.56) * bellFrame();
    return t.map(half);
}

QPainterPath worldclockGlobe()
{
    QPainterPath path;
    path.moveTo(38, 14.5);
    path.lineTo(38, 57.5);
    path.moveTo(38, 46);
    path.lineTo(19, 46);
    path.moveTo(38, 35.5);
    path.lineTo(16.5, 35.5);
    path.moveTo(38, 25);
    path.lineTo(19.5, 25);
    // Half an ellipse bulging left to x 26.
    constexpr qreal k = 0.5523;
    path.moveTo(38.5, 14.5);
    path.cubicTo(38.5 - 12.5 * k, 14.5, 26, 36 - 21.5 * k, 26, 36);
    path.cubicTo(26, 36 + 21.5 * k, 38.5 - 12.5 * k, 57.5, 38.5, 57.5);
    path.moveTo(49, 30);
    path.lineTo(38, 35.5);
    path.lineTo(51, 49);
    return path;
}

constexpr std::array<std::array<QPointF, 2>, 5> worldclockTicks{{
    {QPointF(47.35, 52.5), QPointF(46, 50.5)},
    {QPointF(55.07, 45.24), QPointF(53, 44)},
    {QPointF(55, 35.5), QPointF(57.41, 35.54)},
    {QPointF(54.61, 25.83), QPointF(52.5, 27)},
    {QPointF(46.3, 21), QPointF(47.54, 18.93)},
}};

QPainterPath globeLines()
{
    QPainterPath path;
    const QPointF centre(38, 36);
    const QPointF rimStart(54, 20.5);
    const QPointF d = rimStart - centre;
    const qreal radius = std::hypot(d.x(), d.y());
    const qreal start = std::atan2(d.y(), d.x()) * 180 / std::numbers::pi;
    // Open on the right: from the lower right round the bottom, left and top.
    path.moveTo(rimStart);
    CanvasPaths::arc(path, centre, radius, start, -(360 + 2 * start));
    // Parallels sag towards the equator; their mid points lie at y 44 and 27.
    path.moveTo(23.3, 48);
    path.quadTo(38.1, 40, 52.9, 48);
    path.moveTo(52.8, 22.9);
    path.quadTo(38, 31, 23.2, 23.05);
    // Meridians through x 26 and x 49.5 at the equator.
    path.moveTo(38, 54.4);
    path.quadTo(14, 36, 38, 17.6);
    path.moveTo(38, 54.4);
    path.quadTo(61, 36, 38, 17.6);
    path.moveTo(38.1, 55);
    path.lineTo(38, 16.8);
    path.moveTo(18.9, 35.9);
    path.lineTo(57.1, 35.9);
    return path;
}

QPainterPath gear()
{
    const QPointF centre(37.5, 35.5);
    constexpr qreal tip = 21.47, root = 16.6, tipHalf = 3.1, rootHalf = 4.6;
    const qreal tipAngle = std::asin(tipHalf / tip) * 180 / std::numbers::pi;
    const qreal rootAngle = std::asin(rootHalf / root) * 180 / std::numbers::pi;
    QPainterPath path;
    for (int i = 0; i < 8; ++i) {
        const qreal a = i * 45.0;
        const QPointF start = CanvasPaths::polar(centre, root, a - rootAngle);
        if (i == 0)
            path.moveTo(start);
        else
            CanvasPaths::arc(path, centre, root, a - 45 + rootAngle, 45 - 2 * rootAngle);
        path.lineTo(CanvasPaths::polar(centre, tip, a - tipAngle));
        path.lineTo(CanvasPaths::polar(centre, tip, a + tipAngle));
        path.lineTo(CanvasPaths::polar(centre, root, a + rootAngle));
    }
    CanvasPaths::arc(path, centre, root, 315 + rootAngle, 45 - 2 * rootAngle);
    path.closeSubpath();
    return path;
}

} // namespace

void IconsKit::drawCustomize(QPainter &p, const QColor &color, const QColor &shadowColor, bool hasShadow)
{
    enterCanvas(p);
    {
        ShadowLayer layer(p, canvas, shadowColor, shadowOffset, shadowBlur, hasShadow);
        QPainter &q = layer.painter();
        q.strokePath(brushHandle(), strokePen(color, lineWidth()));
        q.fillPath(brushTip(), color);
    }
    p.restore();
}

void IconsKit::drawAlarm(QPainter &p, const QColor &color, const QColor &shadowColor, bool hasShadow)
{
    enterCanvas(p);
    {
        ShadowLayer layer(p, canvas, shadowColor, shadowOffset, shadowBlur, hasShadow);
        QPainter &q = layer.painter();
        const QPainterPath shape = bell();
        q.strokePath(shape, strokePen(color, 0.36));
        q.fillPath(shape, color);
        q.fillPath(clapper(), color);
    }
    p.restore();
}

void IconsKit::drawWorldclock(QPainter &p, const QColor &color, const QColor &shadowColor, bool hasShadow)
{
    enterCanvas(p);
    // No common layer: every stroke casts its own shadow, also over the
    // strokes drawn before it.
    const auto stroke = [&](const QPainterPath &path, const QPen &pen) {
        ShadowLayer layer(p, canvas, shadowColor, shadowOffset, shadowBlur, hasShadow);
        layer.painter().strokePath(path, pen);
    };
    QPainterPath rim;
    rim.addEllipse(QRectF(16.5, 14.5, 43, 43));
    stroke(rim, strokePen(color, 1.4));
    stroke(worldclockGlobe(), strokePen(color, 1.4, Qt::RoundCap, Qt::RoundJoin));
    for (const auto &tick : worldclockTicks) {
        QPainterPath path;
        path.moveTo(tick[0]);
        path.lineTo(tick[1]);
        stroke(path, strokePen(color, lineWidth(), Qt::RoundCap));
    }
    p.restore();
}

void IconsKit::drawWorldclock1(QPainter &p, const QColor &color, const QColor &shadowColor, bool hasShadow)
{
    enterCanvas(p);
    {
        ShadowLayer layer(p, canvas, shadowColor, shadowOffset, shadowBlur, hasShadow);
        layer.painter().strokePath(globeLines(), strokePen(color, lineWidth()));
    }
    p.restore();
}

void IconsKit::drawSettings(QPainter &p, const QColor &color, const QColor &shadowColor, bool hasShadow)
{
    enterCanvas(p);
    {
        ShadowLayer layer(p, canvas, shadowColor, shadowOffset, settingsShadowBlur, hasShadow);
        QPainter &q = layer.painter();
        {
            // The outline carries a shadow of its own inside the layer's.
            ShadowLayer outline(q, canvas, shadowColor, shadowOffset, settingsShadowBlur, hasShadow);
            outline.painter().strokePath(gear(), strokePen(color, lineWidth(), Qt::FlatCap, Qt::RoundJoin));
        }
        q.strokePath(CanvasPaths::circle(QPointF(37.44, 35.43), 8.97), strokePen(color, lineWidth()));
    }
    p.restore();
}
