#pragma once

#include <QColor>
#include <QStyledItemDelegate>

// How a row of the add-clock results draws behind its cell: no separator,
// and while the row is selected and its table has the keyboard focus a light
// grey band between two blue lines along its top and bottom edges. An
// unfocused table shows no selection at all.
class AddNewClockTableRow : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit AddNewClockTableRow(QObject *parent = nullptr);

    // The band a selected row lies on while its table has the focus.
    static QColor selectionBand();

    QColor col;
    QColor lineColor;

    // Fills rect's size from its top-left in col and strokes its top and
    // bottom edges in lineColor, 1 px wide.
    void drawSelectionInRect(QPainter &painter, const QRect &rect) const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
