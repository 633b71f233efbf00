/*
 * Ties the status items to their popovers and the popovers to their click watches.
 * createStatusItems() gives the host an image and a callback for each item the settings ask for; a
 * callback gets the item's rectangle, colours and shows the popover there, then starts its watch.
 * The watch's handler closes the popover and stops the watch again. Popovers and monitors are
 * reached through accessor functions rather than held here, so configurePopovers() and
 * createEventMonitors() fill shared objects and should run before the first popover is shown.
 */
#include "app/StatusPopovers.h"

#include "app/CustomAppMenu.h"
#include "app/MainStoryboard.h"
#include "app/NeighbourServices.h"
#include "app/StatusIcons.h"
#include "platform/StatusItemHost.h"
#include "platform/UserDefaults.h"
#include "ui/EventMonitor.h"
#include "ui/Popover.h"
#include "ui/buttons/PointerRest.h"
#include "ui/theme/Ink.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/windows/AppWindows.h"
#include "ui/windows/WindowHelpers.h"

#include <algorithm>
#include <utility>

namespace {
// The one handler shape of the four monitors: close the popover and end the
// watch that saw the click.
EventMonitor::Handler closePopoverAndStopMonitor(Popover &(*popover)(), std::unique_ptr<EventMonitor> &(*monitor)())
{
    // Keeps the two accessors, not the objects, so each click looks up the popover and monitor of
    // that moment, even if a monitor was replaced since. The event is ignored, which lets other
    // code call the handler with a null one.
    return [popover, monitor](QMouseEvent *) {
        Popover &shown = popover();
        if (!shown.isShown())
            return;
        shown.close();
        // The monitor's pointer is empty until createEventMonitors() has run, while a popover can
        // already be open.
        if (monitor())
            monitor()->stop();
    };
}
} // namespace

StatusPopovers::StatusPopovers() = default;
// Defined here, where StatusItemHost is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
StatusPopovers::~StatusPopovers() = default;

void StatusPopovers::setHost(std::unique_ptr<StatusItemHost> host)
{
    m_host = std::move(host);
}

int StatusPopovers::alarmsPopoverHeight(int alarmCount)
{
    if (alarmCount <= 0)
        return 138;
    // One row takes 60 pixels and the rest 78: three alarms give 258, five or more 378. No alarms
    // get the height of one row, 138.
    return 78 + 60 * std::min(alarmCount, 5);
}

void StatusPopovers::createStatusItems()
{
    if (!m_host)
        m_host = StatusItemHost::createForDesktop();
    // A popover stays under the item that opened it; when the items move
    // between tray and strip, it closes with its watch.
    QObject::connect(m_host.get(), &StatusItemHost::itemsMoved, m_host.get(), [] {
        const std::pair<Popover &(*)(), std::unique_ptr<EventMonitor> &(*)()> shown[] = {
            {&statusMenuPopover, &statusMenuMonitor},
            {&worldClockPopover, &worldClockPopoverMonitor},
            {&alarmsPopover, &alarmsPopoverMonitor}};
        // Makes the same handler a click would run and calls it at once; a popover that is closed
        // is left alone. The desktop clocks' info popover is not in the list, as no status item
        // opens it.
        for (const auto &[popover, monitor] : shown)
            closePopoverAndStopMonitor(popover, monitor)(nullptr);
    });
    UserDefaults &defaults = UserDefaults::standard();
    const bool blackAndWhite = defaults.boolForKey(QStringLiteral("BlackAndWhiteStatusIcon"));
    auto image = [blackAndWhite](const char *bw, const char *colour) {
        return statusItemImage(QString::fromLatin1(blackAndWhite ? bw : colour));
    };
    m_host->setItem(StatusItemHost::Item::Menu, image("blackAndWhiteMenuIcon", "colorfullMenuIcon"), programTitle(),
                    [this](const QRect &anchor) { showStatusPopover(anchor); });
    // Settings are read once per call, and an item whose setting is off is merely not set: nothing
    // here takes away one set earlier.
    if (defaults.boolForKey(QStringLiteral("PlaceWorldClockOnStatusBar"))) {
        m_host->setItem(StatusItemHost::Item::WorldClock,
                        image("blackAndWhiteWorldClockMenuIcon", "colorfullWorldClockMenuIcon"),
                        QStringLiteral("World clocks"), [this](const QRect &anchor) { showWorldClockPopover(anchor); });
    }
    if (defaults.boolForKey(QStringLiteral("PlaceAlarmsIconOnStatusBar"))) {
        m_host->setItem(StatusItemHost::Item::Alarms, image("blackAndWhiteAlarmsIcon", "colorfullAlarmsMenuIcon"),
                        QStringLiteral("Alarms"), [this](const QRect &anchor) { showAlarmsPopover(anchor); });
    }
}

void StatusPopovers::configurePopovers()
{
    const NeighbourServices &services = NeighbourServices::instance();
    // The contents go in first, because the colour watches below are tied to the content widgets
    // and are skipped for a popover without one.
    statusMenuPopover().setContentViewController(
        MainStoryboard::instantiate(QString::fromLatin1(MainStoryboard::statusMenuScene)));
    worldClockPopover().setContentViewController(NeighbourServices::made(services.makeWorldClockStatusItemController));
    alarmsPopover().setContentViewController(NeighbourServices::made(services.makeStatusAlarms));
    // A starting colour for all three; the world clock and alarms popovers get their own each time
    // they are shown.
    for (Popover *popover : {&statusMenuPopover(), &worldClockPopover(), &alarmsPopover()})
        popover->setBackgroundColor(popoverBackgroundColor());
    // A popover open while the style switches takes the new ground at once;
    // each watch goes with the content it was made for.
    if (QWidget *menu = statusMenuPopover().contentViewController())
        Ink::follow(menu, [] { statusMenuPopover().setBackgroundColor(popoverBackgroundColor()); });
    for (Popover *popover : {&worldClockPopover(), &alarmsPopover()})
        if (QWidget *content = popover->contentViewController())
            Ink::follow(content, [popover] {
                // A closed popover needs no new colour here, since its show method sets the
                // current one before opening.
                if (popover->isShown())
                    popover->setBackgroundColor(InterfaceColors::worldClockPopoverBackgroundColor());
            });
}

void StatusPopovers::createEventMonitors()
{
    const quint64 mask = EventMonitor::mouseDownMask;
    statusMenuMonitor() =
        std::make_unique<EventMonitor>(mask, closePopoverAndStopMonitor(&statusMenuPopover, &statusMenuMonitor));
    worldClockPopoverMonitor() = std::make_unique<EventMonitor>(
        mask, closePopoverAndStopMonitor(&worldClockPopover, &worldClockPopoverMonitor));
    alarmsPopoverMonitor() =
        std::make_unique<EventMonitor>(mask, closePopoverAndStopMonitor(&alarmsPopover, &alarmsPopoverMonitor));
    desktopClockInfoMonitor() = std::make_unique<EventMonitor>(
        mask, closePopoverAndStopMonitor(&desktopClockInfoPopover, &desktopClockInfoMonitor));
}

void StatusPopovers::showStatusPopover(const QRect &anchor, bool byKeyboard)
{
    statusMenuPopover().setBackgroundColor(popoverBackgroundColor());
    // Null when the content is missing or of another type; the popover is then still shown,
    // without the keyboard handling.
    auto *menu = qobject_cast<CustomAppMenu *>(statusMenuPopover().contentViewController());
    // Opened by a key, the menu opens where the pointer may rest.
    if (menu && byKeyboard)
        PointerRest::holdFor(menu);
    statusMenuPopover().showRelativeToRect(anchor);
    if (menu && byKeyboard)
        menu->highlightFirstRow();
    // Started after showing, because the handler returns without stopping the watch while the
    // popover is not shown.
    if (statusMenuMonitor())
        statusMenuMonitor()->start();
}

void StatusPopovers::showWorldClockPopover(const QRect &anchor)
{
    worldClockPopover().setBackgroundColor(InterfaceColors::worldClockPopoverBackgroundColor());
    worldClockPopover().showRelativeToRect(anchor);
    if (worldClockPopoverMonitor())
        worldClockPopoverMonitor()->start();
}

void StatusPopovers::showAlarmsPopover(const QRect &anchor)
{
    alarmsPopover().setBackgroundColor(InterfaceColors::worldClockPopoverBackgroundColor());
    // The count comes from a replaceable function that may be unset, which counts as no alarms. It
    // is asked at every opening, before showing, so the popover opens at the height for the
    // present number.
    const auto &count = NeighbourServices::instance().alarmCount;
    alarmsPopover().setContentSize(QSize(alarmsPopoverWidth, alarmsPopoverHeight(count ? count() : 0)));
    alarmsPopover().showRelativeToRect(anchor);
    if (alarmsPopoverMonitor())
        alarmsPopoverMonitor()->start();
}
