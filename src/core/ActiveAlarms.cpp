#include "core/ActiveAlarms.h"

bool hasActiveAlarms = false;
QString nextAlarmText;

namespace {

std::function<void(QWidget *, const QRectF &)> &showHandler()
{
    static std::function<void(QWidget *, const QRectF &)> handler;
    return handler;
}

std::function<void()> &closeHandler()
{
    static std::function<void()> handler;
    return handler;
}

} // namespace

void showNextAlarmsPopover(QWidget *view, const QRectF &rect)
{
    if (showHandler())
        showHandler()(view, rect);
}

void closeNextAlarmsPopover()
{
    if (closeHandler())
        closeHandler()();
}

void setNextAlarmsPopoverHandlers(std::function<void(QWidget *, const QRectF &)> show, std::function<void()> close)
{
    showHandler() = std::move(show);
    closeHandler() = std::move(close);
}
