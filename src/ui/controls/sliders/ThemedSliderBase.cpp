#include "ui/controls/sliders/ThemedSliderBase.h"

#include "ui/controls/sliders/CustomSliderCell.h"
#include "ui/controls/ViewAlpha.h"

#include <QEvent>
#include <QPainter>

ThemedSliderBase::ThemedSliderBase(QWidget *parent) : QSlider(Qt::Horizontal, parent), m_alpha(new ViewAlpha(this)) {}

ThemedSliderBase::~ThemedSliderBase() = default;

void ThemedSliderBase::setCell(std::unique_ptr<CustomSliderCell> cell)
{
    m_cell = std::move(cell);
    update();
}

qreal ThemedSliderBase::alphaValue() const
{
    return m_alpha->target();
}

qreal ThemedSliderBase::fraction() const
{
    const qreal range = qreal(maximum()) - minimum();
    if (!(range > 0))
        return 0;
    return (qreal(value()) - minimum()) / range;
}

QRectF ThemedSliderBase::barRect() const
{
    return {3, height() / 2.0 - 2.5, width() - 6.0, 3};
}

QRectF ThemedSliderBase::knobRect() const
{
    const qreal side = std::min<qreal>(height(), 21);
    return {fraction() * (width() - side), (height() - side) / 2.0, side, side};
}

void ThemedSliderBase::paintEvent(QPaintEvent *event)
{
    if (!m_cell) {
        QSlider::paintEvent(event);
        return;
    }
    QPainter p(this);
    m_cell->drawBar(p, barRect(), fraction(), width(), isEnabled());
    m_cell->drawKnob(p, knobRect());
}

void ThemedSliderBase::changeEvent(QEvent *event)
{
    QSlider::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        m_alpha->animateTo(isEnabled() ? 1.0 : 0.3);
}
