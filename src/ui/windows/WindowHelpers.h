#pragma once

// Small steps every part of the application that opens a window shares, so
// they all bring windows up the same way.

#include <QString>

class QWidget;

// The program's name as its menu-bar item shows it.
const QString &programTitle();
// Titles that tell the program's windows apart in a taskbar or window list;
// the clock window is the program itself and bears its name alone.
const QString &clockWindowTitle();
const QString &preferencesWindowTitle();
const QString &whatsNewWindowTitle();
// The same window on the program's first run.
const QString &welcomeWindowTitle();

// Shows (un-minimised), raises and activates a window.
void bringToFront(QWidget *window);
// Moves a window to the middle of its screen's usable area (the primary
// screen's when it has none yet); one larger than the area keeps its top
// left on it.
void centreOnScreen(QWidget *window);
