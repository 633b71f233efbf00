/*
 * Paints the face's body from the preferences: a fill by colour, gradient or picture, then the
 * border on top. One outline path serves as fill shape, as clip for picture and border, and as the
 * stroked line, so they share the same edge.
 */
#include "clocks/analog/TPAnalogClockBackground.h"

#include "settings/AnalogClockPreferences.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>

using P = AnalogClockPreferences;

namespace {
QColor withAlpha(QColor c, double alpha)
{
    // An invalid colour becomes black; the given alpha replaces the colour's own.
    if (!c.isValid())
        c = Qt::black;
    c.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return c;
}
} // namespace

TPAnalogClockBackground::TPAnalogClockBackground(QObject *parent)
    : AnalogStaticPart(QStringLiteral("notificationRedrawBackground03782"), parent)
{
}

QPainterPath TPAnalogClockBackground::outline(double side)
{
    // The setting is a percentage of half the side: 100 gives a circle, 50 on a side of 200 gives
    // a radius of 50. side must not be negative, since std::clamp needs ordered bounds.
    const double r = std::clamp(side * 0.5 / 100 * P::borderRadius(), 0.0, side / 2);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addRoundedRect(QRectF(0, 0, side, side), r, r);
    return path;
}

void TPAnalogClockBackground::draw(QPainter &p, double side)
{
    // Switching the background off also drops the border.
    if (!P::backgroundIsEnabled())
        return;
    const QPainterPath shape = outline(side);
    const double opacity = P::backgroundOpacity();
    switch (P::backgroundType()) {
    case 0:
        p.fillPath(shape, withAlpha(P::backgroundColor(), opacity));
        break;
    case 1:
        if (P::gradientStyle() == 1) {
            // The second colour fills radius W/5, the first is pure from 0.68 W out.
            const QPointF c(side / 2, side / 2);
            // The gradient's radius is the full side, so stops are fractions of it. The rim of a
            // circular face lies at 0.5, about 62 % of the way from the second colour to the
            // first.
            QRadialGradient g(c, side);
            const QColor c1 = withAlpha(P::gradientColor1(), opacity), c2 = withAlpha(P::gradientColor2(), opacity);
            g.setColorAt(0, c2);
            g.setColorAt(0.2, c2);
            g.setColorAt(0.68, c1);
            g.setColorAt(1, c1);
            g.setSpread(QGradient::PadSpread);
            p.fillPath(shape, g);
        } else {
            // Runs from the bottom left corner to the top right, as y grows downwards.
            QLinearGradient g(QPointF(0, side), QPointF(side, 0));
            g.setColorAt(0, withAlpha(P::gradientColor1(), opacity));
            g.setColorAt(1, withAlpha(P::gradientColor2(), opacity));
            p.fillPath(shape, g);
        }
        break;
    default: {
        const QImage image = P::backgroundImage();
        if (!image.isNull()) {
            p.save();
            p.setClipPath(shape);
            p.setOpacity(std::clamp(opacity, 0.0, 1.0));
            // The picture is stretched to the square whatever its proportions.
            p.drawImage(QRectF(0, 0, side, side), image);
            p.restore();
        }
        break;
    }
    }
    if (P::border() > 1.0) {
        p.save();
        // The pen is centred on the outline and the clip removes its outer half: on a side of 200,
        // a border of 10 makes a pen 10 wide of which 5 show.
        p.setClipPath(shape);
        QPen pen(P::borderColor(), side * 0.5 / 100 * P::border());
        pen.setJoinStyle(Qt::MiterJoin);
        pen.setCapStyle(Qt::FlatCap);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPath(shape);
        p.restore();
    }
}
