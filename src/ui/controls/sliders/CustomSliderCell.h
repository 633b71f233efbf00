#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

// The flat slider look: a 3-high bar with round ends, the part up to the
// value in the active colour, and a round, shadowed knob. This cell reads both
// colours from the interface colour set at every draw.
class CustomSliderCell
{
public:
    CustomSliderCell() = default;
    virtual ~CustomSliderCell() = default;

    virtual QColor activeColor() const;
    virtual QColor inactiveColor() const;

    // Length of the active part for a control Wc wide at fraction f of the range.
    static qreal activeBarLength(qreal controlWidth, qreal fraction) { return (controlWidth - 8) * fraction; }

    // The part past the value reads as a mark on `ground`, what the slider
    // lies on.
    void drawBar(QPainter &p, const QRectF &bar, qreal fraction, qreal controlWidth, bool enabled,
                 const QColor &ground) const;
    // Switched off, the knob is quieter yet reads as a mark on `ground`.
    void drawKnob(QPainter &p, const QRectF &knob, bool enabled, const QColor &ground) const;
};
