/*
 * Draws a reference sheet of the analog hand styles, two rows of ten, with the three hands of a
 * style next to each other. It works in two passes over the same array: the first asks for each
 * hand's look and outline and measures how far it reaches from the pivot, the second draws from
 * those stored results. The sheet's size is known only after the first pass, so that is when it is
 * checked against the limit and allocated. Both passes must reckon a hand's width alike, or the
 * drawing no longer fits the measured columns.
 */
#include "RendererRegistry.h"

#include "clocks/analog/AnalogHandStyles.h"

#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <algorithm>
#include <array>

namespace {

// The layout below holds exactly two rows: rowWidth has two entries, indexed by style / kPerRow,
// and the sheet is two rows high. More than twenty styles would need both changed.
constexpr int kStyles = 20;
constexpr int kPerRow = 10;

struct Placed
{
    AnalogHandLook look;
    QPainterPath path; // face coordinates, y up, pivot at (side/2, side/2)
    // Outline and frame together in face coordinates, or an empty rectangle at the pivot for a
    // hand that is not drawn.
    QRectF bounds;
};

// Every hand of every style standing at 12 o'clock, the three hands of a style
// side by side, each hand's rectangle outlined and its pivot marked, so a
// shape can be checked against its rectangle and its hub against the pivot.
int renderHandSheet(const QStringList &args)
{
    QTextStream err(stderr);
    const RendererRegistry::Options o = RendererRegistry::parseOptions(args);
    if (!o.error.isEmpty() || o.out.isEmpty()) {
        err << (o.error.isEmpty() ? QStringLiteral("--out is required") : o.error) << "\n"
            << "usage: tempelo-render handsheet [--size face-side] --out sheet.png\n";
        return 2;
    }
    const double side = o.size > 0 ? o.size : 700;
    const double pivot = side / 2;
    const double pad = side * 0.02;

    std::array<std::array<Placed, 3>, kStyles> hands;
    std::array<double, kStyles> styleWidth{};
    double above = 0, below = 0;
    for (int style = 0; style < kStyles; ++style) {
        for (int h = 0; h < 3; ++h) {
            Placed &p = hands[style][h];
            p.look = analogHandLook(AnalogHand(h), style);
            p.path = p.look.outline(side);
            const QRectF frame(p.look.frame.x() * side, p.look.frame.y() * side, p.look.frame.width() * side,
                               p.look.frame.height() * side);
            p.bounds = p.look.drawn ? p.path.boundingRect().united(frame) : QRectF(pivot, pivot, 0, 0);
            // The farther reach to either side, so that the pivot sits in the middle of the
            // column, and at least 3% of the side. For a side of 700 and bounds from 340 to 365,
            // the reaches are 10 and 15, so the minimum of 21 holds and the column takes 42 + 14 =
            // 56.
            const double half = std::max({pivot - p.bounds.left(), p.bounds.right() - pivot, side * 0.03});
            styleWidth[style] += 2 * half + pad;
            // With y pointing up, QRectF's bottom() is the larger y and so the hand's upper end.
            // The maxima run over all styles, which gives both rows the same height and lines up
            // the pivots in each.
            above = std::max(above, p.bounds.bottom() - pivot);
            below = std::max(below, pivot - p.bounds.top());
        }
    }
    const double label = side * 0.05;
    const double rowHeight = label + above + below + 2 * pad;
    double rowWidth[2] = {0, 0};
    for (int style = 0; style < kStyles; ++style)
        rowWidth[style / kPerRow] += styleWidth[style] + 2 * pad;
    // The conversion to int cuts off the fraction; the extra pixel makes up for it.
    const QSize sheet(int(std::max(rowWidth[0], rowWidth[1])) + 1, int(2 * rowHeight) + 1);
    // The sheet is many times wider than one face, so it is checked here, before any memory is
    // asked for.
    if (sheet.width() > RendererRegistry::maxSize || sheet.height() > RendererRegistry::maxSize) {
        err << "a face side of " << side << " makes a sheet of " << sheet.width() << " by " << sheet.height()
            << " pixels, more than " << RendererRegistry::maxSize << " a side\n";
        return 2;
    }
    QImage image(sheet, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        err << "no memory for a sheet of " << image.width() << " by " << image.height() << " pixels\n";
        return 1;
    }
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setPixelSize(int(label * 0.6));
    painter.setFont(font);

    double x = 0;
    for (int style = 0; style < kStyles; ++style) {
        if (style % kPerRow == 0)
            x = pad;
        const double rowTop = (style / kPerRow) * rowHeight;
        painter.setPen(Qt::black);
        painter.drawText(QRectF(x, rowTop, styleWidth[style], label), Qt::AlignCenter,
                         QStringLiteral("style %1").arg(style));
        // The height of the pivots in this row: below the label and the padding, with room for the
        // tallest reach above.
        const double baseline = rowTop + label + pad + above;
        double hx = x;
        for (int h = 0; h < 3; ++h) {
            const Placed &p = hands[style][h];
            const double half = std::max({pivot - p.bounds.left(), p.bounds.right() - pivot, side * 0.03});
            const double cx = hx + half;
            painter.save();
            // Face coordinates have y up; the sheet has y down.
            painter.translate(cx - pivot, baseline + pivot);
            // Together with the shift, a face point (px, py) lands at (cx - pivot + px, baseline +
            // pivot - py). The pivot falls on (cx, baseline), and for a side of 700 a tip at y =
            // 600 ends up 250 pixels above it.
            painter.scale(1, -1);
            if (p.look.drawn) {
                const QRectF frame(p.look.frame.x() * side, p.look.frame.y() * side,
                                   p.look.frame.width() * side, p.look.frame.height() * side);
                // Width 0 is Qt's cosmetic pen, one pixel wide under any transform.
                painter.setPen(QPen(QColor(120, 170, 230), 0));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(frame);
                const double width = p.look.lineWidth(side);
                QPen pen(QColor(30, 30, 30), width, Qt::SolidLine, p.look.roundCap ? Qt::RoundCap : Qt::FlatCap);
                // A line width of 0 means no stroke here, but a QPen of width 0 would still draw a
                // hairline, so the pen is switched off.
                painter.setPen(width > 0 ? pen : QPen(Qt::NoPen));
                painter.setBrush(p.look.filled ? QBrush(QColor(30, 30, 30)) : QBrush(Qt::NoBrush));
                painter.drawPath(p.path);
            }
            // Outside the test for drawn hands, so an empty column still shows its pivot.
            const double m = side * 0.01;
            painter.setPen(QPen(QColor(220, 30, 30), 0));
            painter.drawLine(QPointF(pivot - m, pivot), QPointF(pivot + m, pivot));
            painter.drawLine(QPointF(pivot, pivot - m), QPointF(pivot, pivot + m));
            // Undoes the flip; otherwise the next style's label would be mirrored.
            painter.restore();
            hx += 2 * half + pad;
        }
        x += styleWidth[style] + 2 * pad;
    }
    painter.end();
    if (!image.save(o.out)) {
        err << "cannot write " << o.out << "\n";
        return 1;
    }
    return 0;
}

const RendererRegistry::Registration registration("handsheet", "every hand style side by side, pivots marked",
                                                  &renderHandSheet);

} // namespace
