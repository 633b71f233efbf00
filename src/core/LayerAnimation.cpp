/*
 * Evaluates animations as plain functions of time. A caller turns elapsed seconds into a fraction
 * of a forward pass with fractionAt and, unless that is negative, turns the fraction into a value
 * with valueAtFraction. Both the fraction and the removal test rest on activeDuration, so they
 * agree on when an animation ends. Nothing is stored between calls, so times may be asked for in
 * any order.
 */
#include "core/LayerAnimation.h"

#include <QColor>
#include <QPointF>

#include <algorithm>
#include <cmath>

const QString LayerAnimation::fillModeRemoved = QStringLiteral("removed");
const QString LayerAnimation::fillModeForwards = QStringLiteral("forwards");
const QString LayerAnimation::fillModeBackwards = QStringLiteral("backwards");
const QString LayerAnimation::fillModeBoth = QStringLiteral("both");

namespace {

// Booleans are left out on purpose of blending: they fall through to the half-way switch in
// interpolate.
bool isAnimatableNumber(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

QVariant interpolate(const QVariant &a, const QVariant &b, double t)
{
    // Numbers of different kinds blend too, and the result is a double: 10 to 20 at 0.25 gives
    // 12.5.
    if (isAnimatableNumber(a) && isAnimatableNumber(b))
        return a.toDouble() + (b.toDouble() - a.toDouble()) * t;
    if (a.typeId() == QMetaType::QPointF && b.typeId() == QMetaType::QPointF)
        return a.toPointF() + (b.toPointF() - a.toPointF()) * t;
    if (a.typeId() == QMetaType::QColor && b.typeId() == QMetaType::QColor) {
        const QColor ca = a.value<QColor>().toRgb();
        const QColor cb = b.value<QColor>().toRgb();
        auto mix = [t](float x, float y) { return x + (y - x) * float(t); };
        return QColor::fromRgbF(mix(ca.redF(), cb.redF()), mix(ca.greenF(), cb.greenF()),
                                mix(ca.blueF(), cb.blueF()), mix(ca.alphaF(), cb.alphaF()));
    }
    // Values that cannot be blended switch half way.
    return t < 0.5 ? a : b;
}

} // namespace

LayerAnimation LayerAnimation::basic(const QString &keyPath, const QVariant &from, const QVariant &to,
                                     double duration)
{
    LayerAnimation a;
    a.kind = Kind::Basic;
    a.keyPath = keyPath;
    a.fromValue = from;
    a.toValue = to;
    a.duration = duration;
    return a;
}

LayerAnimation LayerAnimation::keyframe(const QString &keyPath, const QVariantList &values,
                                        const QList<double> &keyTimes, double duration)
{
    LayerAnimation a;
    a.kind = Kind::Keyframe;
    a.keyPath = keyPath;
    a.values = values;
    a.keyTimes = keyTimes;
    a.duration = duration;
    return a;
}

LayerAnimation LayerAnimation::group(const std::vector<LayerAnimation> &members)
{
    // Timing stays at its defaults. With a duration of 0 the group is over as soon as it begins,
    // so the caller has to set one.
    LayerAnimation a;
    a.kind = Kind::Group;
    a.animations = members;
    return a;
}

double LayerAnimation::activeDuration() const
{
    // Leaving early also keeps a zero duration from being multiplied by an endless repeat, which
    // would give NaN.
    if (duration <= 0.0)
        return 0.0;
    const double pass = autoreverses ? 2.0 * duration : duration;
    // A count of 0 means one pass. A duration of 2 with autoreverses and a count of 3 gives 4 * 3
    // = 12 seconds.
    const double repeats = repeatCount == 0.0f ? 1.0 : double(repeatCount);
    return pass * repeats;
}

QVariant LayerAnimation::valueAtFraction(double fraction, const QVariant &base) const
{
    const double t = std::clamp(fraction, 0.0, 1.0);
    if (kind == Kind::Basic) {
        const QVariant from = fromValue.isValid() ? fromValue : base;
        const QVariant to = toValue.isValid() ? toValue : base;
        return interpolate(from, to, t);
    }
    // Groups have no value of their own and yield an invalid QVariant, as do keyframes without
    // values.
    if (kind != Kind::Keyframe || values.isEmpty())
        return QVariant();

    const qsizetype n = values.size();
    if (n == 1)
        return values.first();
    if (keyTimes.isEmpty()) {
        const double pos = t * double(n - 1);
        // At t = 1 the position is n - 1; the cap keeps i + 1 inside the list. With five values, t
        // = 0.6 gives position 2.4, which is 0.4 of the way from values[2] to values[3].
        const qsizetype i = std::min<qsizetype>(qsizetype(pos), n - 2);
        return interpolate(values[i], values[i + 1], pos - double(i));
    }
    const qsizetype paired = std::min(n, keyTimes.size());
    if (t <= keyTimes.first())
        return values.first();
    // Getting to segment i means t lies beyond all earlier key times, so the first segment ending
    // at or after t holds it. Two equal key times make a jump: with 0, 0.5, 0.5, 1, the value at
    // 0.5 is values[1], and just after it blending starts from values[2].
    for (qsizetype i = 0; i + 1 < paired; ++i) {
        const double t0 = keyTimes[i];
        const double t1 = keyTimes[i + 1];
        if (t <= t1) {
            const double span = t1 - t0;
            return interpolate(values[i], values[i + 1], span > 0.0 ? (t - t0) / span : 1.0);
        }
    }
    return values[paired - 1];
}

double LayerAnimation::fractionAt(double elapsed, bool groupMember) const
{
    const double local = elapsed - beginTime;
    // Fill modes are compared as text, so an unknown name holds neither end, just like "removed".
    const bool holdsBefore = fillMode == fillModeBackwards || fillMode == fillModeBoth;
    const bool holdsAfter = fillMode == fillModeForwards || fillMode == fillModeBoth;
    if (local < 0.0)
        return holdsBefore ? 0.0 : -1.0;
    const double total = activeDuration();
    if (local >= total) {
        if ((removedOnCompletion && !groupMember) || !holdsAfter || duration <= 0.0)
            return -1.0;
        // The final state: the end of the last (possibly partial) pass.
        const double pass = autoreverses ? 2.0 * duration : duration;
        // The total is finite here, since no finite time reaches an endless one. With a duration
        // of 2 and 1.5 repeats, the total 3 leaves 1 second of the last pass, so 0.5 is held.
        double within = std::fmod(total, pass);
        // A whole number of passes leaves no remainder, yet the end must be shown, not the start:
        // fraction 1, or 0 when the pass reverses.
        if (within == 0.0)
            within = pass;
        return within <= duration ? within / duration : (pass - within) / duration;
    }
    const double pass = autoreverses ? 2.0 * duration : duration;
    const double within = std::fmod(local, pass);
    // The second half of a reversing pass runs backwards: with a duration of 2, second 3 gives (4
    // - 3) / 2 = 0.5.
    return within <= duration ? within / duration : (pass - within) / duration;
}

bool LayerAnimation::isRemovedAt(double elapsed) const
{
    // Uses the same boundary as fractionAt; an endless repeat is never removed.
    return removedOnCompletion && elapsed - beginTime >= activeDuration();
}
