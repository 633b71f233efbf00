#pragma once

#include <QString>
#include <QStringList>

// Pure rules of the pop-up button and its list: how the "|"-joined choices
// become list items, how the chosen title is found again, how long titles are
// shortened and how the list is sized and scrolled. Rows are 25 high.
namespace PopUpTitles {

inline constexpr int rowHeight = 25;

// Splits at every "|" (empty pieces kept) and reverses: the list lays its rows
// out from the bottom up, so the first title ends up as the top row.
QStringList itemsFromButtonTitles(const QString &buttonTitles);

// Position of the title in button-title order (top row first), or -1. With
// duplicates the last occurrence in button-title order wins.
int indexOfSelectedItem(const QStringList &items, const QString &title);

// Number of user-perceived characters.
int graphemeCount(const QString &text);
// The first count user-perceived characters.
QString firstGraphemes(const QString &text, int count);

// Text on the button face: a title longer than limit characters is cut to its
// first limit - 3 characters (at least one) followed by "...".
QString faceText(const QString &title, int limit);
// Text of a list row: a title longer than limit - 3 characters (at least one)
// is cut to that many followed by "...".
QString rowText(const QString &title, int limit);

// Height of the visible list.
int listHeight(int itemCount, int visibleItems);
// Scroll origin measured from the bottom of the column, which puts the
// selected row at the top of the visible rows; 0 (the end of the list) when
// nothing is selected or the selection is among the last visible rows.
int scrollOriginFromBottom(int itemCount, int visibleItems, int selectedIndex);
// The same position as a distance from the top of the column.
int scrollOffsetFromTop(int itemCount, int visibleItems, int selectedIndex);

} // namespace PopUpTitles
