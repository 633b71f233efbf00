/*
 * Draws a bell with rings spreading from it, each frame computed afresh from the widget's size and
 * the seconds elapsed. A table gives the parts as fractions of their parents; layerFrame resolves
 * them, the outline functions turn frames into paths and paintFrame draws the result.
 * addRingAnimation starts the clock, while the timer merely asks for repaints, so late or dropped
 * ticks do not shift the rings' timing. Show and hide events switch the timer and leave the clock
 * running.
 */
#include "alarms/ringing/RingBellAnimation.h"

#include <QPainter>
#include <QTransform>

#include <cmath>

namespace {

struct Part
{
    const char *identifier;
    // Must name an entry of the parts table, without a cycle: parentBounds dereferences the lookup
    // unchecked and recurses until it meets nullptr.
    const char *parent; // nullptr: the view
    QRectF fractions;   // x, y, width, height of the parent's bounds, y up
};

// In creation order; the mask is the replicator's, not one of its sublayers.
const Part parts[] = {
    {"replicator", nullptr, {0, 0, 1, 1.00116}},
    {"wavePath", "replicator", {0.36314, 0.2864, 0.27372, 0.42719}},
    {"maskPath", "replicator", {-0.00772, -0.09142, 1.01544, 1.18284}},
    {"bellGroup", nullptr, {0.38902, 0.32717, 0.22196, 0.34682}},
    {"bellTop", "bellGroup", {0, 0.16641, 1, 0.83359}},
    {"bellBottom", "bellGroup", {0.36589, 0, 0.26927, 0.11198}},
};

const Part *partNamed(const QString &identifier)
{
    for (const Part &part : parts)
        if (identifier == QLatin1String(part.identifier))
            return &part;
    return nullptr;
}

QRectF parentBounds(const Part &part, const QSizeF &view);

QRectF frameIn(const Part &part, const QSizeF &view)
{
    // Only the parent's size enters, so the result is in the parent's coordinates. In a 100 by 100
    // view bellGroup is 22.196 by 34.682, which puts bellTop at y 0.16641 * 34.682 = 5.77 with a
    // height of 28.91.
    const QRectF parent = parentBounds(part, view);
    const QRectF &f = part.fractions;
    return {f.x() * parent.width(), f.y() * parent.height(), f.width() * parent.width(),
            f.height() * parent.height()};
}

QRectF parentBounds(const Part &part, const QSizeF &view)
{
    if (!part.parent)
        return QRectF(QPointF(0, 0), view);
    return QRectF(QPointF(0, 0), frameIn(*partNamed(QLatin1String(part.parent)), view).size());
}

// Outlines are given as fractions (u, v) of the layer's bounds, y up.
QPointF at(const QRectF &r, qreal u, qreal v)
{
    return {r.x() + u * r.width(), r.y() + v * r.height()};
}

// A bow tie: the two notches near the middle come within 0.097 of the height of each other,
// cutting away the wedges above and below so that the rings show mainly at the sides.
QPainterPath maskOutline(const QRectF &r)
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    path.moveTo(at(r, 0, 0));
    path.lineTo(at(r, 0.50499, 0.45157));
    path.lineTo(at(r, 1, 0.00892));
    path.lineTo(at(r, 1, 0.99108));
    path.lineTo(at(r, 0.50499, 0.54843));
    path.lineTo(at(r, 0, 1));
    path.closeSubpath();
    return path;
}

// Curves are listed as end point, first control point, second control point.
struct Curve
{
    qreal x, y, c1x, c1y, c2x, c2y;
};

// Each curve starts where the one before ended, so the caller must have moved to the first point,
// and the order of the list matters.
void addCurves(QPainterPath &path, const QRectF &r, std::initializer_list<Curve> curves)
{
    for (const Curve &c : curves)
        path.cubicTo(at(r, c.c1x, c.c1y), at(r, c.c2x, c.c2y), at(r, c.x, c.y));
}

// The body as a band: the outer contour counter-clockwise, the inner one
// clockwise, so the winding fill leaves the inside empty.
QPainterPath bellTopOutline(const QRectF &r)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.moveTo(at(r, 0.82734, 0.49422));
    addCurves(path, r,
              {{0.56276, 0.92596, 0.82734, 0.79913, 0.69062, 0.90284},
               {0.56302, 0.93096, 0.56276, 0.92752, 0.56302, 0.92908},
               {0.5, 1, 0.56302, 0.96938, 0.53464, 1},
               {0.43802, 0.93096, 0.46536, 1, 0.43802, 0.96938},
               {0.43828, 0.92596, 0.43802, 0.92908, 0.43802, 0.92752},
               {0.17266, 0.4936, 0.31016, 0.90253, 0.17266, 0.7985},
               {0, 0, 0.17266, 0.13808, 0.09896, 0.09997}});
    path.lineTo(at(r, 1, 0));
    addCurves(path, r, {{0.82734, 0.49422, 0.90156, 0.10028, 0.82734, 0.13871}});
    path.closeSubpath();
    path.moveTo(at(r, 0.1125, 0.0503));
    addCurves(path, r,
              {{0.17161, 0.14964, 0.1349, 0.07841, 0.15521, 0.10778},
               {0.21693, 0.49391, 0.20286, 0.22868, 0.21693, 0.33458},
               {0.31354, 0.81006, 0.21693, 0.63886, 0.24948, 0.74508},
               {0.50052, 0.88285, 0.37318, 0.87035, 0.44818, 0.88285},
               {0.68698, 0.81006, 0.55286, 0.88285, 0.62786, 0.87035},
               {0.78333, 0.49485, 0.75078, 0.74539, 0.78333, 0.6398},
               {0.88828, 0.0503, 0.78333, 0.23305, 0.82214, 0.1284}});
    path.lineTo(at(r, 0.1125, 0.0503));
    path.closeSubpath();
    return path;
}

QPainterPath bellBottomOutline(const QRectF &r)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.moveTo(at(r, 0.5, 0));
    addCurves(path, r, {{1, 1, 0.75919, 0, 0.97195, 0.46279}});
    path.lineTo(at(r, 0, 1));
    addCurves(path, r, {{0.5, 0, 0.02708, 0.46279, 0.24081, 0}});
    path.closeSubpath();
    return path;
}

// Piecewise linear through (0, 0), (0.0931, 1), (0.881, 1), (1, 0).
double opacityAtPhase(double phase)
{
    if (phase < 0.0931)
        return phase / 0.0931;
    if (phase <= 0.881)
        return 1;
    // Phase 0.94 gives 0.06 / 0.119, about half opacity.
    return std::max(0.0, (1 - phase) / (1 - 0.881));
}

const QColor waveColor = QColor::fromRgbF(0.00177f, 0.699f, 1.0f);
constexpr double frameInterval = 1000.0 / 30;

} // namespace

RingBellAnimation::RingBellAnimation(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    m_frameTimer.setInterval(int(frameInterval));
    connect(&m_frameTimer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

QStringList RingBellAnimation::layerIdentifiers()
{
    QStringList ids;
    for (const Part &part : parts)
        ids << QLatin1String(part.identifier);
    return ids;
}

QRectF RingBellAnimation::layerFrame(const QString &identifier) const
{
    const Part *part = partNamed(identifier);
    // An unknown identifier gives an empty rectangle. Reading size() on every call keeps the
    // layout right after a resize.
    return part ? frameIn(*part, size()) : QRectF();
}

RingBellAnimation::Ring RingBellAnimation::ringAt(double seconds, int copy)
{
    const double local = seconds - copy * ringDelay;
    if (local < 0)
        return {};
    // At 1.25 s the local times are 1.25, 0.75 and 0.25, so the phases are 0.83, 0.5 and 0.17 and
    // the scales 2.67, 2 and 1.33. Three delays of 0.5 fill one duration of 1.5, so the first copy
    // starts over half a second after the last one began and the spacing stays even.
    const double phase = std::fmod(local, ringDuration) / ringDuration;
    return {1 + 2 * phase, opacityAtPhase(phase)};
}

void RingBellAnimation::addRingAnimation()
{
    m_ringing = true;
    m_since.start();
    updateTicking();
    // Shows the restarted rings without waiting for the first tick.
    update();
}

void RingBellAnimation::updateTicking()
{
    // Rings started while the view is hidden get their ticks later, when showEvent calls this
    // again.
    if (m_ringing && isVisible())
        m_frameTimer.start();
    else
        m_frameTimer.stop();
}

void RingBellAnimation::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateTicking();
}

void RingBellAnimation::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    updateTicking();
}

void RingBellAnimation::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The clock is read only once addRingAnimation has started it; -1 leaves the rings out.
    paintFrame(p, m_ringing ? m_since.elapsed() / 1000.0 : -1);
}

void RingBellAnimation::paintFrame(QPainter &p, double seconds) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Everything below is laid out y up.
    p.setTransform(QTransform(1, 0, 0, -1, 0, height()), true);

    const QRectF replicator = layerFrame(QStringLiteral("replicator"));
    const QRectF wave = layerFrame(QStringLiteral("wavePath"));
    const QRectF mask = layerFrame(QStringLiteral("maskPath"));
    if (seconds >= 0) {
        p.save();
        // With y up, topLeft() is the corner with the smallest y, which is the lower left on
        // screen.
        p.translate(replicator.topLeft());
        // Set outside the loop, before any ring is scaled, so the mask keeps its size while the
        // rings grow through it.
        p.setClipPath(maskOutline(mask));
        for (int copy = 0; copy < ringCount; ++copy) {
            const Ring ring = ringAt(seconds, copy);
            if (ring.opacity <= 0)
                continue;
            p.save();
            p.setOpacity(ring.opacity);
            p.translate(wave.center());
            p.scale(ring.scale, ring.scale);
            // The transform given last acts first: the ellipse is centred on the origin, scaled,
            // then moved to the wave's centre. The pen scales along, from 0.6 towards 1.8 at three
            // times the size.
            p.translate(-wave.width() / 2, -wave.height() / 2);
            p.setPen(QPen(waveColor, 0.6));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QRectF(QPointF(0, 0), wave.size()));
            p.restore();
        }
        p.restore();
    }

    const QRectF group = layerFrame(QStringLiteral("bellGroup"));
    p.translate(group.topLeft());
    p.setOpacity(0.79);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    QPainterPath bell = bellTopOutline(layerFrame(QStringLiteral("bellTop")));
    // The joined path keeps the winding fill of bellTopOutline, which the hollow body depends on.
    // The two parts do not overlap: the lower one ends at 0.11198 of the group's height and the
    // upper one begins at 0.16641.
    bell.addPath(bellBottomOutline(layerFrame(QStringLiteral("bellBottom"))));
    p.drawPath(bell);
    p.restore();
}
