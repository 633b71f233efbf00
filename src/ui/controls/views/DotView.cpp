/*
 * Fills the whole widget with an ellipse without outline, a circle when it is square.
 */
#include "ui/controls/views/DotView.h"

#include <QPainter>

void DotView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(m_color);
    p.drawEllipse(QRectF(rect()));
}
