#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

// Draws the sample text button's centred title in a 16-high box, centred
// vertically in the frame with its offset rounded to whole points.
class SampleTextButtonKit
{
public:
    SampleTextButtonKit() = delete;

    static void drawTextButton(QPainter &p, const QRectF &frame, const QColor &color, const QString &title,
                               qreal fontSize);
    // The 16-high text box inside the frame, in widget coordinates.
    static QRectF textBox(const QRectF &frame);
};
