#pragma once

#include "core/LayerAnimation.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <vector>

// Model values of one drawn part, by key path, with the animations running on
// them. The value on screen (the presentation value) is computed from the
// injectable clock whenever it is asked for, so nothing ticks in between.
class AnimationLayer
{
public:
    // Model value; invalid when none is set.
    QVariant value(const QString &keyPath) const;
    // An invalid value clears the key path.
    void setValue(const QString &keyPath, const QVariant &value);

    // Starts the animation now; an animation already under `key` is replaced.
    void addAnimation(const LayerAnimation &animation, const QString &key);
    void removeAnimation(const QString &key);
    void removeAllAnimations();
    // The animation running under `key`, or nullptr once it is over and removed.
    const LayerAnimation *animationForKey(const QString &key) const;
    QStringList animationKeys() const;

    // The value the part shows now: the model value with the running
    // animations applied in the order they were added; invalid when absent.
    QVariant presentationValue(const QString &keyPath) const;

private:
    struct Running
    {
        QString key;
        LayerAnimation animation;
        std::int64_t startNs = 0;
    };

    double elapsedSeconds(const Running &r) const;
    void pruneRemoved();

    QHash<QString, QVariant> m_values;
    std::vector<Running> m_running;
};
