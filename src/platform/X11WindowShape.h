#pragma once

#include <QRegion>
#include <QtGui/qwindowdefs.h>

// Cuts a native window of the program's own X connection to a region
// through the X Shape extension. Requests go out in order with Qt's own, so
// a cut made while a frame is drawn is in place when that frame reaches the
// screen. Elsewhere than on X11, or without the extension, nothing happens.
namespace X11WindowShape {

// True when the program talks to an X server that can shape windows.
bool available();
// The window shows only `region` (window pixels).
void set(WId window, const QRegion &region);
// The window's shape loses `removed` and gains `added`; the rest stays.
void change(WId window, const QRegion &removed, const QRegion &added);
// The window is whole again.
void clear(WId window);
// Only `region` (window pixels) of what the window shows takes the pointer;
// the rest lets it through to what lies beneath.
void setInput(WId window, const QRegion &region);
// All the window shows takes the pointer again.
void clearInput(WId window);

} // namespace X11WindowShape
