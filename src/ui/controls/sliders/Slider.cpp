/*
 * Repaints a cell-drawn slider whenever one of the live slider colours changes: the constructor
 * installs the cell and subscribes to both notices, while the setters only store a colour and ask
 * for a repaint.
 */
#include "ui/controls/sliders/Slider.h"

#include "ui/buttons/ButtonSupport.h"
#include "ui/controls/sliders/CustomSliderCell.h"
#include "ui/theme/InterfaceColors.h"

Slider::Slider(QWidget *parent) : ThemedSliderBase(parent)
{
    setCell(std::make_unique<CustomSliderCell>());
    ButtonSupport::observe(this, InterfaceColorNotification::sliderActive, [this] { update(); });
    ButtonSupport::observe(this, InterfaceColorNotification::sliderInactive, [this] { update(); });
}

void Slider::setActiveColor(const QColor &c)
{
    m_activeColor = c;
    update();
}

void Slider::setInactiveColor(const QColor &c)
{
    m_inactiveColor = c;
    update();
}
