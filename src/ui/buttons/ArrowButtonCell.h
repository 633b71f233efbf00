#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

// Paints the sketch arrow: the elements kit's arrow stretched over the frame,
// at 70 % of its colour's alpha while pressed.
class ArrowButtonCell
{
public:
    QColor arrowColor() const { return m_arrowColor; }
    void setArrowColor(const QColor &color) { m_arrowColor = color; }
    // false: left-pointing, true: right-pointing.
    bool oppositeArrow() const { return m_oppositeArrow; }
    void setOppositeArrow(bool opposite) { m_oppositeArrow = opposite; }

    void drawWithFrame(QPainter &p, const QRectF &frame, bool highlighted) const;

private:
    QColor m_arrowColor = QColor(0, 122, 255);
    bool m_oppositeArrow = false;
};
