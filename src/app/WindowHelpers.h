#pragma once

// Small steps every part of the application that opens a window shares, so
// they all bring windows up the same way and fall back to the same stand-in.

#include <QSize>
#include <QString>

#include <functional>

class QWidget;

// The program's name as its windows and menu-bar item show it.
const QString &programTitle();

// Shows, raises and activates a window.
void bringToFront(QWidget *window);
// Moves a window to the middle of its screen's usable area (the primary
// screen's when it has none yet).
void centreOnScreen(QWidget *window);

// What the maker makes, or a "Coming soon." placeholder panel of the given
// name, title and size while the maker is unset or makes nothing. The caller
// owns the result.
QWidget *contentOrPlaceholder(const std::function<QWidget *()> &maker, const QString &name, const QString &title,
                              const QSize &size);
