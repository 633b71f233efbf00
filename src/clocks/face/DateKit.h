#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

// Draws the date captions of the analog and bend faces: one line of centred
// text in a fixed box of a 450 x 450 design space whose y axis points up.
//
// The caller scales the painter so that one unit is one design unit with y
// pointing down (as Qt draws); the kit flips only the box positions, never
// the text, so the captions read upright.
class DateKit
{
public:
    DateKit() = delete;

    static constexpr qreal designSize = 450.0;
    static constexpr qreal centeredFontSize = 16.0;

    // Boxes in design coordinates (origin bottom left).
    static constexpr QRectF placedDayBox{230, 192, 200, 70};
    static constexpr QRectF placedMonthBox{115, 95, 220, 62};
    static constexpr QRectF placedYearBox{150, 127, 150, 62};
    static constexpr QRectF centeredDayBox{157, 222, 137, 62};
    static constexpr QRectF centeredMonthBox{157, 197, 137, 62};
    static constexpr QRectF centeredYearBox{157, 172, 137, 62};

    // Placed captions take their size from the clock type's `dateSize`, read at
    // every call so a change shows at the next redraw.
    static void drawAnalogDay(QPainter &painter, const QColor &color, const QString &fontName, const QString &text);
    static void drawAnalogMonth(QPainter &painter, const QColor &color, const QString &fontName, const QString &text);
    static void drawAnalogYear(QPainter &painter, const QColor &color, const QString &fontName, const QString &text);
    static void drawBendDay(QPainter &painter, const QColor &color, const QString &fontName, const QString &text);
    static void drawBendMonth(QPainter &painter, const QColor &color, const QString &fontName, const QString &text);
    static void drawBendYear(QPainter &painter, const QColor &color, const QString &fontName, const QString &text);
    static void drawCenteredDay(QPainter &painter, const QColor &color, const QString &fontName, const QString &text);
    static void drawCenteredMonth(QPainter &painter, const QColor &color, const QString &fontName, const QString &text);
    static void drawCenteredYear(QPainter &painter, const QColor &color, const QString &fontName, const QString &text);

    // Text wider than the box wraps (inside a word when one word is too wide); whatever does not fit is clipped at the
    // box edges. A font name that names no font falls back to
    // "HelveticaNeue-Thin".
    static void drawCaption(QPainter &painter, const QColor &color, const QString &fontName, const QString &text,
                            const QRectF &box, qreal fontSize);

    // The box in the painter's y-down design coordinates.
    static QRectF painterRect(const QRectF &designBox);
};
