/*
 * A preferences window that, once its closing is accepted, calls one dismiss function shared by
 * all windows of this class.
 */
#include "preferences/TPTransparentWindowPreferences.h"

#include <QCloseEvent>

namespace {
TPTransparentWindowPreferences::DismissPreferences &installed()
{
    static TPTransparentWindowPreferences::DismissPreferences dismiss;
    return dismiss;
}
} // namespace

TPTransparentWindowPreferences::TPTransparentWindowPreferences(const QRect &contentRect, int styleMask,
                                                               QWidget *parent)
    : TransparentWindow(contentRect, styleMask, true, parent)
{
    // No window-manager close button: Qt would bring the frame back with it.
}

void TPTransparentWindowPreferences::setDismissPreferences(DismissPreferences dismiss)
{
    installed() = std::move(dismiss);
}

void TPTransparentWindowPreferences::closeEvent(QCloseEvent *event)
{
    // The base class decides first: if it refuses the close, the window stays and the dismiss
    // function must not run.
    TransparentWindow::closeEvent(event);
    if (event->isAccepted() && installed())
        installed()(this);
}
