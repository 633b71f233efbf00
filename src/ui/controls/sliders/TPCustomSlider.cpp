/*
 * Draws a slider in its own two colours: each setter stores one, and updateProperties hands both
 * to the cell and then repaints, or does nothing when the cell is of another type.
 */
#include "ui/controls/sliders/TPCustomSlider.h"

#include "ui/controls/sliders/TPCustomSliderCell.h"

TPCustomSlider::TPCustomSlider(QWidget *parent) : ThemedSliderBase(parent)
{
    setCell(std::make_unique<TPCustomSliderCell>());
}

void TPCustomSlider::setActiveColor(const QColor &c)
{
    m_activeColor = c;
    updateProperties();
}

void TPCustomSlider::setInactiveColor(const QColor &c)
{
    m_inactiveColor = c;
    updateProperties();
}

void TPCustomSlider::updateProperties()
{
    if (auto *own = dynamic_cast<TPCustomSliderCell *>(cell())) {
        own->setInactiveColor(m_inactiveColor);
        own->setActiveColor(m_activeColor);
        update();
    }
}
