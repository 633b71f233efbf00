#pragma once

#include <QColor>
#include <QWidget>

class QPainter;
class SettingsMenuTableCellView;

// The row of the vertical menus: it holds the row's cell and, while selected,
// fills itself in the interface's vertical-menu selection colour over a faint
// shadow of col. Unselected rows draw nothing and no row draws a separator,
// so every vertical menu built from it shows the selection alike. The row
// takes no pointer events; the table under it selects.
class SettingsMenuTableRowView : public QWidget
{
    Q_OBJECT
public:
    static constexpr qreal shadowBlurRadius = 2.0;

    explicit SettingsMenuTableRowView(QWidget *parent = nullptr);

    QColor col() const { return m_col; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);

    SettingsMenuTableCellView *cellView() const { return m_cell; }
    // Takes the cell and lets it fill the row; null removes the current one.
    void setCellView(SettingsMenuTableCellView *cell);

    void drawSelectionInRect(QPainter &p, const QRectF &r) const;
    // The selected-row look the program's tables share: `fill` over `area`
    // above a soft shadow of `col`.
    static void paintSelection(QPainter &p, const QRectF &area, const QColor &fill, const QColor &col);
    void drawSeparatorInRect(QPainter &p, const QRectF &r) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_col = QColor::fromRgbF(0.086f, 0.196f, 0.337f, 1.0f);
    bool m_selected = false;
    SettingsMenuTableCellView *m_cell = nullptr;
};
