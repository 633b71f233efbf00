#include "alarms/editor/IntervalTimeEdit.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>

IntervalTimeEdit::IntervalTimeEdit(QWidget *parent) : QTimeEdit(parent)
{
    setDisplayFormat(QStringLiteral("H:mm"));
    // The text takes the clicks, not the field around it.
    lineEdit()->installEventFilter(this);
}

bool IntervalTimeEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && !lineEdit()->hasSelectedText()) {
        // Once the click has placed the cursor, and so chosen the part.
        QTimer::singleShot(0, this, [this] { setSelectedSection(currentSection()); });
    }
    return QTimeEdit::eventFilter(watched, event);
}
