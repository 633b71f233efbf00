/*
 * Answers the base cell's virtual colour getters from its own fields, so the inherited drawing
 * picks them up; the setters repaint nothing, which leaves that to the owning slider.
 */
#pragma once

#include "ui/controls/sliders/CustomSliderCell.h"

// The flat slider look in colours of its own.
class ColoredSliderCell : public CustomSliderCell
{
public:
    QColor activeColor() const override { return m_activeColor; }
    void setActiveColor(const QColor &c) { m_activeColor = c; }
    QColor inactiveColor() const override { return m_inactiveColor; }
    void setInactiveColor(const QColor &c) { m_inactiveColor = c; }

private:
    QColor m_activeColor = Qt::white;
    QColor m_inactiveColor{192, 192, 192, 128};
};
