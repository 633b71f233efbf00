/*
 * Paints a dashed rounded frame and moves it by drag or arrow key. Both ways pass through
 * heldOrigin, so the same limits hold for each. New limits do not move the frame by themselves;
 * they count from the next move.
 */
#include "ui/controls/views/CropFrameView.h"

#include "ui/buttons/FocusMark.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

CropFrameView::CropFrameView(QWidget *parent) : QWidget(parent)
{
    // The keyboard reaches it by Tab; a drag leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
}

void CropFrameView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(m_strokeColor, 1.6);
    // Dash lengths are in pen widths here: 2 points on, 2 off.
    pen.setDashPattern({2 / 1.6, 2 / 1.6});
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const qreal radius = height() / 2.0;
    p.drawRoundedRect(QRectF(2, 2, width() - 4, height() - 4), radius, radius);
    FocusMark::drawIfFocused(p, this, radius);
}

void CropFrameView::mousePressEvent(QMouseEvent *event)
{
    m_mouseDownPos = event->globalPosition();
    m_mouseDownFrameOrigin = pos();
    event->accept();
}

// Measured from the press, not from the last move, so rounding and limits never add up. Pressed at
// (300, 200) with the frame at (40, 40), a pointer at (310, 195) gives (50, 35).
QPoint CropFrameView::draggedOrigin(QPointF global) const
{
    return heldOrigin({m_mouseDownFrameOrigin.x() - (m_mouseDownPos.x() - global.x()),
                       m_mouseDownFrameOrigin.y() - (m_mouseDownPos.y() - global.y())});
}

QPoint CropFrameView::heldOrigin(QPointF origin) const
{
    qreal x = origin.x();
    qreal y = origin.y();
    // With the default limits and a frame 100 wide, an x of 450 becomes 380. A frame 600 wide
    // gives -120 here and is raised to 0 below.
    y = std::min(y, m_superFrame.height() - height());
    x = std::min(x, m_superFrame.width() - width());
    // The lower limits win when both apply.
    x = std::max(m_superFrame.x(), x);
    y = std::max(m_superFrame.y(), y);
    return {int(std::lround(x)), int(std::lround(y))};
}

void CropFrameView::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    move(draggedOrigin(event->globalPosition()));
    event->accept();
}

void CropFrameView::keyPressEvent(QKeyEvent *event)
{
    // Arrow keys may carry the keypad modifier, so it is masked out; other combinations go to the
    // base class.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods != Qt::NoModifier && mods != Qt::ShiftModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int step = mods == Qt::ShiftModifier ? 10 : 1;
    QPoint by;
    switch (event->key()) {
    case Qt::Key_Left:
        by = {-step, 0};
        break;
    case Qt::Key_Right:
        by = {step, 0};
        break;
    case Qt::Key_Up:
        by = {0, -step};
        break;
    case Qt::Key_Down:
        by = {0, step};
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    move(heldOrigin(pos() + by));
    event->accept();
}
