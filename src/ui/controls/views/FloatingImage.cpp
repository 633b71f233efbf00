#include "ui/controls/views/FloatingImage.h"

#include <QPainter>
#include <QRandomGenerator>

#include <cmath>
#include <numbers>

namespace {
// A drift of a few pixels a second needs no more than this to look smooth.
constexpr int frameIntervalMs = 40;
} // namespace

FloatingImage::FloatingImage(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    m_frameTimer.setInterval(frameIntervalMs);
    connect(&m_frameTimer, &QTimer::timeout, this, &FloatingImage::step);
    addUntitled1Animation();
}

void FloatingImage::setPixmap(const QPixmap &pixmap)
{
    m_pixmap = pixmap;
    update();
}

void FloatingImage::setPainter(std::function<void(QPainter &, const QRectF &)> paint)
{
    m_paint = std::move(paint);
    update();
}

void FloatingImage::addUntitled1Animation()
{
    QRandomGenerator *random = QRandomGenerator::global();
    const qreal w = qreal(random->generate() % 7 + 3);
    // On screen y runs down, so the ellipse rises from the resting point.
    m_ellipse = QRectF(0, -w / 2.2, w, w / 2.2);
    m_reversed = random->generate() % 2 == 1;
    m_elapsedBeforePause = 0;
    m_clock.start();
    m_offset = driftOffsetAt(0);
    if (isVisible())
        m_frameTimer.start();
    update();
}

QPointF FloatingImage::driftOffsetAt(qint64 ms) const
{
    // The path starts at the ellipse's right-hand point, like an oval path does.
    const qreal turn = qreal(ms % circuitMs) / circuitMs * 2 * std::numbers::pi;
    const qreal angle = m_reversed ? turn : -turn;
    const QPointF centre = m_ellipse.center();
    return {centre.x() + m_ellipse.width() / 2 * std::cos(angle),
            centre.y() + m_ellipse.height() / 2 * std::sin(angle)};
}

void FloatingImage::step()
{
    const QPointF next = driftOffsetAt(m_elapsedBeforePause + m_clock.elapsed());
    if (next == m_offset)
        return;
    m_offset = next;
    update();
}

void FloatingImage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_clock.start();
    m_frameTimer.start();
}

void FloatingImage::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (m_frameTimer.isActive())
        m_elapsedBeforePause += m_clock.elapsed();
    m_frameTimer.stop();
}

void FloatingImage::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The picture keeps a margin the size of the largest ellipse, so it never
    // drifts out of the widget.
    const QRectF target = QRectF(rect()).adjusted(1, 5, -9, -1).translated(m_offset);
    if (m_paint)
        m_paint(p, target);
    else if (!m_pixmap.isNull())
        p.drawPixmap(target, m_pixmap, QRectF(m_pixmap.rect()));
}
