/*
 * Computes what a part shows from stored model values and a list of timed animations. Adding an
 * animation records its start time; each later query measures the elapsed time from the clock and
 * folds the running animations over the model value. Queries never write to the model values, so
 * removing an animation makes the part show its model value again unless the caller has stored
 * another one first.
 */
#include "core/AnimationLayer.h"

#include "platform/Clock.h"

#include <QPointF>

#include <algorithm>

namespace {

// Points add by coordinate and numbers as doubles. With no base, or with types that do not add,
// the offset itself becomes the value.
QVariant addOffset(const QVariant &base, const QVariant &offset)
{
    if (!base.isValid())
        return offset;
    if (base.typeId() == QMetaType::QPointF && offset.typeId() == QMetaType::QPointF)
        return base.toPointF() + offset.toPointF();
    bool baseOk = false;
    bool offsetOk = false;
    const double b = base.toDouble(&baseOk);
    const double o = offset.toDouble(&offsetOk);
    if (baseOk && offsetOk)
        return b + o;
    return offset;
}

// Applies one animation (recursing into groups) at its own local time.
void applyAnimation(const LayerAnimation &a, double elapsed, const QString &keyPath, QVariant &shown,
                    bool groupMember)
{
    // A negative fraction means the animation contributes nothing at this time, and the value
    // built so far stands.
    const double fraction = a.fractionAt(elapsed, groupMember);
    if (fraction < 0.0)
        return;
    if (a.kind == LayerAnimation::Kind::Group) {
        // Members run on the group's time: a quarter of the way through a 2 s group, they are
        // evaluated at 0.5 s.
        const double groupTime = fraction * a.duration;
        for (const LayerAnimation &member : a.animations)
            applyAnimation(member, groupTime, keyPath, shown, true);
        return;
    }
    if (a.keyPath != keyPath)
        return;
    // The value shown so far goes in as well, so the result can depend on the animations applied
    // before this one.
    const QVariant v = a.valueAtFraction(fraction, shown);
    if (!v.isValid())
        return;
    shown = a.additive ? addOffset(shown, v) : v;
}

} // namespace

QVariant AnimationLayer::value(const QString &keyPath) const
{
    return m_values.value(keyPath);
}

void AnimationLayer::setValue(const QString &keyPath, const QVariant &value)
{
    if (value.isValid())
        m_values.insert(keyPath, value);
    else
        m_values.remove(keyPath);
}

void AnimationLayer::addAnimation(const LayerAnimation &animation, const QString &key)
{
    // Finished animations are dropped here rather than in the const queries, which only skip them;
    // without this they would pile up in a layer that keeps getting new keys.
    pruneRemoved();
    removeAnimation(key);
    // A replaced animation goes to the end of the list, so it is applied after all the others.
    m_running.push_back({key, animation, Clock::current().steadyNanoseconds()});
}

void AnimationLayer::removeAnimation(const QString &key)
{
    m_running.erase(std::remove_if(m_running.begin(), m_running.end(),
                                   [&](const Running &r) { return r.key == key; }),
                    m_running.end());
}

void AnimationLayer::removeAllAnimations()
{
    m_running.clear();
}

const LayerAnimation *AnimationLayer::animationForKey(const QString &key) const
{
    for (const Running &r : m_running) {
        // The pointer leads into the vector, so it must not be kept across a call that adds or
        // removes animations.
        if (r.key == key)
            return r.animation.isRemovedAt(elapsedSeconds(r)) ? nullptr : &r.animation;
    }
    return nullptr;
}

QStringList AnimationLayer::animationKeys() const
{
    QStringList keys;
    for (const Running &r : m_running) {
        if (!r.animation.isRemovedAt(elapsedSeconds(r)))
            keys << r.key;
    }
    return keys;
}

QVariant AnimationLayer::presentationValue(const QString &keyPath) const
{
    QVariant shown = m_values.value(keyPath);
    // Order matters: a non-additive animation overwrites what earlier ones gave, while an additive
    // one builds on it.
    for (const Running &r : m_running)
        applyAnimation(r.animation, elapsedSeconds(r), keyPath, shown, false);
    return shown;
}

double AnimationLayer::elapsedSeconds(const Running &r) const
{
    return double(Clock::current().steadyNanoseconds() - r.startNs) / 1e9;
}

void AnimationLayer::pruneRemoved()
{
    m_running.erase(std::remove_if(m_running.begin(), m_running.end(),
                                   [&](const Running &r) { return r.animation.isRemovedAt(elapsedSeconds(r)); }),
                    m_running.end());
}
