/*
 * Keeps a cell-drawn slider in step with the live slider colours by repainting on either notice;
 * the two setters store their colour and repaint, but pass nothing on to the cell.
 */
#include "ui/controls/sliders/TPSlider.h"

#include "ui/buttons/ButtonSupport.h"
#include "ui/controls/sliders/CustomSliderCell.h"
#include "ui/theme/TPInterfaceColors.h"

TPSlider::TPSlider(QWidget *parent) : ThemedSliderBase(parent)
{
    setCell(std::make_unique<CustomSliderCell>());
    ButtonSupport::observe(this, InterfaceColorNotification::sliderActive, [this] { update(); });
    ButtonSupport::observe(this, InterfaceColorNotification::sliderInactive, [this] { update(); });
}

void TPSlider::setActiveColor(const QColor &c)
{
    m_activeColor = c;
    update();
}

void TPSlider::setInactiveColor(const QColor &c)
{
    m_inactiveColor = c;
    update();
}
