#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

// The hybrid face's vector artwork behind the date circles and the
// next-alarm line: drawn in a 370 x 370 design canvas (y up, as designed)
// fitted into the target rectangle, so the artwork keeps its proportions at
// every face size. It draws and holds nothing else.
class HybridKit
{
public:
    HybridKit() = delete;

    static constexpr double kCanvas = 370.0;

    enum class Resizing { AspectFit = 0, AspectFill = 1, Stretch = 2, Center = 3 };

    // The canvas fitted into `target` by `resizing` and centred in it; a
    // target equal to the canvas or empty leaves the canvas as it is.
    static QRectF fittedCanvas(const QRectF &target, Resizing resizing);

    // Where a date value's text sits for a date font: lift upwards and size,
    // both in canvas units, for the day and for the month and year.
    struct DateFontMetrics
    {
        double dayLift;
        double daySize;
        double lift;
        double size;
    };
    static DateFontMetrics dateFontMetrics(const QString &fontName);

    enum class DateValue { Day, Month, Year };
    // The value's circle in canvas units, y down.
    static QRectF dateCircle(DateValue value);
    // A circled value: the circle's outline and the text centred on it, in
    // `fontName` at `fontSize` (canvas units), or the system font at the
    // value's own size when no such font exists.
    static void drawDate(QPainter &p, DateValue value, const QRectF &frame, Resizing resizing, const QColor &colour,
                         const QString &text, double lift, const QString &fontName, double fontSize);

    // The bell and, below it, `text` in the largest size of `fontName` that
    // fits one line (the system font when no such font exists).
    static void drawAlarmInfo(QPainter &p, const QRectF &frame, Resizing resizing, const QColor &colour,
                              const QString &text, const QString &fontName);
    // The text line's box in canvas units, y down.
    static QRectF alarmTextBox();
};
