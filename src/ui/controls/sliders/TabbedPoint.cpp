/*
 * Draws one ring with a centre dot whose visibility comes from an animation on a layer that is
 * never painted itself. addAddAnimation and addRemoveAnimation put an opacity and scale group on
 * that layer and start a timer; each tick repaints, and paintEvent reads the layer's present
 * values. The selected flag plays no part in drawing, so the owner sets the flag and starts the
 * matching animation together. A press changes nothing here and is only reported to the owner.
 */
#include "ui/controls/sliders/TabbedPoint.h"

#include "core/AnimationHelpers.h"
#include "ui/theme/Ink.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

const QString opacityKey = QStringLiteral("opacity");
const QString scaleKey = QStringLiteral("transform.scale");

} // namespace

TabbedPoint::TabbedPoint(QWidget *parent) : QWidget(parent)
{
    // The layer's own opacity is 0, so without an animation there is no dot.
    m_center.setValue(opacityKey, 0.0);
    m_center.setValue(scaleKey, 1.0);
    // Repaints only while an animation runs.
    m_frames.setInterval(16);
    connect(&m_frames, &QTimer::timeout, this, [this] {
        update();
        if (--m_framesLeft <= 0)
            m_frames.stop();
    });
}

QRectF TabbedPoint::ovalFrame() const
{
    const qreal w = width();
    const qreal h = height();
    // The margins are equal: 0.13519 twice plus 0.72962 makes 1, which centres the oval.
    return {0.13519 * w, 0.13519 * h, 0.72962 * w, 0.72962 * h};
}

void TabbedPoint::addCenterAnimation(double opacityStart, double opacityEnd, double peakScale)
{
    // centerOpacity clamps to 1, so values up to 100 keep the dot solid for nearly the whole run
    // and the scale does the visible work. Both directions end at scale 0.7, which leaves a
    // selected dot 70% of the ring's size.
    const LayerAnimation opacity =
        LayerAnimation::keyframe(opacityKey, {opacityStart, 100.0, opacityEnd}, {0.0, 0.01, 1.0}, m_duration);
    const LayerAnimation scale =
        LayerAnimation::keyframe(scaleKey, {1.0, peakScale, 0.7}, {0.0, 0.281, 1.0}, m_duration);
    m_center.addAnimation(AnimationHelpers::groupAnimations({opacity, scale}, LayerAnimation::fillModeForwards, false, 0),
                          QString::fromLatin1(centerAnimationKey));
    // At 0.25 s and 16 ms this is ceil(15.625) + 1 = 17 ticks, or 272 ms, so the last repaint
    // comes after the end and shows the final values.
    m_framesLeft = int(std::ceil(m_duration * 1000 / m_frames.interval())) + 1;
    m_frames.start();
    update();
}

void TabbedPoint::addAddAnimation()
{
    addCenterAnimation(0, 100, 1.35);
}

void TabbedPoint::addRemoveAnimation()
{
    addCenterAnimation(100, 0, 1.2);
}

// Call this before removeAnimationsForAnimationId, which takes away the animation it reads. The
// identifier "add" covers the removal effect too, since both run under one key.
void TabbedPoint::updateLayerValuesForAnimationId(const QString &identifier)
{
    if (identifier == QLatin1String("add"))
        AnimationHelpers::applyPresentationValues(m_center.animationForKey(QString::fromLatin1(centerAnimationKey)), m_center);
}

void TabbedPoint::removeAnimationsForAnimationId(const QString &identifier)
{
    if (identifier == QLatin1String("add"))
        m_center.removeAnimation(QString::fromLatin1(centerAnimationKey));
    update();
}

void TabbedPoint::removeAllAnimations()
{
    m_center.removeAllAnimations();
    update();
}

qreal TabbedPoint::centerOpacity() const
{
    // Any opacity above 1 shows as fully opaque.
    return std::clamp(m_center.presentationValue(opacityKey).toDouble(), 0.0, 1.0);
}

qreal TabbedPoint::centerScale() const
{
    return m_center.presentationValue(scaleKey).toDouble();
}

void TabbedPoint::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF oval = ovalFrame();
    const qreal opacity = centerOpacity();
    if (opacity > 0) {
        const qreal s = centerScale();
        const QPointF c = oval.center();
        const QRectF dot(c.x() - oval.width() * s / 2, c.y() - oval.height() * s / 2, oval.width() * s,
                         oval.height() * s);
        p.setOpacity(opacity);
        p.setPen(Qt::NoPen);
        p.setBrush(Ink::of(this, QColor::fromRgbF(0.243f, 0.694f, 0.31f), Ink::Kind::Mark));
        p.drawEllipse(dot);
        // Full opacity again, or the ring would fade with the dot.
        p.setOpacity(1.0);
    }
    // The ring is the point's only mark on the ground it lies on.
    p.setPen(QPen(Ink::of(this, Qt::white, Ink::Kind::Mark), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(oval);
}

void TabbedPoint::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    emit pointHasBenSelected(this);
}
