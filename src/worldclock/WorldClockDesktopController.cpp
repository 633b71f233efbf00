#include "worldclock/WorldClockDesktopController.h"

#include "core/Notifications.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "worldclock/ClockFace.h"
#include "worldclock/TransparentWorldClockWindow.h"
#include "ui/windows/WindowPlacement.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPropertyAnimation>
#include <QScreen>

#include <algorithm>

#include <cmath>
#include <utility>

namespace {

struct DesktopState
{
    QList<QPointer<TransparentWorldClockWindow>> windows;
    // Windows fading out after a removal or a pin back to the grid: still on
    // screen and in `windows`, no longer part of the stored list.
    QList<QPointer<TransparentWorldClockWindow>> leaving;
    // Until the start puts the stored clocks out, a moment after the clock
    // window shows, they are on the desktop all the same: read at the first
    // save that comes before (a quit, a clock dropped), they are stored ahead
    // of the windows shown, so that save does not lose them.
    bool restored = false;
    std::optional<QList<DesktopWorldClockInfo>> notYetRestored;
    int addedInCorner = 0;
    std::function<void(TransparentWorldClockWindow *, const QPoint &)> presentInfo;
    std::function<void()> closeInfo;
};

DesktopState &state()
{
    static DesktopState s;
    return s;
}

QList<TransparentWorldClockWindow *> liveWindows()
{
    QList<TransparentWorldClockWindow *> windows;
    for (const QPointer<TransparentWorldClockWindow> &w : std::as_const(state().windows)) {
        if (w)
            windows.append(w);
    }
    return windows;
}

void show(TransparentWorldClockWindow *window, const QPoint &origin)
{
    window->move(origin);
    window->show();
    window->raise();
}

// Past any desktop, yet far enough from the integer limits that a clock's
// square there is still a valid rectangle.
constexpr double desktopClockCoordinateLimit = 1 << 24;

// Why a clock is placed: put on the desktop now, where it was dropped or
// asked for, or standing again for the origin stored with it (at a start,
// after the screens changed).
enum class Placing { PutOut, Stored };

// Where a clock stands, and the origin its record keeps.
struct Place
{
    QPoint shown;
    QPointF kept;
};

// A clock put out stays where it was put, or joins the corner row when that
// is off every screen, and is kept where it landed. A stored clock comes
// wholly onto a screen it is partly on, or joins the corner row when it is
// off every screen; either way it keeps its stored origin, as the screens
// put it where it stands, not the user, and a return of the screens that
// held it brings it back. Only an origin no screen point can hold (not
// finite, or past any desktop) gives way to the corner place: no screen
// ever returns for it.
Place placeFor(const QPointF &origin, Placing placing)
{
    // A stored origin may be anything: one no screen point can hold counts
    // as off every screen rather than being converted.
    const auto usable = [](double v) { return std::isfinite(v) && std::abs(v) <= desktopClockCoordinateLimit; };
    const bool holdable = usable(origin.x()) && usable(origin.y());
    const int side = WorldClockDesktopController::clockSize;
    if (holdable) {
        const QPoint wanted = origin.toPoint();
        const QRect square(wanted, QSize(side, side));
        if (WorldClockDesktopController::existScreenForRect(square))
            return {placing == Placing::Stored ? originOnScreens(square, screenFrames()) : wanted, origin};
    }
    const QPoint corner = WorldClockDesktopController::cornerOrigin(state().addedInCorner++);
    return {corner, holdable && placing == Placing::Stored ? origin : QPointF(corner)};
}

TransparentWorldClockWindow *addClockAt(const QPointF &origin, const ClockInfo &clock, Placing placing)
{
    const Place place = placeFor(origin, placing);
    auto *window = new TransparentWorldClockWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(clock.clockName);
    window->face()->setClockInfo(clock);
    window->face()->updateDayNightState();
    window->face()->startMinuteUpdates();
    window->setClockInfo(DesktopWorldClockInfo(clock, place.kept));
    show(window, place.shown);
    state().windows.append(window);
    return window;
}

// The stored clocks the start has yet to put out; none once it has.
QList<DesktopWorldClockInfo> clocksNotYetRestored()
{
    if (state().restored)
        return {};
    if (!state().notYetRestored)
        state().notYetRestored = WorldClockDesktopController::availableClocksInfo();
    return *state().notYetRestored;
}

} // namespace

static QList<TransparentWorldClockWindow *> reachableClocks();

QList<TransparentWorldClockWindow *> WorldClockDesktopController::displayedClocksWindows()
{
    return liveWindows();
}

int WorldClockDesktopController::addedClocksInCorner()
{
    return state().addedInCorner;
}

QList<DesktopWorldClockInfo> WorldClockDesktopController::availableClocksInfo()
{
    return DesktopWorldClockInfo::load(DesktopWorldClockInfo::desktopKey());
}

bool WorldClockDesktopController::existScreenForRect(const QRect &rect)
{
    for (const QScreen *screen : QGuiApplication::screens()) {
        if (screen->geometry().intersects(rect))
            return true;
    }
    return false;
}

QPoint WorldClockDesktopController::cornerOrigin(int index)
{
    // Along the bottom edge of the primary screen, from its left corner.
    const QScreen *primary = QGuiApplication::primaryScreen();
    // A row longer than the screen goes on in a row above it.
    const QRect screen = primary ? primary->geometry() : QRect(0, 0, 1024, 768);
    const int perRow = std::max(1, screen.width() / clockSize);
    return {screen.left() + clockSize * (index % perRow), screen.bottom() + 1 - clockSize * (1 + index / perRow)};
}

TransparentWorldClockWindow *WorldClockDesktopController::addAClockOnDesktopAt(const QPoint &origin, const ClockInfo &clock)
{
    return addClockAt(origin, clock, Placing::PutOut);
}

void WorldClockDesktopController::dropClockOnDesktop(const QPoint &origin, const ClockInfo &clock)
{
    // Saved at once: a clock dropped and never moved survives a crash too.
    addAClockOnDesktopAt(origin, clock);
    updateLocations();
}

void WorldClockDesktopController::restoreLastClocks()
{
    // Once at a start the list read before, if a save came first: what that
    // save wrote holds the clocks dropped meanwhile too, which stand already.
    // A later restore reads the list as it is stored.
    const QList<DesktopWorldClockInfo> records = state().restored ? availableClocksInfo() : clocksNotYetRestored();
    state().restored = true;
    state().notYetRestored.reset();
    // The stored clocks keep their places at the head of the list.
    const QList<QPointer<TransparentWorldClockWindow>> earlier = std::exchange(state().windows, {});
    for (const DesktopWorldClockInfo &record : records)
        addClockAt(record.relativeOrigin, static_cast<const ClockInfo &>(record), Placing::Stored);
    state().windows.append(earlier);
    updateLocations();
}

void WorldClockDesktopController::rearangeAllWorldClocks()
{
    // The stored origin stays as it is, so the old screens' return puts the
    // clock back there.
    state().addedInCorner = 0;
    for (TransparentWorldClockWindow *window : liveWindows()) {
        if (!window->clockInfo())
            continue;
        show(window, placeFor(window->clockInfo()->relativeOrigin, Placing::Stored).shown);
    }
}

std::optional<QPoint> WorldClockDesktopController::clearOrigin(const QPoint &wanted, const QList<QRect> &areas,
                                                              const QList<QRect> &windows)
{
    // The places worth trying: the wanted one, beside each window, and the
    // areas' edges, along either axis, in every combination.
    QList<int> xs{wanted.x()}, ys{wanted.y()};
    for (const QRect &w : windows) {
        xs << w.left() - clockSize - clearGap << w.right() + 1 + clearGap;
        ys << w.top() - clockSize - clearGap << w.bottom() + 1 + clearGap;
    }
    for (const QRect &a : areas) {
        xs << a.left() << a.right() + 1 - clockSize;
        ys << a.top() << a.bottom() + 1 - clockSize;
    }
    std::optional<QPoint> best;
    qint64 bestDistance = 0;
    for (const int x : std::as_const(xs)) {
        for (const int y : std::as_const(ys)) {
            const QRect square(x, y, clockSize, clockSize);
            const bool onAnArea = std::any_of(areas.cbegin(), areas.cend(),
                                              [&square](const QRect &a) { return a.contains(square); });
            const bool clear = std::none_of(windows.cbegin(), windows.cend(),
                                            [&square](const QRect &w) { return w.intersects(square); });
            if (!onAnArea || !clear)
                continue;
            const qint64 dx = x - wanted.x(), dy = y - wanted.y();
            const qint64 distance = dx * dx + dy * dy;
            if (!best || distance < bestDistance) {
                best = QPoint(x, y);
                bestDistance = distance;
            }
        }
    }
    return best;
}

QList<QRect> WorldClockDesktopController::programWindowFrames()
{
    QList<QRect> frames;
    for (const QWidget *w : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = w->windowType();
        if (!w->isVisible() || w->isMinimized() || type == Qt::ToolTip || type == Qt::Popup)
            continue;
        frames.append(w->frameGeometry());
    }
    return frames;
}

bool WorldClockDesktopController::giveKeyboardToLastClock()
{
    const QList<TransparentWorldClockWindow *> clocks = reachableClocks();
    if (clocks.isEmpty())
        return false;
    clocks.last()->raise();
    clocks.last()->activateWindow();
    return true;
}

void WorldClockDesktopController::removeWorldClockWithIdentifier(const QString &identifier)
{
    if (state().closeInfo)
        state().closeInfo();
    TransparentWorldClockWindow *found = nullptr;
    for (TransparentWorldClockWindow *window : liveWindows()) {
        if (window->clockInfo() && window->clockInfo()->identifier == identifier) {
            found = window;
            break;
        }
    }
    if (!found)
        return;
    // Gone from the stored list at once: a save during the fade (a quit, a
    // drag of another clock) would otherwise keep a clock that was pinned
    // back to the grid on the desktop as well.
    state().leaving.append(found);
    auto *fade = new QPropertyAnimation(found, "windowOpacity", found);
    fade->setDuration(fadeOutMs);
    fade->setEndValue(0.0);
    QObject::connect(fade, &QPropertyAnimation::finished, found, [found] {
        state().windows.removeAll(QPointer<TransparentWorldClockWindow>(found));
        state().leaving.removeAll(QPointer<TransparentWorldClockWindow>(found));
        found->close();
        updateLocations();
    });
    fade->start();
}

void WorldClockDesktopController::repinClockWithInfo(const ClockInfo &clock)
{
    QList<ClockInfo> grid = ClockInfo::unarchive(UserDefaults::standard().object(ClockInfo::gridKey()))
                                .value_or(QList<ClockInfo>());
    grid.append(clock);
    // One write for the move back: the desktop's list without the clock
    // waits in the settings and goes out with the grid's, while its window
    // fades away.
    QList<DesktopWorldClockInfo> desktop = desktopClockInfos();
    desktop.removeIf([&clock](const DesktopWorldClockInfo &d) { return d.identifier == clock.identifier; });
    UserDefaults::standard().setObject(DesktopWorldClockInfo::desktopKey(), DesktopWorldClockInfo::archive(desktop));
    ClockInfo::save(ClockInfo::gridKey(), grid);
    NotificationCenter::defaultCenter().post(QString(shouldRecreateAllWordlcClocks987439));
}

QList<DesktopWorldClockInfo> WorldClockDesktopController::displayedClockInfos()
{
    QList<DesktopWorldClockInfo> records;
    for (TransparentWorldClockWindow *window : liveWindows()) {
        if (window->clockInfo() && !state().leaving.contains(QPointer<TransparentWorldClockWindow>(window)))
            records.append(*window->clockInfo());
    }
    return records;
}

QList<DesktopWorldClockInfo> WorldClockDesktopController::desktopClockInfos()
{
    return clocksNotYetRestored() + displayedClockInfos();
}

void WorldClockDesktopController::updateLocations()
{
    DesktopWorldClockInfo::save(DesktopWorldClockInfo::desktopKey(), desktopClockInfos());
    NotificationCenter::defaultCenter().post(QString(desktopWorldClocksStored));
}

void WorldClockDesktopController::setInfoPresenter(std::function<void(TransparentWorldClockWindow *, const QPoint &)> present,
                                                    std::function<void()> close)
{
    state().presentInfo = std::move(present);
    state().closeInfo = std::move(close);
}

void WorldClockDesktopController::presentInfo(TransparentWorldClockWindow *window, const QPoint &globalPos)
{
    if (state().presentInfo)
        state().presentInfo(window, globalPos);
}

void WorldClockDesktopController::closeAll()
{
    for (TransparentWorldClockWindow *window : liveWindows())
        window->close();
    state().windows.clear();
    state().leaving.clear();
    state().addedInCorner = 0;
    state().restored = true;
    state().notYetRestored.reset();
}

void WorldClockDesktopController::startAgain()
{
    closeAll();
    state().restored = false;
}

QKeySequence WorldClockDesktopController::nextClockKeys()
{
    return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D);
}

// The clocks the keys go round: never one fading out, it is no longer the
// user's.
static QList<TransparentWorldClockWindow *> reachableClocks()
{
    QList<TransparentWorldClockWindow *> clocks;
    for (TransparentWorldClockWindow *w : liveWindows()) {
        const bool leaving = std::any_of(state().leaving.cbegin(), state().leaving.cend(),
                                         [w](const QPointer<TransparentWorldClockWindow> &l) { return l == w; });
        if (!leaving && w->isVisible())
            clocks.append(w);
    }
    return clocks;
}

bool WorldClockDesktopController::hasClockToReach()
{
    return !reachableClocks().isEmpty();
}

bool WorldClockDesktopController::giveKeyboardToNextClock()
{
    const QList<TransparentWorldClockWindow *> clocks = reachableClocks();
    if (clocks.isEmpty())
        return false;
    const qsizetype at = clocks.indexOf(qobject_cast<TransparentWorldClockWindow *>(QApplication::activeWindow()));
    TransparentWorldClockWindow *next = clocks.at(at < 0 ? 0 : (at + 1) % clocks.size());
    next->raise();
    next->activateWindow();
    return true;
}
