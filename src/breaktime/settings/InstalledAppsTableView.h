#pragma once

#include "breaktime/settings/InstalledApplicationInfo.h"

#include <QList>
#include <QListWidget>
#include <QPointer>

class InstalledApplicationTableCellView;
class RemovableInstalledAppTableCellView;

// The one-column list behind both application lists of the break settings:
// the wizard's check list (setCheckableApps) and the exceptions list
// (setRemovableApps). No separators; the selected row is filled in the
// interface's world-clock selection colour. The space bar toggles the
// selected row's check box only while a myDelegate is set, which the wizard
// does and the settings page does not. A list with rows is a Tab stop: tabbed
// into, it selects its current row (the first at the start), the arrows move
// the selection and the selected row shows the focus mark; each row's own
// check box or remove button is a Tab stop after it.
class InstalledAppsTableView : public QListWidget
{
    Q_OBJECT
public:
    static constexpr int rowHeight = 36;

    explicit InstalledAppsTableView(QWidget *parent = nullptr);
    ~InstalledAppsTableView() override;

    // Not owned; forgotten when it is destroyed.
    QObject *myDelegate() const { return m_myDelegate; }
    void setMyDelegate(QObject *delegate) { m_myDelegate = delegate; }

    // Replaces every row.
    void setCheckableApps(const QList<InstalledApplicationInfo> &apps);
    void setRemovableApps(const QList<InstalledApplicationInfo> &apps);
    // Takes one row out; its widgets go once the current event is handled,
    // so a row may remove itself from its own button.
    void removeRow(int row);

    // Null for a row out of range or of the other kind.
    InstalledApplicationTableCellView *checkCell(int row) const;
    RemovableInstalledAppTableCellView *removableCell(int row) const;
    // -1 with no row selected.
    int selectedRow() const;

    // Puts the list right after `before` in the Tab order, each row's own
    // control following it row by row, as setTabOrder would not: it moves
    // the list alone and leaves the rows' controls where they were.
    void followInTabOrder(QWidget *before);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // An empty list is no Tab stop: there is nothing for the keys to act on.
    void takeFocusOnlyWithRows();
    // Each row's own control by Tab right after the list, row by row.
    void chainRowControls();
    QWidget *rowView(int row) const;
    void addRow(QWidget *rowView);
    void showSelectionInRows();

    QPointer<QObject> m_myDelegate;
};
