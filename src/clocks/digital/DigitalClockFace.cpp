#include "clocks/digital/DigitalClockFace.h"

#include "clocks/digital/DigitalAlarmView.h"
#include "clocks/digital/DigitalClockBackground.h"
#include "clocks/digital/DigitalClockDate.h"
#include "clocks/digital/DigitalClockTimeView.h"
#include "clocks/face/FrameScheduler.h"
#include "core/ClockNotifications.h"
#include "platform/NotificationCenter.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

DigitalClockFace::DigitalClockFace(QWidget *parent) : ClockFace(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setAutoFillBackground(false);
    setMouseTracking(true);

    m_scheduler = new FrameScheduler([this] { return m_time.now(); },
                                     [this](const QRectF &r) { update(r.toAlignedRect()); }, this);
    m_timeView = new DigitalClockTimeView(this);
    m_date = new DigitalClockDate(&m_time, this);
    m_alarm = new DigitalAlarmView(this, this);
    m_scheduler->addPart(m_timeView);
    connect(m_timeView, &DigitalClockTimeView::jumped, this, [this] {
        if (!m_active)
            return;
        m_scheduler->resetAll(m_time.now());
        update();
    });
    for (StaticPart *part : std::initializer_list<StaticPart *>{m_date, m_alarm})
        connect(part, &StaticPart::needsDisplay, this, &DigitalClockFace::markLayerDirty);
    NotificationCenter::defaultCenter().addObserver(this, QString(notificationRedrawBackgroundDigital),
                                                    [this](const Notification &) { markLayerDirty(); });
}

DigitalClockFace::~DigitalClockFace()
{
    NotificationCenter::defaultCenter().removeObserver(this);
}

void DigitalClockFace::markLayerDirty()
{
    m_layerDirty = true;
    update();
}


void DigitalClockFace::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    if (!active) {
        m_scheduler->setActive(false);
        m_date->stop();
        m_alarm->cancelHover();
        return;
    }
    if (const QScreen *s = screen(); s && s->refreshRate() > 1)
        m_scheduler->setMinimumInterval(std::int64_t(1e9 / s->refreshRate()));
    m_time.refresh();
    m_timeView->setSize(size());
    m_date->start();
    m_scheduler->setActive(true);
    update();
}

void DigitalClockFace::clockWasSet()
{
    m_time.refresh();
    if (!m_active)
        return;
    m_date->start();
    m_scheduler->resetAll(m_time.now());
    update();
}

void DigitalClockFace::paintFace(QPainter &p, const QRegion &region, std::int64_t timeNs)
{
    if (width() <= 0 || height() <= 0)
        return;
    const qreal dpr = devicePixelRatioF();
    const QSize px(qCeil(width() * dpr), qCeil(height() * dpr));
    if (m_layerDirty || m_layer.size() != px || !qFuzzyCompare(m_layer.devicePixelRatio(), dpr)) {
        if (m_layer.size() != px)
            m_layer = QPixmap(px);
        m_layer.setDevicePixelRatio(dpr);
        m_layer.fill(Qt::transparent);
        QPainter layer(&m_layer);
        layer.setRenderHint(QPainter::Antialiasing);
        layer.setRenderHint(QPainter::SmoothPixmapTransform);
        DigitalClockBackground::paint(layer, size());
        layer.drawPixmap(0, 0, m_date->pixmap(size(), dpr));
        layer.drawPixmap(0, 0, m_alarm->pixmap(size(), dpr));
        layer.end();
        m_layerDirty = false;
        ++m_layerRenders;
    }
    m_timeView->setSize(size());
    for (const QRect &r : region) {
        p.setClipRect(r);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawPixmap(QRectF(r), m_layer, QRectF(r.x() * dpr, r.y() * dpr, r.width() * dpr, r.height() * dpr));
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        m_timeView->paint(p, timeNs);
    }
    p.setClipping(false);
}

void DigitalClockFace::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    paintFace(p, event->region(), m_timeView->drawnNs);
}

void DigitalClockFace::renderAt(QPainter &p, std::int64_t localNs)
{
    paintFace(p, QRegion(rect()), localNs);
}

void DigitalClockFace::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_layerDirty = true;
    m_timeView->setSize(size());
    if (m_active)
        m_scheduler->resetAll(m_time.now());
}

AlarmIndicator *DigitalClockFace::alarmIndicator()
{
    return m_alarm;
}
