/*
 * Runs one action for Return, Enter or a left double click on a valid cell, and finds the tool tip
 * for widgets nested in the rows. In both handlers the table's own handling comes first and the
 * action last, since the action may do away with the table.
 */
#include "worldclock/TableViewWithReturnKeyAction.h"

#include "ui/theme/ToolTips.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>

void TableViewWithReturnKeyAction::keyPressEvent(QKeyEvent *event)
{
    QTableWidget::keyPressEvent(event);
    const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (isReturn && m_doubleAction) {
        // Keeps the key from going on to a parent widget when the base class has ignored it.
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

bool TableViewWithReturnKeyAction::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        // The innermost widget of the row under the pointer that has a tip;
        // childAt() passes over widgets that let the pointer through.
        QWidget *under = indexWidget(indexAt(help->pos()));
        QString tip = under ? under->toolTip() : QString();
        while (under) {
            QWidget *inner = nullptr;
            // geometry() is relative to the parent, so the point is mapped anew at each level.
            const QPoint at = under->mapFrom(viewport(), help->pos());
            for (QObject *child : under->children()) {
                auto *w = qobject_cast<QWidget *>(child);
                if (w && !w->isWindow() && w->isVisible() && w->geometry().contains(at))
                    inner = w;
            }
            under = inner;
            // A deeper tip replaces an outer one, but a widget without a tip leaves the outer one
            // standing.
            if (under && !under->toolTip().isEmpty())
                tip = under->toolTip();
        }
        if (!tip.isEmpty()) {
            ToolTips::show(help->globalPos(), tip);
            return true;
        }
    }
    return QTableWidget::viewportEvent(event);
}
