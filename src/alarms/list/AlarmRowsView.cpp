/*
 * Shows a list of alarms as rows of fixed height while normally keeping widgets only for those
 * near the viewport. m_alarms holds the data of every row and m_made maps a row index to its
 * widget, so both must use the same numbering. Scrolling and resizing lead to followView, which
 * releases the widgets outside its range and makes the missing ones. reload and removeRow change
 * the data and the map first, then size the content, then call followView. The selection is an
 * index as well, kept here and passed on to the widgets.
 */
#include "alarms/list/AlarmRowsView.h"

#include "alarms/list/AlarmCellView.h"
#include "alarms/list/RoundCheckBoxAlarmButton.h"
#include "ui/buttons/KeyboardRows.h"
#include "ui/controls/views/FocusMarkOverlay.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QScrollBar>

#include <algorithm>

namespace {
// Rows kept beyond each edge of the view, so a small scroll shows made rows.
constexpr int alarmRowsOverscan = 1;
} // namespace

AlarmRowsView::AlarmRowsView(CellMaker makeCell, QWidget *parent)
    : QScrollArea(parent),
      m_makeCell(std::move(makeCell)),
      m_content(new QWidget),
      m_focusMark(new FocusMarkOverlay(this, [this] { return QRectF(rect()); }, 5))
{
    setFocusPolicy(Qt::TabFocus);
    setObjectName(QStringLiteral("alarmsTable"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    setWidget(m_content);
    // Only after setWidget, which turns the filling on.
    m_content->setAutoFillBackground(false);
    // A resize of the content gives the rows a new width, and one of the viewport changes which
    // rows are in view; eventFilter handles both.
    m_content->installEventFilter(this);
    viewport()->installEventFilter(this);
    setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &AlarmRowsView::followView);
}

AlarmCellView *AlarmRowsView::cell(int row)
{
    if (row < 0 || row >= m_alarms.size())
        return nullptr;
    if (AlarmCellView *made = m_made.value(row))
        return made;
    return makeCell(row);
}

QList<AlarmCellView *> AlarmRowsView::cells()
{
    QList<AlarmCellView *> all;
    all.reserve(m_alarms.size());
    for (int row = 0; row < m_alarms.size(); ++row)
        all.append(cell(row));
    return all;
}

AlarmCellView *AlarmRowsView::makeCell(int row)
{
    AlarmCellView *made = m_makeCell();
    made->setParent(m_content);
    made->setAlarm(m_alarms.at(row));
    made->setSelected(row == m_selected);
    connect(made, &AlarmCellView::clicked, this, [this](AlarmCellView *clicked) {
        // The row is looked up at the time of the click, because removeRow may have moved the
        // widget to another index since it was made. A widget no longer in the map gives -1, which
        // clears the selection.
        selectRow(m_made.key(clicked, -1));
    });
    connect(made, &AlarmCellView::doubleClicked, this, [this](AlarmCellView *clicked) {
        const int row = m_made.key(clicked, -1);
        selectRow(row);
        if (row >= 0)
            emit rowOpened(row);
    });
    if (m_prepare)
        m_prepare(made);
    m_made.insert(row, made);
    placeCell(row, made);
    made->show();
    return made;
}

void AlarmRowsView::releaseCell(int row)
{
    // Out of the map first, so the row counts as not made while its old widget still waits for
    // deletion.
    AlarmCellView *gone = m_made.take(row);
    if (!gone)
        return;
    // What its check box stored stays with the row.
    if (gone->alarmObject())
        m_alarms[row] = *gone->alarmObject();
    // Later: the release may come from inside one of the row's own events.
    gone->hide();
    gone->deleteLater();
}

void AlarmRowsView::placeCell(int row, AlarmCellView *cell) const
{
    cell->setGeometry(0, row * AlarmCellView::rowHeight, m_content->width(), AlarmCellView::rowHeight);
}

void AlarmRowsView::sizeContent()
{
    const int height = int(m_alarms.size()) * AlarmCellView::rowHeight;
    // The scroll area resizes its content to fit the viewport; the minimum height stops it from
    // squeezing a long list and so gives it something to scroll. Ten rows need 600 pixels.
    m_content->setMinimumHeight(height);
    // At once: the scroll range must be right before the rows follow it.
    m_content->resize(viewport()->width(), std::max(height, viewport()->height()));
}

void AlarmRowsView::followView()
{
    const int top = verticalScrollBar()->value();
    // With rows of 60, a scroll position of 130 and a viewport of 300, the first row in view is
    // 130 / 60 = 2 and the last is 429 / 60 = 7, so rows 1 to 8 are kept. For an empty list last
    // is -1 and no row is made.
    const int first = std::max(0, top / AlarmCellView::rowHeight - alarmRowsOverscan);
    const int last = std::min(int(m_alarms.size()) - 1,
                              (top + viewport()->height() - 1) / AlarmCellView::rowHeight + alarmRowsOverscan);
    // keys() returns a copy, so releaseCell may take entries out of the map during the loop.
    for (const int row : m_made.keys())
        if (row < first || row > last)
            releaseCell(row);
    for (int row = first; row <= last; ++row)
        if (!m_made.contains(row))
            makeCell(row);
    // Tab goes from the list to its rows' check boxes, top to bottom.
    QWidget *previous = this;
    for (AlarmCellView *made : std::as_const(m_made)) {
        QWidget::setTabOrder(previous, made->alarmStateButton());
        previous = made->alarmStateButton();
    }
}

bool AlarmRowsView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize) {
        if (watched == m_content)
            for (auto made = m_made.cbegin(); made != m_made.cend(); ++made)
                placeCell(made.key(), made.value());
        followView();
    }
    return QScrollArea::eventFilter(watched, event);
}

void AlarmRowsView::reload(const QList<AlarmObject> &alarms, CellPrepare prepare)
{
    // A row's check box with the keyboard hands it to the same alarm's new
    // row: storing what the box did reloads the list under the user's key.
    QString focusedAlarm;
    for (AlarmCellView *old : std::as_const(m_made))
        if (window()->focusWidget() == old->alarmStateButton())
            focusedAlarm = old->objectName();
    // At once, as before: a reload replaces rows whose alarms may be gone.
    for (AlarmCellView *old : std::as_const(m_made))
        delete old;
    m_made.clear();
    m_alarms = alarms;
    m_prepare = std::move(prepare);
    sizeContent();
    // The selection is cleared while the new rows are made and then set through selectRow. Without
    // that, selectRow would see the same index and return before scrolling to the row and emitting
    // selectionChanged.
    const int keep = m_selected < m_alarms.size() ? m_selected : -1;
    m_selected = -1;
    followView();
    selectRow(keep);
    if (focusedAlarm.isEmpty())
        return;
    for (int row = 0; row < m_alarms.size(); ++row) {
        // Found by uuid, as the alarm may have another index in the new list; cell() makes its row
        // if that is out of view.
        if (m_alarms.at(row).uuid == focusedAlarm) {
            if (AlarmCellView *made = cell(row))
                made->alarmStateButton()->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
}

void AlarmRowsView::removeRow(int row)
{
    if (row < 0 || row >= m_alarms.size())
        return;
    // Nothing is copied back into m_alarms as releaseCell does, since the alarm itself goes too.
    if (AlarmCellView *gone = m_made.take(row))
        delete gone;
    m_alarms.removeAt(row);
    // Widgets below the gap are kept and renumbered: after row 2 is removed, those of rows 3 and 4
    // become 2 and 3.
    QMap<int, AlarmCellView *> shifted;
    for (auto made = m_made.cbegin(); made != m_made.cend(); ++made)
        shifted.insert(made.key() > row ? made.key() - 1 : made.key(), made.value());
    m_made = shifted;
    for (auto made = m_made.cbegin(); made != m_made.cend(); ++made)
        placeCell(made.key(), made.value());
    // Map and list must agree by now, because the resize can reach followView through eventFilter
    // before this call returns.
    sizeContent();
    if (m_selected == row)
        m_selected = -1;
    else if (m_selected > row)
        --m_selected;
    followView();
}

void AlarmRowsView::setFocusGround(const QColor &ground)
{
    m_focusMark->setBeneath({ground, QColor()});
}

void AlarmRowsView::keyPressEvent(QKeyEvent *event)
{
    const int n = count();
    // An empty list must leave here: the clamp at the end would otherwise get an upper bound of
    // -1, below its lower bound.
    if (n == 0 || !KeyboardRows::isPlain(event)) {
        QScrollArea::keyPressEvent(event);
        return;
    }
    // One row less than fits, so a page step keeps a row of the former page in sight: a 300 pixel
    // view moves by 300 / 60 - 1 = 4. A very low view still moves by one.
    const int page = std::max(1, viewport()->height() / AlarmCellView::rowHeight - 1);
    const bool none = m_selected < 0;
    int row;
    switch (event->key()) {
    case Qt::Key_Up:
        row = none ? n - 1 : m_selected - 1;
        break;
    case Qt::Key_Down:
        row = none ? 0 : m_selected + 1;
        break;
    case Qt::Key_PageUp:
        row = none ? 0 : m_selected - page;
        break;
    case Qt::Key_PageDown:
        row = none ? 0 : m_selected + page;
        break;
    case Qt::Key_Home:
        row = 0;
        break;
    case Qt::Key_End:
        row = n - 1;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Where nothing opens a row (the tray's list), the key goes on.
        if (none || !isSignalConnected(QMetaMethod::fromSignal(&AlarmRowsView::rowOpened))) {
            QScrollArea::keyPressEvent(event);
            return;
        }
        // A held key opens the row once; its repeats are still accepted, so they don't travel on
        // to the parent.
        if (!event->isAutoRepeat())
            emit rowOpened(m_selected);
        event->accept();
        return;
    default:
        QScrollArea::keyPressEvent(event);
        return;
    }
    selectRow(std::clamp(row, 0, n - 1));
    event->accept();
}

void AlarmRowsView::selectRow(int row)
{
    if (row < 0 || row >= m_alarms.size())
        row = -1;
    if (row == m_selected)
        return;
    // Set before the scroll below, which can make new rows through followView; makeCell reads
    // m_selected to mark them.
    m_selected = row;
    for (auto made = m_made.cbegin(); made != m_made.cend(); ++made)
        made.value()->setSelected(made.key() == row);
    // The centre of the row with half a row as margin brings the whole row into view: row 7 asks
    // for 450 plus and minus 30, which is 420 to 480.
    if (row >= 0)
        ensureVisible(0, row * AlarmCellView::rowHeight + AlarmCellView::rowHeight / 2, 0,
                      AlarmCellView::rowHeight / 2);
    emit selectionChanged(row);
}
