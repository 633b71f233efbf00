/*
 * Paints a rounded panel and lets the left mouse button drag it about its parent. A press records
 * where the mouse and the panel were; each later move works out the position afresh from that pair
 * through draggedOrigin, so rounding and clamping never add up over a drag.
 */
#include "breaktime/BreakTimeRunningWindowControlView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

BreakTimeRunningWindowControlView::BreakTimeRunningWindowControlView(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void BreakTimeRunningWindowControlView::setBgColor(const QColor &color)
{
    m_bgColor = color;
    update();
}

void BreakTimeRunningWindowControlView::setCornerRadius(qreal radius)
{
    m_cornerRadius = radius;
    update();
}

void BreakTimeRunningWindowControlView::setBorderColor(const QColor &color)
{
    m_borderColor = color;
    update();
}

void BreakTimeRunningWindowControlView::setBorderWidth(qreal width)
{
    m_borderWidth = width;
    update();
}

// Each axis is clamped alone, so a panel stopped at one edge still slides along it. With origin
// 100, press at 150 and mouse at 30, the sum gives -20 and becomes 0. A panel larger than its
// parent stays at 0.
QPoint BreakTimeRunningWindowControlView::draggedOrigin(QPoint lastFrameOrigin, QPoint lastMouseDown, QPoint now,
                                                       QSize panelSize, QSize parentSize)
{
    const auto clampAxis = [](int origin, int down, int at, int panel, int parent) {
        int v = std::max(0, origin - (down - at));
        return std::min(v, std::max(0, parent - panel));
    };
    return {clampAxis(lastFrameOrigin.x(), lastMouseDown.x(), now.x(), panelSize.width(), parentSize.width()),
            clampAxis(lastFrameOrigin.y(), lastMouseDown.y(), now.y(), panelSize.height(), parentSize.height())};
}

void BreakTimeRunningWindowControlView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The border is stroked inside the panel, so it is never clipped away.
    const qreal inset = m_borderWidth / 2;
    const QRectF box = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    QPainterPath path;
    path.addRoundedRect(box, m_cornerRadius, m_cornerRadius);
    p.fillPath(path, m_bgColor);
    // Qt draws a pen of width 0 as a one-pixel line, so no border means no stroke.
    if (m_borderWidth != 0) {
        p.setPen(QPen(m_borderColor, m_borderWidth));
        p.drawPath(path);
    }
}

void BreakTimeRunningWindowControlView::mousePressEvent(QMouseEvent *event)
{
    // Window coordinates, since the widget's own move along with it during the drag.
    m_lastMouseDownLocation = event->scenePosition().toPoint();
    m_lastFrameOrigin = pos();
    event->accept();
}

void BreakTimeRunningWindowControlView::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton) || !parentWidget())
        return;
    move(draggedOrigin(m_lastFrameOrigin, m_lastMouseDownLocation, event->scenePosition().toPoint(), size(),
                       parentWidget()->size()));
    event->accept();
}
