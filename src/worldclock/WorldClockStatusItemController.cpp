/*
 * Turns the stored grid list into popover rows and fits the view's size to them. A showing runs
 * viewWillAppear, which loads m_clocksInfo, rebuilds m_rows from it and then picks the table or
 * the empty panel and a matching height. The order counts, since the rows, the height and the
 * choice of panel come from the list just loaded. A resize leads to layoutParts, which places the
 * children by hand because the view itself has no layout.
 */
#include "worldclock/WorldClockStatusItemController.h"

#include "platform/UserDefaults.h"
#include "ui/EventMonitor.h"
#include "ui/Popover.h"
#include "ui/buttons/SampleTextButton.h"
#include "ui/controls/views/FilledView.h"
#include "ui/controls/views/TopTableFadeLine.h"
#include "ui/theme/Ink.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/windows/AppWindows.h"
#include "worldclock/DesktopWorldClockInfo.h"
#include "worldclock/WorldClockTableCellView.h"
#include "worldclock/WorldClockTableRow.h"

#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {
constexpr int topMargin = 40;
constexpr int topLineHeight = 6;
} // namespace

WorldClockStatusItemController::WorldClockStatusItemController(std::function<void()> openAddClock, QWidget *parent)
    : QWidget(parent),
      m_openAddClock(std::move(openAddClock)),
      m_clocksTable(new QScrollArea(this)),
      m_rowsContainer(new QWidget),
      m_rowsLayout(new QVBoxLayout(m_rowsContainer)),
      m_noClocksView(new FilledView(this)),
      m_noClocksLabel(new QLabel(QStringLiteral("No world clocks yet"), m_noClocksView)),
      m_addClockButton(new SampleTextButton(m_noClocksView)),
      m_topLine(new TopTableFadeLine(this))
{
    setObjectName(QStringLiteral("WorldClockStatusItemController"));
    m_clocksTable->setObjectName(QStringLiteral("clocksTable"));
    m_clocksTable->setFrameShape(QFrame::NoFrame);
    m_clocksTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_clocksTable->setWidgetResizable(true);
    m_clocksTable->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(0);
    // This stretch stays the last item and takes the spare height, which keeps the rows packed at
    // the top; reloadData counts on it being there.
    m_rowsLayout->addStretch(1);
    // The container was made without a parent; the scroll area owns it from here. Its layout has
    // to be in place before this call.
    m_clocksTable->setWidget(m_rowsContainer);

    m_noClocksView->setObjectName(QStringLiteral("noClocksView"));
    m_noClocksLabel->setAlignment(Qt::AlignCenter);
    QFont font = m_noClocksLabel->font();
    font.setPixelSize(15);
    m_noClocksLabel->setFont(font);
    m_addClockButton->setObjectName(QStringLiteral("addClockButton"));
    m_addClockButton->setTitle(QStringLiteral("Add a world clock…"));
    m_addClockButton->setMinimumWidth(180);
    connect(m_addClockButton, &SampleTextButton::actionSent, this,
            &WorldClockStatusItemController::openWorldClockAddANewClockInterface);
    auto *panel = new QVBoxLayout(m_noClocksView);
    panel->setContentsMargins(10, 18, 10, 18);
    panel->addWidget(m_noClocksLabel);
    panel->addWidget(m_addClockButton, 0, Qt::AlignHCenter);
    m_noClocksView->hide();

    m_topLine->setObjectName(QStringLiteral("topLine"));
    resize(defaultWidth, emptyHeight);
    // Open while the style switches: the ground and the rows' inks anew.
    Ink::follow(this, [this] {
        // A hidden view needs nothing here, because its next showing runs the same steps.
        if (isVisible())
            viewWillAppear();
    });
}

int WorldClockStatusItemController::heightForClockCount(int count)
{
    if (count <= 0)
        return emptyHeight;
    // One to three clocks give 149, 226 and 303. The fixed 380 equals 4 * 77 + 72, so a fourth row
    // still fits whole and scrolling begins with the fifth.
    if (count > 3)
        return scrollingHeight;
    return count * rowHeight + chromeHeight;
}

WorldClockTableCellView *WorldClockStatusItemController::cellAt(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return nullptr;
    return m_rows.at(row)->cell();
}

QSize WorldClockStatusItemController::sizeHint() const
{
    return {width() > 0 ? width() : defaultWidth, heightForClockCount(int(m_clocksInfo.size()))};
}

void WorldClockStatusItemController::loadStatusClockList()
{
    // A list that reads well but has no clocks left after the desktop ones are taken out does
    // replace the old one, and the empty panel shows.
    const QVariant stored = UserDefaults::standard().object(ClockInfo::gridKey());
    if (!stored.isValid())
        return;
    // A value that is not a list of ours is treated as absent: the rows shown
    // last time stay rather than an empty panel claiming there are no clocks.
    if (std::optional<QList<ClockInfo>> clocks = ClockInfo::unarchive(stored))
        m_clocksInfo = DesktopWorldClockInfo::withoutDesktopClocks(*clocks);
}

void WorldClockStatusItemController::reloadData()
{
    // Deleting a row deletes its cell with it and takes it out of the layout, so only the stretch
    // is left. The list must be cleared next, as its pointers are dangling.
    qDeleteAll(m_rows);
    m_rows.clear();
    for (const ClockInfo &clock : std::as_const(m_clocksInfo)) {
        auto *cell = new WorldClockTableCellView;
        cell->setClockInfo(clock);
        // setClockInfo only stores the record; the labels stay blank without this call.
        cell->showClockInfo();
        auto *row = new WorldClockTableRow(cell, m_rowsContainer);
        row->setFixedHeight(rowHeight);
        // The index is that of the stretch: with two rows in, count() is 3 and the third row goes
        // in at 2, just before it.
        m_rowsLayout->insertWidget(m_rowsLayout->count() - 1, row);
        m_rows.append(row);
    }
    m_clocksTable->verticalScrollBar()->setValue(0);
}

void WorldClockStatusItemController::viewWillAppear()
{
    loadStatusClockList();
    reloadData();
    const bool empty = m_clocksInfo.isEmpty();
    if (empty) {
        m_noClocksView->setBackgroundColor(InterfaceColors::worldClockPopoverBackgroundColor());
        m_addClockButton->setFocusGround(InterfaceColors::worldClockPopoverBackgroundColor());
        m_noClocksView->update();
    }
    // The quiet placeholder in the popover's ground of the style in force.
    Ink::setGround(this, InterfaceColors::worldClockPopoverBackgroundColor());
    m_noClocksLabel->setStyleSheet(
        QStringLiteral("color: %1;")
            .arg(Ink::of(m_noClocksLabel, InterfaceColors::alarmTableInactiveAlarmLabelsColor()).name()));
    setViewSize(QSize(width(), heightForClockCount(int(m_clocksInfo.size()))));
    m_noClocksView->setVisible(empty);
    m_clocksTable->setVisible(!empty);
    m_topLine->setVisible(!empty);
}

void WorldClockStatusItemController::setViewSize(const QSize &size)
{
    resize(size);
    // The popover holding the view wraps it in its border: the popover is
    // sized so that the view keeps exactly this size inside.
    if (auto *popover = qobject_cast<Popover *>(parentWidget())) {
        const QMargins margins = popover->layout() ? popover->layout()->contentsMargins() : QMargins();
        // With margins of 10 on each side, a view of 349 by 149 asks for a content size of 369 by
        // 169.
        popover->setContentSize(size.grownBy(margins));
    }
    updateGeometry();
}

void WorldClockStatusItemController::openWorldClockAddANewClockInterface()
{
    // An empty opener and a null monitor are skipped, and the popover closes all the same.
    if (m_openAddClock)
        m_openAddClock();
    if (worldClockPopoverMonitor())
        worldClockPopoverMonitor()->stop();
    worldClockPopover().close();
}

void WorldClockStatusItemController::showEvent(QShowEvent *event)
{
    viewWillAppear();
    QWidget::showEvent(event);
}

void WorldClockStatusItemController::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutParts();
}

void WorldClockStatusItemController::layoutParts()
{
    // At 349 by 303 the fade line lies at y 30, 309 wide, and ends 4 above the table, which gets
    // 231, exactly three rows. The maxima keep sizes from going negative in a tiny view.
    const int w = width();
    m_topLine->setGeometry(20, topMargin - topLineHeight - 4, std::max(0, w - 40), topLineHeight);
    m_clocksTable->setGeometry(0, topMargin, w, std::max(0, height() - chromeHeight));
    m_noClocksView->setGeometry(0, 0, w, height());
}
