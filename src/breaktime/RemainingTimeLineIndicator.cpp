/*
 * Draws a bar that empties from left to right over a given time and calls back when the time is
 * up. A slide is only a start and a duration; the edge's place is computed from the steady clock
 * whenever it is needed, so late or dropped frames cause no drift. The frame scheduler decides
 * when to repaint, while a separate timer reports the end, even when the view is hidden. Layers
 * hold the resting geometry, which counts once no slide is set.
 */
#include "breaktime/RemainingTimeLineIndicator.h"

#include "core/ColorHelpers.h"
#include "core/PathHelpers.h"
#include "platform/Clock.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

const QString RemainingTimeLineIndicator::rectangleId = QStringLiteral("rectangle");
const QString RemainingTimeLineIndicator::indicatorValueId = QStringLiteral("indicatorValue");
const QString RemainingTimeLineIndicator::maskId = QStringLiteral("mask");
const QString RemainingTimeLineIndicator::remainAnimationId = QStringLiteral("remain");

namespace {

// Longer than any break; keeps the nanoseconds far from overflowing.
constexpr double kLongestSeconds = 1e8;
// A far-off end is re-planned rather than handed to the timer whole.
constexpr std::int64_t kLongestTimerMs = 3'600'000;

QColor hexColor(const char *hex)
{
    return colorFromHexString(QString::fromLatin1(hex), 1.0f).value_or(QColor());
}

// The cap also takes in infinity: 1e8 seconds make 1e17 nanoseconds, well inside 64 bits even with
// a start time added. Zero, negative and NaN lengths give 0, a slide that is over as it starts.
std::int64_t durationNanoseconds(double seconds)
{
    if (!(seconds > 0.0)) // NaN as well
        return 0;
    return std::int64_t(std::min(seconds, kLongestSeconds) * 1e9);
}

QPainterPath rectanglePathWithBounds(const QRectF &bounds)
{
    QPainterPath path;
    path.addRect(bounds);
    return makeCGPath(path);
}

// A frame given y up in a parent of the given height, in widget coordinates.
QRectF flipped(const QRectF &frame, qreal parentHeight)
{
    return {frame.x(), parentHeight - frame.y() - frame.height(), frame.width(), frame.height()};
}

} // namespace

// The part and the scheduler's callbacks refer back to this widget. Dirty areas are widened to
// whole pixels, as update() takes integers.
RemainingTimeLineIndicator::RemainingTimeLineIndicator(QWidget *parent)
    : QWidget(parent), m_part(*this),
      m_scheduler([] { return Clock::current().steadyNanoseconds(); },
                  [this](const QRectF &r) { update(r.toAlignedRect()); })
{
    m_scheduler.setMinimumInterval(minimumFrameInterval);
    m_scheduler.addPart(&m_part);
    m_endTimer.setSingleShot(true);
    // A coarse timer may be off by some five percent, which is seconds on a break of minutes.
    m_endTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_endTimer, &QTimer::timeout, this, &RemainingTimeLineIndicator::endTimerFired);
    setupLayers();
}

RemainingTimeLineIndicator::~RemainingTimeLineIndicator() = default;

QStringList RemainingTimeLineIndicator::layerIdentifiers() const
{
    return {rectangleId, indicatorValueId, maskId};
}

// Refits the frames first, hence the const_cast: a caller sees geometry for the present size even
// if no resize event came.
const RemainingTimeLineIndicator::Layer *RemainingTimeLineIndicator::layer(const QString &identifier) const
{
    auto *self = const_cast<RemainingTimeLineIndicator *>(this);
    self->fitFramesToSize();
    return self->mutableLayer(identifier);
}

void RemainingTimeLineIndicator::fitFramesToSize()
{
    // A hidden view is resized without a resize event.
    if (m_rectangle.frame.size() != QSizeF(size()))
        setupLayerFrames();
}

RemainingTimeLineIndicator::Layer *RemainingTimeLineIndicator::mutableLayer(const QString &identifier)
{
    if (identifier == rectangleId)
        return &m_rectangle;
    if (identifier == indicatorValueId)
        return &m_indicatorValue;
    if (identifier == maskId)
        return &m_mask;
    return nullptr;
}

void RemainingTimeLineIndicator::setupLayers()
{
    resetLayerPropertiesForLayerIdentifiers();
    setupLayerFrames();
}

// Without a list every layer is reset. For the indicator this also puts its position back to 0, a
// full bar.
void RemainingTimeLineIndicator::resetLayerPropertiesForLayerIdentifiers(
    const std::optional<QStringList> &identifiers)
{
    auto named = [&](const QString &id) { return !identifiers || identifiers->contains(id); };
    // With a line width of 0 the stroke colours never show.
    if (named(rectangleId)) {
        m_rectangle.fillColor = hexColor("#586876");
        m_rectangle.strokeColor = hexColor("#545454");
        m_rectangle.lineWidth = 0;
    }
    if (named(indicatorValueId)) {
        m_indicatorValue.anchorPoint = QPointF(0, 0);
        m_indicatorValue.position = QPointF(0, 0);
        m_indicatorValue.frame = QRectF(QPointF(0, 0), m_rectangle.frame.size());
        m_indicatorValue.fillColor = hexColor("#13A0FE");
        m_indicatorValue.strokeColor = hexColor("#545454");
        m_indicatorValue.lineWidth = 0;
        update();
    }
    if (named(maskId)) {
        m_mask.fillColor = hexColor("#D1D8DA");
        m_mask.strokeColor = hexColor("#996633");
        m_mask.lineWidth = 0;
    }
}

// Only the indicator can be off the origin: at position 0.25 on a bar 400 wide its frame starts at
// 100.
void RemainingTimeLineIndicator::setupLayerFrames()
{
    const QSizeF bar = size();
    m_rectangle.frame = QRectF(QPointF(0, 0), bar);
    m_rectangle.path = rectanglePathWithBounds(QRectF(QPointF(0, 0), bar));
    // The indicator's position is a fraction of the bar, so it follows the
    // new width.
    m_indicatorValue.frame =
        QRectF(QPointF(m_indicatorValue.position.x() * bar.width(), m_indicatorValue.position.y() * bar.height()),
               bar);
    m_indicatorValue.path = rectanglePathWithBounds(QRectF(QPointF(0, 0), bar));
    m_mask.frame = QRectF(QPointF(0, 0), bar);
    m_mask.path = rectanglePathWithBounds(QRectF(QPointF(0, 0), bar));
}

void RemainingTimeLineIndicator::addRemainAnimationWithTotalDuration(double seconds, Completion completion)
{
    const std::int64_t start = now();
    const std::int64_t duration = durationNanoseconds(seconds);
    Completion replaced;
    // Without a new completion the earlier one stays, along with its own end time, although the
    // slide starts over.
    if (completion) {
        replaced = std::move(m_completion);
        m_completion = std::move(completion);
        m_completionEndNs = start + duration;
        armEndTimer();
    }
    resetLayerPropertiesForLayerIdentifiers(QStringList{indicatorValueId});
    m_slide = Slide{start, duration};
    update();
    updateScheduling();
    // Last, so a caller that starts again from here finds a settled line.
    if (replaced)
        replaced(false);
}

void RemainingTimeLineIndicator::updateLayerValuesForAnimationId(const QString &animationId)
{
    if (animationId != remainAnimationId || !m_slide)
        return;
    // Writes the slide's present fraction into the layer. Done before the slide is removed, this
    // keeps the bar where it is; otherwise it falls back to the stored position, 0 since the
    // start.
    m_indicatorValue.position = QPointF(indicatorFractionAt(now()), 0);
    setupLayerFrames();
}

void RemainingTimeLineIndicator::removeAnimationsForAnimationId(const QString &animationId)
{
    if (animationId != remainAnimationId || !m_slide)
        return;
    m_slide.reset();
    update();
    updateScheduling();
}

void RemainingTimeLineIndicator::removeAllAnimations()
{
    if (m_slide) {
        m_slide.reset();
        update();
        updateScheduling();
    }
    m_endTimer.stop();
    completionDidStop(false);
}

bool RemainingTimeLineIndicator::isSliding() const
{
    return m_slide && now() < m_slide->endNs();
}

// 5 seconds into a slide of 20 give 0.25; times before the start or past the end are held at 0 and
// 1. A zero duration returns early, as it can't be divided by.
double RemainingTimeLineIndicator::indicatorFractionAt(std::int64_t steadyNs) const
{
    if (!m_slide)
        return m_indicatorValue.position.x();
    if (m_slide->durationNs <= 0)
        return 1.0;
    return std::clamp(double(steadyNs - m_slide->startNs) / double(m_slide->durationNs), 0.0, 1.0);
}

QRectF RemainingTimeLineIndicator::visibleIndicatorRect() const
{
    const qreal w = width();
    const qreal left = indicatorFractionAt(now()) * w;
    return QRectF(left, 0, std::max<qreal>(0, w - left), height());
}

std::int64_t RemainingTimeLineIndicator::now() const
{
    return Clock::current().steadyNanoseconds();
}

void RemainingTimeLineIndicator::armEndTimer()
{
    const std::int64_t remaining = m_completionEndNs - now();
    // Rounded up, so the time has really run out when it fires.
    const std::int64_t ms = std::clamp<std::int64_t>((remaining + 999'999) / 1'000'000, 0, kLongestTimerMs);
    m_endTimer.start(int(ms));
}

void RemainingTimeLineIndicator::endTimerFired()
{
    if (!m_completion)
        return;
    // Reached after a wait cut to the hour limit, or when the timer fires early.
    if (now() < m_completionEndNs) {
        armEndTimer();
        return;
    }
    completionDidStop(true);
}

void RemainingTimeLineIndicator::completionDidStop(bool finished)
{
    if (!m_completion)
        return;
    // Taken out before anything else runs, so a completion is called once at most, and one set
    // from inside the callback isn't wiped afterwards.
    Completion completion = std::move(m_completion);
    m_completion = nullptr;
    m_endTimer.stop();
    if (finished && m_updateLayerValueForCompletedAnimation) {
        // The position is stored first, since it is read from the slide the next call drops.
        updateLayerValuesForAnimationId(remainAnimationId);
        removeAnimationsForAnimationId(remainAnimationId);
    }
    update();
    // Last: the completion may start a new countdown or delete the view.
    completion(finished);
}

void RemainingTimeLineIndicator::updateScheduling()
{
    m_scheduler.setActive(isVisible() && isSliding());
}

void RemainingTimeLineIndicator::paintEvent(QPaintEvent *)
{
    // While frames are planned, paint the bar where its dirty areas say.
    const std::int64_t shownNs = m_scheduler.isActive() ? m_part.drawnNs : now();
    fitFramesToSize();
    const qreal barHeight = height();

    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    auto fill = [&p](const QPainterPath &path, const Layer &layer) {
        if (layer.lineWidth > 0) {
            QPen pen(layer.strokeColor, layer.lineWidth);
            pen.setCapStyle(Qt::FlatCap);
            pen.setJoinStyle(Qt::MiterJoin);
            p.setPen(pen);
        } else {
            p.setPen(Qt::NoPen);
        }
        p.setBrush(layer.fillColor);
        p.drawPath(path);
    };

    const QRectF bar = flipped(m_rectangle.frame, barHeight);
    p.translate(bar.topLeft());
    fill(m_rectangle.path, m_rectangle);
    // Set before the indicator's own shift, so the clip stays on the bar. The indicator keeps its
    // full width and is pushed right: at 0.25 of 400 it spans 100 to 500, and the clip cuts it at
    // 400.
    p.setClipPath(m_mask.path);
    const QRectF parent(QPointF(0, 0), m_rectangle.frame.size());
    const QRectF slid(QPointF(indicatorFractionAt(shownNs) * parent.width(),
                              m_indicatorValue.position.y() * parent.height()),
                      m_indicatorValue.frame.size());
    p.translate(flipped(slid, parent.height()).topLeft());
    fill(m_indicatorValue.path, m_indicatorValue);
}

void RemainingTimeLineIndicator::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    setupLayerFrames();
    // A new width moves the bar at a new pixel rate.
    if (m_scheduler.isActive())
        m_scheduler.resetAll(now());
}

void RemainingTimeLineIndicator::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateScheduling();
}

void RemainingTimeLineIndicator::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Only the frames stop. The end timer runs on, so the completion still comes in time.
    m_scheduler.setActive(false);
}

bool RemainingTimeLineIndicator::SlidePart::isMoving() const
{
    // Judged by the last drawn time, not the clock, so the slide counts as moving until a frame at
    // its end has been drawn.
    return m_line.m_slide && drawnNs < m_line.m_slide->endNs();
}

std::int64_t RemainingTimeLineIndicator::SlidePart::nextChangeAfter(std::int64_t drawnNs) const
{
    if (!m_line.m_slide)
        return drawnNs;
    const Slide &slide = *m_line.m_slide;
    const std::int64_t end = slide.endNs();
    const double devicePixels = m_line.width() * m_line.devicePixelRatioF();
    if (drawnNs >= end || devicePixels < 1.0)
        return end;
    // The time the edge needs for one device pixel: 60 seconds over 1200 pixels make 50 ms. At
    // least 1 ns is added so that the planned time moves on, and the end caps it so the last frame
    // lands there.
    const auto perPixel = std::int64_t(double(slide.durationNs) / devicePixels);
    return std::min(end, drawnNs + std::max<std::int64_t>(1, perPixel));
}

int RemainingTimeLineIndicator::SlidePart::changedRects(std::int64_t fromNs, std::int64_t toNs, QRectF *out) const
{
    const qreal w = m_line.width();
    const qreal a = m_line.indicatorFractionAt(fromNs) * w;
    const qreal b = m_line.indicatorFractionAt(toNs) * w;
    if (a == b)
        return 0;
    // A pixel either side covers the rounding of the edge.
    const qreal left = std::floor(std::min(a, b)) - 1;
    // An edge going from 100.2 to 101 dirties 99 to 102.
    const qreal right = std::ceil(std::max(a, b)) + 1;
    out[0] = QRectF(left, 0, right - left, m_line.height());
    return 1;
}
