/*
 * Draws contact sheets of the break screen's artwork, so that gradients, yoga figures, the quote
 * block and the gradient picker can be looked at without running the break itself. Each render
 * function parses its arguments, paints into an image and saves it, returning 2 for bad arguments,
 * 1 for a failed save and 0 otherwise. The first three lay out labelled cells on a dark sheet with
 * one painter; the picker is a widget rendered through the registry's preferences area. The
 * functions are local to the file and are handed out through the Registration objects at its end.
 */
#include "RendererRegistry.h"

#include "breaktime/BreakTimeBackgroundView.h"
#include "breaktime/BreakTimeGradient.h"
#include "breaktime/BreakTimeGradientsController.h"
#include "breaktime/YogaDrawKit.h"
#include "breaktime/YogaPoseFigure.h"
#include "ui/DrawingKitFit.h"
#include "ui/controls/views/Carousel.h"
#include "ui/icons/WarningAndQuoteArtwork.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <algorithm>

namespace {

using RendererRegistry::save;

// Every gradient as the break screen paints it (a wide view, so the 45 degree
// bands show), labelled with its index and name.
int renderGradients(const QStringList &args)
{
    QTextStream err(stderr);
    RendererRegistry::Options o;
    if (!RendererRegistry::parseWithoutSettings(args, "break-gradients --out picture.png", o, err))
        return 2;
    constexpr int columns = 6, cellWidth = 200, swatchHeight = 110, labelHeight = 26, gap = 14;
    // Rounds up so that a part-filled last row still gets its space: 27 gradients give (27 + 5) /
    // 6 = 5 rows, the last holding three.
    const int rows = (BreakTimeGradient::count + columns - 1) / columns;
    QImage picture(gap + columns * (cellWidth + gap), gap + rows * (swatchHeight + labelHeight + gap),
                   QImage::Format_ARGB32);
    picture.fill(QColor(0x2a, 0x2a, 0x30));
    QPainter p(&picture);
    QFont font = QApplication::font();
    font.setPixelSize(13);
    p.setFont(font);
    // One view serves all the swatches: it is given a new index on each pass and grabbed at once,
    // and it never needs to be shown.
    BreakTimeBackgroundView view;
    view.resize(cellWidth, swatchHeight);
    for (int i = 0; i < BreakTimeGradient::count; ++i) {
        // Cells fill row by row. Index 8 falls in column 2 of row 1, at x = 14 + 2 * 214 = 442 and
        // y = 14 + 150 = 164.
        const QPoint at(gap + (i % columns) * (cellWidth + gap), gap + (i / columns) * (swatchHeight + labelHeight + gap));
        view.setGradientIndex(i);
        p.drawImage(at, view.grab().toImage());
        p.setPen(Qt::white);
        p.drawText(QRect(at + QPoint(0, swatchHeight), QSize(cellWidth, labelHeight)), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("%1  %2").arg(i).arg(BreakTimeGradient::gradientName(i)));
    }
    // The painter must let go of the picture before it is saved.
    p.end();
    return save(picture, o.out, err) ? 0 : 1;
}

// The eight figures: in their default grey over a break gradient, as the break
// screen shows them, and in black on white with their extents marked;
// --size sets the side of one figure (220 by default).
int renderPoses(const QStringList &args)
{
    QTextStream err(stderr);
    RendererRegistry::Options o;
    if (!RendererRegistry::parseWithoutSettings(args, "yoga-poses --out picture.png [--size pixels]", o, err))
        return 2;
    // Zero or a negative size means the default, and the cap of 1000 bounds the sheet, whose width
    // grows by the cell size for every pose.
    const int cell = o.size > 0 ? std::min(o.size, 1000) : 220;
    constexpr int gap = 12, labelHeight = 22;
    // Two rows of cells with a label strip below. At the default 220 the height is 12 + 2 * 232 +
    // 22 = 498.
    QImage picture(gap + YogaDrawKit::poseCount * (cell + gap), gap + 2 * (cell + gap) + labelHeight,
                   QImage::Format_ARGB32);
    picture.fill(QColor(0x2a, 0x2a, 0x30));
    QPainter p(&picture);
    QFont font = QApplication::font();
    font.setPixelSize(13);
    p.setFont(font);
    for (int pose = 0; pose < YogaDrawKit::poseCount; ++pose) {
        const int x = gap + pose * (cell + gap);
        const QRect top(x, gap, cell, cell);
        BreakTimeGradient::paint(p, QRectF(top), 0);
        YogaPoseFigure image;
        image.setAttribute(Qt::WA_TranslucentBackground);
        image.resize(cell, cell);
        image.setIconType(pose);
        QImage figure(cell, cell, QImage::Format_ARGB32_Premultiplied);
        figure.fill(Qt::transparent);
        // DrawChildren without DrawWindowBackground keeps the widget's own background out, so the
        // figure lands on transparent pixels and the gradient already painted shows around it.
        image.render(&figure, QPoint(), QRegion(), QWidget::DrawChildren);
        p.drawImage(top.topLeft(), figure);

        const QRect bottom(x, gap * 2 + cell, cell, cell);
        p.fillRect(bottom, Qt::white);
        // Turns lengths on the figure's canvas into pixels of this cell.
        const qreal scale = cell / YogaDrawKit::canvasSize;
        const QRectF e = YogaDrawKit::poseExtents(pose);
        p.setPen(QPen(QColor(0xe0, 0x60, 0x60), 1));
        // The extents are measured upwards from the canvas's lower edge, while the painter's y
        // runs down, so e.bottom(), the larger y, gives the top of the box: at scale 2, a value of
        // 90 puts it 180 pixels above the cell's lower edge. The + 1 is there because
        // QRect::bottom() is the last row inside the rectangle, not the edge after it.
        p.drawRect(QRectF(bottom.left() + e.left() * scale, bottom.bottom() + 1 - e.bottom() * scale,
                          e.width() * scale, e.height() * scale));
        // Drawn after the box, so the figure stays whole where the two touch.
        YogaDrawKit::drawPose(p, pose, QRectF(bottom), 0, Qt::black);
        p.setPen(Qt::white);
        // The label takes the strip and the gap under it: at 220 it starts at 24 + 440 = 464 and
        // its 34 pixels end at the picture's lower edge, 498.
        p.drawText(QRect(x, gap * 2 + 2 * cell, cell, labelHeight + gap), Qt::AlignCenter,
                   QStringLiteral("iconType %1").arg(pose));
    }
    p.end();
    return save(picture, o.out, err) ? 0 : 1;
}

// The quote block of the break artwork over a break gradient: texts of one
// line, many lines, none and more than the box holds at design size, then a
// wide frame under each resizing behaviour. The frame is outlined in yellow,
// the canvas the text is cut at in grey.
int renderQuote(const QStringList &args)
{
    QTextStream err(stderr);
    RendererRegistry::Options o;
    if (!RendererRegistry::parseWithoutSettings(args, "break-quote --out picture.png", o, err))
        return 2;
    // Thirty numbered lines, so the picture shows by number which of them survive the cut.
    QStringList tall;
    for (int i = 1; i <= 30; ++i)
        tall << QStringLiteral("breathe in, breathe out %1").arg(i);
    const QString several = QStringLiteral("Look away from the screen at something far off, and let your shoulders "
                                           "drop as you breathe.\nThen stand up and stretch.");
    // One sample: its caption, the quote, the frame size to draw it in, and the raw resizing
    // number handed to both the artwork and the outline.
    struct Cell
    {
        QString label, text;
        QSizeF frame;
        int resizing;
    };
    const QSizeF design = WarningAndQuoteArtwork::quoteCanvas, wide(design.width() * 2, design.height());
    const Cell cells[] = {
        {QStringLiteral("one line"), QStringLiteral("Rest your eyes for a moment."), design, 0},
        {QStringLiteral("many lines"), several, design, 0},
        {QStringLiteral("empty"), QString(), design, 0},
        {QStringLiteral("taller than the box"), tall.join(QLatin1Char('\n')), design, 0},
        {QStringLiteral("fit (0)"), several, wide, 0},
        {QStringLiteral("fill (1)"), several, wide, 1},
        {QStringLiteral("stretch (2)"), several, wide, 2},
        {QStringLiteral("centre (3)"), several, QSizeF(design.width() / 2, design.height() / 2), 3},
    };
    constexpr int gap = 24, labelHeight = 22, cellWidth = 1064 + 2 * 24, cellHeight = 237 * 2;
    // Sized for the eight samples as two columns by four rows; the 4 is fixed, so a ninth sample
    // needs it raised.
    QImage picture(cellWidth * 2 + gap, (cellHeight + labelHeight + gap) * 4 + gap, QImage::Format_ARGB32);
    picture.fill(QColor(0x2a, 0x2a, 0x30));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = QApplication::font();
    font.setPixelSize(13);
    int index = 0;
    for (const Cell &cell : cells) {
        // Index 5 goes to column 1 of row 2: x = 24 + 1112 = 1136, y = 24 + 2 * 520 = 1064. The
        // area is one gap narrower than its column, which keeps neighbours apart.
        const QRect area(gap + (index % 2) * cellWidth, gap + (index / 2) * (cellHeight + labelHeight + gap),
                         cellWidth - gap, cellHeight);
        ++index;
        BreakTimeGradient::paint(p, QRectF(area), 3);
        // Centres the frame in the area whatever its size, so the small and wide frames can be
        // compared.
        const QRectF frame(QPointF(area.center()) - QPointF(cell.frame.width(), cell.frame.height()) / 2, cell.frame);
        p.save();
        // Nothing drawn for a sample can spill into its neighbours or its label. The restore below
        // lifts the clip, which must happen before the label is drawn, since that lies outside the
        // area.
        p.setClipRect(area);
        WarningAndQuoteArtwork::drawAQuote(p, frame, cell.resizing, cell.text);
        // The canvas after resizing, worked out here from the same design size, frame and
        // behaviour number so that it can be outlined. The frame is drawn after it, so yellow
        // covers grey where the two coincide.
        const QRectF placed = DrawingKitFit::resizingRect(design, frame, DrawingKitFit::behaviorFromRaw(cell.resizing));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(200, 200, 200, 160), 1, Qt::DashLine));
        p.drawRect(placed);
        p.setPen(QPen(QColor(0xff, 0xd0, 0x40), 1));
        p.drawRect(frame);
        p.restore();
        // Font and pen are set after the restore on each pass, so the label does not depend on
        // what the sample left in the painter.
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QRect(area.left(), area.bottom() + 1, area.width(), labelHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   cell.label);
    }
    p.end();
    return save(picture, o.out, err) ? 0 : 1;
}

// The gradient picker of the break settings, turned to --set index=N.
int renderPicker(const QStringList &args)
{
    QTextStream err(stderr);
    const RendererRegistry::Options o = RendererRegistry::parseOptions(args);
    int index = 0;
    // Only index=N is accepted, and text that is not a whole number clears ok as well. With
    // several, the last one wins. This loop runs before the general argument check, so a bad
    // setting is reported first.
    for (const QString &set : o.sets) {
        bool ok = set.startsWith(QLatin1String("index="));
        if (ok)
            index = set.mid(6).toInt(&ok);
        if (!ok) {
            err << "unknown setting " << set << "\n";
            return 2;
        }
    }
    if (!o.error.isEmpty() || o.out.isEmpty()) {
        err << (o.error.isEmpty() ? QStringLiteral("--out is required") : o.error) << "\n"
            << "usage: tempelo-render break-gradient-picker --out picture.png [--set index=N]\n";
        return 2;
    }
    BreakTimeGradientsController picker;
    picker.resize(640, 220);
    picker.carousel()->scrollToItemAtIndex(index, false);
    // On the settings page, in the style's inks.
    return save(RendererRegistry::onPreferencesArea(picker), o.out, err) ? 0 : 1;
}

// These objects are built during static initialisation, each tying a command name and its
// description to a render function. The name should match the one in that function's usage text.
const RendererRegistry::Registration gradients("break-gradients",
                                               "the 27 break-screen gradients with their index and name",
                                               renderGradients);
const RendererRegistry::Registration poses("yoga-poses", "the eight yoga figures of the break screen",
                                           renderPoses);
const RendererRegistry::Registration quote("break-quote",
                                           "the quote block of the break artwork, in frames of each resizing",
                                           renderQuote);
const RendererRegistry::Registration picker("break-gradient-picker",
                                            "the break settings' gradient ring (--set index=N)", renderPicker);

} // namespace
