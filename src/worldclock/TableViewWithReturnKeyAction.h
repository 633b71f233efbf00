#pragma once

#include <QTableWidget>

#include <functional>

// A table whose Return key does what a double click does: after the table's
// own key handling, Return (or Enter) runs the double action, when the table
// has one. A double click on a row runs it too.
class TableViewWithReturnKeyAction : public QTableWidget
{
    Q_OBJECT
public:
    using QTableWidget::QTableWidget;

    void setDoubleAction(std::function<void()> action) { m_doubleAction = std::move(action); }
    bool hasDoubleAction() const { return bool(m_doubleAction); }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    std::function<void()> m_doubleAction;
};
