/*
 * Installs a ColoredSliderCell and passes colours on to it: a setter stores its colour, then
 * updateProperties hands both to the cell and repaints. For another kind of cell the cast gives
 * null and nothing is pushed.
 */
#include "ui/controls/sliders/CustomSlider.h"

#include "ui/controls/sliders/ColoredSliderCell.h"

CustomSlider::CustomSlider(QWidget *parent) : ThemedSliderBase(parent)
{
    setCell(std::make_unique<ColoredSliderCell>());
}

void CustomSlider::setActiveColor(const QColor &c)
{
    m_activeColor = c;
    updateProperties();
}

void CustomSlider::setInactiveColor(const QColor &c)
{
    m_inactiveColor = c;
    updateProperties();
}

void CustomSlider::updateProperties()
{
    if (auto *own = dynamic_cast<ColoredSliderCell *>(cell())) {
        own->setInactiveColor(m_inactiveColor);
        own->setActiveColor(m_activeColor);
        update();
    }
}
