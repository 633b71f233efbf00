/*
 * Draws the date circles and the alarm line in a fixed square canvas that is scaled into the frame
 * of the caller. Design positions have y pointing up and are flipped by small helpers before they
 * reach Qt. Both drawing methods save the painter, enter the canvas, draw in canvas units and
 * restore, so widths, pens and font sizes all scale with the face. Text is shrunk to its circle or
 * fitted to its box before it is drawn.
 */
#include "clocks/hybrid/HybridKit.h"

#include "core/TimeTexts.h"
#include "platform/FontResolver.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// The diameter in canvas units, shared by all three circles and by the text limits in drawDate.
constexpr double kCircle = 56.0;

// The design gives rectangles with y up; Qt paints with y down.
QRectF down(double x, double y, double w, double h)
{
    // The design's y is the bottom edge, so the height is subtracted too: y 15 with height 56 puts
    // the top at kCanvas - 71.
    return {x, HybridKit::kCanvas - y - h, w, h};
}

// Maps the canvas onto its fitted rectangle in `frame`.
void enterCanvas(QPainter &p, const QRectF &frame, HybridKit::Resizing resizing)
{
    // This changes the painter's transform for good, so callers must save before and restore
    // after.
    const QRectF fitted = HybridKit::fittedCanvas(frame, resizing);
    p.translate(fitted.topLeft());
    p.scale(fitted.width() / HybridKit::kCanvas, fitted.height() / HybridKit::kCanvas);
}

// Converts a y-up design point to canvas coordinates.
QPointF pt(double x, double y)
{
    return {x, HybridKit::kCanvas - y};
}

// The bell in its box x 171-200.5, y 307.8-337.2 (y up): a tilted dome
// flaring into a rim, the rim's inner line, and the clapper below.
QPainterPath bellPath()
{
    // The three closed outlines do not overlap, so each fills solid. Gaps of 1.2 units above the
    // rim and 1 unit below it keep them apart, less what the outline pen covers.
    QPainterPath path;
    path.moveTo(pt(184.5, 337.2));
    path.cubicTo(pt(179.0, 337.2), pt(176.0, 332.0), pt(176.0, 326.0));
    path.cubicTo(pt(176.0, 320.0), pt(174.5, 316.5), pt(171.0, 313.5));
    path.lineTo(pt(200.5, 313.5));
    path.cubicTo(pt(197.0, 316.5), pt(195.5, 320.0), pt(195.5, 326.0));
    path.cubicTo(pt(195.5, 332.0), pt(190.0, 337.2), pt(184.5, 337.2));
    path.closeSubpath();
    // The rim, a thin band across the flare.
    path.moveTo(pt(172.5, 312.3));
    path.lineTo(pt(199.0, 312.3));
    path.cubicTo(pt(199.0, 311.4), pt(198.6, 311.0), pt(197.8, 311.0));
    path.lineTo(pt(173.7, 311.0));
    path.cubicTo(pt(172.9, 311.0), pt(172.5, 311.4), pt(172.5, 312.3));
    path.closeSubpath();
    // The clapper.
    path.moveTo(pt(182.0, 310.0));
    path.cubicTo(pt(182.0, 308.5), pt(183.1, 307.8), pt(185.75, 307.8));
    path.cubicTo(pt(188.4, 307.8), pt(189.5, 308.5), pt(189.5, 310.0));
    path.closeSubpath();
    return path;
}

} // namespace

QRectF HybridKit::fittedCanvas(const QRectF &target, Resizing resizing)
{
    const QRectF canvas(0, 0, kCanvas, kCanvas);
    // An empty target falls back to the canvas itself, which makes the scale 1 and avoids a canvas
    // of no size.
    if (target == canvas || target.isEmpty())
        return canvas;
    double sx = target.width() / kCanvas;
    double sy = target.height() / kCanvas;
    // For a target twice kCanvas wide and once kCanvas high, the ratios are 2 and 1: fit uses 1
    // for both, fill uses 2 for both, stretch keeps 2 by 1, and centre ignores them and uses 1.
    switch (resizing) {
    case Resizing::AspectFit:
        sx = sy = std::min(sx, sy);
        break;
    case Resizing::AspectFill:
        sx = sy = std::max(sx, sy);
        break;
    case Resizing::Stretch:
        break;
    case Resizing::Center:
        sx = sy = 1.0;
        break;
    }
    const QSizeF size(kCanvas * sx, kCanvas * sy);
    // The canvas is centred on the target, so what fill leaves over runs out equally on opposite
    // sides.
    return {target.center() - QPointF(size.width() / 2, size.height() / 2), size};
}

HybridKit::DateFontMetrics HybridKit::dateFontMetrics(const QString &fontName)
{
    static const QHash<QString, DateFontMetrics> table{
        {QStringLiteral("AvenirNext-UltraLight"), {4.2, 31, 3.0, 20.6}},
        {QStringLiteral("AvenirNext-Regular"), {4.2, 31, 3.0, 20.6}},
        {QStringLiteral("BurnstownDam-Regular"), {6.1, 36.7, 3.0, 20.6}},
        {QStringLiteral("Copperplate"), {-0.3, 36.7, 2.3, 20.3}},
        {QStringLiteral("Dotness"), {-1.6, 36.7, -1.0, 20.3}},
        {QStringLiteral("DS-Digital"), {3.8, 32, 2.5, 24.8}},
        {QStringLiteral("HelveticaNeue"), {0, 33.6, 0, 20}},
        {QStringLiteral("HelveticaNeue-Thin"), {0, 33.6, 0, 20}},
        {QStringLiteral("HemiHeadRg-BoldItalic"), {3.9, 30.8, 2.1, 20}},
        {QStringLiteral("Herculanum"), {3.9, 37, 1.2, 19.5}},
        {QStringLiteral("Impact"), {4.2, 30, 3.0, 21.3}},
        {QStringLiteral("MisterVampire"), {1.9, 31.4, 0.9, 17.6}},
        {QStringLiteral("PrinceValiant"), {1.6, 34, 1.6, 20}},
        {QStringLiteral("Raanana"), {1.6, 40, 0, 18.6}},
        {QStringLiteral("RaananaBold"), {1.6, 40, 0, 18.6}},
        {QStringLiteral("Starlight"), {3.1, 40, 3.1, 28}},
        {QStringLiteral("Wallpoet"), {2.2, 27, 2.2, 16.8}},
        {QStringLiteral("Webdings"), {1.0, 29.2, 2.2, 18}},
        {QStringLiteral("Wednesday"), {-0.8, 37.4, -0.8, 25.5}},
        {QStringLiteral("Xirod-Regular"), {1.4, 19.8, 0, 12}},
        {QStringLiteral("ZeroHour-Regular"), {1.4, 19, 1.2, 12}},
    };
    // The lookup needs the exact font name; any other name shares this one default entry.
    return table.value(fontName, DateFontMetrics{4.0, 25, 4.0, 18});
}

QRectF HybridKit::dateCircle(DateValue value)
{
    switch (value) {
    case DateValue::Day:
        return down(157, 15, kCircle, kCircle);
    case DateValue::Month:
        return down(70, 46, kCircle, kCircle);
    // Year leaves the switch for the final return, which also gives the function a result for a
    // value outside the enumeration.
    case DateValue::Year:
        break;
    }
    return down(245, 46, kCircle, kCircle);
}

void HybridKit::drawDate(QPainter &p, DateValue value, const QRectF &frame, Resizing resizing, const QColor &colour,
                         const QString &text, double lift, const QString &fontName, double fontSize)
{
    // Used only when the lookup of the named font yields nothing.
    const double fallbackSize = value == DateValue::Day ? 30 : value == DateValue::Month ? 24 : 20;
    const QRectF circle = dateCircle(value);
    p.save();
    enterCanvas(p, frame, resizing);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, 1.0));
    p.drawEllipse(circle);

    QFont font = FontResolver::forText(
        FontResolver::font(fontName, fontSize).value_or(FontResolver::fontOrDefault(QString(), fallbackSize)), text);
    // Our stand-ins for some designed faces run wider: a text never spills
    // out of its circle.
    const double room = kCircle - 6;
    // The width limit is 50 units: a text 60 wide at size 24 asks for 24 * 50 / 60 = 20.
    if (const double width = QFontMetricsF(font).horizontalAdvance(text); width > room)
        font.setPixelSize(FontResolver::pixelSizeFor(font.pixelSize() * room / width));
    // Nor do the corners of its ink reach the ring, where the clip would cut
    // them and they would run into the line.
    const double reach = kCircle / 2 - 3;
    // The corners may lie at most 25 units from the centre. Size 20 with a corner at 30 asks for
    // about 16.7, while a corner at 25.2 asks for 19.8, which could round back to 20; taking at
    // least one off makes each pass shrink the font. After four passes the size stands as it is.
    for (int attempt = 0; attempt < 4 && font.pixelSize() > 1; ++attempt) {
        const QFontMetricsF fm(font);
        // This repeats the placement of textRect below, lift included. The two must stay in step,
        // or the check would measure ink somewhere other than where it is drawn.
        const QRectF ink = fm.tightBoundingRect(text).translated(
            circle.x() + (kCircle - fm.horizontalAdvance(text)) / 2,
            circle.y() + (kCircle - fm.height()) / 2 - lift + fm.ascent());
        double farthest = 0;
        for (const QPointF &corner : {ink.topLeft(), ink.topRight(), ink.bottomLeft(), ink.bottomRight()})
            farthest = std::max(farthest, QLineF(circle.center(), corner).length());
        if (farthest <= reach)
            break;
        font.setPixelSize(std::min(font.pixelSize() - 1, FontResolver::pixelSizeFor(font.pixelSize() * reach / farthest)));
    }
    // Measured again after the shrinking, so the smaller text is still centred. A height of 30
    // with a lift of 4 starts (56 - 30) / 2 - 4 = 9 units below the circle's top.
    const double height = QFontMetricsF(font).height();
    const QRectF textRect(circle.x(), circle.y() + (kCircle - height) / 2 - lift, kCircle, height);
    p.setClipRect(circle, Qt::IntersectClip);
    p.setFont(font);
    p.drawText(textRect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, text);
    p.restore();
}

QRectF HybridKit::alarmTextBox()
{
    // The box's upper edge is at 290 in design units, 17.8 below the bell's lowest point.
    return down(41, 261, 298, 29);
}

void HybridKit::drawAlarmInfo(QPainter &p, const QRectF &frame, Resizing resizing, const QColor &colour,
                              const QString &text, const QString &fontName)
{
    p.save();
    enterCanvas(p, frame, resizing);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setBrush(colour);
    // The thin outline in the same colour makes the filled bell slightly heavier.
    p.setPen(QPen(colour, 0.7));
    p.drawPath(bellPath());

    const QRectF box = alarmTextBox();
    // The fit leaves 3 units free on each side, so the text gets 292 by 23 of the 298 by 29 box.
    const QFont font = fontToFit(text, FontResolver::fontOrDefault(fontName, 12), box.width() - 6, box.height() - 6);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(box, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextDontClip, text);
    p.restore();
}
