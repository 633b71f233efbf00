/*
 * Wraps and centres a title in a 16-high strip of the frame and clips it there, using the same box
 * for placing and clipping.
 */
#include "ui/buttons/SampleTextButtonKit.h"

#include "ui/buttons/ButtonSupport.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

QRectF SampleTextButtonKit::textBox(const QRectF &frame)
{
    // The offset is measured up from the frame's bottom edge.
    const qreal fromBottom = std::floor((frame.height() - 16.0) * 0.5 + 0.5);
    // In a frame 25 high, 4.5 rounds up to 5, so the box runs from 4 to 20 and the odd point falls
    // below it.
    return QRectF(frame.x(), frame.bottom() - fromBottom - 16.0, frame.width(), 16.0);
}

void SampleTextButtonKit::drawTextButton(QPainter &p, const QRectF &frame, const QColor &color,
                                           const QString &title, qreal fontSize)
{
    const QRectF box = textBox(frame);
    const QFont font = ButtonSupport::systemFont(fontSize);
    const QFontMetricsF fm(font);
    const qreal textHeight =
        fm.boundingRect(QRectF(0, 0, box.width(), 1e6), Qt::AlignHCenter | Qt::TextWordWrap, title).height();
    // Centred in the box, then one point up.
    const QRectF textRect(box.x(), box.y() + (16.0 - textHeight) * 0.5 - 1.0, box.width(), textHeight);
    p.save();
    // A title wrapped to 32 high starts 9 above the box and ends 7 below it; only the 16 points
    // within are shown.
    p.setClipRect(box, Qt::IntersectClip);
    p.setFont(font);
    p.setPen(color);
    p.drawText(textRect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, title);
    p.restore();
}
