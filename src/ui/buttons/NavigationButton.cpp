/*
 * Draws a chevron beside a wrapped title and turns mouse and enabled state into arrow colour and
 * opacity. Both directions share one drawing routine, which takes its geometry from chevronBox and
 * textRect, so the picture and the reported rectangles agree. An AnimatedValue holds the opacity:
 * a press or release sets it at once, enabling or disabling fades it, and paintEvent reads it.
 */
#include "ui/buttons/NavigationButton.h"

#include "ui/buttons/AnimatedValue.h"
#include "ui/buttons/ButtonSupport.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

constexpr qreal boxWidth = 8.0;
constexpr qreal boxHeight = 15.01;

// Chevron in its box with y up; previous is the mirror image.
QPainterPath chevron(bool previous)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.moveTo(8, 7.5);
    path.lineTo(0.9, 14.6);
    path.quadTo(0.0, 15.3, 0.0, 14.0);
    path.lineTo(6.29, 7.5);
    path.lineTo(0.0, 1.0);
    path.quadTo(0.0, -0.3, 0.9, 0.4);
    path.closeSubpath();
    // Mirrored about the box's middle: x becomes 8 - x, so the tip at 8 lands on 0 and the shape
    // stays inside the same box.
    if (previous)
        return QTransform(-1, 0, 0, 1, boxWidth, 0).map(path);
    return path;
}

void drawArtwork(QPainter &p, const QRectF &frame, const QColor &arrowColor, const QColor &color,
                 const QString &text, bool previous)
{
    const QRectF box = NavigationButton::chevronBox(frame, previous);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Puts the origin on the box's bottom left corner with y upward, as chevron() expects. The
    // last argument combines this with the painter's transform; without it the caller's own
    // transform would be lost.
    p.setTransform(QTransform(1, 0, 0, -1, box.left(), box.bottom()), true);
    p.fillPath(chevron(previous), arrowColor);
    p.restore();

    const QRectF t = NavigationButton::textRect(frame, previous);
    const QFont font = ButtonSupport::systemFont(12);
    const Qt::Alignment align = previous ? Qt::AlignRight : Qt::AlignLeft;
    // Measured at the real width but with practically no height limit, so th covers all wrapped
    // lines. A title taller than t gets a negative offset below and is clipped equally at top and
    // bottom.
    const qreal th = QFontMetricsF(font).boundingRect(QRectF(0, 0, t.width(), 1e6), align | Qt::TextWordWrap, text).height();
    p.save();
    p.setClipRect(t, Qt::IntersectClip);
    p.setFont(font);
    p.setPen(color);
    p.drawText(QRectF(t.x(), t.y() + (t.height() - th) / 2, t.width(), th), align | Qt::AlignTop | Qt::TextWordWrap,
               text);
    p.restore();
}

} // namespace

NavigationButton::NavigationButton(QWidget *parent) : ActionButton(parent), m_alpha(new AnimatedValue(1.0, this)) {}

void NavigationButton::setArrowColor(const QColor &color)
{
    m_arrowColor = color;
    update();
}

void NavigationButton::setHoverColor(const QColor &color)
{
    m_hoverColor = color;
    update();
}

void NavigationButton::setTextColor(const QColor &color)
{
    m_textColor = color;
    update();
}

void NavigationButton::setTitle(const QString &title)
{
    m_title = title;
    update();
}

// The value the opacity is heading for, which during a fade differs from the one paintEvent draws
// with.
qreal NavigationButton::alphaValue() const
{
    return m_alpha->targetReal();
}

QRectF NavigationButton::chevronBox(const QRectF &frame, bool previous)
{
    const qreal w = frame.width();
    const qreal h = frame.height();
    // Rounded to a whole number: at height 30, 14.99 * 0.47631 is 7.14, so the box stands 7 above
    // the bottom edge and its top lies at 7.99.
    const qreal fromBottom = std::floor((h - boxHeight) * 0.47631 + 0.5);
    const qreal left = previous ? frame.x() + 4 : frame.x() + w - 13;
    return QRectF(left, frame.bottom() - fromBottom - boxHeight, boxWidth, boxHeight);
}

QRectF NavigationButton::textRect(const QRectF &frame, bool previous)
{
    const qreal w = frame.width();
    const qreal h = frame.height();
    qreal x, width;
    if (previous) {
        const qreal d = std::floor((w - 6) * 0.09929 + 0.5);
        x = frame.x() + d;
        width = (w - 6) - d;
    } else {
        x = frame.x() + 4;
        // For a frame 90 wide, 86 * 0.88112 is 75.8, rounded to 76: the next title runs from x 4
        // to 80. The previous title runs from 8 to 84.
        width = std::floor((w - 4) * 0.88112 + 0.5);
    }
    // 8.3 above the frame's bottom edge, h - 14 high.
    const qreal height = h - 14;
    return QRectF(x, frame.bottom() - 8.3 - height, width, height);
}

void NavigationButton::drawNextButton(QPainter &p, const QRectF &frame, const QColor &arrowColor,
                                        const QColor &color, const QString &text)
{
    drawArtwork(p, frame, arrowColor, color, text, false);
}

void NavigationButton::drawPreviousButton(QPainter &p, const QRectF &frame, const QColor &arrowColor,
                                            const QColor &color, const QString &text)
{
    drawArtwork(p, frame, arrowColor, color, text, true);
}

void NavigationButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setOpacity(m_alpha->real());
    const QColor arrow = readableOnGround(m_isHover ? m_hoverColor : m_arrowColor);
    if (m_navigationType == 1)
        drawPreviousButton(p, rect(), arrow, readableOnGround(m_textColor), m_title);
    else
        drawNextButton(p, rect(), arrow, readableOnGround(m_textColor), m_title);
    drawFocusMark(p);
}

void NavigationButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange)
        m_alpha->animateTo(isEnabled() ? 1.0 : 0.5, 250);
    ActionButton::changeEvent(event);
}

// The handlers act while the button is enabled; a disabled button is inert.
void NavigationButton::enterEvent(QEnterEvent *)
{
    if (!isEnabled())
        return;
    m_isHover = true;
    update();
}

void NavigationButton::leaveEvent(QEvent *)
{
    if (!isEnabled())
        return;
    m_isHover = false;
    update();
}

void NavigationButton::mousePressEvent(QMouseEvent *event)
{
    if (!isEnabled() || event->button() != Qt::LeftButton)
        return;
    // Dimmed before the signal: a slot that disables the button starts the fade to 0.5, which
    // setting 0.6 afterwards would overwrite.
    m_alpha->set(0.6);
    emit actionSent();
}

void NavigationButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (!isEnabled() || event->button() != Qt::LeftButton)
        return;
    m_alpha->set(1.0);
}
