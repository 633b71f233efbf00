#pragma once

// Small steps every part of the application that opens a window shares, so
// they all bring windows up the same way.

#include <QString>

class QWidget;

// The program's name as its windows and menu-bar item show it.
const QString &programTitle();

// Shows (un-minimised), raises and activates a window.
void bringToFront(QWidget *window);
// Moves a window to the middle of its screen's usable area (the primary
// screen's when it has none yet).
void centreOnScreen(QWidget *window);
