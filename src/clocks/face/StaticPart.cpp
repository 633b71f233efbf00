#include "clocks/face/StaticPart.h"

#include "platform/NotificationCenter.h"

#include <QPainter>

StaticPart::StaticPart(const QString &notification, QObject *parent)
    : QObject(parent)
{
    NotificationCenter::defaultCenter().addObserver(this, notification,
                                                    [this](const Notification &) { setNeedsDisplay(); });
}

void StaticPart::setNeedsDisplay()
{
    m_dirty = true;
    emit needsDisplay();
}

const QPixmap &StaticPart::pixmap(const QSize &size, qreal dpr)
{
    const QSize px(qCeil(size.width() * dpr), qCeil(size.height() * dpr));
    if (m_dirty || m_pixmap.size() != px || !qFuzzyCompare(m_pixmap.devicePixelRatio(), dpr)) {
        if (m_pixmap.size() != px)
            m_pixmap = QPixmap(px);
        m_pixmap.setDevicePixelRatio(dpr);
        m_pixmap.fill(Qt::transparent);
        QPainter p(&m_pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        draw(p, QSizeF(size));
        m_dirty = false;
        ++m_renders;
    }
    return m_pixmap;
}
