#pragma once

#include "worldclock/ClockInfo.h"
#include "worldclock/DesktopWorldClockInfo.h"

#include <QKeySequence>
#include <QList>
#include <QPointer>
#include <QRect>

#include <functional>
#include <optional>

class TransparentWorldClockWindow;

// The world clocks pinned on the desktop: one borderless 200 x 200 window
// each, in creation order, which is the order of the stored list
// "WorldClocksAvailableOnDesktop". A clock whose square lies on no screen
// joins a row along the bottom left of the primary screen, as does one whose
// stored origin no screen point can hold (not finite, or past any desktop);
// at a start and after the screens changed, one partly on a screen comes
// wholly onto it. Either way a stored clock keeps its stored origin until
// the user moves it (a drag, the arrows, the window manager's move), so the
// old screens' return, at run time or at the next start, puts it back
// there; a clock just put on the desktop is stored where it landed, and one
// whose origin no screen point can hold where the corner row put it.
// The list is written at the end of a restore, after a removal, on every
// move of a clock, when one is dropped on the desktop and at quit; one
// written before the restore at a start keeps the stored clocks.
//
// Class state only; main thread only.
class WorldClockDesktopController
{
public:
    WorldClockDesktopController() = delete;

    static constexpr int clockSize = 200;
    static constexpr int fadeOutMs = 600;

    static QList<TransparentWorldClockWindow *> displayedClocksWindows();
    static int addedClocksInCorner();
    static QList<DesktopWorldClockInfo> availableClocksInfo();

    // Creates one desktop clock at a global origin; does not save.
    static TransparentWorldClockWindow *addAClockOnDesktopAt(const QPoint &origin, const ClockInfo &clock);
    // A clock dropped from the grid: created and saved at once.
    static void dropClockOnDesktop(const QPoint &origin, const ClockInfo &clock);
    // Where a clock put out by the keyboard goes: the place nearest `wanted`
    // where its square lies wholly on one of `areas` (the screens' free
    // areas) and clear of every one of `windows` (the program's), so the
    // keys are not left under it; none when there is no such place.
    static std::optional<QPoint> clearOrigin(const QPoint &wanted, const QList<QRect> &areas,
                                             const QList<QRect> &windows);
    static constexpr int clearGap = 8;
    // The frames of the program's shown windows (not its pop-ups or tips).
    static QList<QRect> programWindowFrames();
    static void restoreLastClocks();
    static void rearangeAllWorldClocks();
    // Fades out, closes and forgets the first clock with that identifier,
    // then saves. From the start of the fade the clock is no longer stored.
    static void removeWorldClockWithIdentifier(const QString &identifier);
    // Appends the clock to the grid's list and asks the grid to reload. An
    // unreadable grid list counts as empty, so the clock is not lost.
    static void repinClockWithInfo(const ClockInfo &clock);
    static void updateLocations();
    // The records of the open windows, in order, as stored; a window fading
    // out is no longer among them.
    static QList<DesktopWorldClockInfo> displayedClockInfos();
    // The desktop's list as every save writes it: the open windows' records,
    // and ahead of them, until the start has put them out, the stored clocks
    // (so a quit or a drop in the first moments keeps them).
    static QList<DesktopWorldClockInfo> desktopClockInfos();
    static bool existScreenForRect(const QRect &rect);
    // Where the n-th clock of the corner row goes: along the bottom of the
    // primary screen, then in rows above it.
    static QPoint cornerOrigin(int index);

    // Opens the info popover of a desktop clock at a global point, and closes
    // it; installed by whoever owns the popover.
    static void setInfoPresenter(std::function<void(TransparentWorldClockWindow *, const QPoint &)> present,
                                 std::function<void()> close);
    static void presentInfo(TransparentWorldClockWindow *window, const QPoint &globalPos);

    // The desktop clocks are no tasks of their own, so the window manager's
    // switcher does not list them: these keys, typed in any window of the
    // program, give the keyboard to the next desktop clock in order (the
    // first from any other window), round from the last. False when there
    // is none to go to.
    static QKeySequence nextClockKeys();
    static bool giveKeyboardToNextClock();
    // Gives the keyboard to the clock put out last; false when there is none.
    static bool giveKeyboardToLastClock();
    // Whether those keys have a clock to go to: one shown, not fading out.
    static bool hasClockToReach();

    // Closes every window at once; the stored clocks not yet put out are
    // no longer waited for either (tests).
    static void closeAll();
    // As at a start: the stored clocks count as on the desktop until the
    // restore puts them out (tests).
    static void startAgain();
};
