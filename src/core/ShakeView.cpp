/*
 * Moves a widget sideways along a keyframed curve of offsets. shakeView runs a plain 0-to-1
 * animation, looks up the offset for each fraction and adds it to the rest position. The animation
 * is a named child of the view and carries that rest position as a property, which is how a later
 * shake finds it and takes over.
 */
#include "core/ShakeView.h"

#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {
const char *const restXProperty = "shakeRestX";
}

LayerAnimation shakeAnimation(double duration)
{
    LayerAnimation a = LayerAnimation::keyframe(QStringLiteral("position.x"),
                                                {0, 10, -10, 10, -5, 5, -5, 0},
                                                {0, 0.125, 0.25, 0.375, 0.5, 0.625, 0.75, 0.875, 1},
                                                duration);
    a.additive = true;
    return a;
}

void shakeView(QWidget *view, double duration)
{
    if (!view)
        return;
    const QString key = QStringLiteral("shake");
    int restX = view->x();
    // The running shake knows where the view rests; the view's current x is
    // only part-way through that shake.
    if (auto *previous = view->findChild<QVariantAnimation *>(key, Qt::FindDirectChildrenOnly)) {
        if (previous->state() == QAbstractAnimation::Running)
            restX = previous->property(restXProperty).toInt();
        previous->stop();
        // DeleteWhenStopped only schedules the deletion; deleting now keeps the old animation from
        // being found by name again.
        delete previous;
    }

    const LayerAnimation shake = shakeAnimation(duration);
    auto *anim = new QVariantAnimation(view);
    anim->setObjectName(key);
    anim->setProperty(restXProperty, restX);
    anim->setStartValue(0.0);
    anim->setEndValue(1.0);
    // Seconds become whole milliseconds, 0.5 giving 500; a negative duration, which
    // QVariantAnimation refuses, becomes 0.
    anim->setDuration(std::max(0, int(std::lround(duration * 1000.0))));
    QPointer<QWidget> target(view);
    QObject::connect(anim, &QVariantAnimation::valueChanged, view, [target, shake, restX](const QVariant &v) {
        const double offset = shake.valueAtFraction(v.toDouble()).toDouble();
        // y is read afresh, so a vertical move during the shake survives, while a horizontal one
        // is overwritten.
        target->move(restX + int(std::lround(offset)), target->y());
    });
    QObject::connect(anim, &QVariantAnimation::finished, view, [target, restX] {
        target->move(restX, target->y());
    });
    anim->start(QAbstractAnimation::DeleteWhenStopped);
}
