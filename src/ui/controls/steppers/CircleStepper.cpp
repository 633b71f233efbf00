/*
 * A round dial for whole numbers from 0 to m_maxValue - 1, with the value as text inside a ring
 * and an indicator travelling round it. Arrows, keys and typed digits go from value to angle
 * through setNewValue; dragging and the wheel go from angle to value through moveIndicatorTo. Both
 * paths store the value, text and angle, report through valueDidChange and repaint. Angles are in
 * degrees, counter-clockwise from the right with y upwards, and the frame methods flip y into
 * widget coordinates for painting and hit tests.
 */
#include "ui/controls/steppers/CircleStepper.h"

#include "platform/FontResolver.h"
#include "ui/buttons/FocusMark.h"
#include "ui/controls/ViewAlpha.h"
#include "ui/theme/Ink.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QWheelEvent>

#include <cmath>
#include <limits>

namespace {

constexpr double pi = 3.14159265358979323846;

double toRadians(double degrees)
{
    return degrees * pi / 180.0;
}

double toDegrees(double radians)
{
    return radians * 180.0 / pi;
}

// The platform's button auto-repeat: a first delay, then a steady rate.
constexpr int firstRepeatMsec = 400;
constexpr int repeatMsec = 75;
// Digits typed closer together than this make one number.
constexpr qint64 typingPauseMsec = 1000;

void drawChevron(QPainter &p, const QRectF &box, bool up, const QColor &color)
{
    // The height limits the width too, so a flat box gives a small mark: 31.7 by 11.1 gives 17.8 *
    // 0.45 = 8 wide and 4 high.
    const qreal w = std::min(box.width(), box.height() * 1.6) * 0.45;
    const qreal h = w / 2;
    const QPointF c = box.center();
    QPainterPath path;
    const qreal dir = up ? -1 : 1;
    path.moveTo(c.x() - w / 2, c.y() - dir * h / 2);
    path.lineTo(c.x(), c.y() + dir * h / 2);
    path.lineTo(c.x() + w / 2, c.y() - dir * h / 2);
    QPen pen(color, 1.5);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

} // namespace

CircleStepper::CircleStepper(QWidget *parent) : QWidget(parent), m_alpha(new ViewAlpha(this))
{
    setAttribute(Qt::WA_Hover);
    // A click takes the keyboard too: the arrows then go on from the value
    // the pointer set.
    setFocusPolicy(Qt::StrongFocus);
    // A press starts the timer with the long first delay; the first tick then shortens the
    // interval for the rest of the hold.
    connect(&m_arrowRepeat, &QTimer::timeout, this, [this] {
        m_arrowRepeat.setInterval(repeatMsec);
        stepArrow();
    });
    resetLayersProperties();
}

// Each generated setter ends in resetLayersProperties, so it also rewrites the text from the
// value.
#define TP_DIAL_SETTER(name, member, type)                                                                             \
    void CircleStepper::name(type v)                                                                                 \
    {                                                                                                                  \
        member = v;                                                                                                    \
        resetLayersProperties();                                                                                       \
    }
TP_DIAL_SETTER(setIndidcatorColor, m_indicatorColor, const QColor &)
TP_DIAL_SETTER(setIndicatorHaveStroke, m_indicatorHaveStroke, bool)
TP_DIAL_SETTER(setIndicatorStrokeColor, m_indicatorStrokeColor, const QColor &)
TP_DIAL_SETTER(setIndicatorStrokeWidth, m_indicatorStrokeWidth, qreal)
TP_DIAL_SETTER(setCirclePathColor, m_circlePathColor, const QColor &)
TP_DIAL_SETTER(setCirclePathWidth, m_circlePathWidth, qreal)
TP_DIAL_SETTER(setTextColor, m_textColor, const QColor &)
#undef TP_DIAL_SETTER

void CircleStepper::setIndicatorMargins(qreal percent)
{
    m_indicatorMargins = percent / 100.0;
    resetLayersProperties();
}

void CircleStepper::setTextFont(const QString &name)
{
    m_textFont = name;
    // No rounded width is -1, so the next layOut must measure again.
    m_fontForWidth = -1; // refit for the new face
    resetLayersProperties();
}

void CircleStepper::setMaxValue(int max)
{
    // At least 1, because 360 is divided by it here, in setNewValue and in valueAtIndicatorOrigin.
    // The current value and the indicator stay as they are until the next change.
    m_maxValue = std::max(1, max);
    m_angleDecale = 360.0 / m_maxValue;
}

// Switching off blocks pointer, wheel and key input and ends a running repeat; the value setters
// still work for the program.
void CircleStepper::setOn(bool on)
{
    m_isOn = on;
    m_alpha->set(on ? 1.0 : 0.7);
    if (!on)
        m_arrowRepeat.stop();
}

qreal CircleStepper::alphaValue() const
{
    return m_alpha->target();
}

// Called on every store, so listeners also hear of a value equal to the old one.
void CircleStepper::valueDidChange()
{
    if (isSignalConnected(QMetaMethod::fromSignal(&CircleStepper::actionSent)))
        emit actionSent();
    emit circleStepperValueChanged(this, m_currentValue);
}

// Stores and reports only: the text, the indicator and the picture stay as they were.
void CircleStepper::setCurrentValue(int v)
{
    m_currentValue = v;
    valueDidChange();
}

// Refreshes the text as well, but leaves the indicator at its old angle; setNewValue moves all
// three.
void CircleStepper::setCurrentValueWithNewValue(int v)
{
    m_currentValue = v;
    valueDidChange();
    resetLayersProperties();
}

// The value is not limited to the dial: with a maximum of 12, 14 is shown as "14" while the
// indicator stands where 2 does.
void CircleStepper::setNewValue(int v)
{
    m_currentValue = v;
    m_text = QString::asprintf("%02d", v);
    valueDidChange();
    const double step = 360.0 / m_maxValue;
    // Zero is at the top and values run clockwise: with a maximum of 12, value 3 gives 450 - 90 -
    // 0.01 = 359.99, just past the right-hand point. The 0.01 keeps the angle inside the value's
    // own sector; at exactly 0 degrees valueAtIndicatorOrigin would read 2.
    double theta = 450.0 - m_angleDecale - (v * step - (step - 0.01));
    theta = std::fmod(theta, 360.0);
    if (theta < 0)
        theta += 360.0;
    m_currentAngle = theta;
    m_indicatorPlaced = true;
    update();
}

void CircleStepper::setFloatValue(float v)
{
    // Values the dial cannot hold are refused rather than truncated into garbage.
    if (!std::isfinite(v) || v >= float(std::numeric_limits<int>::max()) || v <= float(std::numeric_limits<int>::min()))
        return;
    setNewValue(int(std::trunc(v)));
}

void CircleStepper::setStringValue(const QString &text)
{
    // toInt alone would also take surrounding spaces. Digits too many for an int pass this test
    // but fail the conversion, and the value stays.
    static const QRegularExpression integer(QStringLiteral("^[+-]?[0-9]+$"));
    if (!integer.match(text).hasMatch())
        return;
    bool ok = false;
    const int v = text.toInt(&ok, 10);
    if (ok)
        setNewValue(v);
}

// Wraps at the end of the range: with a maximum of 60, 59 is followed by 0, and downArrowAction
// goes from 0 back to 59.
void CircleStepper::uppArrowAction()
{
    const int next = m_currentValue + 1;
    setNewValue(next == m_maxValue ? 0 : next);
}

void CircleStepper::downArrowAction()
{
    setNewValue(m_currentValue == 0 ? m_maxValue - 1 : m_currentValue - 1);
}

QPointF CircleStepper::indicatorOrigin() const
{
    // Before the first value the indicator waits in the lower-left corner.
    if (!m_indicatorPlaced)
        return {0, 0};
    // This is the lower-left corner of the indicator's frame, not its centre; it runs on a circle
    // of radius m_radius around the point (m_radius, m_radius).
    const double t = toRadians(m_currentAngle);
    return {m_radius + m_radius * std::cos(t), m_radius + m_radius * std::sin(t)};
}

// Writes the number without padding, 5 as "5", where setNewValue and moveIndicatorTo write "05".
// The angle is not touched.
void CircleStepper::resetLayersProperties()
{
    m_text = QString::number(m_currentValue);
    layOut();
}

void CircleStepper::layOut()
{
    const qreal W = width();
    const qreal H = height();
    const int fw = int(std::lround(0.7 * W));
    const int fh = int(std::lround(0.6 * H));
    // Fitting may try hundreds of sizes, so it is repeated only when the rounded text box or the
    // font changes. The 0.7 by 0.6 box must match the one paintEvent draws the text in.
    if (fw != m_fontForWidth || fh != m_fontForHeight) {
        m_fontPixelSize = fittedValueFontSize(m_textFont, 0.7 * W, 0.6 * H);
        m_fontForWidth = fw;
        m_fontForHeight = fh;
    }
    m_radius = 0.848 * H / 2 - 0.01 * (W / 7);
    update();
}

void CircleStepper::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A new size refits the parts; the text and the angle stay.
    layOut();
}

// Grows the size until "00" no longer fits the box less one pixel, and returns the last size that
// did. A box too small even for 2 gives 1; if nothing up to 400 overflows, the answer is 15.
int CircleStepper::fittedValueFontSize(const QString &fontName, qreal w, qreal h)
{
    QFont font = FontResolver::fontOrDefault(fontName, 12);
    for (int n = 2; n <= 400; ++n) {
        font.setPixelSize(n);
        const QFontMetricsF fm(font);
        const QSizeF s(fm.horizontalAdvance(QStringLiteral("00")), fm.height());
        if (s.width() > w - 1 || s.height() > h - 1)
            return n - 1;
    }
    return 15;
}

QPointF CircleStepper::toUpCoordinates(QPointF p) const
{
    return {p.x(), height() - p.y()};
}

QRectF CircleStepper::indicatorFrame() const
{
    const QSizeF s = indicatorSize();
    const QPointF origin = indicatorOrigin();
    return {origin.x(), height() - origin.y() - s.height(), s.width(), s.height()};
}

QRectF CircleStepper::ringFrame() const
{
    const qreal W = width();
    const qreal H = height();
    // The margins of 0.076 on both sides and the 0.848 between them add up to 1, so the ring is
    // centred.
    return {0.076 * W, H - 0.076 * H - 0.848 * H, 0.848 * W, 0.848 * H};
}

QRectF CircleStepper::upArrowFrame() const
{
    const qreal W = width();
    const qreal H = height();
    const QSizeF s(W / 3.15789473, H / 9);
    const qreal yUp = H / 1.393636;
    return {0.5 * W - s.width() / 2, H - yUp - s.height(), s.width(), s.height()};
}

QRectF CircleStepper::downArrowFrame() const
{
    const qreal W = width();
    const qreal H = height();
    const QSizeF s(W / 3.15789473, H / 9);
    const qreal yUp = H / 5.5578947;
    return {0.5 * W - s.width() / 2, H - yUp - s.height(), s.width(), s.height()};
}

// Inverse of the angle computed in setNewValue. With a maximum of 12 and the indicator at 45
// degrees, a is 315, 315 / 30 falls in sector 10, and 12 - 10 - 1 gives 1. Sectors count
// counter-clockwise from the top, values clockwise, hence the subtraction.
int CircleStepper::valueAtIndicatorOrigin(QPointF origin) const
{
    const double step = 360.0 / m_maxValue;
    const double phi = toDegrees(std::atan2(origin.y() - m_radius, origin.x() - m_radius));
    double a = std::fmod(phi - 450.0 + 720.0, 360.0);
    if (a < 0)
        a += 360.0;
    // The cap keeps a quotient rounded up to m_maxValue from giving -1.
    const int sector = std::min(m_maxValue - 1, int(std::trunc(a / step)));
    return m_maxValue - sector - 1;
}

// The indicator stays at the exact angle given and does not snap to the value's own, so small
// wheel turns add up even while the value stands still.
void CircleStepper::moveIndicatorTo(double degrees)
{
    m_currentAngle = degrees;
    // Must be set before the value is read, since indicatorOrigin returns the corner until then.
    m_indicatorPlaced = true;
    m_currentValue = valueAtIndicatorOrigin(indicatorOrigin());
    m_text = QString::asprintf("%02d", m_currentValue);
    valueDidChange();
    update();
}

void CircleStepper::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    m_arrowsVisible = true;
    update();
}

void CircleStepper::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    m_arrowsVisible = false;
    // Coming back with the button still held does not resume the repeat; that takes a new press.
    m_arrowRepeat.stop();
    update();
}

void CircleStepper::stepArrow()
{
    // Checked at every tick: the press starts the timer only after its first step, and a listener
    // to that step may have switched the dial off.
    if (!m_isOn || !m_arrowsVisible)
        return;
    if (m_pressedArrow > 0)
        uppArrowAction();
    else if (m_pressedArrow < 0)
        downArrowAction();
}

void CircleStepper::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (!m_isOn || event->button() != Qt::LeftButton)
        return;
    const QPointF p = event->position();
    // The arrows come before the indicator, and count only while they are shown.
    if (m_arrowsVisible && (upArrowFrame().contains(p) || downArrowFrame().contains(p))) {
        m_pressedArrow = upArrowFrame().contains(p) ? 1 : -1;
        stepArrow();
        m_arrowRepeat.start(firstRepeatMsec);
        return;
    }
    if (indicatorFrame().contains(p))
        m_shouldMove = true;
}

void CircleStepper::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    if (!m_shouldMove || !m_isOn)
        return;
    const QPointF p = toUpCoordinates(event->position());
    // The angle is taken from the widget's centre to the pointer, so the distance does not matter
    // and a drag may go outside the ring.
    moveIndicatorTo(toDegrees(std::atan2(p.y() - height() / 2.0, p.x() - width() / 2.0)));
}

void CircleStepper::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    m_shouldMove = false;
    m_pressedArrow = 0;
    m_arrowRepeat.stop();
}

void CircleStepper::wheelEvent(QWheelEvent *event)
{
    event->accept();
    if (!m_isOn)
        return;
    // A notch turns the wheel by 15 degrees, and so the indicator.
    const QPoint pixels = event->pixelDelta();
    // Pixel deltas count as one degree each; otherwise a notch of 120 gives 15. Positive deltas
    // turn counter-clockwise and so lower the value: with a maximum of 12, one notch from 3 gives
    // 2.
    const double delta = !pixels.isNull() ? pixels.y() : event->angleDelta().y() / 8.0;
    if (delta == 0)
        return;
    moveIndicatorTo(m_currentAngle + delta);
}

void CircleStepper::keyPressEvent(QKeyEvent *event)
{
    // Keypad keys carry a modifier of their own; dropping it lets them work like the main ones.
    // Other modifiers pass the key on, which leaves shortcuts to the parent.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (!m_isOn || modifiers != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Right:
        uppArrowAction();
        break;
    case Qt::Key_Down:
    case Qt::Key_Left:
        downArrowAction();
        break;
    case Qt::Key_Home:
        setNewValue(0);
        break;
    case Qt::Key_End:
        setNewValue(m_maxValue - 1);
        break;
    default:
        if (event->key() >= Qt::Key_0 && event->key() <= Qt::Key_9) {
            typeDigit(event->key() - Qt::Key_0);
            break;
        }
        QWidget::keyPressEvent(event);
        // Returns past the accept below, so an unused key can still reach the parent.
        return;
    }
    event->accept();
}

// Each digit takes effect at once: with a maximum of 60, 4 sets 4 and a quick 5 makes it 45. A
// further 7 would make 457, which is too large, so a new number starts at 7.
void CircleStepper::typeDigit(int digit)
{
    const bool goesOn = m_typed >= 0 && m_sinceTyped.isValid() && m_sinceTyped.elapsed() < typingPauseMsec;
    const int joined = goesOn ? m_typed * 10 + digit : digit;
    m_typed = joined < m_maxValue ? joined : digit;
    m_sinceTyped.start();
    // A single digit can itself be too large on a small dial, such as 8 with a maximum of 5; the
    // value then stays.
    if (m_typed < m_maxValue)
        setNewValue(m_typed);
}

void CircleStepper::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);

    // The ring: a layer border, so the stroke lies inside the ring's frame.
    const QRectF ring = ringFrame();
    if (m_circlePathWidth > 0) {
        const qreal half = m_circlePathWidth / 2;
        p.setPen(QPen(Ink::of(this, m_circlePathColor, Ink::Kind::Mark), m_circlePathWidth));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(ring.adjusted(half, half, -half, -half));
    }

    QFont font = FontResolver::fontOrDefault(m_textFont, m_fontPixelSize);
    font.setPixelSize(std::max(1, m_fontPixelSize));
    p.setFont(font);
    const QColor text = Ink::of(this, m_textColor);
    p.setPen(text);
    const qreal W = width();
    const qreal H = height();
    p.drawText(QRectF(0.15 * W, H - 0.2 * H - 0.6 * H, 0.7 * W, 0.6 * H), Qt::AlignCenter, m_text);

    if (m_arrowsVisible) {
        drawChevron(p, upArrowFrame(), true, text);
        drawChevron(p, downArrowFrame(), false, text);
    }

    const QRectF disc = indicatorFrame();
    p.setPen(Qt::NoPen);
    // The knob stands out from the ground beside the ring, its rim too.
    p.setBrush(Ink::of(this, m_indicatorColor, Ink::Kind::Mark));
    p.drawEllipse(disc);
    if (m_indicatorHaveStroke && m_indicatorStrokeWidth > 0) {
        // The pen is centred on its path, so half its width is taken off to keep the rim within
        // the disc.
        const qreal half = m_indicatorStrokeWidth / 2;
        p.setPen(QPen(Ink::of(this, m_indicatorStrokeColor, Ink::Kind::Mark), m_indicatorStrokeWidth));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(disc.adjusted(half, half, -half, -half));
    }
    FocusMark::drawIfFocused(p, this, std::min(W, H) / 2);
}
