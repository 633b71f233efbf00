#include "ui/windows/WindowManagerMoves.h"

#include "platform/SystemEvents.h"

#include <QMoveEvent>
#include <QWidget>

WindowManagerMoves::WindowManagerMoves(QWidget *window, int screenSettleMs)
    : QObject(window), m_window(window), m_placed(window->pos()), m_screenSettleMs(screenSettleMs)
{
    window->installEventFilter(this);
    SystemEvents &events = SystemEvents::instance();
    connect(&events, &SystemEvents::screensChanging, this, &WindowManagerMoves::screensChanged);
    connect(&events, &SystemEvents::screensChanged, this, &WindowManagerMoves::screensChanged);
}

void WindowManagerMoves::screensChanged()
{
    m_screensSettle.setRemainingTime(m_screenSettleMs);
}

bool WindowManagerMoves::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return false;
    if (event->type() == QEvent::Show) {
        m_placed = m_window->pos();
    } else if (event->type() == QEvent::Move) {
        const QPoint origin = static_cast<QMoveEvent *>(event)->pos();
        const QPoint before = m_placed;
        m_placed = origin;
        if (event->spontaneous() && origin != before && m_window->isVisible() && m_window->isActiveWindow()
            && !screensSettling())
            emit moved(origin, before);
    }
    return false;
}
