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
// Makes the window a panel (a dock): undecorated, left where the program puts
// it and listed as no task. Managers read the type when the window maps, so
// this belongs before the first show.
void setPanelType(QWidget *window);

} // namespace X11WindowState
