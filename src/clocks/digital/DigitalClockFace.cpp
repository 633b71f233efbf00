/*
 * Joins the time line, the date and the bell into one widget. Both painting entry points go
 * through paintFace, which sizes the time view and then has it drawn by the callback given to
 * paintLayer. The background and the layer parts are composed separately, so a tick of the time
 * line need not mark the layer dirty.
 */
#include "clocks/digital/DigitalClockFace.h"

#include "clocks/digital/DigitalAlarmView.h"
#include "clocks/digital/DigitalClockBackground.h"
#include "clocks/digital/DigitalClockDate.h"
#include "clocks/digital/DigitalClockTimeView.h"
#include "clocks/face/FrameScheduler.h"
#include "core/ClockNotifications.h"
#include "platform/NotificationCenter.h"

#include <QPaintEvent>
#include <QPainter>

DigitalClockFace::DigitalClockFace(QWidget *parent) : LayeredClockFace(parent)
{
    m_timeView = new DigitalClockTimeView(this);
    m_date = new DigitalClockDate(&m_time, this);
    m_alarm = new DigitalAlarmView(this, this);
    m_scheduler->addPart(m_timeView);
    connect(m_timeView, &DigitalClockTimeView::jumped, this, [this] {
        if (!isActive())
            return;
        // A new format moves the next change, so the rhythm restarts from now before the whole
        // widget is repainted.
        m_scheduler->resetAll(m_time.now());
        update();
    });
    addLayerPart(m_date);
    addLayerPart(m_alarm);
    // The background is no part of its own: it paints straight into the layer.
    NotificationCenter::defaultCenter().addObserver(this, QString(notificationRedrawBackgroundDigital),
                                                    [this](const Notification &) { markLayerDirty(); });
}

DigitalClockFace::~DigitalClockFace()
{
    // The observer's callback captures this and must not outlive the face.
    NotificationCenter::defaultCenter().removeObserver(this);
}

AlarmIndicator *DigitalClockFace::alarmIndicator()
{
    return m_alarm;
}

void DigitalClockFace::composeLayer(QPainter &p, const QSize &size, qreal dpr)
{
    // The background goes first, or it would cover what the base class composes.
    DigitalClockBackground::paint(p, size);
    LayeredClockFace::composeLayer(p, size, dpr);
}

void DigitalClockFace::startParts()
{
    m_date->start();
}

void DigitalClockFace::stopParts()
{
    m_date->stop();
}

void DigitalClockFace::layoutParts()
{
    m_timeView->setSize(size());
}

void DigitalClockFace::paintFace(QPainter &p, const QRegion &region, std::int64_t timeNs)
{
    if (width() <= 0 || height() <= 0)
        return;
    layoutParts();
    paintLayer(p, region, [&](const QRectF &) { m_timeView->paint(p, timeNs); });
}

void DigitalClockFace::paintRegion(QPainter &p, const QRegion &region)
{
    // Uses the time the view holds as drawn, not a fresh clock reading, so a partly repainted line
    // does not mix two different seconds.
    paintFace(p, region, m_timeView->drawnNs);
}

void DigitalClockFace::renderAt(QPainter &p, std::int64_t localNs)
{
    paintFace(p, QRegion(rect()), localNs);
}
