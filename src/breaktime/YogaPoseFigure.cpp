#include "breaktime/YogaPoseFigure.h"

#include "breaktime/YogaDrawKit.h"

#include <QPainter>

YogaPoseFigure::YogaPoseFigure(QWidget *parent)
    : QWidget(parent)
{
}

QColor YogaPoseFigure::defaultColor()
{
    return QColor::fromRgbF(2.0f / 3, 2.0f / 3, 2.0f / 3);
}

void YogaPoseFigure::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void YogaPoseFigure::setIconType(qint64 iconType)
{
    m_iconType = iconType;
    update();
}

int YogaPoseFigure::poseFor(qint64 iconType)
{
    return iconType >= 0 && iconType < YogaDrawKit::poseCount ? int(iconType) : 0;
}

void YogaPoseFigure::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The whole view, not the damaged part: the figure's place depends only
    // on the view's size.
    YogaDrawKit::drawPose(p, poseFor(m_iconType), QRectF(rect()), 0, m_color);
}
