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

void YogaPoseFigure::setHaloColor(const QColor &color)
{
    m_halo = color;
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
    const int pose = poseFor(m_iconType);
    const QRectF frame(rect());
    if (m_halo.isValid()) {
        // The figure laid round itself in the rim's colour, two pixels out.
        const qreal out = 2.0;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (dx || dy)
                    YogaDrawKit::drawPose(p, pose, frame.translated(dx * out, dy * out), 0, m_halo);
    }
    YogaDrawKit::drawPose(p, pose, frame, 0, m_color);
}
