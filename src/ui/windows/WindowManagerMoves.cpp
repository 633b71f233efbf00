/*
 * Follows the window's place through its events and reports moves that pass the filter's tests. A
 * report starts a single-shot timer: its timeout emits confirmed(), while a screen change stops
 * it, emits withdrawn() and keeps further moves unreported for a while.
 */
#include "ui/windows/WindowManagerMoves.h"

#include "platform/SystemEvents.h"

#include <QMoveEvent>
#include <QWidget>

WindowManagerMoves::WindowManagerMoves(QWidget *window, int screenSettleMs, int screenChangeLagMs)
    : QObject(window), m_window(window), m_placed(window->pos()), m_screenSettleMs(screenSettleMs)
{
    window->installEventFilter(this);
    m_unconfirmed.setSingleShot(true);
    m_unconfirmed.setInterval(screenChangeLagMs);
    connect(&m_unconfirmed, &QTimer::timeout, this, &WindowManagerMoves::confirmed);
    SystemEvents &events = SystemEvents::instance();
    connect(&events, &SystemEvents::screensChanging, this, &WindowManagerMoves::screensChanged);
    connect(&events, &SystemEvents::screensChanged, this, &WindowManagerMoves::screensChanged);
}

void WindowManagerMoves::screensChanged()
{
    m_screensSettle.setRemainingTime(m_screenSettleMs);
    if (m_unconfirmed.isActive()) {
        m_unconfirmed.stop();
        emit withdrawn();
    }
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
        // Updated on every move, reported or not: once the program's own move has put 50,50 here,
        // the window system's word of 50,50 equals before and is passed over.
        m_placed = origin;
        if (event->spontaneous() && origin != before && m_window->isVisible() && m_window->isActiveWindow()
            && !screensSettling()) {
            // Starts the wait anew at each step, so a drag is confirmed once, after its last.
            m_unconfirmed.start();
            emit moved(origin, before);
        }
    }
    return false;
}
