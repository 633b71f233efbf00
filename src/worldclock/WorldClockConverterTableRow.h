#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

class CityTableCellView;
class QPainter;

// The row of the time converter's table. It holds the row's cell, draws two
// tapered hairlines along its top and bottom edges and, while selected,
// fills itself in the converter's selection colour over a faint shadow of
// col. The row takes no pointer events; the table under it selects. A
// selected row wears the focus mark while its focus owner (the table) has
// the keyboard.
class WorldClockConverterTableRow : public QWidget
{
    Q_OBJECT
public:
    static constexpr qreal hairline = 0.14;

    explicit WorldClockConverterTableRow(QWidget *parent = nullptr);

    QColor col() const { return m_col; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    void setFocusOwner(const QWidget *owner) { m_focusOwner = owner; }

    CityTableCellView *cellView() const { return m_cell; }
    // Takes the cell and lets it fill the row; null removes the current one.
    void setCellView(CityTableCellView *cell);

    void drawSelectionInRect(QPainter &p, const QRectF &r) const;
    void drawSeparatorInRect(QPainter &p, const QRectF &r) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_col = QColor::fromRgbF(0.086f, 0.196f, 0.337f, 1.0f);
    bool m_selected = false;
    CityTableCellView *m_cell = nullptr;
    QPointer<const QWidget> m_focusOwner;
};
