#pragma once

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

} // namespace X11WindowState
