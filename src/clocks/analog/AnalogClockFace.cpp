/*
 * Builds the analog dial from cached images and draws the moving parts over them. The still parts
 * go into m_under and m_over; with no ring progress the two merge and m_still adds the hours and
 * minutes hands, so a frame copies one image and draws the seconds hand. Parts announce changes by
 * signals that mark a cache dirty, and the scheduler requests updates of the areas that moved. A
 * settings or clock change sets the hands and ring up again only while the face is active;
 * setActive(true) catches up.
 */
#include "clocks/analog/AnalogClockFace.h"

#include "clocks/analog/AnalogAlarmView.h"
#include "clocks/analog/AnalogClockTicks.h"
#include "clocks/analog/AnalogDateView.h"
#include "clocks/analog/AnalogHandPart.h"
#include "clocks/analog/AnalogNumbers.h"
#include "clocks/face/DeviceBands.h"
#include "clocks/face/FrameScheduler.h"
#include "clocks/face/ClockBackground.h"
#include "platform/NotificationCenter.h"
#include "core/ClockNotifications.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

AnalogClockFace::AnalogClockFace(QWidget *parent)
    : ClockFace(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setAutoFillBackground(false);
    setMouseTracking(true);

    m_scheduler = new FrameScheduler([this] { return m_time.now(); },
                                     [this](const QRectF &r) { update(r.toAlignedRect()); }, this);
    m_background = new ClockBackground(ClockType::Analog, this);
    m_ticks = new AnalogClockTicks(&m_time, this);
    m_numbers = new AnalogNumbers(this);
    m_date = new AnalogDateView(&m_time, this);
    m_alarm = new AnalogAlarmView(this, this);
    // The order matters by index: hands 0 and 1 can be cached in the still image, hand 2 is drawn
    // anew in each frame.
    const AnalogHand kinds[3] = {AnalogHand::Hours, AnalogHand::Minutes, AnalogHand::Seconds};
    for (int i = 0; i < 3; ++i) {
        auto *h = new AnalogHandPart(kinds[i], &m_time, this);
        m_hands[size_t(i)] = h;
        // The still image is marked even on an inactive face, because the next paint would
        // otherwise reuse hands from before the jump.
        connect(h, &AnalogHandPart::jumped, this, [this, h] {
            m_stillDirty = true;
            if (m_active)
                m_scheduler->partJumped(h, m_time.now());
        });
    }
    for (AnalogHandPart *h : m_hands)
        m_scheduler->addPart(h);
    m_scheduler->addPart(m_ticks);
    // A jump can start or end the progress, which changes how the layers are split, so the whole
    // face is composed and painted again.
    connect(m_ticks, &AnalogClockTicks::jumped, this, [this] {
        m_compositeDirty = true;
        if (m_active) {
            m_scheduler->partJumped(m_ticks, m_time.now());
            update();
        }
    });
    for (StaticPart *part : std::initializer_list<StaticPart *>{m_background, m_ticks, m_numbers, m_date, m_alarm}) {
        connect(part, &StaticPart::needsDisplay, this, [this] {
            m_compositeDirty = true;
            update();
        });
    }
    NotificationCenter::defaultCenter().addObserver(this, QString(notificationRedrawAanlogHands),
                                                    [this](const Notification &) { handsRedraw(); });
    // As a static part the ring only repaints on its notification; a new mode
    // or colour needs its cycle and cached images built again.
    NotificationCenter::defaultCenter().addObserver(this, QString(notificationRedrawAnalogTicks),
                                                    [this](const Notification &) { ticksRedraw(); });
}

AnalogClockFace::~AnalogClockFace()
{
    // The callbacks capture this, so they must be gone before the face is.
    NotificationCenter::defaultCenter().removeObserver(this);
}

StaticPart &AnalogClockFace::background()
{
    return *m_background;
}


void AnalogClockFace::handsRedraw()
{
    if (!m_active)
        return;
    const std::int64_t now = m_time.now();
    for (AnalogHandPart *h : m_hands)
        h->setupProperties(now);
}

void AnalogClockFace::ticksRedraw()
{
    // A hidden face rebuilds the ring when it shows again.
    if (m_active)
        m_ticks->setupProperties(m_time.now());
}

void AnalogClockFace::setActive(bool active)
{
    if (active == m_active)
        return;
    // Set before the parts stop, so a jump they raise on the way is kept from the scheduler.
    m_active = active;
    if (!active) {
        m_scheduler->setActive(false);
        followOffsetChanges(false);
        for (AnalogHandPart *h : m_hands)
            h->stop();
        m_ticks->stop();
        m_date->stop();
        m_alarm->cancelHover();
        return;
    }
    // The rate, time and layout come first because the parts are then set up from them; the
    // scheduler starts only after the ring and hands have their new state.
    refreshRate();
    m_time.refresh();
    layoutParts();
    const std::int64_t now = m_time.now();
    m_date->start();
    m_ticks->setupProperties(now);
    for (AnalogHandPart *h : m_hands)
        h->setupProperties(now);
    m_scheduler->setActive(true);
    followOffsetChanges(true);
    update();
}

void AnalogClockFace::clockWasSet()
{
    m_time.refresh();
    if (!m_active)
        return;
    m_date->start();
    const std::int64_t now = m_time.now();
    m_ticks->setupProperties(now);
    for (AnalogHandPart *h : m_hands)
        h->setupProperties(now);
    m_scheduler->resetAll(now);
    followOffsetChanges(true);
    update();
}

void AnalogClockFace::refreshRate()
{
    double hz = 60;
    // A reported rate of 1 Hz or less is not used; 60 Hz takes its place, giving a frame interval
    // of 16666666 ns.
    if (const QScreen *s = screen())
        hz = s->refreshRate() > 1 ? s->refreshRate() : 60;
    const auto interval = std::int64_t(1e9 / hz);
    m_scheduler->setMinimumInterval(interval);
    for (AnalogHandPart *h : m_hands)
        h->setFrameInterval(interval);
}

void AnalogClockFace::layoutParts()
{
    const int s = side();
    const qreal dpr = devicePixelRatioF();
    for (AnalogHandPart *h : m_hands)
        h->layout(s, dpr);
    m_ticks->layout(s, dpr);
}

void AnalogClockFace::paintFace(QPainter &p, const QRegion &region)
{
    const int s = side();
    const qreal dpr = devicePixelRatioF();
    if (s <= 0)
        return;
    layoutParts();
    // Rounded up so that the images cover a fractional size: 401 at a ratio of 1.25 takes 502
    // pixels.
    const QSize px(qCeil(s * dpr), qCeil(s * dpr));
    const bool progress = m_ticks->hasProgress();
    // A composition leaves m_over filled only while progress runs, so progress == m_over.isNull()
    // means the ring has changed mode since the last one.
    const bool stale = m_compositeDirty || m_under.size() != px || !qFuzzyCompare(m_under.devicePixelRatio(), dpr)
                       || progress == m_over.isNull();
    // Stretching needs old images to draw from; on a first paint there are none, and they are made
    // even while held.
    if (stale && m_compositionHeld && !m_under.isNull() && (!progress || !m_over.isNull())) {
        paintStretched(p, region, progress);
        return;
    }
    if (stale) {
        if (m_under.size() != px)
            m_under = QPixmap(px);
        m_under.setDevicePixelRatio(dpr);
        m_under.fill(Qt::transparent);
        if (m_over.size() != px)
            m_over = QPixmap(px);
        m_over.setDevicePixelRatio(dpr);
        m_over.fill(Qt::transparent);
        QPainter under(&m_under);
        m_background->paint(under, s, dpr);
        if (!progress)
            m_ticks->paint(under, s, dpr);
        QPainter over(&m_over);
        for (StaticPart *part : std::initializer_list<StaticPart *>{m_numbers, m_date, m_alarm})
            part->paint(over, s, dpr);
        // The painter must end before m_over is drawn from and replaced below.
        over.end();
        // The layers meet once, in the order a frame would lay them.
        if (!progress) {
            under.drawPixmap(0, 0, m_over);
            // The empty m_over also records that this composition holds a static ring.
            m_over = QPixmap();
        } else {
            m_still = QPixmap();
        }
        m_compositeDirty = false;
        // The still image starts from a copy of m_under, so it is out of date too.
        m_stillDirty = true;
    }
    if (!progress)
        updateStill(p, dpr);
    // Undoes the device ratio, so m_over is copied pixel for pixel: at ratio 2 a band from x 10 to
    // 20 reads and fills pixels 20 to 40. Setting and resetting it replaces any earlier transform,
    // so p must come in without one.
    const QTransform toDevice = QTransform::fromScale(1 / dpr, 1 / dpr);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    DeviceBands::copy(p, region, progress ? m_under : m_still, [&](const QRectF &shown) {
        if (progress) {
            m_ticks->paintProgress(p);
            p.setWorldTransform(toDevice);
            const QRect band = toDevice.inverted().mapRect(shown).toRect();
            p.drawPixmap(band, m_over, band);
            p.resetTransform();
            m_hands[0]->paint(p, shown);
            m_hands[1]->paint(p, shown);
        }
        // Last in both modes, so the seconds hand lies on top.
        m_hands[2]->paint(p, shown);
    });
    p.setClipping(false);
}

void AnalogClockFace::holdComposition(bool held)
{
    if (held == m_compositionHeld)
        return;
    m_compositionHeld = held;
    if (!held)
        update();
}

void AnalogClockFace::paintStretched(QPainter &p, const QRegion &region, bool progress)
{
    // A step of a burst of resizes: making the face's images at each step
    // held the program long after the steps had ended on a large screen.
    const QRectF face(0, 0, side(), side());
    p.save();
    p.setClipRegion(region);
    // Source replaces the old pixels, transparent ones included; the layers after it need
    // SourceOver or they would erase what lies beneath.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawPixmap(face, m_under, QRectF(m_under.rect()));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (progress) {
        m_ticks->paintProgress(p);
        p.drawPixmap(face, m_over, QRectF(m_over.rect()));
    }
    for (AnalogHandPart *h : m_hands)
        h->paint(p, face);
    p.restore();
}

void AnalogClockFace::updateStill(const QPainter &p, qreal dpr)
{
    QRegion changed;
    // A marked, resized or rescaled still image is rebuilt whole; otherwise it is redrawn only
    // where the hours or minutes hand moved between m_stillNs and its drawnNs.
    if (m_stillDirty || m_still.size() != m_under.size() || !qFuzzyCompare(m_still.devicePixelRatio(), dpr)) {
        if (m_still.size() != m_under.size())
            m_still = QPixmap(m_under.size());
        m_still.setDevicePixelRatio(dpr);
        changed = QRect(0, 0, side(), side());
    } else {
        QRectF rects[FramePart::kMaxRects];
        for (int i = 0; i < 2; ++i) {
            const AnalogHandPart *h = m_hands[size_t(i)];
            if (h->drawnNs == m_stillNs[size_t(i)])
                continue;
            const int n = h->changedRects(m_stillNs[size_t(i)], h->drawnNs, rects);
            for (int k = 0; k < n; ++k)
                changed += rects[k].toAlignedRect();
        }
        if (changed.isEmpty())
            return;
    }
    m_stillDirty = false;
    m_stillNs = {m_hands[0]->drawnNs, m_hands[1]->drawnNs};
    QPainter sp(&m_still);
    // The hands look as they would drawn straight onto the frame.
    sp.setRenderHints(p.renderHints() | QPainter::SmoothPixmapTransform);
    // m_under wipes the old hands from the changed areas, then both hands are drawn there even if
    // one moved, since they can overlap.
    DeviceBands::copy(sp, changed, m_under, [&](const QRectF &shown) {
        m_hands[0]->paint(sp, shown);
        m_hands[1]->paint(sp, shown);
    });
}

void AnalogClockFace::paintRegion(QPainter &p, const QRegion &region)
{
    paintFace(p, region);
}

void AnalogClockFace::renderAt(QPainter &p, std::int64_t localNs)
{
    // drawnNs is lent to this picture and put back, so later changed areas are still measured from
    // the time the window shows.
    const std::int64_t saved[3] = {m_hands[0]->drawnNs, m_hands[1]->drawnNs, m_hands[2]->drawnNs};
    const std::int64_t savedTicks = m_ticks->drawnNs;
    for (AnalogHandPart *h : m_hands)
        h->drawnNs = localNs;
    m_ticks->drawnNs = localNs;
    // The picture's hands are not the window's: the still image is built for it, and again after.
    m_stillDirty = true;
    paintFace(p, QRegion(0, 0, side(), side()));
    m_stillDirty = true;
    for (int i = 0; i < 3; ++i)
        m_hands[size_t(i)]->drawnNs = saved[i];
    m_ticks->drawnNs = savedTicks;
}

void AnalogClockFace::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_compositeDirty = true;
    // Laid out before the reset, so the scheduler asks parts that already have the new geometry.
    layoutParts();
    if (m_active)
        m_scheduler->resetAll(m_time.now());
}

AlarmIndicator *AnalogClockFace::alarmIndicator()
{
    return m_alarm;
}
