/*
 * Builds the face from its parts and splits the drawing in two: the settled parts go into the
 * cached layer, and the time line and gauges are painted over it at each part's own drawnNs. The
 * date and the gauges share one block, so a switch between them starts or stops the date, resets
 * the scheduler and dirties the layer. Layout runs at the head of each paint, before the parts are
 * asked to draw.
 */
#include "clocks/hibrid/HibridClockFace.h"

#include "clocks/face/ClockBackground.h"
#include "clocks/face/FrameScheduler.h"
#include "clocks/hibrid/HibridAlarmView.h"
#include "clocks/hibrid/HibridClockTimeView.h"
#include "clocks/hibrid/HibridDateView.h"
#include "clocks/hibrid/HibridSystemInfo.h"
#include "clocks/hibrid/HibridWeekDayRow.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

HibridClockFace::HibridClockFace(QWidget *parent) : LayeredClockFace(parent)
{
    m_background = new ClockBackground(ClockType::Hybrid, this);
    m_weekDays = new HibridWeekDayRow(&m_time, this);
    m_timeView = new HibridClockTimeView(this);
    m_date = new HibridDateView(&m_time, this);
    m_alarm = new HibridAlarmView(this);
    m_systemInfo = new HibridSystemInfo(&m_time, this);
    m_scheduler->addPart(m_timeView);
    m_scheduler->addPart(m_systemInfo);

    connect(m_timeView, &HibridClockTimeView::jumped, this, [this] {
        if (!isActive())
            return;
        // A new time format changes how often the line moves, so the schedule is rebuilt from the
        // present moment.
        m_scheduler->resetAll(m_time.now());
        update();
    });
    connect(m_systemInfo, &HibridSystemInfo::changed, this, [this] {
        if (isActive())
            m_scheduler->partJumped(m_systemInfo, m_time.now());
    });
    connect(m_systemInfo, &HibridSystemInfo::shownChanged, this, &HibridClockFace::blockSwitched);
    for (StaticPart *part : std::initializer_list<StaticPart *>{m_background, m_weekDays, m_alarm})
        addLayerPart(part);
    // The date is not added as a layer part, since composeLayer draws it only while the gauges are
    // hidden; its redraw signal still has to dirty the layer.
    connect(m_date, &StaticPart::needsDisplay, this, &HibridClockFace::markLayerDirty);
}

HibridClockFace::~HibridClockFace()
{
    // The shared sampler stops with the last face that needed it.
    m_systemInfo->setActive(false);
}


void HibridClockFace::blockSwitched()
{
    // The date is only followed while it shows.
    if (isActive() && !m_systemInfo->isShown())
        m_date->start();
    else
        m_date->stop();
    // The switch changes whether the gauges are painted at all, so the frame timing starts over.
    if (isActive())
        m_scheduler->resetAll(m_time.now());
    markLayerDirty();
}



void HibridClockFace::paintFace(QPainter &p, const QRegion &region, std::int64_t timeNs, std::int64_t gaugesNs)
{
    if (width() <= 0 || height() <= 0)
        return;
    layoutParts();
    const QRectF timeArea = HibridClockTimeView::timeArea(HibridClockTimeView::frameIn(size()));
    paintLayer(p, region, [&](const QRectF &band) {
        // A band that misses the time area skips the text drawing.
        if (band.intersects(timeArea))
            m_timeView->paint(p, timeNs);
        if (m_systemInfo->isShown())
            m_systemInfo->paint(p, gaugesNs, band);
    });
}

void HibridClockFace::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    paintFace(p, event->region(), m_timeView->drawnNs, m_systemInfo->drawnNs);
}

void HibridClockFace::renderAt(QPainter &p, std::int64_t localNs)
{
    // Both moving parts get the same instant, so the picture does not depend on what was last
    // shown on screen.
    paintFace(p, QRegion(rect()), localNs, localNs);
}

void HibridClockFace::composeLayer(QPainter &p, const QSize &size, qreal dpr)
{
    LayeredClockFace::composeLayer(p, size, dpr);
    if (!m_systemInfo->isShown())
        m_date->paint(p, size, dpr);
}

void HibridClockFace::startParts()
{
    m_weekDays->start();
    if (!m_systemInfo->isShown())
        m_date->start();
    m_systemInfo->setActive(true);
}

void HibridClockFace::stopParts()
{
    m_weekDays->stop();
    // Stopped whichever block shows, as startParts may have started it.
    m_date->stop();
    m_systemInfo->setActive(false);
}

void HibridClockFace::layoutParts()
{
    m_timeView->setFaceSize(size());
    m_systemInfo->setFaceSize(size());
    m_systemInfo->setPixelRatio(devicePixelRatioF());
}
