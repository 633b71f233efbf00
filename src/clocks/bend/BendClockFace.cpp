/*
 * Assembles the bend face from a cached layer of static parts and two moving curves. The scheduler
 * drives the curves, and paintRegion redraws the layer and then both curves within the requested
 * region. Changed hand settings arrive by notification or are noticed while painting; both ways
 * lead to handsChanged, which lays the curves out anew before the next paint.
 */
#include "clocks/bend/BendClockFace.h"

#include "clocks/bend/BendAlarmView.h"
#include "clocks/bend/BendDateView.h"
#include "clocks/bend/BendTicksView.h"
#include "clocks/face/ClockBackground.h"
#include "clocks/face/FrameScheduler.h"
#include "core/ClockNotifications.h"
#include "platform/NotificationCenter.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

BendClockFace::BendClockFace(QWidget *parent) : LayeredClockFace(parent)
{
    m_background = new ClockBackground(ClockType::Bend, this);
    m_ticks = new BendTicksView(this);
    m_date = new BendDateView(&m_time, this);
    m_alarm = new BendAlarmView(this, this);
    m_hours = new BendHandPart(BendHandPart::Stroke::HoursAndMinutes, this);
    m_seconds = new BendHandPart(BendHandPart::Stroke::Seconds, this);
    m_scheduler->addPart(m_hours);
    m_scheduler->addPart(m_seconds);
    for (StaticPart *part : std::initializer_list<StaticPart *>{m_background, m_ticks, m_date, m_alarm})
        addLayerPart(part);
    NotificationCenter::defaultCenter().addObserver(this, QString(notificationBendHands),
                                                    [this](const Notification &) { handsChanged(); });
}

BendClockFace::~BendClockFace()
{
    // The observer's lambda holds this, so it must be gone before the face is.
    NotificationCenter::defaultCenter().removeObserver(this);
}

BendHandPart &BendClockFace::hand(BendHandPart::Stroke stroke)
{
    return stroke == BendHandPart::Stroke::Seconds ? *m_seconds : *m_hours;
}



void BendClockFace::layoutParts()
{
    const qreal dpr = devicePixelRatioF();
    m_hours->layout(side(), dpr);
    m_seconds->layout(side(), dpr);
}

bool BendClockFace::handsLookChanged() const
{
    return m_hours->lookChanged() || m_seconds->lookChanged();
}

void BendClockFace::handsChanged()
{
    // Layout copies the live settings into the hand parts, so it has to come before the scheduler
    // and the repaint use them.
    layoutParts();
    // An inactive face is only repainted; its scheduler is left alone.
    if (isActive())
        m_scheduler->resetAll(m_time.now());
    update();
}

AlarmIndicator *BendClockFace::alarmIndicator()
{
    return m_alarm;
}

void BendClockFace::startParts()
{
    m_date->start();
}

void BendClockFace::stopParts()
{
    m_date->stop();
}



void BendClockFace::paintFace(QPainter &p, const QRegion &region, std::int64_t hoursNs, std::int64_t secondsNs)
{
    const int s = side();
    if (s <= 0)
        return;
    // The hands are stroked once through the whole region, not per band.
    paintLayer(p, region);
    // The curves must stay within the region: outside it the earlier strokes are still on screen,
    // and a second antialiased pass would darken their edges.
    p.setClipRegion(region);
    p.setRenderHint(QPainter::Antialiasing);
    m_hours->paint(p, hoursNs);
    m_seconds->paint(p, secondsNs);
    // This switches clipping off altogether rather than restoring a clip the caller had set.
    p.setClipping(false);
}

void BendClockFace::paintRegion(QPainter &p, const QRegion &region)
{
    // The region may cover only a few strips, so handsChanged also requests a repaint of the whole
    // face.
    if (handsLookChanged())
        handsChanged();
    // Each curve is painted at the time it was last drawn, not at the present one, so a partial
    // repaint joins up with the pixels around it.
    paintFace(p, region, m_hours->drawnNs, m_seconds->drawnNs);
}

void BendClockFace::renderAt(QPainter &p, std::int64_t localNs)
{
    // Lays out first, so the curves fit the current size and settings; both are then drawn for the
    // same given time.
    layoutParts();
    paintFace(p, QRegion(0, 0, side(), side()), localNs, localNs);
}





