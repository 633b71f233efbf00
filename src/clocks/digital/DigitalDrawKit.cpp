#include "clocks/digital/DigitalDrawKit.h"

#include <QPainter>
#include <QTransform>

namespace {

constexpr QSizeF kCanvas(DigitalDrawKit::canvasWidth, DigitalDrawKit::canvasHeight);

// The bell upright in a unit box, y down: a dome flaring into a rim, with a
// knob on top and a clapper below.
QPainterPath uprightBell()
{
    QPainterPath bell;
    bell.moveTo(0.10, 0.78);
    bell.cubicTo(0.20, 0.66, 0.22, 0.52, 0.22, 0.40);
    bell.cubicTo(0.22, 0.20, 0.34, 0.12, 0.50, 0.12);
    bell.cubicTo(0.66, 0.12, 0.78, 0.20, 0.78, 0.40);
    bell.cubicTo(0.78, 0.52, 0.80, 0.66, 0.90, 0.78);
    bell.closeSubpath();
    bell.addEllipse(QPointF(0.50, 0.07), 0.06, 0.06);
    bell.addEllipse(QPointF(0.50, 0.89), 0.10, 0.10);

    // Cut-outs, wound against the outline: a band near the rim and a
    // highlight down the dome.
    QPainterPath band;
    band.moveTo(0.20, 0.70);
    band.lineTo(0.80, 0.70);
    band.lineTo(0.83, 0.74);
    band.lineTo(0.17, 0.74);
    band.closeSubpath();
    QPainterPath highlight;
    highlight.moveTo(0.33, 0.56);
    highlight.cubicTo(0.33, 0.42, 0.34, 0.30, 0.42, 0.24);
    highlight.cubicTo(0.38, 0.32, 0.37, 0.44, 0.37, 0.56);
    highlight.closeSubpath();
    bell.addPath(band.toReversed());
    bell.addPath(highlight.toReversed());
    return bell;
}

} // namespace

QPainterPath DigitalDrawKit::bellPath()
{
    // Tilted as if ringing, then placed in its box with y turned up.
    const QPainterPath tilted = QTransform().translate(0.5, 0.5).rotate(-18).translate(-0.5, -0.5).map(uprightBell());
    const QRectF from = tilted.boundingRect();
    const QRectF to = glyphBox;
    const QTransform place = QTransform::fromTranslate(-from.left(), -from.bottom())
                             * QTransform::fromScale(to.width() / from.width(), -to.height() / from.height())
                             * QTransform::fromTranslate(to.left(), to.top());
    return place.map(tilted);
}

QRectF DigitalDrawKit::resizingRect(qint64 resizing, const QRectF &frame)
{
    return DrawingKitFit::resizingRect(kCanvas, frame, DrawingKitFit::behaviorFromRaw(int(resizing)));
}

void DigitalDrawKit::drawDigitalAlarmWithFrame(QPainter &p, const QRectF &frame, qint64 resizing,
                                               const QColor &fillColor)
{
    static const QPainterPath bell = bellPath();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(DrawingKitFit::resizingTransform(kCanvas, frame, DrawingKitFit::behaviorFromRaw(int(resizing))),
                   true);
    p.fillPath(bell, fillColor);
    p.restore();
}
