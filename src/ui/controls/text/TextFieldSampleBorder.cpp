#include "ui/controls/text/TextFieldSampleBorder.h"

#include <QPainter>

void TextFieldSampleBorder::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The border lies inside the bounds, as a layer border does.
    p.setPen(Qt::NoPen);
    p.setBrush(m_backgroundColor);
    p.drawRoundedRect(QRectF(rect()), 6, 6);
    p.setPen(QPen(m_borderColor, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.6, 0.6, -0.6, -0.6), 5.4, 5.4);
}
