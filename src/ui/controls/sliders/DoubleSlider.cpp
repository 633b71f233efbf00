/*
 * Lets the user pick a range with two knobs on one track and shows both ends as minutes and
 * seconds. The two values are the state; layout() derives the knob, line and label positions from
 * them and the widget's size, and placing, dragging and painting all start from it. Mouse drags
 * and keys both change a value, move the knobs and then report through create(). The value setters
 * move the knobs without reporting.
 */
#include "ui/controls/sliders/DoubleSlider.h"

#include "platform/FontResolver.h"
#include "ui/buttons/KeyboardRows.h"
#include "ui/controls/sliders/CustomKnob.h"
#include "ui/theme/Ink.h"

#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

DoubleSlider::DoubleSlider(QWidget *parent)
    : QWidget(parent), m_firstKnob(new CustomKnob(this)), m_secondKnob(new CustomKnob(this))
{
    for (CustomKnob *knob : {m_firstKnob, m_secondKnob}) {
        // The keyboard reaches each knob by Tab; a click leaves the focus where it was.
        knob->setFocusPolicy(Qt::TabFocus);
        knob->installEventFilter(this);
    }
    placeKnobs();
}

void DoubleSlider::setTextColor(const QColor &c)
{
    m_textColor = c;
    update();
}

void DoubleSlider::setFirstValue(qreal v)
{
    // A value out of range falls back to the minimum, not to the nearest bound. To move a range of
    // 10 to 20 up to 30 to 40, set the second value first; otherwise 30 exceeds 20 and the first
    // value drops to the minimum.
    m_firstValue = v;
    if (v < m_minValue || v > m_secondValue)
        m_firstValue = m_minValue;
    placeKnobs();
}

void DoubleSlider::setSecondValue(qreal v)
{
    m_secondValue = v;
    if (v < m_firstValue || v > m_maxValue)
        m_secondValue = m_maxValue;
    placeKnobs();
}

qreal DoubleSlider::positionOf(qreal value, qreal lineLength) const
{
    const qreal range = m_maxValue - m_minValue;
    // Written as a negation so that a NaN range is caught along with an empty or reversed one,
    // before the division.
    if (!(range > 0))
        return 0;
    return (value - m_minValue) * lineLength / range;
}

qreal DoubleSlider::valueAt(qreal x, qreal lineLength) const
{
    if (!(lineLength > 0))
        return m_minValue;
    return m_minValue + (m_maxValue - m_minValue) * x / lineLength;
}

DoubleSlider::Layout DoubleSlider::layout() const
{
    Layout l;
    const qreal W = width();
    const qreal H = height();
    l.knob = 0.4 * H;
    l.lineMaxWidh = W - l.knob;
    l.yOrigin = 0.6 * H;
    l.x1 = positionOf(m_firstValue, l.lineMaxWidh);
    l.x2 = positionOf(m_secondValue, l.lineMaxWidh);
    const qreal L = l.lineMaxWidh;
    l.firstLabelX = l.x1 > 8 ? l.x1 - 8 : l.x1;
    l.secondLabelX = l.x2;
    if (l.x2 < L - 8)
        l.secondLabelX = l.x2 - 8;
    else if (l.x2 > L - 8)
        l.secondLabelX = L - 16;
    // A positive o is how far the labels overlap. In the middle each gives way by half; near one
    // end the label there stays and the other takes the whole shift, and with knobs at both ends
    // both move by o.
    const qreal o = (l.firstLabelX + labelWidth) - l.secondLabelX;
    if (o > 0) {
        if (l.x1 < 8) {
            l.secondLabelX += o;
            if (l.x2 > L - 8)
                l.firstLabelX -= o;
        } else if (l.x2 > L - 8) {
            l.firstLabelX -= o;
        } else {
            l.firstLabelX -= o / 2;
            l.secondLabelX += o / 2;
        }
    }
    return l;
}

QRectF DoubleSlider::firstKnobFrame() const
{
    const Layout l = layout();
    return {l.x1, height() - l.yOrigin - l.knob, l.knob, l.knob};
}

QRectF DoubleSlider::secondKnobFrame() const
{
    const Layout l = layout();
    return {l.x2, height() - l.yOrigin - l.knob, l.knob, l.knob};
}

void DoubleSlider::placeKnobs()
{
    m_firstKnob->setGeometry(firstKnobFrame().toRect());
    m_secondKnob->setGeometry(secondKnobFrame().toRect());
    update();
}

void DoubleSlider::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeKnobs();
}

QString DoubleSlider::timeLabelText(qreal value)
{
    // Values beyond the integer range have no minutes and seconds to show.
    if (!std::isfinite(value) || std::fabs(value) >= qreal(std::numeric_limits<int>::max()))
        value = 0;
    // 125.9 is cut to 125 and shown as 02:05. There is no hours part, so 3600 shows as 60:00.
    const int n = int(std::trunc(value));
    return QString::asprintf("%02d:%02d", n / 60, n % 60);
}

void DoubleSlider::create()
{
    if (isSignalConnected(QMetaMethod::fromSignal(&DoubleSlider::actionSent)))
        emit actionSent();
    emit doubleSliderValuesChanged(this, m_firstValue, m_secondValue);
}

void DoubleSlider::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    const QPointF p = event->position();
    // The knobs let mouse events through, so the press arrives here. Where the frames overlap both
    // flags are set, and the following moves handle both knobs.
    if (firstKnobFrame().contains(p))
        m_shouldMoveFirst = true;
    if (secondKnobFrame().contains(p))
        m_shouldMoveLast = true;
}

void DoubleSlider::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    const qreal x = event->position().x();
    if (m_shouldMoveFirst) {
        const Layout l = layout();
        const qreal range = m_maxValue - m_minValue;
        // The least distance in pixels: with a line of 200, a range of 100 and a minimum of 10 it
        // is 20. With a knob of 20 and x2 at 100, the first knob must stay below 60.
        const qreal gap = range > 0 ? l.lineMaxWidh / range * m_minimValue : 0;
        const qreal limit = l.x2 - l.knob - gap;
        if (x > 0 && x < limit)
            setFirstValue(valueAt(x, l.lineMaxWidh));
        else if (x < 0)
            setFirstValue(m_minValue);
        update();
        create();
    }
    if (m_shouldMoveLast) {
        // The layout is taken afresh, as the block above may just have moved the first knob.
        const Layout l = layout();
        const qreal range = m_maxValue - m_minValue;
        const qreal gap = range > 0 ? l.lineMaxWidh / range * m_minimValue : 0;
        const qreal limit = gap + l.x1 + l.knob;
        if (x > limit && x < l.lineMaxWidh)
            setSecondValue(valueAt(x, l.lineMaxWidh));
        else if (x > l.lineMaxWidh)
            setSecondValue(m_maxValue);
        update();
        create();
    }
}

void DoubleSlider::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    m_shouldMoveFirst = false;
    m_shouldMoveLast = false;
}

qreal DoubleSlider::knobValueWidth() const
{
    const Layout l = layout();
    return l.lineMaxWidh > 0 ? l.knob * (m_maxValue - m_minValue) / l.lineMaxWidh : 0;
}

bool DoubleSlider::moveKnobByKey(CustomKnob *knob, int key)
{
    const bool first = knob == m_firstKnob;
    // Adding the knob's width in value units gives keys the same spacing as a drag: a knob of 20
    // on a line of 200 over a range of 100 counts as 10, so a minimum of 10 keeps the values 20
    // apart.
    const qreal apart = m_minimValue + knobValueWidth();
    const qreal low = first ? m_minValue : m_firstValue + apart;
    const qreal high = first ? m_secondValue - apart : m_maxValue;
    const qreal now = first ? m_firstValue : m_secondValue;
    qreal wanted = now;
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Down:
        wanted = now - keyStep;
        break;
    case Qt::Key_Right:
    case Qt::Key_Up:
        wanted = now + keyStep;
        break;
    case Qt::Key_PageDown:
        wanted = now - 10 * keyStep;
        break;
    case Qt::Key_PageUp:
        wanted = now + 10 * keyStep;
        break;
    case Qt::Key_Home:
        wanted = low;
        break;
    case Qt::Key_End:
        wanted = high;
        break;
    default:
        return false;
    }
    // A knob already past its bound (values set closer by the program)
    // only moves back towards its room, never further out.
    const qreal next = wanted > now ? std::max(now, std::min(wanted, high)) : std::min(now, std::max(wanted, low));
    // With values 50 and 60 that must be 20 apart, the first knob's high bound is 40: Right leaves
    // it at 50, while End brings it back to 40. A key that changes nothing still counts as
    // handled, but reports nothing.
    if (next == now)
        return true;
    if (first)
        m_firstValue = next;
    else
        m_secondValue = next;
    placeKnobs();
    create();
    return true;
}

bool DoubleSlider::eventFilter(QObject *watched, QEvent *event)
{
    auto *knob = qobject_cast<CustomKnob *>(watched);
    if (!knob || (knob != m_firstKnob && knob != m_secondKnob))
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Keys that moveKnobByKey doesn't know, such as Tab, fall through to normal handling, so
        // focus can still leave the knob.
        if (KeyboardRows::isPlain(key) && isEnabled() && moveKnobByKey(knob, key->key())) {
            key->accept();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void DoubleSlider::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const Layout l = layout();
    const qreal H = height();
    // This is 0.2 of the height, the middle of knobs that fill the top 0.4: at height 50 the line
    // lies at 10 and the knobs span 0 to 20.
    const qreal lineY = H - 0.8 * H;
    // The track and the range are marks on the ground beneath the slider.
    const QColor ground = Ink::groundUnder(this);
    QPen pen(Ink::on(ground, m_backgroundLineColor, Ink::Kind::Mark), 3);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.drawLine(QPointF(l.knob / 2, lineY), QPointF(l.lineMaxWidh + l.knob / 2, lineY));
    pen.setColor(Ink::on(ground, m_selectionLineColor, Ink::Kind::Mark));
    p.setPen(pen);
    // Half a knob is added because x1 and x2 are left edges; the range then runs from centre to
    // centre.
    p.drawLine(QPointF(l.x1 + l.knob / 2, lineY), QPointF(l.x2 + l.knob / 2, lineY));

    p.setFont(FontResolver::fontOrDefault(QStringLiteral("HelveticaNeue"), 10));
    p.setPen(m_textColor);
    p.drawText(QRectF(l.firstLabelX, H - 20, labelWidth, 20), Qt::AlignLeft | Qt::AlignVCenter,
               timeLabelText(m_firstValue));
    p.drawText(QRectF(l.secondLabelX, H - 20, labelWidth, 20), Qt::AlignLeft | Qt::AlignVCenter,
               timeLabelText(m_secondValue));
}
