#include "ui/controls/windows/TransparentWindowBase.h"

#include "ui/controls/windows/ContentShape.h"

#include <QMouseEvent>
#include <QWindow>

TransparentWindowBase::TransparentWindowBase(const QRect &contentRect, int styleMask, bool movable, bool titleHidden,
                                             QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint), m_styleMask(styleMask),
      m_movable(movable), m_titleHidden(titleHidden)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    if (contentRect.isValid())
        setGeometry(contentRect);
    // Without a compositor the clear window would show black around its
    // rounded views: it is cut to what they draw.
    new ContentShape(this);
}

void TransparentWindowBase::mousePressEvent(QMouseEvent *event)
{
    if (!m_movable || event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    if (QWindow *w = windowHandle(); w && w->startSystemMove())
        return;
    m_dragging = true;
    m_pressGlobal = event->globalPosition().toPoint();
    m_pressWindowPos = pos();
}

void TransparentWindowBase::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    event->accept();
    move(m_pressWindowPos + (event->globalPosition().toPoint() - m_pressGlobal));
}

void TransparentWindowBase::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_dragging) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    m_dragging = false;
}
