#include "ui/controls/views/CropFrameView.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

void CropFrameView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(m_strokeColor, 1.6);
    // Dash lengths are in pen widths here: 2 points on, 2 off.
    pen.setDashPattern({2 / 1.6, 2 / 1.6});
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const qreal radius = height() / 2.0;
    p.drawRoundedRect(QRectF(2, 2, width() - 4, height() - 4), radius, radius);
}

void CropFrameView::mousePressEvent(QMouseEvent *event)
{
    m_mouseDownPos = event->globalPosition();
    m_mouseDownFrameOrigin = pos();
    event->accept();
}

QPoint CropFrameView::draggedOrigin(QPointF global) const
{
    qreal x = m_mouseDownFrameOrigin.x() - (m_mouseDownPos.x() - global.x());
    qreal y = m_mouseDownFrameOrigin.y() - (m_mouseDownPos.y() - global.y());
    y = std::min(y, m_superFrame.height() - height());
    x = std::min(x, m_superFrame.width() - width());
    // The lower limits win when both apply.
    x = std::max(m_superFrame.x(), x);
    y = std::max(m_superFrame.y(), y);
    return {int(std::lround(x)), int(std::lround(y))};
}

void CropFrameView::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    move(draggedOrigin(event->globalPosition()));
    event->accept();
}
