#include "ui/icons/WarningAndQuoteArtwork.h"

#include "ui/DrawingKitFit.h"

#include <QFontDatabase>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace {

// One rounded triangle: the base, the two lower corners, the sides and the
// curved top. Both signs share the shape at two sizes.
struct TriangleShape
{
    qreal baseY, baseLeft, baseRight;
    QPointF lowerLeft, lowerRight, upperLeft, upperRight;
    qreal topBulge; // control height above the side ends
};

QPointF artworkUnit(QPointF v)
{
    const qreal length = std::hypot(v.x(), v.y());
    return length > 0 ? v / length : v;
}

QPainterPath roundedTriangle(const TriangleShape &t)
{
    const qreal cornerRise = t.lowerLeft.y() - t.baseY;
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.moveTo(t.baseLeft, t.baseY);
    path.lineTo(t.baseRight, t.baseY);
    // The corner leaves the base level and joins the side along its slope.
    const QPointF rightSlope = artworkUnit(t.upperRight - t.lowerRight);
    path.cubicTo(QPointF(t.baseRight + cornerRise * 0.5, t.baseY), t.lowerRight - rightSlope * cornerRise * 0.25,
                 t.lowerRight);
    path.lineTo(t.upperRight);
    const qreal w = t.upperRight.x() - t.upperLeft.x();
    path.cubicTo(QPointF(t.upperRight.x() - w * 0.255, t.upperRight.y() + t.topBulge),
                 QPointF(t.upperLeft.x() + w * 0.255, t.upperLeft.y() + t.topBulge), t.upperLeft);
    path.lineTo(t.lowerLeft);
    const QPointF leftSlope = artworkUnit(t.upperLeft - t.lowerLeft);
    path.cubicTo(t.lowerLeft - leftSlope * cornerRise * 0.25, QPointF(t.baseLeft - cornerRise * 0.5, t.baseY),
                 QPointF(t.baseLeft, t.baseY));
    path.closeSubpath();
    return path;
}

// A bar with a round top, narrowing to a rounded point, over a round dot.
struct MarkShape
{
    qreal left, right, top;         // the bar's widest part, at its rounded top
    qreal neckLeft, neckRight, neckY;
    QPointF tip;
    QRectF dot;
};

QPainterPath mark(const MarkShape &m)
{
    const qreal half = (m.right - m.left) / 2;
    const qreal cx = m.left + half;
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.moveTo(m.left, m.top - half);
    path.cubicTo(m.left, m.top - half * 0.45, cx - half * 0.55, m.top, cx, m.top);
    path.cubicTo(cx + half * 0.55, m.top, m.right, m.top - half * 0.45, m.right, m.top - half);
    path.lineTo(m.neckRight, m.neckY);
    path.cubicTo(m.neckRight - 0.2, m.neckY - 6, m.tip.x() + 3.3, m.tip.y(), m.tip.x(), m.tip.y());
    path.cubicTo(m.tip.x() - 3.3, m.tip.y(), m.neckLeft + 0.2, m.neckY - 6, m.neckLeft, m.neckY);
    path.closeSubpath();
    path.addEllipse(m.dot);
    return path;
}

const TriangleShape filledTriangle{3.08, 21.10, 155.92, {8.91, 24.20}, {168.11, 24.20}, {76.32, 141.0},
                                   {100.71, 141.0}, 9.4};
const TriangleShape outlinedTriangle{14.08, 29.03, 143.99, {18.63, 32.14}, {154.39, 32.14}, {76.11, 132.02},
                                     {96.91, 132.02}, 8.0};
const MarkShape filledMark{79.66, 97.36, 113.0, 82.07, 94.43, 63.0, {88.2, 52.1},
                           QRectF(79.66, 24.28, 97.36 - 79.66, 41.79 - 24.28)};
const MarkShape outlinedMark{78.96, 94.06, 107.2, 81.02, 91.56, 64.3, {86.3, 55.1},
                             QRectF(78.96, 31.35, 94.06 - 78.96, 46.33 - 31.35)};

void drawSign(QPainter &p, const QRectF &frame, int resizing, const QColor &background, const QColor &sign,
              bool filled)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(DrawingKitFit::resizingTransform(WarningAndQuoteArtwork::warningCanvas, frame,
                                                    DrawingKitFit::behaviorFromRaw(resizing)),
                   true);
    QPen pen(background, filled ? 1.5 : 8);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setMiterLimit(4);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.setBrush(filled ? QBrush(background) : QBrush(Qt::NoBrush));
    p.drawPath(WarningAndQuoteArtwork::triangle(filled));
    p.setPen(Qt::NoPen);
    p.setBrush(sign);
    p.drawPath(WarningAndQuoteArtwork::exclamationMark(filled));
    p.restore();
}

constexpr int quoteFontPixelSize = 17;

// Lays the quote out in lines of the canvas width from y = 0 down and
// answers the block's height.
qreal layOutQuote(QTextLayout &layout, const QString &stringValue)
{
    QString text = stringValue;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // Each line break of the text starts a line, as it does in a text view.
    text.replace(QLatin1Char('\n'), QChar::LineSeparator).replace(QLatin1Char('\r'), QChar::LineSeparator);
    layout.setText(text);
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(quoteFontPixelSize);
    layout.setFont(font);
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(WarningAndQuoteArtwork::quoteCanvas.width());
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return height;
}

} // namespace

QRectF WarningAndQuoteArtwork::quoteTextRect(const QString &stringValue)
{
    if (stringValue.isEmpty())
        return {};
    QTextLayout layout;
    const qreal height = layOutQuote(layout, stringValue);
    return QRectF(0, (quoteCanvas.height() - height) / 2 + 1, quoteCanvas.width(), height);
}

void WarningAndQuoteArtwork::drawAQuote(QPainter &p, const QRectF &frame, int resizing, const QString &stringValue)
{
    if (stringValue.isEmpty())
        return;
    QTextLayout layout;
    const qreal height = layOutQuote(layout, stringValue);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Text runs down the page, so the canvas is placed y down here: the
    // block's top edge lies (237 - h) / 2 - 1 below the canvas top, which is
    // (237 - h) / 2 + 1 above its bottom in the y-up design.
    const QRectF placed = DrawingKitFit::resizingRect(quoteCanvas, frame, DrawingKitFit::behaviorFromRaw(resizing));
    p.translate(placed.topLeft());
    p.scale(placed.width() / quoteCanvas.width(), placed.height() / quoteCanvas.height());
    p.setClipRect(QRectF(QPointF(0, 0), quoteCanvas), Qt::IntersectClip);
    p.setPen(Qt::white);
    layout.draw(&p, QPointF(0, (quoteCanvas.height() - height) / 2 - 1));
    p.restore();
}

QPainterPath WarningAndQuoteArtwork::triangle(bool filled)
{
    return roundedTriangle(filled ? filledTriangle : outlinedTriangle);
}

QPainterPath WarningAndQuoteArtwork::exclamationMark(bool filled)
{
    return mark(filled ? filledMark : outlinedMark);
}

void WarningAndQuoteArtwork::drawWarningFilled(QPainter &p, const QRectF &frame, int resizing,
                                               const QColor &backgroundColor, const QColor &signColor)
{
    drawSign(p, frame, resizing, backgroundColor, signColor, true);
}

void WarningAndQuoteArtwork::drawWarning(QPainter &p, const QRectF &frame, int resizing,
                                         const QColor &backgroundColor, const QColor &signColor)
{
    drawSign(p, frame, resizing, backgroundColor, signColor, false);
}
