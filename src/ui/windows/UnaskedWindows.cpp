#include "ui/windows/UnaskedWindows.h"

#include "ui/UnseenKeyGuard.h"
#include "ui/windows/WindowDesktopState.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

bool UnaskedWindows::programHasKeyboard()
{
    return QApplication::activeWindow() || QApplication::activePopupWidget() || QWidget::keyboardGrabber();
}

void UnaskedWindows::present(QWidget *window, bool withKeyboard)
{
    if (!window)
        return;
    // A minimised window stays visible to Qt: raising alone leaves it an icon.
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    // Written onto the native window before the manager maps it.
    WindowDesktopState::of(window).setDemandsAttention(!withKeyboard);
    // Tells the manager, as the window maps, that it is not to take the
    // keyboard (a user time of zero). Qt reads the attribute only as it makes
    // the native window, and the window's property at every show after.
    window->setAttribute(Qt::WA_ShowWithoutActivating, !withKeyboard);
    if (QWindow *native = window->windowHandle())
        native->setProperty("_q_showWithoutActivating", !withKeyboard);
    window->show();
    window->raise();
    if (withKeyboard)
        UnseenKeyGuard::giveKeyboard(window);
}
