#include "worldclock/TableViewWithReturnKeyAction.h"

#include <QKeyEvent>
#include <QMouseEvent>

void TableViewWithReturnKeyAction::keyPressEvent(QKeyEvent *event)
{
    QTableWidget::keyPressEvent(event);
    const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (isReturn && m_doubleAction) {
        event->accept();
        // A copy: the action may close the view that owns this table.
        const auto action = m_doubleAction;
        action();
    }
}

void TableViewWithReturnKeyAction::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTableWidget::mouseDoubleClickEvent(event);
    if (m_doubleAction && event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid()) {
        const auto action = m_doubleAction;
        action();
    }
}
