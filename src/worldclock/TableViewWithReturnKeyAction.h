#pragma once

#include <QTableWidget>

#include <functional>

// A table whose Return key does what a double click does: after the table's
// own key handling, Return (or Enter) runs the double action, when the table
// has one. A double click on a row runs it too. A row's widget lets the
// pointer through to the table, so the table shows the tool tip of what
// lies under the pointer in it (the whole text of a row cut short).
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
    bool viewportEvent(QEvent *event) override;

private:
    std::function<void()> m_doubleAction;
};
