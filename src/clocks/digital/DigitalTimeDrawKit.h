#pragma once

#include "ui/DrawingKitFit.h"

#include <QColor>
#include <QGlyphRun>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class QPainter;

// Draws the time line of the digital clock in one of nineteen styles: the
// hours and minutes, the AM/PM marker and the seconds, each in a fixed slot
// of a 253 x 83 y-up design canvas and in the style's font. The canvas is
// fitted into the frame by the usual drawing-kit behaviours (a zero frame or
// the canvas rectangle itself drawing it as designed), and the text scales
// with it, so under stretch the glyphs take on the frame's aspect. The faces
// are free stand-ins for the designed ones; each slot fits its stand-in to
// the slot's usual text (the widest hours and minutes, the seconds, AM or
// PM) once per face, never to the text drawn, so a time keeps its size from
// minute to minute. A text longer than usual wraps, is centred on the slot
// as a block and is clipped to the slot. The kit formats nothing and gives
// the painter back as it found it; it keeps nothing, unless the caller hands
// it a SlotCache, which keeps each slot's laid-out glyph runs per text until
// its font or size changes, and it then skips slots wholly outside the
// painter's clip.
class DigitalTimeDrawKit
{
public:
    using ResizingBehavior = DrawingKitFit::ResizingBehavior;

    DigitalTimeDrawKit() = delete;

    static constexpr qreal canvasWidth = 253;
    static constexpr qreal canvasHeight = 83;
    static QRectF canvas() { return QRectF(0, 0, canvasWidth, canvasHeight); }

    // In the order of the style table; the digital time settings list the
    // same nineteen fonts.
    enum class Style {
        ZeroHour, Xirod, WorldOfWater, RaananaBold, Raanana, PrinceValiant, MSVampire, Johana, Impact,
        Herculanum, HemiHead, DSDigital, Dotness, Copperplate, BurnsTown, AvenirNextUltralight,
        AvenirNextRegular, HelveticaNeue, HelveticaNeueThin
    };
    static constexpr int styleCount = 19;

    // One text of a style: a rectangle of the y-up canvas, the font size in
    // canvas units and how far the text is lifted from its centred place
    // (the clip stays on the rectangle).
    struct Slot
    {
        QRectF rect;
        qreal fontSize;
        qreal raise;
    };

    struct StyleRow
    {
        Style style;
        const char *timeFont; // the value the clock's "timeFont" setting holds
        const char *fontName; // the name the font is looked up by
        Slot time;
        Slot seconds;
        Slot amPm;
    };

    // One slot as last laid out: what it was laid out for, and its glyph runs
    // with the scale and place they are drawn at.
    struct LaidOutSlot
    {
        QString text;
        const char *fontName = nullptr;
        QRectF slotRect;
        qreal fontSize = 0;
        qreal usualWidth = 0;
        QRectF clip;
        qreal top = 0;
        qreal scale = 1;
        QList<QGlyphRun> runs;
        // Each glyph's outline in the canvas, the runs' glyphs in order.
        QList<QRectF> glyphInk;
    };

    // The slots of a style, in the order of a SlotCache's slots.
    enum class SlotKind { Seconds, Time, AmPm };

    // A moving time line's memory between frames: per slot, the texts it
    // was laid out for at its present font and size (the sixty seconds are
    // laid out once each, not once a second).
    struct SlotCache
    {
        std::array<std::vector<LaidOutSlot>, 3> laidOut;
        int layouts = 0; // times a slot was laid out, for tests
    };

    static const std::array<StyleRow, styleCount> &styles();
    static const StyleRow &row(Style style);
    // The styles' `timeFont` values as the digital time settings offer them:
    // in the order of the clock font table (ClockFontLists).
    static QStringList timeFonts();

    // The style whose setting value equals `timeFont` exactly, case included;
    // any other value draws as HelveticaNeue.
    static Style styleFor(const QString &timeFont);

    // `resizing` is the raw value 0 fit, 1 fill, 2 stretch, 3 centre. All
    // draw the seconds, then the time, then the AM/PM marker in `textColor`.
    static void drawZeroHourTimeWithFrame(QPainter &p, const QRectF &frame, qint64 resizing, const QString &time,
                                          const QString &amPm, const QString &seconds, const QColor &textColor);
    static void drawXirodTimeWithFrame(QPainter &p, const QRectF &frame, qint64 resizing, const QString &time,
                                       const QString &amPm, const QString &seconds, const QColor &textColor);
    static void drawWorldOfWaterTimeWithFrame(QPainter &p, const QRectF &frame, qint64 resizing, const QString &time,
                                              const QString &amPm, const QString &seconds, const QColor &textColor);
    static void drawRaananaBoldTimeWithFrame(QPainter &p, const QRectF &frame, qint64 resizing, const QString &time,
                                             const QString &amPm, const QString &seconds, const QColor &textColor);
    static void drawRaananaTimeWithFrame(QPainter &p, const QRectF &frame, qint64 resizing, const QString &time,
                                         const QString &amPm, const QString &seconds, const QColor &textColor);
    static void drawPrinceValiantTimeWithFrame(QPainter &p, const QRectF &frame, qint64 resizing, const QString &time,
                                               const QString &amPm, const QString &seconds, const QColor &textColor);
    static void drawMSVampireTimeWithFrame(QPainter &p, const QRectF &frame, qint64 resizing, const QString &time,
                                           const QString &amPm, const QString &seconds, const QColor &textColor);
    static void drawJohanaTimeWithFrame(QPainter &p, const QRectF &frame, qint64 resizing, const QString &time,
                                        const QString &amPm, const QString &seconds, const QColor &textColor);
    static void drawImpactTimeWithFrame(QPainter &p, const QRectF &frame, qint64 resizing, const QString &time,
                                        const QString &amPm, const QString &seconds, const QColor &textColor);
    static void drawHerculanumTimeWithFrame(QPainter &p, const QRectF &frame, qint64 resizing, const QString &time,
                                            const QString &amPm, const QString &seconds, const QColor &textColor);
    static void drawHemiHeadTimeWithFrame(QPainter &p, const QRectF &frame, qint64 resizing, const QString &time,
                                          const QString &amPm, const QString &seconds, const QColor &textColor);
    static void drawDSDigitalTimeWithFrame(QPainter &p, const QRectF &frame, qint64 resizing, const QString &time,
                                           const QString &amPm, const QString &seconds, const QColor &textColor);
    static void drawDotnessTimeWithFrame(QPainter &p, const QRectF &frame, qint64 resizing, const QString &time,
                                         const QString &amPm, const QString &seconds, const QColor &textColor);
    static void drawCopperplateTimeWithFrame(QPainter &p, const QRectF &frame, qint64 resizing, const QString &time,
                                             const QString &amPm, const QString &seconds, const QColor &textColor);
    static void drawBurnsTownTimeWithFrame(QPainter &p, const QRectF &frame, qint64 resizing, const QString &time,
                                           const QString &amPm, const QString &seconds, const QColor &textColor);
    static void drawAvenirNextUltralightTimeWithFrame(QPainter &p, const QRectF &frame, qint64 resizing,
                                                      const QString &time, const QString &amPm,
                                                      const QString &seconds, const QColor &textColor);
    static void drawAvenirNextRegularTimeWithFrame(QPainter &p, const QRectF &frame, qint64 resizing,
                                                   const QString &time, const QString &amPm, const QString &seconds,
                                                   const QColor &textColor);
    static void drawHelveticaNeueTimeWithFrame(QPainter &p, const QRectF &frame, qint64 resizing, const QString &time,
                                               const QString &amPm, const QString &seconds, const QColor &textColor);
    static void drawHelveticaNeueThinTimeWithFrame(QPainter &p, const QRectF &frame, qint64 resizing,
                                                   const QString &time, const QString &amPm, const QString &seconds,
                                                   const QColor &textColor);

    // The method of `style`, for callers that pick the style from a setting.
    static void drawStyle(QPainter &p, Style style, const QRectF &frame, qint64 resizing, const QString &time,
                          const QString &amPm, const QString &seconds, const QColor &textColor);
    // The same, laying a slot out again only when its text or font changed.
    static void drawStyle(QPainter &p, Style style, const QRectF &frame, qint64 resizing, const QString &time,
                          const QString &amPm, const QString &seconds, const QColor &textColor, SlotCache &cache);

    // Where the `kind` slot drawn with `to` can differ from the same slot
    // drawn with `from` (same style, frame and resizing): the outlines of
    // the glyphs that are not the same glyph at the same place in both,
    // cut to the slot, in the frame's coordinates, not yet grown for
    // antialiasing; null when both draw alike. A seconds digit that stays
    // keeps its place, so from one second to the next this is usually the
    // last digit alone.
    static QRectF changedInk(Style style, SlotKind kind, const QRectF &frame, qint64 resizing, const QString &from,
                             const QString &to, SlotCache &cache);

    // Where the canvas lies in the frame's coordinates: centred on the target
    // and not clipped to it.
    static QRectF resizingRect(ResizingBehavior resizing, const QRectF &canvas, const QRectF &target);

    // A slot's rectangle in the frame's (y-down) coordinates, as drawn for
    // `frame` and `resizing`: the clip of that slot's text.
    static QRectF slotRectInFrame(const Slot &slot, const QRectF &frame, qint64 resizing);
};
