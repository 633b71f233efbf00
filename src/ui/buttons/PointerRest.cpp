/*
 * Watches the whole application through one event filter while a panel is held. holdFor stores the
 * panel and the pointer's position; a hide of the panel or its window, or a pointer event at
 * another position, releases them. The filter returns false on every path, so the events still
 * reach their receivers.
 */
#include "ui/buttons/PointerRest.h"

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QWidget>

PointerRest &PointerRest::instance()
{
    static PointerRest rest;
    return rest;
}

void PointerRest::holdFor(QWidget *panel)
{
    PointerRest &rest = instance();
    if (!panel) {
        release();
        return;
    }
    if (!rest.m_panel)
        qApp->installEventFilter(&rest);
    // A second call while a panel is held replaces both panel and position; the filter already in
    // place serves the new one.
    rest.m_panel = panel;
    rest.m_at = QCursor::pos();
}

bool PointerRest::holds(const QWidget *row)
{
    const QWidget *panel = instance().m_panel.data();
    return panel && row && (row == panel || panel->isAncestorOf(row));
}

void PointerRest::release()
{
    PointerRest &rest = instance();
    if (!rest.m_panel)
        return;
    rest.m_panel.clear();
    qApp->removeEventFilter(&rest);
}

bool PointerRest::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_panel) {
        release();
        return false;
    }
    if (event->type() == QEvent::Hide) {
        if (watched == m_panel || watched == m_panel->window())
            release();
        return false;
    }
    if (event->type() != QEvent::MouseMove && event->type() != QEvent::Enter)
        return false;
    const auto *pointer = dynamic_cast<const QSinglePointEvent *>(event);
    if (!pointer)
        return false;
    const QPoint at = pointer->globalPosition().toPoint();
    // A panel opening under a still pointer can bring an event at the same position, which must
    // not end the hold.
    if (at == m_at)
        return false;
    // The pointer moved: a row it rests in, which ignored it so far, lights
    // as if the pointer had just entered it.
    QWidget *under = event->type() == QEvent::MouseMove ? QApplication::widgetAt(at) : nullptr;
    // Asked before release(), since holds() answers false once the panel is cleared.
    const bool ignored = holds(under);
    release();
    if (ignored) {
        const QPointF local = under->mapFromGlobal(QPointF(at));
        QEnterEvent enter(local, local, QPointF(at));
        QCoreApplication::sendEvent(under, &enter);
    }
    return false;
}
