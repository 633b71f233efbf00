#include "ui/windows/WindowManagerMoves.h"

#include <QMoveEvent>
#include <QWidget>

WindowManagerMoves::WindowManagerMoves(QWidget *window) : QObject(window), m_window(window), m_placed(window->pos())
{
    window->installEventFilter(this);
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
        if (event->spontaneous() && origin != before && m_window->isVisible() && m_window->isActiveWindow())
            emit moved(origin, before);
    }
    return false;
}
