#include "preferences/TransparentWindowPreferences.h"

#include "platform/FreedMemory.h"

#include <QCloseEvent>

namespace {
TransparentWindowPreferences::DismissPreferences &installed()
{
    static TransparentWindowPreferences::DismissPreferences dismiss;
    return dismiss;
}
} // namespace

TransparentWindowPreferences::TransparentWindowPreferences(const QRect &contentRect, int styleMask,
                                                               QWidget *parent)
    : TransparentWindow(contentRect, styleMask, true, parent)
{
    // No window-manager close button: Qt would bring the frame back with it.
    // Closed, it is deleted: what its pages held goes back to the system,
    // with the fonts only its pages draw in.
    FreedMemory::giveBackWhenGone(this, FreedMemory::Caches::dropped);
    setClosesOnEscape(true);
}

void TransparentWindowPreferences::setDismissPreferences(DismissPreferences dismiss)
{
    installed() = std::move(dismiss);
}

void TransparentWindowPreferences::closeEvent(QCloseEvent *event)
{
    TransparentWindow::closeEvent(event);
    if (event->isAccepted() && installed())
        installed()(this);
}
