#pragma once

#include <QKeyEvent>

#include <algorithm>
#include <optional>

// The keys of a grid of pictures, filled row by row: Left and Right step
// one cell (on into the next row), Up and Down one row, Home and End to the
// first and the last cell; a step that would leave the grid keeps the cell
// where it is. Space and Return pick the cell (KeyboardRows::choosesRow).
namespace GridKeys {

// The cell a key moves `current` to among `count` cells in `columns`
// columns; none when the key is not one of the grid's moves.
inline std::optional<int> moved(const QKeyEvent *event, int current, int count, int columns)
{
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || count <= 0)
        return std::nullopt;
    switch (event->key()) {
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

} // namespace GridKeys
