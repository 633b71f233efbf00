#include "breaktime/BreakTimeBackgroundView.h"

#include "breaktime/BreakTimeGradient.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

BreakTimeBackgroundView::BreakTimeBackgroundView(QWidget *parent)
    : QWidget(parent)
{
    // Every pixel is painted, so nothing below needs drawing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BreakTimeBackgroundView::setCornerRadius(qreal radius)
{
    m_cornerRadius = radius;
    // Rounded, the corners must stay clear also in a grabbed picture.
    setAttribute(Qt::WA_OpaquePaintEvent, radius <= 0);
    setAttribute(Qt::WA_NoSystemBackground, radius > 0);
    update();
}

void BreakTimeBackgroundView::setUseRandomGradient(bool random)
{
    m_useRandomGradient = random;
    if (random)
        m_randomIndex = int(QRandomGenerator::global()->bounded(BreakTimeGradient::count));
}

QColor BreakTimeBackgroundView::colorAt(const QPoint &at) const
{
    QImage pixel(1, 1, QImage::Format_ARGB32_Premultiplied);
    pixel.fill(Qt::transparent);
    QPainter p(&pixel);
    p.translate(-at);
    BreakTimeGradient::paint(p, QRectF(rect()), m_useRandomGradient ? m_randomIndex : m_gradientIndex);
    p.end();
    return pixel.pixelColor(0, 0);
}

void BreakTimeBackgroundView::paintEvent(QPaintEvent *)
{
    const int index = m_useRandomGradient ? m_randomIndex : m_gradientIndex;
    QPainter p(this);
    // The whole view even for a partial repaint: the bands depend on the
    // view's shape, not on the damaged area.
    const QRectF bounds(rect());
    if (m_cornerRadius > 0) {
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath rounded;
        rounded.addRoundedRect(bounds, m_cornerRadius, m_cornerRadius);
        p.fillPath(rounded, BreakTimeGradient::gradientInRect(index, bounds));
        return;
    }
    BreakTimeGradient::paint(p, bounds, index);
}
