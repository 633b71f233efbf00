#include "ui/icons/CustomAppMenuIcon.h"

#include "ui/icons/MenuIconsDrawKit.h"

#include <QPainter>

CustomAppMenuIcon::CustomAppMenuIcon(QWidget *parent) : QWidget(parent) {}

void CustomAppMenuIcon::setIconColor(const QColor &color)
{
    m_iconColor = color;
    update();
}

void CustomAppMenuIcon::setType(int type)
{
    m_type = type;
    update();
}

void CustomAppMenuIcon::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setClipRect(rect());
    const auto fit = MenuIconsDrawKit::ResizingBehavior::AspectFit;
    switch (m_type) {
    case 6:
        MenuIconsDrawKit::drawClosedPadlock(p, rect(), fit, m_iconColor);
        break;
    case 7:
        MenuIconsDrawKit::drawOpenPadlock(p, rect(), fit, m_iconColor);
        break;
    default:
        MenuIconsDrawKit::drawPreferences(p, rect(), fit, m_iconColor);
        break;
    }
}
