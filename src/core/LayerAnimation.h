#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <limits>
#include <vector>

// Description of one layer animation: the timing and values that a clock part
// evaluates against the time instead of handing them to a compositor. Basic
// animations run from fromValue to toValue, keyframe animations through values
// at keyTimes, groups run their members on the group's own time line.
class LayerAnimation
{
public:
    enum class Kind { Basic, Keyframe, Group };

    static constexpr float infiniteRepeat = std::numeric_limits<float>::infinity();

    // Fill modes by their stored names.
    static const QString fillModeRemoved;
    static const QString fillModeForwards;
    static const QString fillModeBackwards;
    static const QString fillModeBoth;

    static LayerAnimation basic(const QString &keyPath, const QVariant &from, const QVariant &to,
                                double duration);
    static LayerAnimation keyframe(const QString &keyPath, const QVariantList &values,
                                   const QList<double> &keyTimes, double duration);
    static LayerAnimation group(const std::vector<LayerAnimation> &members);

    Kind kind = Kind::Basic;
    QString keyPath;
    QVariant fromValue;
    QVariant toValue;
    QVariantList values;
    QList<double> keyTimes;
    std::vector<LayerAnimation> animations;

    double beginTime = 0.0;
    double duration = 0.0;
    float repeatCount = 0.0f;
    bool autoreverses = false;
    bool additive = false;
    QString fillMode = fillModeRemoved;
    bool removedOnCompletion = true;
    // Extra numbers carried by key, such as "instanceDelay".
    QVariantMap extras;

    // Seconds from the start of the active span to its end, all repeats and
    // reversals included; infinite for an endless repeat.
    double activeDuration() const;

    // Value shown at the given fraction (0..1) of one forward pass; base stands
    // in for a missing from or to value. Keyframes pair values and key times by
    // index; a key time without a value only prolongs the last value.
    QVariant valueAtFraction(double fraction, const QVariant &base = QVariant()) const;

    // Fraction of a forward pass shown at `elapsed` seconds after the animation
    // was added, or a negative number when the animation shows nothing then.
    // Members of a group are held by their fill mode alone: the group decides
    // when they are removed.
    double fractionAt(double elapsed, bool groupMember = false) const;

    // Whether the animation is over and the layer has dropped it.
    bool isRemovedAt(double elapsed) const;
};
