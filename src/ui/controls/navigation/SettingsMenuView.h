#pragma once

#include "ui/controls/navigation/VerticalMenuTableView.h"

#include <QStringList>
#include <QWidget>

class SettingsMenuTableCellView;
class SettingsMenuTableRowView;

// What the page beside a vertical menu learns from it.
class SettingsMenuViewDelegate
{
public:
    virtual ~SettingsMenuViewDelegate() = default;
    // The selected row, or -1 when the selection was cleared.
    virtual void menuDidSelectNewItemWithIndexOfItem(int index) = 0;
};

// The settings page's vertical menu: a one-column table of section titles
// ("General", "Quotes", "Quiet hours" unless replaced) that reports the row
// the user selects. Titles are drawn in the interface's vertical-menu label
// colour and the selected row in its selection colour; when those colours
// change the rows are made again and the selection stays where it was. The
// first row starts selected. The menu paints no background: the page's panel
// shows through.
class SettingsMenuView : public QWidget
{
    Q_OBJECT
public:
    // Identifier of the table's only column; a column named otherwise gets no cells.
    static constexpr const char *cellIdentifier = "cell";
    static constexpr int rowHeight = 30;

    explicit SettingsMenuView(QWidget *parent = nullptr);
    ~SettingsMenuView() override;

    // Not owned; the delegate must outlive the menu or be cleared first.
    SettingsMenuViewDelegate *delegate() const { return m_delegate; }
    void setDelegate(SettingsMenuViewDelegate *delegate) { m_delegate = delegate; }

    QStringList tableItemTitles() const { return m_tableItemTitles; }
    // Rebuilds the rows; the selection stays when its row still exists.
    void setTableItemTitles(const QStringList &titles);

    // Both outlets of the layout name this one table.
    VerticalMenuTableView *tableView() const { return m_tableView; }

    int numberOfRowsInTableView() const { return int(m_tableItemTitles.size()); }
    // A new cell for the row, owned by the menu until a row takes it; none for
    // a column other than "cell" or a row without a title.
    SettingsMenuTableCellView *viewForTableColumn(const QString &columnIdentifier, int row);
    SettingsMenuTableRowView *rowViewForRow(int row) const;
    // -1 when no row is selected.
    int selectedRow() const;
    void selectRow(int row);

    // Makes every row again with the current colours and selects the row that
    // was selected before.
    void updateVerticalMenuLabelsColorWithNot();

signals:
    // Alongside the delegate, for owners that prefer a connection.
    void menuDidSelectNewItem(int index);

private:
    void reloadData();
    void tableViewSelectionDidChange();
    void showSelectionInRows();

    SettingsMenuViewDelegate *m_delegate = nullptr;
    QStringList m_tableItemTitles{QStringLiteral("General"), QStringLiteral("Quotes"), QStringLiteral("Quiet hours")};
    VerticalMenuTableView *m_tableView;
};
