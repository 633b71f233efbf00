#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <initializer_list>

class QPainter;

// The shapes and the selection glow every clock type's settings sketch is
// drawn from. Never instantiated; keeps nothing between calls. Coordinates
// are a sketch's design canvas with y up; every path it makes fills by
// non-zero winding, so holes must run against their outlines.
class SketchDrawing
{
public:
    SketchDrawing() = delete;

    // The shadow a selected part casts around itself; its blur is in sketch
    // points, whatever the painter's scale.
    struct Glow
    {
        QColor color;
        qreal blurPoints = 5;
    };
    // The glow of most parts: the shade colour, blur 5.
    static Glow partGlow(const QColor &shade);
    // The background's and the ticks' wider, lighter glow: alpha 0.6, blur 6.
    static Glow wideGlow(QColor shade);

    // Fills one shape of a part in its own saved painter state; the glow only
    // when `glowing`. A canvas unit is `pointsPerUnit` sketch points (artwork
    // drawn on a smaller canvas and scaled up keeps its glow in points).
    static void fillWithGlow(QPainter &p, const QPainterPath &shape, const QColor &color, const Glow &glow,
                             bool glowing, qreal pointsPerUnit = 1);

    // Fills one shape of a part with the part glow of the shade colour when
    // selected: what every part but a background draws with.
    static void fillPart(QPainter &p, const QPainterPath &shape, const QColor &color, const QColor &shadeColor,
                         bool isSelected);
    // A background shows only while hovered (`isActive`) or selected, with
    // the wide glow when selected.
    static void fillBackground(QPainter &p, const QPainterPath &shape, const QColor &color, const QColor &shadeColor,
                               bool isActive, bool isSelected);

    // The outline of a stroke of `width` with mitred joins and flat caps
    // unless told; dashes are given in canvas units.
    static QPainterPath stroked(const QPainterPath &path, qreal width, const QList<qreal> &dashes = {},
                                Qt::PenCapStyle cap = Qt::FlatCap);
    // Glyphs made heavier by an outline of `width` round their strokes, as
    // one area. A face may wind its outlines either way; where they ran
    // against the outline's, the inner half of the outline would cancel the
    // glyphs' edges and leave their strokes hollow.
    static QPainterPath weighted(const QPainterPath &glyphs, qreal width);
    static QPainterPath ellipse(qreal x, qreal y, qreal w, qreal h);
    static QPainterPath circle(QPointF centre, qreal radius);
    static QPainterPath polygon(std::initializer_list<QPointF> points);
    // The band between two circles as one contour, the inner disc left out.
    static QPainterPath ring(QPointF centre, qreal inner, qreal outer);
    // Rectangles as one area, overlaps included.
    static QPainterPath boxes(std::initializer_list<QRectF> rectangles);
    // The border's hit area on the round faces' 380-point sketches: a band
    // 12 wide round the face's outline about (190, 190), wider than the
    // drawn line so that the rim is easy to hit.
    static QPainterPath roundBorderArea();
    // A box (y up) from its four edges.
    static QRectF boxFromEdges(qreal left, qreal right, qreal bottom, qreal top);
    // Glyph outlines of `text` stretched to fill `box`, upright on a canvas
    // whose y runs up.
    static QPainterPath textInBox(const QString &text, const QRectF &box,
                                  const QString &family = QStringLiteral("HelveticaNeue"));
    // Glyph outlines of one line of `text` in `family` at `pixelSize`
    // (canvas units), centred across `box`; the line's height is centred on
    // the box and then lifted by `lift`, so a tall face may reach above it.
    // A line wider than the box is set smaller to fit it. Upright on a
    // canvas whose y runs up.
    static QPainterPath centredText(const QString &text, const QRectF &box, const QString &family, qreal pixelSize,
                                    qreal lift = 0);
    // One line of `text` at the font's pixel size, upright on a canvas whose
    // y runs up, placed in `box` the sketches' way: left or centred across,
    // centred on the line's height, then one point higher. Never wrapped
    // (a wider stand-in font would push a wrapped line out of its box); not
    // clipped to the box.
    static QPainterPath textLine(const QString &text, const QRectF &box, const QFont &font,
                                 Qt::Alignment align = Qt::AlignHCenter);
    // A small bell with its clapper, stem and knob filling a square box.
    static QPainterPath bell(const QRectF &box);

    // Boolean operations give contours whose holes need not run against their
    // outlines; orients them so that non-zero winding keeps the holes open.
    static QPainterPath withWindingHoles(const QPainterPath &region);
    // Every contour turned the same way, so that overlapping contours add up
    // instead of cancelling.
    static QPainterPath unionOfContours(const QPainterPath &contours);
};
