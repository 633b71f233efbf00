/*
 * Reads the clock window's place, stacking level and workspace setting from the settings, fits
 * them to the attached screens, and writes the place back. The functions without a window argument
 * pass the current clock window, the standard settings and the live screen list to overloads that
 * do the work. A restore runs through restorePlace, which moves the window, and then
 * noteScreenPlace, which records on the window whether it ended up away from the stored place.
 * saveUsersWindowOrigin later reads that mark to decide whether the position may be written, so a
 * restore that skipped the note would let a forced position replace the stored one.
 */
#include "ui/windows/WindowPlacement.h"

#include "platform/UserDefaults.h"
#include "ui/windows/AppWindows.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QRegion>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {
const QString positionKey = QStringLiteral("HoroluxWindowPosition");
const QString allSpacesKey = QStringLiteral("KeepClockFaceOnAllSpaces");
const QString levelKey = QStringLiteral("ClockWindowLevelKey");
const char *levelProperty = "tempeloWindowLevel";
// Where the program last put the window for the screens, away from its
// stored place; none once the user has placed it.
const char *screenPlaceProperty = "tempeloPlacedForScreens";

// The first screen is the primary one.
void centreOnFirstScreen(QWidget *window, const QList<QRect> &screens)
{
    // Without this check, first() on an empty list would be undefined behaviour. The callers count
    // on it, since they pass a null window or an empty screen list straight through.
    if (!window || screens.isEmpty())
        return;
    const QRect area = screens.first();
    const QSize size = window->size();
    // The screen's own x and y are added because coordinates are global. A 400x300 window on a
    // 1920x1080 screen at (0, 0) goes to (760, 390).
    window->move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
}

// What a restore did: found nothing it could read (no window, no array, an
// element that is no number), read the place but left the window where it
// was (an array of another length, no screen), or placed the window.
enum class Restored { Nothing, Unmoved, Placed };

Restored restorePlace(QWidget *window, UserDefaults &defaults, const QList<QRect> &screens)
{
    if (!window)
        return Restored::Nothing;
    // Done ahead of the reads below, so the setting takes effect even when no place is stored. It
    // is only ever switched on here; a false value leaves the window's workspaces as they are.
    if (defaults.boolForKey(allSpacesKey))
        setJoinsAllSpaces(window);

    const QVariant stored = defaults.object(positionKey);
    if (!UserDefaults::isList(stored))
        return Restored::Nothing;
    QList<double> numbers;
    for (const QVariant &element : stored.toList()) {
        if (!UserDefaults::isNumber(element))
            return Restored::Nothing;
        // Each number is narrowed to float and widened again. storedOrigin does the same, and the
        // two must stay alike: noteScreenPlace compares that result with where the window really
        // stands, and a difference in rounding would look like a move by the screens.
        numbers.append(double(float(element.toDouble())));
    }
    // The length is checked after the elements, so an array with a non-number is Nothing whatever
    // its length, while [5] or an empty array is Unmoved. restoreWindowOrigin turns that
    // difference into its false or true.
    if (numbers.size() != 2)
        return Restored::Unmoved;

    const double x = numbers[0];
    const double y = numbers[1];
    const QSize size = window->size();
    // Any overlap keeps the stored place as the starting point, and originOnScreens then moves it
    // only as far as needed. With no overlap at all the window is centred further down.
    if (rectIntersectsAnyScreen(QRectF(x, y, size.width(), size.height()), screens)) {
        // A corner of the clock on a screen is no place to keep it.
        window->move(originOnScreens(QRect(QPoint(qRound(x), qRound(y)), size), screens));
        return Restored::Placed;
    }
    if (screens.isEmpty())
        return Restored::Unmoved;
    centreOnFirstScreen(window, screens);
    return Restored::Placed;
}

// The stored place as a restore reads it; none when it is no pair of numbers.
std::optional<QPoint> storedOrigin(UserDefaults &defaults)
{
    // The settings are read again here, so the comparison is with what is stored now and not with
    // what an earlier restore saw.
    const QVariant stored = defaults.object(positionKey);
    if (!UserDefaults::isList(stored))
        return std::nullopt;
    const QVariantList elements = stored.toList();
    if (elements.size() != 2 || !UserDefaults::isNumber(elements[0]) || !UserDefaults::isNumber(elements[1]))
        return std::nullopt;
    return QPoint(qRound(double(float(elements[0].toDouble()))), qRound(double(float(elements[1].toDouble()))));
}

// A window the screens keep from its stored place stands where they let it
// until the user moves it: that place is theirs, not the user's, and a quit
// must not store it over the user's.
void noteScreenPlace(QWidget *window, UserDefaults &defaults)
{
    const std::optional<QPoint> stored = storedOrigin(defaults);
    // With (3000, 200) stored and only a 1920x1080 screen, a 400x300 window stands centred at
    // (760, 390), and that point becomes the mark. When the stored place is honoured exactly, or
    // none is stored, the property is cleared, and the next saveUsersWindowOrigin writes the
    // position as usual.
    window->setProperty(screenPlaceProperty, stored && *stored != window->pos() ? QVariant(window->pos()) : QVariant());
}
} // namespace

void saveClockWindowOrigin()
{
    if (QWidget *window = currentClockWindowController())
        saveWindowOrigin(window, UserDefaults::standard());
}

void storeClockWindowOrigin()
{
    if (QWidget *window = currentClockWindowController())
        storeWindowOrigin(window, UserDefaults::standard());
}

QVariant storedClockWindowPlace()
{
    return UserDefaults::standard().object(positionKey);
}

// Takes what storedClockWindowPlace returned. An invalid value means nothing was stored, so the
// key is removed rather than set to an empty value. Neither the window nor its mark is touched.
void putBackClockWindowPlace(const QVariant &stored)
{
    UserDefaults &defaults = UserDefaults::standard();
    if (stored.isValid())
        defaults.setObject(positionKey, stored);
    else
        defaults.removeObject(positionKey);
    defaults.synchronize();
}

bool restoreClockWindowOrigin()
{
    return restoreWindowOrigin(currentClockWindowController(), UserDefaults::standard(), screenFrames());
}

void placeClockWindowAtLaunch()
{
    placeWindowAtLaunch(currentClockWindowController(), UserDefaults::standard(), screenFrames());
}

void placeClockWindowAfterScreenChange()
{
    placeWindowAfterScreenChange(currentClockWindowController(), UserDefaults::standard(), screenFrames());
}

bool rectIntersectsAnyScreen(double x, double y, double width, double height)
{
    return rectIntersectsAnyScreen(QRectF(x, y, width, height), screenFrames());
}

void saveUsersClockWindowOrigin()
{
    if (QWidget *window = currentClockWindowController())
        saveUsersWindowOrigin(window, UserDefaults::standard());
}

void saveUsersWindowOrigin(QWidget *window, UserDefaults &defaults)
{
    if (!window)
        return;
    const QVariant screenPlace = window->property(screenPlaceProperty);
    // The mark counts only while the window is still exactly at that point; one pixel of movement
    // makes the place the user's and it is stored. The settings are synchronized on this path too,
    // so the caller gets the same flush whether or not the position was written.
    if (screenPlace.isValid() && screenPlace.toPoint() == window->pos()) {
        defaults.synchronize();
        return;
    }
    saveWindowOrigin(window, defaults);
}

void saveWindowOrigin(QWidget *window, UserDefaults &defaults)
{
    if (!window)
        return;
    storeWindowOrigin(window, defaults);
    defaults.synchronize();
}

void storeWindowOrigin(QWidget *window, UserDefaults &defaults)
{
    if (!window)
        return;
    // Storing makes the current place the chosen one, so the mark must go. Left in place, it would
    // make saveUsersWindowOrigin skip a later save if the window came back to the marked point.
    window->setProperty(screenPlaceProperty, QVariant());
    const QPoint origin = window->pos();
    defaults.setObject(positionKey, QVariantList{double(origin.x()), double(origin.y())});
}

bool restoreWindowOrigin(QWidget *window, UserDefaults &defaults, const QList<QRect> &screens)
{
    const Restored restored = restorePlace(window, defaults, screens);
    // Only a restore that moved the window updates the mark. After Unmoved or Nothing the window
    // still stands where it was, and an earlier mark stays valid.
    if (restored == Restored::Placed)
        noteScreenPlace(window, defaults);
    return restored != Restored::Nothing;
}

void placeWindowAtLaunch(QWidget *window, UserDefaults &defaults, const QList<QRect> &screens)
{
    // Covers a missing or unreadable place, an array of the wrong length and an empty screen list.
    // In the last case the centring does nothing either, and the window keeps its position.
    if (restorePlace(window, defaults, screens) != Restored::Placed)
        centreOnFirstScreen(window, screens);
    // The note is taken after any centring, so it records the final position. Both calls above
    // accept a null window, but noteScreenPlace does not.
    if (window)
        noteScreenPlace(window, defaults);
}

void placeWindowAfterScreenChange(QWidget *window, UserDefaults &defaults, const QList<QRect> &screens)
{
    if (!window)
        return;
    // A window never dragged has no stored place, yet the screen it stood
    // on may have shrunk under it or gone.
    restorePlace(window, defaults, screens);
    // Uses the position restorePlace has just set, so the order matters: the stored place is tried
    // first, which brings the window home when a lost screen returns, and only then is the result
    // fitted to the screens.
    window->move(placeOnScreens(QRect(window->pos(), window->size()), screens));
    noteScreenPlace(window, defaults);
}

QPoint placeOnScreens(const QRect &frame, const QList<QRect> &screens)
{
    // An empty list goes to originOnScreens as well, which hands back the frame's own corner, so
    // first() below always has a screen.
    if (screens.isEmpty() || rectIntersectsAnyScreen(QRectF(frame), screens))
        return originOnScreens(frame, screens);
    const QRect area = screens.first();
    return {area.x() + (area.width() - frame.width()) / 2, area.y() + (area.height() - frame.height()) / 2};
}

std::optional<QPoint> keyboardMove(const QKeyEvent *event)
{
    // Qt adds the keypad modifier to keypad arrows, and on macOS to the ordinary arrow keys. It is
    // masked out so that those presses still count as unmodified or Shift.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier)
        return std::nullopt;
    const int step = modifiers == Qt::ShiftModifier ? keyboardMoveLargeStep : keyboardMoveStep;
    switch (event->key()) {
    case Qt::Key_Left:
        return QPoint(-step, 0);
    case Qt::Key_Right:
        return QPoint(step, 0);
    case Qt::Key_Up:
        return QPoint(0, -step);
    case Qt::Key_Down:
        return QPoint(0, step);
    default:
        return std::nullopt;
    }
}

QPoint movedOnScreens(const QRect &frame, const QPoint &by, const QList<QRect> &screens)
{
    return placeOnScreens(frame.translated(by), screens);
}

QPoint originOnScreens(const QRect &frame, const QList<QRect> &screens)
{
    // Starts as the whole frame and loses each screen's part in turn. Empty at the end means the
    // screens together cover the window, even if no single one does.
    QRegion uncovered(frame);
    const QRect *most = nullptr;
    qint64 mostArea = 0;
    for (const QRect &screen : screens) {
        uncovered -= screen;
        const QRect common = screen.intersected(frame);
        // Disjoint rectangles intersect to an empty one with area 0, which never beats mostArea,
        // so a screen without overlap is not chosen. The product is taken in 64 bits so that large
        // sizes cannot overflow an int.
        const qint64 area = qint64(common.width()) * common.height();
        // Strictly greater, so on a tie the earlier screen wins; with the primary listed first,
        // that is the primary.
        if (area > mostArea) {
            mostArea = area;
            most = &screen;
        }
    }
    if (uncovered.isEmpty() || !most)
        return frame.topLeft();
    const auto inside = [](int at, int length, int start, int room) {
        // On a screen from 0 to 1920, a 400 wide window at 1700 is clamped to 1520. One 2000 wide
        // gets (1920 - 2000) / 2 = -40 and sticks out equally at both ends. That case must be
        // split off first, because std::clamp needs its lower bound not to exceed the upper.
        return length > room ? start + (room - length) / 2 : std::clamp(at, start, start + room - length);
    };
    return {inside(frame.x(), frame.width(), most->x(), most->width()),
            inside(frame.y(), frame.height(), most->y(), most->height())};
}

bool rectIntersectsAnyScreen(const QRectF &rect, const QList<QRect> &screens)
{
    for (const QRect &screen : screens) {
        // Rectangles that merely share an edge do not intersect, nor does one of zero width or
        // height.
        if (QRectF(screen).intersects(rect))
            return true;
    }
    return false;
}

QList<QRect> screenFrames()
{
    QList<QRect> frames;
    if (!qGuiApp)
        return frames;
    // The order is a rule for callers: centring uses the first entry, and originOnScreens settles
    // ties by it. Without an application object the list stays empty, which the placement
    // functions take as a reason not to move anything.
    if (QScreen *primary = QGuiApplication::primaryScreen())
        frames.append(primary->geometry());
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen != QGuiApplication::primaryScreen())
            frames.append(screen->geometry());
    }
    return frames;
}

QList<QRect> availableScreenAreas()
{
    QList<QRect> areas;
    if (!qGuiApp)
        return areas;
    if (QScreen *primary = QGuiApplication::primaryScreen())
        areas.append(primary->availableGeometry());
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen != QGuiApplication::primaryScreen())
            areas.append(screen->availableGeometry());
    }
    return areas;
}

// Only the side of the normal level counts: -20 and -1 both give Behind, and 1 stacks the same as
// the maximum.
WindowStacking stackingForLevel(qint64 level)
{
    if (level > clockWindowLevelNormal)
        return WindowStacking::Above;
    if (level < clockWindowLevelNormal)
        return WindowStacking::Behind;
    return WindowStacking::Among;
}

void setClockWindowLevel(QWidget *window, qint64 level)
{
    if (!window)
        return;
    // The exact number is kept on the window because the stacking has just three values and could
    // not give it back to clockWindowLevel.
    window->setProperty(levelProperty, level);
    WindowDesktopState::of(window).setStacking(stackingForLevel(level));
}

qint64 clockWindowLevel(const QWidget *window)
{
    // A window without the property yields an invalid variant, which converts to 0, the normal
    // level.
    return window ? window->property(levelProperty).toLongLong() : clockWindowLevelNormal;
}

void applyStoredDesktopState(QWidget *window)
{
    applyStoredDesktopState(window, UserDefaults::standard());
}

void applyStoredDesktopState(QWidget *window, UserDefaults &defaults)
{
    if (!window)
        return;
    setClockWindowLevel(window, defaults.integerForKey(levelKey));
    if (defaults.boolForKey(allSpacesKey))
        setJoinsAllSpaces(window);
}

void setJoinsAllSpaces(QWidget *window)
{
    if (window)
        WindowDesktopState::of(window).setOnAllWorkspaces(true);
}

bool joinsAllSpaces(const QWidget *window)
{
    // Looks the state up with find, and a window that has none counts as not being on every
    // workspace.
    const WindowDesktopState *state = WindowDesktopState::find(window);
    return state && state->onAllWorkspaces();
}
