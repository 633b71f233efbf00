#pragma once

#include <QWidget>

class QPainter;

// The row of the exceptions list (and, as InstalledAppsTableRowView, of the
// wizard's list): it holds the row's cell and, while selected, fills itself
// in the interface's selection colour of the world-clock lists, read when it
// paints, with the focus mark over it while the list has the keyboard. Rows
// draw no separators.
class RemovableInstalledUserAppsTableRowView : public QWidget
{
    Q_OBJECT
public:
    explicit RemovableInstalledUserAppsTableRowView(QWidget *parent = nullptr);

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);

    QWidget *cellView() const { return m_cell; }
    // Takes the cell and lets it fill the row.
    void setCellView(QWidget *cell);

    void drawSelectionInRect(QPainter &p, const QRectF &r) const;
    void drawSeparatorInRect(QPainter &, const QRectF &) const {}

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_selected = false;
    QWidget *m_cell = nullptr;
};
