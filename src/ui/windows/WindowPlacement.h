#pragma once

#include "ui/windows/WindowDesktopState.h"

#include <QList>
#include <QRect>
#include <QRectF>

#include <optional>

class QKeyEvent;
class QWidget;
class UserDefaults;

// Where the clock window stands and how it stacks. The origin is the
// window's top-left in global coordinates, stored as [x, y] under
// "HoroluxWindowPosition".

// Stores the current clock window's origin and synchronizes; nothing without
// a current clock window.
void saveClockWindowOrigin();
// The same, left to the settings' deferred write: for the steps of a drag.
void storeClockWindowOrigin();
// The same when the place is the user's (at quit, before a centring): not
// while the window still stands where a start or a screen change put it
// because its stored place was off the screens (a larger screen's edge, a
// screen gone), which is kept for their return.
void saveUsersClockWindowOrigin();
// The stored place as it is, null when none is; and put back so, the
// file written at once.
QVariant storedClockWindowPlace();
void putBackClockWindowPlace(const QVariant &stored);
// Applies "KeepClockFaceOnAllSpaces" and puts the current clock window at the
// stored origin, or centres it when the window would meet no screen there.
// False without a clock window, a stored array or when an element is not a
// number; true otherwise, also when the array has the wrong length.
bool restoreClockWindowOrigin();
// At launch: restores the current clock window's origin as above, and centres
// the window on the primary screen when no usable origin is stored.
void placeClockWindowAtLaunch();
// After the screens changed: restores as above, then, stored origin or not,
// brings the window wholly onto the screens (see placeOnScreens).
void placeClockWindowAfterScreenChange();
// True when the rectangle overlaps at least one screen by some area.
bool rectIntersectsAnyScreen(double x, double y, double width, double height);
// Where a window with this frame stands so that none of it is off the
// screens: where it is when the screens cover it (across two counts);
// otherwise on the screen it overlaps most, moved in as little as it takes,
// and centred along a side longer than that screen's. Unmoved when it meets
// no screen.
QPoint originOnScreens(const QRect &frame, const QList<QRect> &screens);
// The same for a window that must be seen: one that meets no screen is
// centred on the first (the primary). Unmoved without screens.
QPoint placeOnScreens(const QRect &frame, const QList<QRect> &screens);

// The arrow keys move a window as a drag does, a larger step with Shift:
// how far this key moves it, or none for any other key or modifier.
inline constexpr int keyboardMoveStep = 10;
inline constexpr int keyboardMoveLargeStep = 100;
std::optional<QPoint> keyboardMove(const QKeyEvent *event);
// Where a window of `frame` stands once moved `by` and kept on the screens.
QPoint movedOnScreens(const QRect &frame, const QPoint &by, const QList<QRect> &screens);

// The same on a given window, store and screen list (in system order, the
// primary first), as the placement tests drive them.
void saveWindowOrigin(QWidget *window, UserDefaults &defaults);
void storeWindowOrigin(QWidget *window, UserDefaults &defaults);
void saveUsersWindowOrigin(QWidget *window, UserDefaults &defaults);
bool restoreWindowOrigin(QWidget *window, UserDefaults &defaults, const QList<QRect> &screens);
void placeWindowAtLaunch(QWidget *window, UserDefaults &defaults, const QList<QRect> &screens);
void placeWindowAfterScreenChange(QWidget *window, UserDefaults &defaults, const QList<QRect> &screens);
bool rectIntersectsAnyScreen(const QRectF &rect, const QList<QRect> &screens);
// The whole frames of the attached screens, the primary first.
QList<QRect> screenFrames();
// Their available areas, less the panels the desktop keeps clear.
QList<QRect> availableScreenAreas();

// Stored levels of "ClockWindowLevelKey": the maximum level (above every
// window), the normal level and the backstop-menu level (behind windows).
inline constexpr qint64 clockWindowLevelAbove = 2147483631;
inline constexpr qint64 clockWindowLevelNormal = 0;
inline constexpr qint64 clockWindowLevelBehind = -20;

WindowStacking stackingForLevel(qint64 level);
// Keeps the window above, among or behind the others (its desktop state
// holds it through any remake of the native window); a visible window stays
// visible across the change.
void setClockWindowLevel(QWidget *window, qint64 level);
// The level last set on the window; the normal level for a window never set
// and for none.
qint64 clockWindowLevel(const QWidget *window);

// A new clock window takes the stored level and, when "KeepClockFaceOnAllSpaces"
// is on, every workspace, before its first show: a clock made by a type
// switch keeps them as the first one did.
void applyStoredDesktopState(QWidget *window);
void applyStoredDesktopState(QWidget *window, UserDefaults &defaults);

// The window shows on every workspace from now on, whatever remakes its
// native window; only its desktop state (the settings page) removes it again.
void setJoinsAllSpaces(QWidget *window);
bool joinsAllSpaces(const QWidget *window);
