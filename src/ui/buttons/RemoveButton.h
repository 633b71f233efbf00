#pragma once

#include "ui/buttons/GlyphButton.h"

// Minus-sign button; disabling only stops hover and clicks, the look stays.
class RemoveButton : public GlyphButton
{
    Q_OBJECT
public:
    explicit RemoveButton(QWidget *parent = nullptr) : GlyphButton(parent) {}

    // The stroke width follows the control's height, not the rectangle's, in
    // whole device pixels laid on whole pixels.
    static void drawRemove(QPainter &p, const QRectF &rect, const QColor &color, qreal controlHeight);

protected:
    void drawGlyph(QPainter &p, const QRectF &rect, const QColor &color) const override
    {
        drawRemove(p, rect, color, height());
    }
};
