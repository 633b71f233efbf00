/*
 * Paints the whole check box itself, with no call to the base class's painting. paintEvent centres
 * a square in the widget and hands it to the virtual drawImage, which picks a ring or a filled box
 * from the check state. drawRing and drawFilledBox then draw on a 100-unit canvas that enterCanvas
 * fits to that square.
 */
#include "alarms/list/RoundCheckBoxAlarmButton.h"

#include "ui/buttons/ElementsKit.h"
#include "ui/buttons/FocusMark.h"

#include <QPainter>

namespace {
// Clips before moving the origin, since the clip rectangle is in the caller's coordinates. The
// changes stay on the painter, so callers wrap this in save() and restore(). A frame 20 high gives
// a scale of 0.2.
void enterCanvas(QPainter &p, const QRectF &frame)
{
    const qreal h = frame.height();
    p.setClipRect(QRectF(frame.x(), frame.y(), h, h), Qt::IntersectClip);
    p.translate(frame.x(), frame.y());
    p.scale(h / 100.0, h / 100.0);
}

QColor dimmed(QColor c)
{
    c.setAlphaF(c.alphaF() * 0.3f);
    return c;
}
} // namespace

RoundCheckBoxAlarmButton::RoundCheckBoxAlarmButton(QWidget *parent) : QCheckBox(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void RoundCheckBoxAlarmButton::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void RoundCheckBoxAlarmButton::setCheckColor(const QColor &color)
{
    m_checkColor = color;
    update();
}

void RoundCheckBoxAlarmButton::setFocusGround(const QColor &ground)
{
    m_focusGround = ground;
    update();
}

void RoundCheckBoxAlarmButton::drawRing(QPainter &p, const QRectF &frame, const QColor &color)
{
    p.save();
    enterCanvas(p, frame);
    ElementsKit::drawRoundEmptyCheckBox(p, color);
    p.restore();
}

void RoundCheckBoxAlarmButton::drawFilledBox(QPainter &p, const QRectF &frame, const QColor &mark,
                                               const QColor &border)
{
    p.save();
    enterCanvas(p, frame);
    ElementsKit::drawRoundFilledCheckBox(p, mark, border);
    p.restore();
}

// A partially checked box matches neither branch and gets no glyph.
void RoundCheckBoxAlarmButton::drawImage(QPainter &p, const QRectF &frame)
{
    const bool enabled = isEnabled();
    if (checkState() == Qt::Unchecked)
        drawRing(p, frame, enabled ? m_color : dimmed(m_color));
    else if (checkState() == Qt::Checked)
        drawFilledBox(p, frame, enabled ? m_checkColor : dimmed(m_checkColor), enabled ? m_color : dimmed(m_color));
}

void RoundCheckBoxAlarmButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A 22 by 22 widget gives a side of 20 at offset 1, while the focus ring below takes the full
    // 22.
    const qreal side = std::min(width(), height()) - 2;
    drawImage(p, QRectF((width() - side) / 2, (height() - side) / 2, side, side));
    const qreal around = std::min(width(), height());
    const QRectF ring((width() - around) / 2, (height() - around) / 2, around, around);
    // A rounded square: a ring this small drawn round would be mostly
    // blended edge, too faint to find.
    FocusMark::drawIfFocused(p, this, 6, ring,
                             {m_focusGround, checkState() == Qt::Checked ? m_checkColor : QColor()});
}
