/*
 * Keeps the next-alarm state as plain globals and passes popover requests on to two replaceable
 * handlers; a request whose handler is empty is dropped.
 */
#include "core/ActiveAlarms.h"

bool hasActiveAlarms = false;
QString nextAlarmText;

namespace {

// A function-local static is built on first use, so handlers can be set even during static
// initialisation.
std::function<void(QWidget *, const QRectF &)> &showHandler()
{
    static std::function<void(QWidget *, const QRectF &)> handler;
    return handler;
}

std::function<void(PopoverClosing)> &closeHandler()
{
    static std::function<void(PopoverClosing)> handler;
    return handler;
}

} // namespace

void showNextAlarmsPopover(QWidget *view, const QRectF &rect)
{
    if (showHandler())
        showHandler()(view, rect);
}

void closeNextAlarmsPopover(PopoverClosing how)
{
    if (closeHandler())
        closeHandler()(how);
}

void setNextAlarmsPopoverHandlers(std::function<void(QWidget *, const QRectF &)> show, std::function<void(PopoverClosing)> close)
{
    showHandler() = std::move(show);
    closeHandler() = std::move(close);
}
