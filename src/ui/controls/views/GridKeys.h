#pragma once

#include "ui/buttons/KeyboardRows.h"

#include <QKeyEvent>
#include <QRectF>
#include <QScrollArea>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <optional>

// The keys of a grid of pictures, filled row by row: Left and Right step
// one cell (on into the next row), Up and Down one row, Home and End to the
// first and the last cell; a step that would leave the grid keeps the cell
// where it is. Space and Return pick the cell (KeyboardRows::choosesRow).
namespace GridKeys {

// The cell `key` moves `current` to among `count` cells in `columns`
// columns, whatever the modifiers; none when it is not one of the moves.
inline std::optional<int> step(int key, int current, int count, int columns)
{
    if (count <= 0)
        return std::nullopt;
    switch (key) {
    case Qt::Key_Left:
        return std::max(0, current - 1);
    case Qt::Key_Right:
        return std::min(count - 1, current + 1);
    case Qt::Key_Up:
        return current >= columns ? current - columns : current;
    case Qt::Key_Down:
        return current + columns < count ? current + columns : current;
    case Qt::Key_Home:
        return 0;
    case Qt::Key_End:
        return count - 1;
    default:
        return std::nullopt;
    }
}

// The cell a plain key moves `current` to; none for any other key.
inline std::optional<int> moved(const QKeyEvent *event, int current, int count, int columns)
{
    if (!KeyboardRows::isPlain(event))
        return std::nullopt;
    return step(event->key(), current, count, columns);
}

// A grid's whole key handling: a move goes to `moveTo`, Space or Return to
// `pick` for the current cell. True when the key was the grid's, accepted.
inline bool act(QKeyEvent *event, int current, int count, int columns, const std::function<void(int)> &moveTo,
                const std::function<void()> &pick)
{
    if (current < 0)
        return false;
    if (const std::optional<int> to = moved(event, current, count, columns)) {
        event->accept();
        moveTo(*to);
        return true;
    }
    if (KeyboardRows::choosesRow(event)) {
        event->accept();
        pick();
        return true;
    }
    return false;
}

// Scrolls the scroll area the grid stands in, if any, so the cell (in the
// grid's coordinates) is in view.
inline void showCell(QWidget *grid, const QRectF &cell)
{
    for (QWidget *up = grid->parentWidget(); up; up = up->parentWidget()) {
        auto *area = qobject_cast<QScrollArea *>(up);
        if (!area || !area->widget() || (area->widget() != grid && !area->widget()->isAncestorOf(grid)))
            continue;
        const QPointF centre = grid->mapTo(area->widget(), cell.center());
        area->ensureVisible(qRound(centre.x()), qRound(centre.y()), qRound(cell.width() / 2),
                            qRound(cell.height() / 2));
        return;
    }
}

} // namespace GridKeys
