/*
 * Installs one key filter on the application object, which owns it and is searched for it before
 * another is made. A matching press is swallowed when a desktop clock takes the keyboard.
 */
#include "worldclock/DesktopClockKeys.h"

#include "worldclock/WorldClockDesktopController.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>

void DesktopClockKeys::install()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || app->findChild<DesktopClockKeys *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    app->installEventFilter(new DesktopClockKeys(app));
}

bool DesktopClockKeys::eventFilter(QObject *watched, QEvent *event)
{
    // Only the press sent to a widget: the same key goes to its window too.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QKeySequence typed(key->keyCombination());
        // The call that moves the keyboard comes last, so other keys and auto-repeats of a held
        // key do not trigger it.
        if (!key->isAutoRepeat() && typed == WorldClockDesktopController::nextClockKeys()
            && WorldClockDesktopController::giveKeyboardToNextClock())
            return true;
    }
    return QObject::eventFilter(watched, event);
}
