/*
 * Feeds three usage gauges from the system sampler and paints them into the face. Activity and the
 * settings notification both end in updateRunning, which starts or stops the sampler and a
 * self-renewing timer chain. Each refresh copies the readings into the gauges, records a slide for
 * those that visibly moved and emits changed. The slides, not the gauges' own animation, decide
 * the arc drawn, since the paint methods pass the share in. nextChangeAfter and changedRects read
 * the same slides to say when and where to paint.
 */
#include "clocks/hybrid/HybridSystemInfo.h"

#include "clocks/face/DeviceBands.h"
#include "clocks/face/FaceTime.h"
#include "clocks/hybrid/ProgressView.h"
#include "core/ClockNotifications.h"
#include "platform/NotificationCenter.h"
#include "platform/SystemInfo.h"
#include "settings/HybridClockPreferences.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

using H = HybridClockPreferences;

namespace {


struct Placement
{
    double x;
    double yUp;
};
// Origins as shares of the face's width, y measured up from the bottom.
constexpr std::array<Placement, HybridSystemInfo::GaugeCount> kPlacements{{{0.1891, 0.1243},
                                                                          {0.4243, 0.0451},
                                                                          {0.6584, 0.1243}}};
constexpr double kSide = 0.1513;
// The value arc's full length, 260 degrees.
constexpr double kSweepRadians = 260.0 * 3.14159265358979323846 / 180.0;

double sampled(HybridSystemInfo::Gauge g)
{
    switch (g) {
    case HybridSystemInfo::Ram:
        return SystemInfo::ramUsage();
    case HybridSystemInfo::Cpu:
        return SystemInfo::cpuUsage();
    // Disk is handled here, so the function returns a value on each path.
    default:
        return SystemInfo::diskUsage();
    }
}

} // namespace

// Nothing runs yet: m_running stays false until setActive(true) finds the block shown.
HybridSystemInfo::HybridSystemInfo(FaceTime *time, QWidget *face)
    : QObject(face), m_time(time), m_reading(sampled), m_shown(H::customInfoContent() != 0)
{
    for (ProgressView *&g : m_gauges) {
        g = new ProgressView(face);
        // Painted by the face into its own frame, never as a widget.
        g->hide();
        // The gauge stamps its values with the face's time, so `time` must outlive the gauges.
        g->setClock([time] { return time->now(); });
    }
    // Single shot, because refresh starts it again at its end; the interval counts from a finished
    // refresh.
    m_refreshTimer.setSingleShot(true);
    m_refreshTimer.setInterval(ProgressView::kRefreshIntervalMs);
    connect(&m_refreshTimer, &QTimer::timeout, this, &HybridSystemInfo::refresh);
    resetProperties();

    NotificationCenter &center = NotificationCenter::defaultCenter();
    center.addObserver(this, QString(notificationRedrawHybridSystemInfo78346), [this](const Notification &) {
        resetProperties();
        // Sets the bits of all three gauges (binary 111). New colours move no arc, so without them
        // changedRects would report nothing to paint.
        m_pending = (1u << GaugeCount) - 1;
        emit tracksChanged();
        emit changed();
    });
    center.addObserver(this, QString(notificationHybridBackgroundPanelChangeCustomInfo), [this](const Notification &) {
        const bool shown = H::customInfoContent() != 0;
        // The date needs no samples, whoever started the sampler.
        if (!shown)
            SystemInfo::stopSampler();
        if (shown == m_shown) {
            // Asked to show again: the chain starts afresh, still only one.
            if (m_running)
                follow();
            return;
        }
        // updateRunning reads m_shown, so it is set first; the signal comes last, when isRunning()
        // already matches the new state.
        m_shown = shown;
        updateRunning();
        emit shownChanged(shown);
    });
}

QRectF HybridSystemInfo::gaugeRect(Gauge gauge, const QSizeF &faceSize)
{
    const double w = faceSize.width();
    const Placement &at = kPlacements[std::size_t(gauge)];
    // A gauge is placed by the width and anchored to the bottom edge. In a 400 x 400 face the RAM
    // gauge has a side of 60.52, x = 75.64 and y = 400 - (0.1243 + 0.1513) * 400 = 289.76.
    return {at.x * w, faceSize.height() - (at.yUp + kSide) * w, kSide * w, kSide * w};
}

void HybridSystemInfo::setActive(bool active)
{
    m_active = active;
    updateRunning();
}

void HybridSystemInfo::updateRunning()
{
    const bool run = m_active && m_shown;
    // Repeated calls with the same outcome end here, so they neither restart the chain nor drop a
    // slide in progress.
    if (run == m_running)
        return;
    m_running = run;
    if (!run) {
        m_refreshTimer.stop();
        SystemInfo::stopSampler();
        return;
    }
    if (!SystemInfo::systemInfoTimerIsRunning()) {
        SystemInfo::startSampler();
        // A first sample now, so the gauges open on real values.
        SystemInfo::update();
    }
    // Forgets the old slides, so that the refresh in follow() shows its values at once instead of
    // sliding from stale ones.
    for (Slide &s : m_slides)
        s.hasValue = false;
    follow();
}

void HybridSystemInfo::follow()
{
    m_refreshTimer.stop();
    refresh();
}

void HybridSystemInfo::setReading(Reading reading)
{
    // An empty function brings back the sampler's values, so refresh has a callable reading.
    m_reading = reading ? std::move(reading) : Reading(sampled);
}

void HybridSystemInfo::refresh()
{
    // Returning before the timer is started again is what ends the chain.
    if (!m_running)
        return;
    const std::int64_t now = m_time->now();
    bool anyChanged = false;
    for (int i = 0; i < GaugeCount; ++i) {
        ProgressView &g = *m_gauges[std::size_t(i)];
        Slide &s = m_slides[std::size_t(i)];
        const double read = m_reading(Gauge(i));
        // NaN equals nothing, not even itself; as 0 it can match a stored 0 in the test below.
        const double value = std::isnan(read) ? 0.0 : read;
        if (s.hasValue && value == g.doubleValue())
            continue;
        // Taken before setDoubleValue replaces the value it comes from.
        const int number = g.integerValue();
        g.setDoubleValue(value);
        const double to = ProgressView::arcFraction(g.doubleValue());
        // In a 400 wide face at ratio 1 the full arc is about 121 pixels, so a share change of
        // 0.004 (0.48 pixels) is skipped and 0.005 (0.6 pixels) is not. s.to stays as it was on a
        // skip, so small steps in one direction add up until they are drawn.
        if (s.hasValue && number == g.integerValue() && arcPixels(Gauge(i), to - s.to) < 0.5) {
            // Memory and disk creep by fractions of a pixel: the gauge
            // looks the same, so it is neither slid nor painted.
            continue;
        }
        // The first value shows at once; later ones slide on from where the
        // previous one was headed.
        s = Slide{s.hasValue ? s.to : to, to, now, true};
        // A first value has from equal to to and so never counts as sliding; this bit gets it
        // painted.
        m_pending |= 1u << i;
        anyChanged = true;
    }
    // Started again even when no value changed, or the chain would stop at the first quiet step.
    m_refreshTimer.start();
    if (anyChanged)
        emit changed();
}

double HybridSystemInfo::arcPixels(Gauge g, double share) const
{
    // The arc's radius is that of the ring, 0.88 of the gauge's side.
    const double radius = gaugeRect(g, m_faceSize).width() * 0.88011 / 2;
    // Arc length is angle times radius; the absolute value lets a shrinking arc count like a
    // growing one.
    return std::abs(share) * kSweepRadians * radius * m_pixelRatio;
}

void HybridSystemInfo::resetProperties()
{
    struct Colours
    {
        QString caption;
        QColor track, arc, label, number;
    };
    // The rows must follow the order of the Gauge enum, which indexes them below.
    const std::array<Colours, GaugeCount> colours{{
        {QStringLiteral("RAM"), H::ramBaseColor(), H::ramIndicatorColor(), H::ramInfoLabelStringColor(),
         H::ramValueStringColor()},
        {QStringLiteral("CPU"), H::cpuBaseColor(), H::cpuIndicatorColor(), H::cpuInfoLabelStringColor(),
         H::cpuValueStringColor()},
        {QStringLiteral("DISK"), H::diskBaseColor(), H::diskIndicatorColor(), H::diskInfoLabelStringColor(),
         H::diskValueStringColor()},
    }};
    for (int i = 0; i < GaugeCount; ++i) {
        ProgressView &g = *m_gauges[std::size_t(i)];
        const Colours &c = colours[std::size_t(i)];
        g.setInfoString(c.caption);
        // Only a value above 100 would take the alert colour: none does.
        g.setAlertValue(100);
        g.setBaseBackgroundColor(c.track);
        g.setIndicatorColor(c.arc);
        g.setInfoStringColor(c.label);
        g.setDefaultValueColor(c.number);
    }
}

double HybridSystemInfo::arcShareAt(Gauge g, std::int64_t localNs) const
{
    const Slide &s = m_slides[std::size_t(g)];
    // Before the first refresh of a run there is no slide, so the arc rests at the gauge's stored
    // value.
    if (!s.hasValue)
        return ProgressView::arcFraction(m_gauges[std::size_t(g)]->doubleValue());
    // Clamped, so a time before the start gives `from` and one past the end gives `to`. Halfway, a
    // slide from 0.2 to 0.6 shows 0.4.
    const double t
        = std::clamp(double(localNs - s.startNs) / double(ProgressView::kValueAnimationNs), 0.0, 1.0);
    return s.from + (s.to - s.from) * t;
}

void HybridSystemInfo::paint(QPainter &p, std::int64_t localNs, const QRectF &area) const
{
    for (int i = 0; i < GaugeCount; ++i) {
        const QRectF rect = gaugeRect(Gauge(i), m_faceSize);
        // A null area means paint everything. The one-pixel margin, the same as in changedRects,
        // takes in antialiased edges.
        if (area.isNull() || area.intersects(rect.adjusted(-1, -1, 1, 1)))
            m_gauges[std::size_t(i)]->paint(p, rect, arcShareAt(Gauge(i), localNs));
    }
}

void HybridSystemInfo::paintTracks(QPainter &p) const
{
    for (int i = 0; i < GaugeCount; ++i)
        m_gauges[std::size_t(i)]->paintTrack(p, gaugeRect(Gauge(i), m_faceSize));
}

void HybridSystemInfo::paintOverTracks(QPainter &p, std::int64_t localNs, const QRectF &area) const
{
    for (int i = 0; i < GaugeCount; ++i) {
        const QRectF rect = gaugeRect(Gauge(i), m_faceSize);
        const QRectF shown = area & rect.adjusted(-1, -1, 1, 1);
        // Unlike in paint(), a null area draws nothing here, as its intersection is empty.
        if (shown.isEmpty())
            continue;
        p.save();
        // Only the line drawing goes through the strips; paintOverTrack draws the number and
        // caption directly afterwards.
        m_gauges[std::size_t(i)]->paintOverTrack(p, rect, arcShareAt(Gauge(i), localNs),
                                                 [&](const std::function<void()> &strokes) {
                                                     DeviceBands::drawInStrips(p, shown, m_pixelRatio, strokes);
                                                 });
        p.restore();
    }
}

std::int64_t HybridSystemInfo::nextChangeAfter(std::int64_t drawnNs) const
{
    // Frames only while an arc slides, each when it has grown or shrunk by
    // about a pixel; the chain's timer brings new values.
    std::int64_t next = kNever;
    for (int i = 0; i < GaugeCount; ++i) {
        const Slide &s = m_slides[std::size_t(i)];
        const std::int64_t end = s.startNs + ProgressView::kValueAnimationNs;
        // Gauges at rest or past their end ask for no frame; if that holds for all three, kNever
        // is returned.
        if (!s.hasValue || s.from == s.to || drawnNs >= end)
            continue;
        // A slide over 0.1 of a 121 pixel arc covers about 12 pixels, so its frames come roughly
        // 12 ms apart.
        const double pixels = std::max(1.0, arcPixels(Gauge(i), s.to - s.from));
        const auto step = std::int64_t(double(ProgressView::kValueAnimationNs) / pixels);
        // Capping at `end` gives the final position its own frame; a step of at least 1 ns keeps
        // the answer later than drawnNs.
        next = std::min(next, std::min(end, drawnNs + std::max<std::int64_t>(step, 1)));
    }
    return next;
}

// Writes up to GaugeCount rectangles, so `out` needs room for three.
int HybridSystemInfo::changedRects(std::int64_t fromNs, std::int64_t, QRectF *out) const
{
    int n = 0;
    for (int i = 0; i < GaugeCount; ++i) {
        const Slide &s = m_slides[std::size_t(i)];
        // Judged from the previous frame's time, so a slide that ended since then is still painted
        // once at its final position.
        const bool sliding = s.hasValue && s.from != s.to && fromNs < s.startNs + ProgressView::kValueAnimationNs;
        if ((m_pending & (1u << i)) || sliding)
            out[n++] = gaugeRect(Gauge(i), m_faceSize).adjusted(-1, -1, 1, 1);
    }
    // The pending bits are used up by the call, even though it is const: asking twice for one
    // frame loses them the second time.
    m_pending = 0;
    return n;
}
