/*
 * Draws a spinner of twelve spokes whose brightest one goes round once a second. A looping
 * animation advances m_step, and painting shades the spokes by their distance behind it. Starting,
 * stopping, showing and hiding all go through sync, which runs the animation only while it is both
 * wanted and visible.
 */
#include "ui/ProgressIndicator.h"

#include <QPainter>

ProgressIndicator::ProgressIndicator(QWidget *parent) : QWidget(parent)
{
    m_spin.setStartValue(0);
    m_spin.setEndValue(12);
    m_spin.setDuration(1000);
    m_spin.setLoopCount(-1);
    connect(&m_spin, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        // The end value 12 wraps to step 0, and repaints happen only when the step changes.
        const int step = v.toInt() % 12;
        if (step != m_step) {
            m_step = step;
            update();
        }
    });
}

void ProgressIndicator::startAnimation()
{
    m_animating = true;
    sync();
}

void ProgressIndicator::stopAnimation()
{
    m_animating = false;
    sync();
}

void ProgressIndicator::sync()
{
    if (m_animating && isVisible()) {
        if (m_spin.state() != QAbstractAnimation::Running)
            m_spin.start();
    } else {
        m_spin.stop();
    }
    update();
}

void ProgressIndicator::showEvent(QShowEvent *)
{
    sync();
}

void ProgressIndicator::hideEvent(QHideEvent *)
{
    sync();
}

void ProgressIndicator::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal side = std::min(width(), height());
    p.translate(width() / 2.0, height() / 2.0);
    for (int i = 0; i < 12; ++i) {
        // At step 3, spoke 3 has age 0 and full alpha, spoke 2 has 12/13, and spoke 4, age 11, has
        // 2/13.
        const int age = (m_step - i + 12) % 12;
        QColor c = palette().color(QPalette::WindowText);
        c.setAlphaF(m_animating ? float(1.0 - age / 13.0) : 0.3f);
        p.setPen(QPen(c, side / 10.0, Qt::SolidLine, Qt::RoundCap));
        p.save();
        p.rotate(i * 30.0);
        p.drawLine(QPointF(0, -side * 0.22), QPointF(0, -side * 0.45));
        p.restore();
    }
}
