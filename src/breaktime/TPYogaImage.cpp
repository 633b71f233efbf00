#include "breaktime/TPYogaImage.h"

#include "breaktime/YogaDrawKit.h"

#include <QPainter>

TPYogaImage::TPYogaImage(QWidget *parent)
    : QWidget(parent)
{
}

QColor TPYogaImage::defaultColor()
{
    return QColor::fromRgbF(2.0f / 3, 2.0f / 3, 2.0f / 3);
}

void TPYogaImage::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void TPYogaImage::setIconType(qint64 iconType)
{
    m_iconType = iconType;
    update();
}

int TPYogaImage::poseFor(qint64 iconType)
{
    return iconType >= 0 && iconType < YogaDrawKit::poseCount ? int(iconType) : 0;
}

void TPYogaImage::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The whole view, not the damaged part: the figure's place depends only
    // on the view's size.
    YogaDrawKit::drawPose(p, poseFor(m_iconType), QRectF(rect()), 0, m_color);
}
