#pragma once

#include <QColor>
#include <QLineF>
#include <QWidget>

#include <array>

class WorldClockTableCellView;

// A row of the menu-bar world-clock list: it holds one city's cell and draws
// the row separator under it, a thin black line split in the middle with a
// 40-point gap and kept 20 points from both ends. The list's rows cannot be
// selected, so the selection fill (`col`, fully transparent) never shows.
class WorldClockTableRow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int separatorWidth = 1;

    // Takes ownership of the cell.
    explicit WorldClockTableRow(WorldClockTableCellView *cell, QWidget *parent = nullptr);

    WorldClockTableCellView *cell() const { return m_cell; }
    QColor col() const { return m_col; }

    // The two segments for a separator in the rectangle, at its bottom edge.
    static std::array<QLineF, 2> separatorSegments(const QRectF &rect);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    WorldClockTableCellView *m_cell;
    QColor m_col = QColor::fromRgbF(0.96f, 0.96f, 0.96f, 0.0f);
};
