#pragma once

#include "worldclock/ClockInfo.h"

#include <QList>
#include <QWidget>

#include <functional>

class QLabel;
class QScrollArea;
class QVBoxLayout;
class FilledView;
class SampleTextButton;
class TopTableFadeLine;
class WorldClockTableCellView;
class WorldClockTableRow;

// The content of the menu-bar world-clock popover: the grid's world clocks
// in grid order, one row per city with its time, date, sunrise and sunset on
// a day or night background. Each showing reads the grid's stored list again
// and sizes the view and the popover holding it to the count: three rows
// fit, more scroll within a fixed height, none leaves a short panel whose
// button leads to the add-clock view of the preferences. Nothing ticks:
// while the popover stays open the rows keep the time they were filled with.
class WorldClockStatusItemController : public QWidget
{
    Q_OBJECT
public:
    static constexpr int defaultWidth = 349;
    static constexpr int rowHeight = 77;
    // The view's height outside the rows.
    static constexpr int chromeHeight = 72;
    // Height from four clocks on; the rows scroll within it.
    static constexpr int scrollingHeight = 380;
    static constexpr int emptyHeight = 110;

    // `openAddClock` shows the preferences window on the world-clock page
    // with its add-clock view.
    explicit WorldClockStatusItemController(std::function<void()> openAddClock = {}, QWidget *parent = nullptr);

    // Height of the view for that many clocks.
    static int heightForClockCount(int count);

    QScrollArea *clocksTable() const { return m_clocksTable; }
    FilledView *noClocksView() const { return m_noClocksView; }
    TopTableFadeLine *topLine() const { return m_topLine; }
    SampleTextButton *addClockButton() const { return m_addClockButton; }
    const QList<ClockInfo> &clocksInfo() const { return m_clocksInfo; }

    int numberOfRows() const { return int(m_rows.size()); }
    // The cell of a row; null outside the rows.
    WorldClockTableCellView *cellAt(int row) const;

    // Reads the list, refills the rows and sizes the view and its popover;
    // done on every showing.
    void viewWillAppear();
    // The grid's stored list; a missing or unreadable value keeps the list
    // as it was.
    void loadStatusClockList();
    void reloadData();
    // The empty panel's button: the add-clock view of the preferences, and
    // the popover closes.
    void openWorldClockAddANewClockInterface();

    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setViewSize(const QSize &size);
    void layoutParts();

    std::function<void()> m_openAddClock;
    QScrollArea *m_clocksTable;
    QWidget *m_rowsContainer;
    QVBoxLayout *m_rowsLayout;
    FilledView *m_noClocksView;
    QLabel *m_noClocksLabel;
    SampleTextButton *m_addClockButton;
    TopTableFadeLine *m_topLine;
    QList<ClockInfo> m_clocksInfo;
    QList<WorldClockTableRow *> m_rows;
};
