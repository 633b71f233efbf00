#pragma once

#include <QTableWidget>

// The table of the vertical menus: a plain table that never takes the
// keyboard focus, so clicking a section leaves the focus where it was.
class VerticalMenuTableView : public QTableWidget
{
    Q_OBJECT
public:
    explicit VerticalMenuTableView(QWidget *parent = nullptr);

    static bool acceptsFirstResponder() { return false; }
};
