#include "ui/controls/sliders/ThemedSliderBase.h"

#include "ui/buttons/FocusMark.h"
#include "ui/controls/sliders/CustomSliderCell.h"
#include "ui/controls/ViewAlpha.h"
#include "ui/theme/Ink.h"

#include <QEvent>
#include <QPainter>

namespace {
// The knob's shadow where the focus ring crosses it, at its darkest.
const QColor knobShadowUnderRing(0, 0, 0, 77);
} // namespace

ThemedSliderBase::ThemedSliderBase(QWidget *parent) : QSlider(Qt::Horizontal, parent), m_alpha(new ViewAlpha(this))
{
    // A click takes the keyboard too: Home, End and the arrows then go on
    // from the value the pointer set.
    setFocusPolicy(Qt::StrongFocus);
}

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
    m_cell->drawBar(p, barRect(), fraction(), width(), isEnabled(), Ink::groundUnder(this));
    const QRectF knob = knobRect();
    m_cell->drawKnob(p, knob, isEnabled(), Ink::groundUnder(this));
    // Around the knob, clear of it: the knob may be in the mark's colour.
    // The ring lies on the knob's shadow, so it must read on the page as
    // darkened there.
    const QRectF around = knob.adjusted(-3, -3, 3, 3).intersected(QRectF(rect()));
    FocusMark::drawIfFocused(p, this, around.height() / 2, around, {knobShadowUnderRing, QColor()});
}

void ThemedSliderBase::changeEvent(QEvent *event)
{
    QSlider::changeEvent(event);
    // Switched off, the cell draws its own quieter inks, which still read:
    // a fade of the whole control on top of them would not.
    if (event->type() == QEvent::EnabledChange)
        update();
}
