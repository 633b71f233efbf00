#pragma once

#include "platform/DesktopEntries.h"

#include <QList>
#include <QString>

// Which installed application the user works in now, as its desktop-file ID.
// Under X11 the active window (_NET_ACTIVE_WINDOW) is traced to its desktop
// entry: by the application ID that GTK or KDE put on the window, else by its
// WM_CLASS against the entries' StartupWMClass (or their IDs), else by the
// program its process runs. Wayland tells no client which window is active,
// so there the answer is always none.
class ActiveApplication
{
public:
    // What the window tells about itself; empty where it tells nothing.
    struct WindowFacts
    {
        QString gtkApplicationId;   // _GTK_APPLICATION_ID
        QString kdeDesktopFile;     // _KDE_NET_WM_DESKTOP_FILE
        QString wmClassInstance;    // WM_CLASS, first part
        QString wmClassName;        // WM_CLASS, second part
        QString program;            // file name of the process's program
    };

    ActiveApplication() = delete;

    // The desktop-file ID of the active application, or empty.
    static QString identifier();
    // Traces the facts to one of the entries; empty when none fits.
    static QString match(const WindowFacts &facts, const QList<DesktopEntries::Entry> &entries);
    // The facts of the active X11 window; false when there is none (no X
    // server, Wayland, no active window).
    static bool activeWindowFacts(WindowFacts &facts);
};
