/*
 * Fills and shows the one popover that the desktop clocks share, and carries out its actions
 * through WorldClockDesktopController. installPresenter() gives that controller the functions that
 * open and close the info. presentForWindow() copies the window's record into the content, and
 * both actions then work from that copy and its identifier, not from the window.
 */
#include "worldclock/DesktopWorldClockPopoverInfoController.h"

#include "ui/EventMonitor.h"
#include "ui/Popover.h"
#include "ui/buttons/SampleTextButton.h"
#include "ui/windows/AppWindows.h"
#include "worldclock/TransparentWorldClockWindow.h"
#include "worldclock/WorldClockDesktopController.h"

DesktopWorldClockPopoverInfoController::DesktopWorldClockPopoverInfoController(QWidget *parent)
    : WorldClockPopoverInfoController(parent), m_repin(new SampleTextButton(this))
{
    setObjectName(QStringLiteral("desktopWorldClock"));
    m_repin->setObjectName(QStringLiteral("repinCurrentClock"));
    m_repin->setTitle(QStringLiteral("Pin to grid"));
    m_repin->setTextColor(QColor(0x2c, 0xab, 0xdf));
    m_repin->setHoverTextColor(QColor(0x4f, 0xc3, 0xf0));
    m_repin->setFocusGround(Qt::white);
    addActionButton(m_repin);
    connect(m_repin, &SampleTextButton::actionSent, this, &DesktopWorldClockPopoverInfoController::repinCurrentClock);
}

void DesktopWorldClockPopoverInfoController::setDesktopClockInfo(const DesktopWorldClockInfo &clock)
{
    m_desktopClockInfo = clock;
    // The qualified call is needed: a plain setClockInfo() would reach the override below, which
    // calls back here without end.
    WorldClockPopoverInfoController::setClockInfo(clock);
}

void DesktopWorldClockPopoverInfoController::setClockInfo(const ClockInfo &clock)
{
    setDesktopClockInfo(DesktopWorldClockInfo(clock));
}

void DesktopWorldClockPopoverInfoController::removeCurrentClock()
{
    WorldClockDesktopController::removeWorldClockWithIdentifier(m_desktopClockInfo.identifier);
}

void DesktopWorldClockPopoverInfoController::repinCurrentClock()
{
    // Copied first: removing closes the popover, which may reassign it.
    const DesktopWorldClockInfo clock = m_desktopClockInfo;
    // Into the grid first, off the desktop second: an interruption between the two leaves the
    // clock in both places rather than in neither.
    WorldClockDesktopController::repinClockWithInfo(clock);
    WorldClockDesktopController::removeWorldClockWithIdentifier(clock.identifier);
}

DesktopWorldClockPopoverInfoController &DesktopWorldClockPopoverInfoController::shared()
{
    Popover &popover = desktopClockInfoPopover();
    // The popover's content is the only record of the shared controller. Empty content, or content
    // of another type, fails the cast and is replaced by a new controller, which later calls then
    // find.
    auto *controller = qobject_cast<DesktopWorldClockPopoverInfoController *>(popover.contentViewController());
    if (!controller) {
        controller = new DesktopWorldClockPopoverInfoController;
        popover.setContentViewController(controller);
        popover.setBackgroundColor(Qt::white);
    }
    return *controller;
}

void DesktopWorldClockPopoverInfoController::presentForWindow(TransparentWorldClockWindow *window, const QPoint &globalPos)
{
    // Without a window or a record there is nothing to show, and the popover stays as it is.
    if (!window || !window->clockInfo())
        return;
    DesktopWorldClockPopoverInfoController &controller = shared();
    controller.setDesktopClockInfo(*window->clockInfo());
    controller.fillWorldClockInfo();
    desktopClockInfoPopover().showRelativeToRect(QRect(globalPos, QSize(1, 1)));
    // Read from the window a second time, so that a record changed while the popover opened is the
    // one shown and the one the actions use.
    controller.setDesktopClockInfo(*window->clockInfo());
    controller.fillWorldClockInfo();
    // The keys start on the first action, as in the grid's info.
    controller.firstActionButton()->setFocus(Qt::PopupFocusReason);
    if (EventMonitor *monitor = desktopClockInfoMonitor().get())
        monitor->start();
}

void DesktopWorldClockPopoverInfoController::closeShared()
{
    Popover &popover = desktopClockInfoPopover();
    if (popover.isShown())
        popover.close();
    // Stopped even when the popover is already closed, so the monitor does not outlast it.
    if (EventMonitor *monitor = desktopClockInfoMonitor().get())
        monitor->stop();
}

void DesktopWorldClockPopoverInfoController::installPresenter()
{
    // Both functions are static, so they can stay registered without a controller having been
    // made; shared() makes it at the first opening.
    WorldClockDesktopController::setInfoPresenter(&DesktopWorldClockPopoverInfoController::presentForWindow,
                                                     &DesktopWorldClockPopoverInfoController::closeShared);
}
