/*
 * Puts a clock face together from a cached still layer and, painted over it, a hand and three
 * dials that move. The scheduler plans frames for the moving parts and is told through
 * partJumped() when one changes outside its steady motion: after a new setting, a late picture or
 * the start of a revolution. paintFace() runs layoutParts() before it draws, so the parts fit the
 * present size and ratio. All of them work from the one m_time, and startParts() and stopParts()
 * switch the date and the revolution on and off.
 */
#include "clocks/fantasy/FantasyClockFace.h"

#include "clocks/face/ClockBackground.h"
#include "clocks/face/FrameScheduler.h"
#include "clocks/fantasy/FantasyAlarmView.h"
#include "clocks/fantasy/FantasyBigHand.h"
#include "clocks/fantasy/FantasyDateRing.h"
#include "clocks/fantasy/FantasyDial.h"
#include "clocks/fantasy/FantasyKit.h"
#include "clocks/fantasy/FantasyRevolution.h"
#include "clocks/fantasy/FantasyTicks.h"
#include "clocks/fantasy/FantasyVariant.h"
#include "platform/NotificationCenter.h"
#include "settings/LiveSettings.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>

FantasyClockFace::FantasyClockFace(const FantasyVariant &variant, QWidget *parent)
    : LayeredClockFace(parent), m_v(variant)
{
    // Made before the hand and the dials, which are handed this pointer below.
    m_revolution = new FantasyRevolution(m_v, &m_time, this);
    m_background = new ClockBackground(m_v.type, this);
    m_background->setBorderNeedsPicture(m_v.borderNeedsPicture);
    m_ticks = new FantasyTicks(m_v, this);
    m_date = new FantasyDateRing(m_v, &m_time, this);
    m_alarm = new FantasyAlarmView(m_v, this, this);
    m_bigHand = new FantasyBigHand(m_v, m_revolution, this);
    m_scheduler->addPart(m_bigHand);
    for (int k = 0; k < 3; ++k) {
        m_dials[size_t(k)] = new FantasyDial(m_v, FantasyDial::Kind(k), m_revolution, this);
        m_scheduler->addPart(m_dials[size_t(k)]);
        FantasyDial *dial = m_dials[size_t(k)];
        // A picture can arrive between frames. While the face is inactive nothing is planned: the
        // dial has marked itself dirty and is rebuilt at its next paint.
        connect(dial, &FantasyDial::pictureRead, this, [this, dial] {
            if (isActive())
                m_scheduler->partJumped(dial, m_time.now());
        });
    }
    connect(m_revolution, &FantasyRevolution::started, this, &FantasyClockFace::revolutionStarted);
    for (StaticPart *part : std::initializer_list<StaticPart *>{m_background, m_ticks, m_date, m_alarm})
        addLayerPart(part);
    observe(m_v.bigRingRedraw, [this] { bigRingRedraw(); });
    observe(m_v.hoursRedraw, [this] { dialRedraw(m_dials[FantasyDial::Hours]); });
    observe(m_v.valueDialRedraw, [this] { dialRedraw(m_dials[FantasyDial::Value]); });
    observe(m_v.weekDaysRedraw, [this] { dialRedraw(m_dials[FantasyDial::WeekDays]); });
}

FantasyClockFace::~FantasyClockFace()
{
    // The parts and the revolution are children; the observers go here, so a
    // closed window leaves nothing listening or turning.
    NotificationCenter::defaultCenter().removeObserver(this);
}

void FantasyClockFace::observe(QLatin1String name, const std::function<void()> &handler)
{
    // Registered under `this`, which lets the destructor drop all of these observers with one
    // call. The handler is captured by value because it outlives this call.
    NotificationCenter::defaultCenter().addObserver(this, QString(name), [handler](const Notification &) { handler(); });
}

void FantasyClockFace::dialRedraw(FantasyDial *dial)
{
    // Comes before the jump: changedRects() would otherwise take an unmoved dial for unchanged and
    // report nothing to repaint.
    dial->invalidate();
    if (isActive())
        m_scheduler->partJumped(dial, m_time.now());
}

void FantasyClockFace::bigRingRedraw()
{
    // With the hand forgotten first, layoutParts() below draws it anew even at the same size. The
    // layer is marked as well, because composeLayer() draws the ring's circle into it.
    m_bigHand->invalidate();
    markLayerDirty();
    layoutParts();
    if (isActive())
        m_scheduler->partJumped(m_bigHand, m_time.now());
    update();
}

void FantasyClockFace::revolutionStarted()
{
    if (!isActive())
        return;
    // Once a revolution has ended nextChangeAfter() answers kNever, so the hand and the dials are
    // all announced again, from a single reading of the clock.
    const std::int64_t now = m_time.now();
    m_scheduler->partJumped(m_bigHand, now);
    for (FantasyDial *d : m_dials)
        m_scheduler->partJumped(d, now);
}

void FantasyClockFace::layoutParts()
{
    const int s = side();
    const qreal dpr = devicePixelRatioF();
    m_bigHand->layout(s, dpr);
    double fastest = m_bigHand->pixelsPerSecond();
    for (FantasyDial *d : m_dials) {
        d->layout(s, dpr);
        fastest = std::max(fastest, d->pixelsPerSecond());
    }
    // A frame each time the fastest point has moved a pixel: the slower
    // parts are drawn in those frames, a little early, rather than in frames
    // of their own.
    setFrameInterval(fastest > 0 ? std::int64_t(1e9 / fastest) : 0);
}

void FantasyClockFace::paintFace(QPainter &p, const QRegion &region)
{
    if (side() <= 0)
        return;
    layoutParts();
    p.setRenderHint(QPainter::Antialiasing);
    paintLayer(p, region, [&](const QRectF &band) {
        // The hand goes first, so the dials lie over it where they meet.
        m_bigHand->paint(p, band);
        for (FantasyDial *d : m_dials)
            d->paint(p, band);
    });
}

void FantasyClockFace::composeLayer(QPainter &p, const QSize &size, qreal dpr)
{
    LayeredClockFace::composeLayer(p, size, dpr);
    // Drawn after the base class has composed its parts, so the circle lies on top of them.
    p.setPen(QPen(m_v.live().colour(m_v.bigCircleColor), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(FantasyKit::upRect(0.08541, 0.08541, 0.82918, 0.82918, size.width(), size.height()));
}

void FantasyClockFace::startParts()
{
    m_date->start();
    m_revolution->start(m_time.now());
}

void FantasyClockFace::stopParts()
{
    m_revolution->stop();
    m_date->stop();
}

void FantasyClockFace::paintRegion(QPainter &p, const QRegion &region)
{
    paintFace(p, region);
}

void FantasyClockFace::renderAt(QPainter &p, std::int64_t localNs)
{
    // The parts take their time from drawnNs when they paint, so they are moved to localNs for
    // this one picture and put back afterwards; otherwise the running face would carry on from the
    // wrong moment.
    const std::int64_t saved[4] = {m_bigHand->drawnNs, m_dials[0]->drawnNs, m_dials[1]->drawnNs, m_dials[2]->drawnNs};
    m_bigHand->drawnNs = localNs;
    for (FantasyDial *d : m_dials)
        d->drawnNs = localNs;
    paintFace(p, QRegion(0, 0, side(), side()));
    m_bigHand->drawnNs = saved[0];
    for (int k = 0; k < 3; ++k)
        m_dials[size_t(k)]->drawnNs = saved[k + 1];
}

void FantasyClockFace::resizeEvent(QResizeEvent *event)
{
    // A new size starts the minute's revolution afresh, as the dials do.
    if (isActive())
        m_revolution->start(m_time.now());
    LayeredClockFace::resizeEvent(event);
}

AlarmIndicator *FantasyClockFace::alarmIndicator()
{
    return m_alarm;
}
