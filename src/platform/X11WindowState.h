#pragma once

#include <QList>
#include <QWindow>

class QWidget;

// Window-manager states that Qt has no flag for, set through the EWMH
// protocol under X11; on any other platform these do nothing.
namespace X11WindowState {

// True when the program talks to an X server.
bool available();
// Shows the window on every workspace (sticky).
void setOnAllWorkspaces(QWidget *window, bool on);
// Keeps the window out of the taskbar and pager.
void setSkipTaskbar(QWidget *window, bool skip);
// Makes the window a panel (a dock): undecorated, left where the program puts
// it and listed as no task. Managers read the type when the window maps, so
// this belongs before the first show.
void setPanelType(QWidget *window);

// For a window that keeps its own record of these states and writes them
// onto each native window it maps (the taskbar entry, the workspaces, and
// whether it asks for the user's attention): `prepareForMap` writes them
// into the properties of a native window that is made but not mapped, which
// the manager reads as it maps it; the `request` calls ask the manager to
// change them on a mapped window. A window off every workspace goes back to
// the one in view.
void prepareForMap(QWidget *window, bool skipTaskbar, bool onAllWorkspaces, bool demandsAttention);
void requestSkipTaskbar(QWidget *window, bool skip);
void requestOnAllWorkspaces(QWidget *window, bool on);
// Asks the user to turn to the window as desktops expect: the manager marks
// it (a panel's entry flashes) and lets the mark go once it has the keyboard;
// one that keeps it (jwm) is told to let it go.
void requestDemandsAttention(QWidget *window, bool on);

// For each of the windows, those stacked above it that hold its middle on
// the screen,
// as the server stacks the root's children: a manager's frames (each
// named by the window it holds where that is one of the program's; a
// frame otherwise) and unmanaged windows; override-redirect ones that hold
// no managed window (menus, tooltips) go by themselves and are left out.
// Empty while the window is not on the screen.
QList<QList<WId>> windowsOverMiddle(const QList<QWidget *> &windows);
// Asks the manager to give the window the keyboard and raise it, as a pager
// or taskbar does (_NET_ACTIVE_WINDOW, source 2): a manager that keeps a
// focused fullscreen window above every other (openbox, metacity, jwm,
// icewm, fluxbox) lets a window in front of it only so, and one that
// refuses a program's own request to keep focus from being stolen honours
// this one. Without a manager the window is raised.
void requestActivation(QWidget *window);
// Has the manager keep window above owner (WM_TRANSIENT_FOR), in owner's
// layer too: the one way to stand in front of a focused fullscreen window
// of the program's own (a break's screen) without the keyboard. A null
// owner lets it go. Only for a window shown now; a window remade later
// starts without it.
void setStackedOver(QWidget *window, QWidget *owner);
// True when no window has the keyboard: the focus is on none, the root, or
// a window of the manager's own, in no client it lists (without a manager,
// only none or the root). False without X, where that cannot be told.
bool noWindowHasKeyboard();
// The window with the server's keyboard focus; 0 when none (or no X).
WId keyboardFocus();

// The native window the widget shows in now, or 0 when it has none; unlike
// QWidget::winId() it never makes one. After new window flags or a new visual
// Qt may show the widget in a new native window while the widget still names
// the old, destroyed one; its QWindow knows the new one.
WId currentNativeWindow(const QWidget *window);

} // namespace X11WindowState
