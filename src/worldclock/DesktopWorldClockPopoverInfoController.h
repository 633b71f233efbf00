#pragma once

#include "worldclock/DesktopWorldClockInfo.h"
#include "worldclock/WorldClockPopoverInfoController.h"

class TransparentWorldClockWindow;

// The info popover of a clock pinned on the desktop: the same facts as the
// grid's popover, with two actions: remove the desktop clock, or pin it back
// into the grid (appended to the grid's list, then removed from the
// desktop). The record shown is the desktop window's own, so pinning back
// hands it on unchanged.
//
// One popover serves all desktop clocks: the program's desktop clock info
// popover, whose content this controller becomes on first use.
class DesktopWorldClockPopoverInfoController : public WorldClockPopoverInfoController
{
    Q_OBJECT
public:
    explicit DesktopWorldClockPopoverInfoController(QWidget *parent = nullptr);

    const DesktopWorldClockInfo &desktopClockInfo() const { return m_desktopClockInfo; }
    void setDesktopClockInfo(const DesktopWorldClockInfo &clock);
    // A plain record shows as a desktop record at the zero origin.
    void setClockInfo(const ClockInfo &clock) override;

    SampleTextButton *repinButton() const { return m_repin; }

    void removeCurrentClock() override;
    void repinCurrentClock();

    // The controller inside the shared desktop popover, installed there on
    // first use.
    static DesktopWorldClockPopoverInfoController &shared();
    // A right click on a desktop clock: fill, show at the point (global),
    // fill again and start the outside-click monitor when the program has
    // one.
    static void presentForWindow(TransparentWorldClockWindow *window, const QPoint &globalPos);
    static void closeShared();
    // Makes the desktop clocks open and close their info this way.
    static void installPresenter();

private:
    DesktopWorldClockInfo m_desktopClockInfo;
    SampleTextButton *m_repin;
};
