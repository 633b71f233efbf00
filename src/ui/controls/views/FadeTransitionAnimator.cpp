/*
 * Fades a view in or out by animating the opacity effect installed on it. Each animation is a
 * child of that effect and deletes itself when it stops, so the animator keeps no state between
 * calls.
 */
#include "ui/controls/views/FadeTransitionAnimator.h"

#include <QGraphicsOpacityEffect>
#include <QPointer>
#include <QPropertyAnimation>
#include <QWidget>

namespace {

// Reuses an opacity effect already there. Another kind of effect is replaced, and Qt deletes it.
QGraphicsOpacityEffect *fadeEffect(QWidget *view)
{
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(view->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(view);
        view->setGraphicsEffect(effect);
    }
    return effect;
}

} // namespace

FadeTransitionAnimator::FadeTransitionAnimator(QObject *parent) : QObject(parent) {}

void FadeTransitionAnimator::animatePresentationOfViewController(QWidget *presented, QWidget *presenting)
{
    if (!presented || !presenting)
        return;
    QGraphicsOpacityEffect *effect = fadeEffect(presented);
    // Transparent before it is shown, so the view does not flash up at full strength.
    effect->setOpacity(0.0);
    presented->setParent(presenting);
    // The presenting view's own area: its frame is in its parent's coordinates.
    presented->setGeometry(presenting->rect());
    // Needed even for a view that was visible, as setParent hides it.
    presented->show();
    auto *fade = new QPropertyAnimation(effect, "opacity", effect);
    fade->setDuration(fadeMsec);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void FadeTransitionAnimator::animateDismissalOfViewController(QWidget *presented, QWidget *)
{
    if (!presented)
        return;
    QGraphicsOpacityEffect *effect = fadeEffect(presented);
    auto *fade = new QPropertyAnimation(effect, "opacity", effect);
    fade->setDuration(fadeMsec);
    fade->setStartValue(effect->opacity());
    fade->setEndValue(0.0);
    QPointer<QWidget> view(presented);
    QPointer<FadeTransitionAnimator> self(this);
    // The view may be gone by now, or the animator; without the animator the view is still taken
    // out, but no signal is sent. The signal comes last, so a slot may delete the view.
    connect(fade, &QPropertyAnimation::finished, presented, [view, self] {
        if (!view)
            return;
        view->hide();
        view->setParent(nullptr);
        if (self)
            emit self->dismissalFinished(view);
    });
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}
