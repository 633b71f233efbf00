#pragma once

#include <QTableWidget>

// The table of the vertical menus: one Tab stop, whose up and down arrows
// move the selection from section to section. A click selects without
// taking the keyboard focus, so the focus stays where it was; Tab leaves
// the table at once rather than walking its rows.
class VerticalMenuTableView : public QTableWidget
{
    Q_OBJECT
public:
    explicit VerticalMenuTableView(QWidget *parent = nullptr);

protected:
    // The rows draw the focus mark on the selected one; they learn of the
    // focus by a repaint.
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};
