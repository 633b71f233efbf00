/*
 * Ties the cached layer to the frame scheduler. Part redraws and resizes only mark the layer
 * dirty; it is composed lazily, when a paint asks for it through layer(). During a hold, and while
 * parts are then redrawn one per event loop turn, paintLayer() stretches the old layer instead.
 * Activation and clock changes refresh the time before parts and scheduler plan from it.
 */
#include "clocks/face/LayeredClockFace.h"

#include "clocks/face/DeviceBands.h"
#include "clocks/face/FrameScheduler.h"
#include "clocks/face/StaticPart.h"
#include "platform/LargeImage.h"

#include <QPainter>
#include <QScreen>

#include <algorithm>

LayeredClockFace::LayeredClockFace(QWidget *parent) : ClockFace(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setAutoFillBackground(false);
    setMouseTracking(true);
    // Rounding outward to whole widget pixels keeps the fractional edges of a moved part inside
    // the repaint.
    m_scheduler = new FrameScheduler([this] { return m_time.now(); },
                                     [this](const QRectF &r) { update(r.toAlignedRect()); }, this);
    m_displayIntervalNs = m_scheduler->minimumInterval();
}

void LayeredClockFace::setFrameInterval(std::int64_t ns)
{
    m_frameIntervalNs = ns;
    // The longer interval wins: a 60 Hz display gives about 16.7 ms, so a face asking for 50 ms
    // gets 50 ms.
    m_scheduler->setMinimumInterval(std::max(m_displayIntervalNs, ns));
}

void LayeredClockFace::addLayerPart(StaticPart *part)
{
    m_layerParts.push_back(part);
    connect(part, &StaticPart::needsDisplay, this, &LayeredClockFace::markLayerDirty);
}

void LayeredClockFace::markLayerDirty()
{
    m_layerDirty = true;
    update();
}

void LayeredClockFace::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    if (!active) {
        m_scheduler->setActive(false);
        followOffsetChanges(false);
        stopParts();
        cancelHover();
        return;
    }
    // A missing screen or a rate of 1 or less keeps the previous interval, which also avoids
    // dividing by zero.
    if (const QScreen *s = screen(); s && s->refreshRate() > 1)
        m_displayIntervalNs = std::int64_t(1e9 / s->refreshRate());
    m_scheduler->setMinimumInterval(std::max(m_displayIntervalNs, m_frameIntervalNs));
    m_time.refresh();
    layoutParts();
    startParts();
    m_scheduler->setActive(true);
    followOffsetChanges(true);
    update();
}

void LayeredClockFace::clockWasSet()
{
    m_time.refresh();
    // An inactive face needs no more than the refreshed time; setActive(true) starts the parts and
    // plans the frames.
    if (!m_active)
        return;
    startParts();
    m_scheduler->resetAll(m_time.now());
    followOffsetChanges(true);
    update();
}

void LayeredClockFace::composeLayer(QPainter &p, const QSize &size, qreal dpr)
{
    for (StaticPart *part : m_layerParts)
        part->paint(p, size, dpr);
}

void LayeredClockFace::holdComposition(bool held)
{
    if (held == m_compositionHeld)
        return;
    m_compositionHeld = held;
    if (held) {
        // The sizes a new burst passes through are not worth drawing.
        m_preparing = false;
        return;
    }
    if (!layerIsStale())
        return;
    // With no earlier layer there is nothing to stretch, so the next paint composes directly.
    if (m_layer.isNull()) {
        update();
        return;
    }
    m_preparing = true;
    QMetaObject::invokeMethod(this, &LayeredClockFace::prepareNextPart, Qt::QueuedConnection);
}

void LayeredClockFace::prepareNextPart()
{
    // A new hold clears the flag, which turns a call still waiting in the queue into a no-op.
    if (!m_preparing)
        return;
    const qreal dpr = devicePixelRatioF();
    // The search begins at the first part on every turn, so a part that went stale in the meantime
    // is drawn again before the layer is composed.
    for (StaticPart *part : composedParts()) {
        if (!part->isCurrent(size(), dpr)) {
            part->pixmap(size(), dpr);
            QMetaObject::invokeMethod(this, &LayeredClockFace::prepareNextPart, Qt::QueuedConnection);
            return;
        }
    }
    // Cleared before the repaint, or paintLayer() would go on stretching the old layer.
    m_preparing = false;
    update();
}

bool LayeredClockFace::layerIsStale() const
{
    const qreal dpr = devicePixelRatioF();
    // Rounded up so a fractional ratio still covers the last edge: 301 units at 1.5 give 452
    // pixels.
    const QSize px(qCeil(width() * dpr), qCeil(height() * dpr));
    return m_layerDirty || m_layer.size() != px || !qFuzzyCompare(m_layer.devicePixelRatio(), dpr);
}

const QPixmap &LayeredClockFace::layer()
{
    const qreal dpr = devicePixelRatioF();
    const QSize px(qCeil(width() * dpr), qCeil(height() * dpr));
    if (layerIsStale()) {
        // A pixmap of the right size is reused, but cleared first because the parts are painted
        // over what it holds.
        if (m_layer.size() != px)
            m_layer = QPixmap::fromImage(LargeImage::make(px));
        else
            m_layer.fill(Qt::transparent);
        // Set before the painter opens, so that the parts draw in widget units rather than device
        // pixels.
        m_layer.setDevicePixelRatio(dpr);
        QPainter p(&m_layer);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        composeLayer(p, size(), dpr);
        p.end();
        m_layerDirty = false;
        ++m_layerRenders;
    }
    return m_layer;
}

void LayeredClockFace::paintLayer(QPainter &p, const QRegion &region,
                                  const std::function<void(const QRectF &band)> &over)
{
    p.save();
    // Once neither flag is set, or when no layer exists yet, a stale layer is composed by layer()
    // below.
    if ((m_compositionHeld || m_preparing) && !m_layer.isNull() && layerIsStale()) {
        // A step of a burst of resizes: composing a large face at each
        // step held the program for seconds after the burst had ended. The
        // last layer, stretched, stands in until the steps settle.
        const QRectF face(rect());
        p.setClipRegion(region);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        // The source rectangle is in the old layer's own pixels, the target in widget units, so
        // the whole layer fills the face at any size.
        p.drawPixmap(face, m_layer, QRectF(m_layer.rect()));
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        if (over)
            over(face);
        p.restore();
        return;
    }
    DeviceBands::copy(p, region, layer(), [&](const QRectF &shown) {
        // The default `over` is empty, and calling an empty std::function would throw.
        if (over) {
            p.setClipRect(shown);
            over(shown);
        }
    });
    p.restore();
}

void LayeredClockFace::resizeEvent(QResizeEvent *event)
{
    ClockFace::resizeEvent(event);
    m_layerDirty = true;
    // The moving parts take the new size first, since resetAll() asks them for their next change.
    layoutParts();
    if (m_active)
        m_scheduler->resetAll(m_time.now());
}
