/*
 * Draws a ring gauge with a value arc, a number and a caption, either as a widget or into another
 * painter's rectangle. setDoubleValue records where the arc slides from and to and when it began;
 * shownFractionAt turns a time into the share to draw. A visible widget repaints itself through
 * the frame timer, while follow() polls a reading through the refresh timer. Hiding rests both
 * timers and showing resumes them. A caller with its own timing passes the share to paint and
 * skips the built-in slide.
 */
#include "clocks/hybrid/ProgressView.h"

#include "platform/FontResolver.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

const QString kNumberFont = QStringLiteral("DINCondensed-Bold");
// The number is placed by the line of this face, though drawn in the other.
const QString kMeasureFont = QStringLiteral("DS-DIGITAL");

// The arc runs clockwise from lower left over the top to lower right.
constexpr double kStartAngle = 220.0;
constexpr double kEndAngle = 320.0;
// The gap from 220 to 320 degrees is 100, which leaves 260 for the arc. HybridSystemInfo works out
// its pixel steps from the same 260, so the two must change together.
constexpr double kSweep = 360.0 - (kEndAngle - kStartAngle);

constexpr int kFrameMs = 16;

QColor greyOf(double white)
{
    return QColor::fromRgbF(float(white), float(white), float(white));
}

// The ring's square within the gauge; the artwork is laid out with y up, so
// its top edge sits as far from the top as its bottom edge from the bottom.
QRectF ringRect(const QRectF &r)
{
    const double w = r.width();
    const double h = r.height();
    // In a 100 x 100 gauge the ring is 88.011 wide with its left and top edges at 5.996.
    return {r.x() + 0.05996 * w, r.y() + h - (0.05993 + 0.88011) * h, 0.88011 * w, 0.88011 * h};
}

QPen strokePen(const QColor &c, double width)
{
    // Flat caps end the arc exactly at its angle; other caps would make it look longer than its
    // value.
    return QPen(c, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

std::int64_t steadyNow()
{
    // The steady clock doesn't jump when the system time is set, so a slide can't freeze or skip
    // because of that.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

ProgressView::ProgressView(QWidget *parent)
    : QWidget(parent)
    , m_baseBackgroundColor(greyOf(2.0 / 3.0))
    , m_indicatorColor(QColor::fromRgbF(0.902f, 0.129f, 0.086f))
    , m_alertColor(Qt::red)
    , m_defaultValueColor(Qt::white)
    , m_infoString(QStringLiteral("CPU"))
    , m_infoStringColor(greyOf(2.0 / 3.0))
    , m_clock(steadyNow)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    m_frameTimer.setInterval(kFrameMs);
    connect(&m_frameTimer, &QTimer::timeout, this, &ProgressView::onFrame);
    // Single shot, as refresh starts it again itself; the frame timer above repeats until onFrame
    // stops it.
    m_refreshTimer.setSingleShot(true);
    m_refreshTimer.setInterval(kRefreshIntervalMs);
    connect(&m_refreshTimer, &QTimer::timeout, this, &ProgressView::refresh);
}

void ProgressView::setBaseBackgroundColor(const QColor &c)
{
    m_baseBackgroundColor = c;
    update();
}

void ProgressView::setIndicatorColor(const QColor &c)
{
    m_indicatorColor = c;
    update();
}

void ProgressView::setAlertColor(const QColor &c)
{
    m_alertColor = c;
    update();
}

void ProgressView::setAlertValue(double v)
{
    m_alertValue = v;
    update();
}

void ProgressView::setStrokeWidth(double v)
{
    // A divisor: zero or less would make the ring infinitely wide.
    if (!(v > 0.0))
        return;
    // The gauge's width is divided by this, so a larger value gives a thinner ring.
    m_strokeWidth = v;
    update();
}

void ProgressView::setDefaultValueColor(const QColor &c)
{
    m_defaultValueColor = c;
    update();
}

void ProgressView::setInfoString(const QString &s)
{
    m_infoString = s;
    update();
}

void ProgressView::setInfoStringColor(const QColor &c)
{
    m_infoStringColor = c;
    update();
}

int ProgressView::shownNumber(double value)
{
    // Written as a negated test so that NaN gives 0 too, along with zero and negative values.
    if (!(value > 0.0))
        return 0;
    // Cut off, not rounded: 99.9 shows 99. The upper limit is tested before the cast, as
    // converting a double too large for int is undefined.
    return value >= 100.0 ? 100 : int(value);
}

double ProgressView::arcFraction(double value, double maxValue)
{
    if (!(value > 0.0) || !(maxValue > 0.0))
        return 0.0;
    // 30 of 120 gives 0.25, and anything above the maximum stays a full arc. The test above keeps
    // NaN and a zero divisor out.
    return std::min(value / maxValue, 1.0);
}

bool ProgressView::isAlert(double value, double alertValue)
{
    // Strictly above: a value equal to the limit is no alert.
    return value > alertValue;
}

void ProgressView::setDoubleValue(double value)
{
    m_currentValue = std::isnan(value) ? 0.0 : value;
    // A new value slides on from where the previous one was headed, not from
    // where the arc happens to be.
    m_fromFraction = m_hasValue ? m_toFraction : 0.0;
    m_toFraction = arcFraction(m_currentValue, m_maxValue);
    m_hasValue = true;
    m_animationStartNs = m_clock();
    update();
    // A hidden gauge starts no frames; showEvent starts them if the slide is still under way by
    // then.
    if (isVisible() && !m_resting)
        m_frameTimer.start();
}

double ProgressView::shownFractionAt(std::int64_t ns) const
{
    // Clamped, so the arc rests at its target once the time is up, and a clock reading before the
    // start can't push it backwards.
    const double t = std::clamp(double(ns - m_animationStartNs) / double(kValueAnimationNs), 0.0, 1.0);
    return m_fromFraction + (m_toFraction - m_fromFraction) * t;
}

void ProgressView::paint(QPainter &p, const QRectF &rect) const
{
    paint(p, rect, shownFractionAt(m_clock()));
}

void ProgressView::paint(QPainter &p, const QRectF &rect, double arcShare) const
{
    paintTrack(p, rect);
    paintOverTrack(p, rect, arcShare);
}

void ProgressView::paintTrack(QPainter &p, const QRectF &rect) const
{
    if (rect.isEmpty())
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    // The pen is centred on the ring's edge, so half of the line lies outside the ring's square.
    p.setPen(strokePen(m_baseBackgroundColor, rect.width() / m_strokeWidth));
    p.drawEllipse(ringRect(rect));
    p.restore();
}

void ProgressView::paintOverTrack(QPainter &p, const QRectF &rect, double arcShare) const
{
    // Runs the strokes once, directly, for callers that don't split the drawing.
    paintOverTrack(p, rect, arcShare, [](const std::function<void()> &draw) { draw(); });
}

void ProgressView::paintOverTrack(QPainter &p, const QRectF &rect, double arcShare,
                                  const std::function<void(const std::function<void()> &)> &strokes) const
{
    if (rect.isEmpty())
        return;
    const double w = rect.width();
    const QRectF ring = ringRect(rect);
    const double lineWidth = w / m_strokeWidth;
    const QColor valueColour = showsAlert() ? m_alertColor : m_indicatorColor;
    const QRectF inner = ring.adjusted(lineWidth, lineWidth, -lineWidth, -lineWidth);

    const double share = std::clamp(arcShare, 0.0, 1.0);
    QPainterPath arc;
    // At zero the path stays empty and no arc is stroked below.
    if (share > 0.0) {
        const double radius = ring.width() / 2;
        const QRectF circle(ring.center() - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
        arc.arcMoveTo(circle, kStartAngle);
        // Qt counts angles anticlockwise, so the negative sweep runs clockwise. A share of 0.5
        // goes from 220 by 130 degrees to 90, the top.
        arc.arcTo(circle, kStartAngle, -kSweep * share);
    }
    // The drawing is handed over as a function, so the caller decides how it is run. It sets its
    // own pen, brush and hints and restores the painter, so it can be run more than once.
    strokes([&] {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::NoBrush);
        if (!arc.isEmpty()) {
            p.setPen(strokePen(valueColour, lineWidth));
            p.drawPath(arc);
        }
        p.setPen(strokePen(valueColour, 1.0));
        p.drawEllipse(inner);
        p.restore();
    });

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // The number and its smaller percent sign share one baseline and are
    // centred together; the line is placed a little above the middle.
    const double size = w / 2.5;
    const QFont numberFont = FontResolver::fontOrDefault(kNumberFont, size);
    const QFont percentFont = FontResolver::fontOrDefault(kNumberFont, size / 1.6);
    // Without the measuring face, the number's own font supplies the line height.
    const QFont measureFont = FontResolver::font(kMeasureFont, size).value_or(numberFont);
    const QFontMetricsF numberMetrics(numberFont);
    const QFontMetricsF percentMetrics(percentFont);
    const QString number = QString::number(shownNumber(m_currentValue));
    const QString percent = QStringLiteral("%");
    const double lineHeight = QFontMetricsF(measureFont).height();
    // The spare height is split by 2.3: with 23 units to spare, 10 stay below the line and 13
    // above it.
    const double top = inner.bottom() - (inner.height() - lineHeight) / 2.3 - lineHeight;
    const double baseline = top + numberMetrics.ascent();
    const double textWidth = numberMetrics.horizontalAdvance(number) + percentMetrics.horizontalAdvance(percent);
    // Centred by the joint width of number and percent sign, so the pair shifts as digits are
    // added.
    const double left = inner.center().x() - textWidth / 2;

    p.save();
    // Keeps a wide number from running over the ring.
    p.setClipRect(inner, Qt::IntersectClip);
    p.setPen(m_defaultValueColor);
    p.setFont(numberFont);
    p.drawText(QPointF(left, baseline), number);
    p.setFont(percentFont);
    p.drawText(QPointF(left + numberMetrics.horizontalAdvance(number), baseline), percent);
    p.restore();

    // The caption sits in the gap of the arc; its box is measured from the
    // width alone, as the gauge is square.
    const QRectF captionBox(rect.x() + 0.15 * w, rect.y() + rect.height() - 0.33 * w, 0.7 * w, 0.12 * w);
    // The number's clip is gone by now, so a caption wider than its box can still be drawn in
    // full.
    p.setPen(m_infoStringColor);
    p.setFont(FontResolver::fontOrDefault(kNumberFont, w / 7));
    p.drawText(captionBox, Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, m_infoString);

    p.restore();
}

void ProgressView::follow(Reading reading)
{
    m_reading = std::move(reading);
    // Reads the first value at once and starts the chain. While the widget rests, the value is
    // taken but the timer stays off until it is shown.
    refresh();
}

void ProgressView::stopFollowing()
{
    m_reading = nullptr;
    m_refreshTimer.stop();
}

void ProgressView::refresh()
{
    m_refreshTimer.stop();
    // No reading means no restart, so follow() with an empty function ends the chain as
    // stopFollowing does.
    if (!m_reading)
        return;
    setDoubleValue(m_reading());
    if (!m_resting)
        m_refreshTimer.start();
}

void ProgressView::setClock(Clock clock)
{
    // The start of the current slide isn't converted, so a clock with another origin should be set
    // before any value is.
    m_clock = clock ? std::move(clock) : Clock(steadyNow);
}

void ProgressView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paint(p, QRectF(rect()));
}

void ProgressView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Resumes a slide that began while hidden or was cut short by hiding.
    if (m_clock() - m_animationStartNs < kValueAnimationNs)
        m_frameTimer.start();
    if (!m_resting)
        return;
    // Cleared before refresh, which starts its timer again only when the widget isn't resting.
    m_resting = false;
    // Values missed while hidden are fetched at once rather than 1.1 s later.
    refresh();
}

void ProgressView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Also keeps refresh and setDoubleValue from starting the timers again while the widget is
    // hidden.
    m_resting = true;
    m_refreshTimer.stop();
    m_frameTimer.stop();
}

void ProgressView::onFrame()
{
    // Asks for the repaint before testing the end, so the last frame shows the arc at its target.
    update();
    if (m_clock() - m_animationStartNs >= kValueAnimationNs)
        m_frameTimer.stop();
}
