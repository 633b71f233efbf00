/*
 * Draws the label's own content, then a rounded border on top. Painting reads only the applied
 * copies of colour and width, so a value given to a setter shows after the next setupLayers call.
 */
#include "ui/controls/views/BorderedImageView.h"

#include <QPainter>
#include <QPainterPath>

BorderedImageView::BorderedImageView(QWidget *parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    setupLayers();
}

void BorderedImageView::setupLayers()
{
    m_appliedColor = m_borderColor;
    m_appliedWidth = m_borderWidth;
    update();
}

void BorderedImageView::paintEvent(QPaintEvent *event)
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
    // A pen straddles its path, so outline and radius shrink by half the width: 1.3 gives an inset
    // of 0.65 and a radius of 5.35.
    const qreal half = m_appliedWidth / 2;
    q.setPen(QPen(m_appliedColor, m_appliedWidth));
    q.setBrush(Qt::NoBrush);
    q.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), 6 - half, 6 - half);
}
