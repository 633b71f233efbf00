/*
 * Paints the label's content first and a rounded border over it. Painting reads only the applied
 * colour and width, which setupLayers copies from the border fields.
 */
#include "ui/controls/views/TPBorderdImageView.h"

#include <QPainter>
#include <QPainterPath>

TPBorderdImageView::TPBorderdImageView(QWidget *parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    setupLayers();
}

void TPBorderdImageView::setupLayers()
{
    m_appliedColor = m_borderColor;
    m_appliedWidth = m_borderWidth;
    update();
}

void TPBorderdImageView::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(rect()), 6, 6);
    p.setClipPath(clip);
    p.end();
    QLabel::paintEvent(event);
    if (m_appliedWidth <= 0)
        return;
    QPainter q(this);
    q.setRenderHint(QPainter::Antialiasing);
    // A pen straddles its path, so the path is inset by half the width: at width 2 the inset is 1
    // and the radius 5, putting the outer edge on the widget's edge with radius 6.
    const qreal half = m_appliedWidth / 2;
    q.setPen(QPen(m_appliedColor, m_appliedWidth));
    q.setBrush(Qt::NoBrush);
    q.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), 6 - half, 6 - half);
}
