/*
 * Builds the face from its parts and divides the drawing between a cached layer and what moves
 * over it. The layer holds the settled parts plus either the date or the gauges' tracks; each
 * paint then adds the time line and the moving share of the gauges. The date and gauges exclude
 * each other through isShown, which the layer, the parts list and the start of the parts all
 * consult, so these must agree.
 */
#include "clocks/hybrid/HybridClockFace.h"

#include "clocks/face/ClockBackground.h"
#include "clocks/face/FrameScheduler.h"
#include "clocks/hybrid/HybridAlarmView.h"
#include "clocks/hybrid/HybridClockTimeView.h"
#include "clocks/hybrid/HybridDateView.h"
#include "clocks/hybrid/HybridSystemInfo.h"
#include "clocks/hybrid/HybridWeekDayRow.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

HybridClockFace::HybridClockFace(QWidget *parent) : LayeredClockFace(parent)
{
    m_background = new ClockBackground(ClockType::Hybrid, this);
    m_weekDays = new HybridWeekDayRow(&m_time, this);
    m_timeView = new HybridClockTimeView(this);
    m_date = new HybridDateView(&m_time, this);
    m_alarm = new HybridAlarmView(this);
    m_systemInfo = new HybridSystemInfo(&m_time, this);
    m_scheduler->addPart(m_timeView);
    m_scheduler->addPart(m_systemInfo);

    connect(m_timeView, &HybridClockTimeView::jumped, this, [this] {
        if (!isActive())
            return;
        // The time format may have changed between seconds and minutes, so the next frame is
        // worked out again from now.
        m_scheduler->resetAll(m_time.now());
        update();
    });
    connect(m_systemInfo, &HybridSystemInfo::changed, this, [this] {
        if (isActive())
            m_scheduler->partJumped(m_systemInfo, m_time.now());
    });
    connect(m_systemInfo, &HybridSystemInfo::shownChanged, this, &HybridClockFace::blockSwitched);
    // The tracks are baked into the cached layer, so a change to them must dirty the layer; a
    // changed value only restarts the gauges' own frames.
    connect(m_systemInfo, &HybridSystemInfo::tracksChanged, this, &HybridClockFace::markLayerDirty);
    for (StaticPart *part : std::initializer_list<StaticPart *>{m_background, m_weekDays, m_alarm})
        addLayerPart(part);
    // The date joins the layer conditionally in composeLayer, so only its redraw signal is
    // connected here.
    connect(m_date, &StaticPart::needsDisplay, this, &HybridClockFace::markLayerDirty);
}

HybridClockFace::~HybridClockFace()
{
    // The shared sampler stops with the last face that needed it.
    m_systemInfo->setActive(false);
}


void HybridClockFace::blockSwitched()
{
    // The date is only followed while it shows.
    if (isActive() && !m_systemInfo->isShown())
        m_date->start();
    else
        m_date->stop();
    if (isActive())
        m_scheduler->resetAll(m_time.now());
    markLayerDirty();
}



void HybridClockFace::paintFace(QPainter &p, const QRegion &region, std::int64_t timeNs, std::int64_t gaugesNs)
{
    if (width() <= 0 || height() <= 0)
        return;
    // Size and pixel ratio are passed on first, because the parts place their drawing by them.
    layoutParts();
    const QRectF timeArea = HybridClockTimeView::timeArea(HybridClockTimeView::frameIn(size()));
    paintLayer(p, region, [&](const QRectF &band) {
        if (band.intersects(timeArea))
            m_timeView->paint(p, timeNs);
        if (m_systemInfo->isShown())
            m_systemInfo->paintOverTracks(p, gaugesNs, band);
    });
}

void HybridClockFace::paintRegion(QPainter &p, const QRegion &region)
{
    // Each part is drawn at its own last scheduled instant, so an unrelated repaint does not move
    // the line or the arcs ahead of the scheduler.
    paintFace(p, region, m_timeView->drawnNs, m_systemInfo->drawnNs);
}

void HybridClockFace::renderAt(QPainter &p, std::int64_t localNs)
{
    paintFace(p, QRegion(rect()), localNs, localNs);
}

void HybridClockFace::composeLayer(QPainter &p, const QSize &size, qreal dpr)
{
    LayeredClockFace::composeLayer(p, size, dpr);
    if (!m_systemInfo->isShown())
        m_date->paint(p, size, dpr);
    else
        // The gauges' tracks never move: a frame draws only what a value moves.
        m_systemInfo->paintTracks(p);
}

std::vector<StaticPart *> HybridClockFace::composedParts() const
{
    // Follows the same condition as composeLayer: the date is listed exactly when it is drawn.
    // Changing one without the other would make the list disagree with the layer.
    std::vector<StaticPart *> parts = LayeredClockFace::composedParts();
    if (!m_systemInfo->isShown())
        parts.push_back(m_date);
    return parts;
}

void HybridClockFace::startParts()
{
    m_weekDays->start();
    if (!m_systemInfo->isShown())
        m_date->start();
    m_systemInfo->setActive(true);
}

void HybridClockFace::stopParts()
{
    // The stops are unconditional, whichever block shows at the time.
    m_weekDays->stop();
    m_date->stop();
    m_systemInfo->setActive(false);
}

void HybridClockFace::layoutParts()
{
    m_timeView->setFaceSize(size());
    m_systemInfo->setFaceSize(size());
    m_systemInfo->setPixelRatio(devicePixelRatioF());
}
