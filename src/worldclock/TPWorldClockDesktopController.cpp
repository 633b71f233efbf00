/*
 * Keeps the clock windows on the desktop and the stored list of them in step. One process-wide
 * state holds the windows, the corner counter and the info callbacks. updateLocations() rebuilds
 * the list from the live windows' records and saves it whole, so restoreLastClocks() has to run
 * before any other save: an earlier one would replace the stored clocks with just the windows open
 * by then.
 */
#include "worldclock/TPWorldClockDesktopController.h"

#include "core/Notifications.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "worldclock/ClockFace.h"
#include "worldclock/TPTRansparentWCWindow.h"

#include <QGuiApplication>
#include <QPropertyAnimation>
#include <QScreen>

namespace {

struct DesktopState
{
    // Guarded pointers: a window is deleted after it closes, and its entry then turns null instead
    // of dangling.
    QList<QPointer<TPTRansparentWCWindow>> windows;
    int addedInCorner = 0;
    std::function<void(TPTRansparentWCWindow *, const QPoint &)> presentInfo;
    std::function<void()> closeInfo;
};

DesktopState &state()
{
    static DesktopState s;
    return s;
}

// Returns a separate list without the null entries, so callers can close windows while walking it.
QList<TPTRansparentWCWindow *> liveWindows()
{
    QList<TPTRansparentWCWindow *> windows;
    for (const QPointer<TPTRansparentWCWindow> &w : std::as_const(state().windows)) {
        if (w)
            windows.append(w);
    }
    return windows;
}

// Keeps the wanted place if the clock's square touches a screen there, even by one pixel.
// Otherwise it takes the next corner slot and advances the counter, so stray clocks stand side by
// side, not stacked.
QPoint placeFor(const QPointF &origin)
{
    const QPoint wanted = origin.toPoint();
    const int side = TPWorldClockDesktopController::clockSize;
    if (TPWorldClockDesktopController::existScreenForRect(QRect(wanted, QSize(side, side))))
        return wanted;
    return TPWorldClockDesktopController::cornerOrigin(state().addedInCorner++);
}

void show(TPTRansparentWCWindow *window, const QPoint &origin)
{
    window->move(origin);
    window->show();
    window->raise();
}

} // namespace

QList<TPTRansparentWCWindow *> TPWorldClockDesktopController::displayedClocksWindows()
{
    return liveWindows();
}

int TPWorldClockDesktopController::addedClocksInCorner()
{
    return state().addedInCorner;
}

QList<DesktopWCClockInfo> TPWorldClockDesktopController::availableClocksInfo()
{
    return DesktopWCClockInfo::load(DesktopWCClockInfo::desktopKey());
}

bool TPWorldClockDesktopController::existScreenForRect(const QRect &rect)
{
    for (const QScreen *screen : QGuiApplication::screens()) {
        if (screen->geometry().intersects(rect))
            return true;
    }
    return false;
}

QPoint TPWorldClockDesktopController::cornerOrigin(int index)
{
    // Along the bottom edge of the primary screen, from its left corner.
    const QScreen *primary = QGuiApplication::primaryScreen();
    const QRect screen = primary ? primary->geometry() : QRect(0, 0, 1024, 768);
    // bottom() is the last row inside the rectangle, hence the + 1: for the 1024 by 768 fallback
    // it is 767, and the clock's top lies at 768 - clockSize.
    return {screen.left() + clockSize * index, screen.bottom() + 1 - clockSize};
}

TPTRansparentWCWindow *TPWorldClockDesktopController::addAClockOnDesktopAt(const QPoint &origin, const ClockInfo &clock)
{
    const QPoint place = placeFor(origin);
    auto *window = new TPTRansparentWCWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(clock.clockName);
    window->face()->setClockInfo(clock);
    window->face()->updateDayNightState();
    window->face()->startMinuteUpdates();
    // The record takes the place really used, so a clock sent to the corner is also saved there.
    window->setClockInfo(DesktopWCClockInfo(clock, place));
    show(window, place);
    state().windows.append(window);
    return window;
}

void TPWorldClockDesktopController::dropClockOnDesktop(const QPoint &origin, const ClockInfo &clock)
{
    // Saved at once: a clock dropped and never moved survives a crash too.
    addAClockOnDesktopAt(origin, clock);
    updateLocations();
}

// Adds windows without comparing them with those already open, so a second call would show the
// clocks twice.
void TPWorldClockDesktopController::restoreLastClocks()
{
    for (const DesktopWCClockInfo &record : availableClocksInfo())
        addAClockOnDesktopAt(record.relativeOrigin.toPoint(), static_cast<const ClockInfo &>(record));
    updateLocations();
}

void TPWorldClockDesktopController::rearangeAllWorldClocks()
{
    // Slots are handed out from the left again. Only the windows move: the records keep their
    // origins, so a clock goes back to its own place when this runs after its screen has returned.
    state().addedInCorner = 0;
    for (TPTRansparentWCWindow *window : liveWindows()) {
        if (!window->clockInfo())
            continue;
        show(window, placeFor(window->clockInfo()->relativeOrigin));
    }
}

void TPWorldClockDesktopController::removeWorldClockWithIdentifier(const QString &identifier)
{
    // The info closes even if no window turns out to match.
    if (state().closeInfo)
        state().closeInfo();
    TPTRansparentWCWindow *found = nullptr;
    for (TPTRansparentWCWindow *window : liveWindows()) {
        if (window->clockInfo() && window->clockInfo()->identifier == identifier) {
            found = window;
            break;
        }
    }
    if (!found)
        return;
    // A child of the window, so it is deleted along with it. No start value is set, so the fade
    // begins at the current opacity.
    auto *fade = new QPropertyAnimation(found, "windowOpacity", found);
    fade->setDuration(fadeOutMs);
    fade->setEndValue(0.0);
    QObject::connect(fade, &QPropertyAnimation::finished, found, [found] {
        // Taken out before closing: deletion on close happens later, from the event loop, and the
        // save below would otherwise still include this clock. Until the fade ends, the clock
        // counts as displayed and other saves keep it.
        state().windows.removeAll(QPointer<TPTRansparentWCWindow>(found));
        found->close();
        updateLocations();
    });
    fade->start();
}

void TPWorldClockDesktopController::repinClockWithInfo(const ClockInfo &clock)
{
    QList<ClockInfo> grid = ClockInfo::unarchive(UserDefaults::standard().object(ClockInfo::gridKey()))
                                .value_or(QList<ClockInfo>());
    // The list holds plain ClockInfo values, so a desktop record passed in is stored without its
    // origin.
    grid.append(clock);
    ClockInfo::save(ClockInfo::gridKey(), grid);
    // Posted after the save, so that a listener reading the stored grid finds the new clock.
    NotificationCenter::defaultCenter().post(QString(shouldRecreateAllWordlcClocks987439));
}

QList<DesktopWCClockInfo> TPWorldClockDesktopController::displayedClockInfos()
{
    QList<DesktopWCClockInfo> records;
    for (TPTRansparentWCWindow *window : liveWindows()) {
        if (window->clockInfo())
            records.append(*window->clockInfo());
    }
    return records;
}

void TPWorldClockDesktopController::updateLocations()
{
    DesktopWCClockInfo::save(DesktopWCClockInfo::desktopKey(), displayedClockInfos());
}

void TPWorldClockDesktopController::setInfoPresenter(std::function<void(TPTRansparentWCWindow *, const QPoint &)> present,
                                                    std::function<void()> close)
{
    state().presentInfo = std::move(present);
    state().closeInfo = std::move(close);
}

void TPWorldClockDesktopController::presentInfo(TPTRansparentWCWindow *window, const QPoint &globalPos)
{
    if (state().presentInfo)
        state().presentInfo(window, globalPos);
}

void TPWorldClockDesktopController::closeAll()
{
    // No fade and no save: the stored list stays as it was, ready for restoreLastClocks().
    for (TPTRansparentWCWindow *window : liveWindows())
        window->close();
    state().windows.clear();
    state().addedInCorner = 0;
}
