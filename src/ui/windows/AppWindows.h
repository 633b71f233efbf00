#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <memory>

class EventMonitor;
class Popover;
class QTimer;

// The windows and popovers the program has at most one of. Each is made on
// first use and kept for the life of the application object.

// The desktop clock window of the current clock type.
QPointer<QWidget> &currentClockWindowController();
// Makes `window` the current clock window in place of the one before, which
// is deleted. A clock window that is closed only hides, so the program owns
// it: the end of the application object deletes it.
void setCurrentClockWindow(QWidget *window);
QPointer<QWidget> &preferencesWindowController();
QPointer<QWidget> &aboutWindowController();
QPointer<QWidget> &helpWindowController();
// Clear, without a frame, moved by its background, with a close button as
// its only window button.
QWidget &whatsNewWindow();
// Puts `content` into the what's-new window in place of what it held, with
// the close button at its top left; the window takes the content's size.
void setWhatsNewContent(QWidget *content);

Popover &statusMenuPopover();
Popover &worldClockPopover();
Popover &alarmsPopover();
Popover &alarmsHoverPopover();
QPointer<QTimer> &alarmsHoverTimer();
// Background of the popovers when configured and when the main menu shows.
const QColor &popoverBackgroundColor();

// The outside-click monitors; none until the launch creates them.
std::unique_ptr<EventMonitor> &statusMenuMonitor();
std::unique_ptr<EventMonitor> &worldClockPopoverMonitor();
std::unique_ptr<EventMonitor> &alarmsPopoverMonitor();
std::unique_ptr<EventMonitor> &desktopClockInfoMonitor();
// The world-clock info popover of a desktop clock (the world clocks fill it).
Popover &desktopClockInfoPopover();
