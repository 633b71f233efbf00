#pragma once

#include <QList>

class QAbstractButton;
class QGridLayout;
class QHBoxLayout;
class QLayout;
class QString;
class QVBoxLayout;
class QWidget;
class UnifiedTextField;

// The small pieces the settings pages are laid out with: left-aligned
// captions, buttons with their caption beside them, a grid of captions and
// their controls, and the page's column under its title.
namespace PanelRows {

// Shows a value on a check box or radio without sending its action: showing
// a value is not a change.
void setChecked(QAbstractButton *button, bool on);

// A caption in the labels' colour, left-aligned.
UnifiedTextField *caption(const QString &text, QWidget *parent);

// A check box or radio with its caption beside it, held to the left.
QHBoxLayout *buttonRow(QAbstractButton *button, QWidget *label);
QHBoxLayout *buttonRow(QAbstractButton *button, const QString &text, QWidget *parent);

// Captions in a first column at least 130 wide, each control left in the
// column beside its caption.
QGridLayout *captionGrid();
void addRow(QGridLayout *grid, int row, QWidget *caption, QWidget *control);
void addRow(QGridLayout *grid, int row, QLayout *caption, QWidget *control);

// Puts the controls of a grid in the Tab order as they read: row by row,
// left to right within a row, a cell's nested layout in its own order.
// Controls made in another order (a row's check box after its well, a
// column made whole before the next) then still read in rows.
void tabRowByRow(QGridLayout *grid);

// The page's column with its title on top; the page fills it and ends it
// with a stretch.
QVBoxLayout *pageColumn(QWidget *page, const QString &title);

// Greys or ungreys the controls that depend on one switch.
void setEnabled(const QList<QWidget *> &controls, bool enabled);

} // namespace PanelRows
