/*
 * Lays clocks out in a grid of square cells and lets mouse and keyboard reorder, remove and
 * inspect them or move them to the desktop. The list m_clocksInfo decides what exists and in which
 * order; the faces are child widgets tied to it by object name, made and deleted by followView as
 * the view scrolls. A change to the list is announced with colectionDidChange, after which the
 * grid is sized and laid out as needed and the list saved. A drag runs from beginDrag through
 * dragTo to endDrag, reordering the list on the way and storing it at the end.
 */
#include "worldclock/ClockCollection.h"

#include "core/Notifications.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "ui/Popover.h"
#include "ui/controls/views/GridKeys.h"
#include "ui/buttons/FocusMark.h"
#include "ui/buttons/KeyboardRows.h"
#include "ui/buttons/SampleTextButton.h"
#include "ui/controls/windows/ContentShape.h"
#include "ui/windows/WindowPlacement.h"
#include "worldclock/ClockFace.h"
#include "worldclock/DesktopWorldClockInfo.h"
#include "worldclock/WorldClockDesktopController.h"
#include "worldclock/WorldClockPopoverInfoController.h"

#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>

#include <cmath>
#include <optional>

using worldclock::ClockFace;

namespace {

// One handler shared by every grid. While it is empty, a drop outside the grid moves nothing and
// the popover hides its desktop button.
ClockCollection::DropHandler &dropHandler()
{
    static ClockCollection::DropHandler handler;
    return handler;
}

constexpr int fadeInMs = 250;
// Rows of faces kept beyond each edge of the scroll view.
constexpr int clockCollectionOverscanRows = 1;
// The selection's ring lies in the margin the faces leave round their dials.
constexpr qreal clockCollectionSelectionRadius = 10;

// Where an arrow, Home or End takes the selection from the index, among
// count clocks; none for another key.
std::optional<int> clockCollectionStep(int key, int at, int count)
{
    // Were there 4 columns and 6 clocks, Down from index 3 would find row 0 above the last row 1
    // and give min(5, 7) = 5, the last clock.
    const int columns = ClockCollection::columns;
    // Into the last row's last clock when the cell below is empty.
    if (key == Qt::Key_Down && at / columns < (count - 1) / columns)
        return std::min(count - 1, at + columns);
    return GridKeys::step(key, at, count, columns);
}

} // namespace

void ClockCollection::setDropOnDesktopHandler(DropHandler handler)
{
    dropHandler() = std::move(handler);
}

ClockCollection::ClockCollection(QWidget *parent) : QWidget(parent)
{
    setUp();
    createViews();
}

ClockCollection::ClockCollection(QScrollArea *scroller) : QWidget(nullptr)
{
    // setUp comes first so the cell size is valid before the scroller resizes the grid. The scroll
    // area then owns the grid, and the stored clocks are read last, when the geometry is known.
    setUp();
    scroller->setWidget(this);
    setScroller(scroller);
    createViews();
}

void ClockCollection::setUp()
{
    setObjectName(QStringLiteral("worldClockCollection"));
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::ClickFocus);
    resize(700, 150);
    // Kept as a fraction, so the columns together fill the width exactly; cellRect does the
    // rounding.
    m_clockSize = width() / double(columns);
    // A grid with clocks is a Tab stop; an empty one has nothing to reach.
    connect(this, &ClockCollection::colectionDidChange, this,
            [this] { setFocusPolicy(m_clocksInfo.isEmpty() ? Qt::ClickFocus : Qt::StrongFocus); });

    NotificationCenter &center = NotificationCenter::defaultCenter();
    center.addObserver(this, worldClockNotificationRemovaClockForSpecificIdentifier32, [this](const Notification &n) {
        if (!UserDefaults::isString(n.object))
            return;
        // The popover may be showing the very clock that goes, so it closes before the clock is
        // removed.
        if (m_infoPopover)
            m_infoPopover->close();
        removeClock(n.object.toString());
    });
    center.addObserver(this, shouldRecreateAllWordlcClocks987439, [this](const Notification &) { createViews(); });
}

ClockCollection::~ClockCollection()
{
    // The observers' callbacks capture this grid and must not run after it is gone.
    NotificationCenter::defaultCenter().removeObserver(this);
}

void ClockCollection::setScroller(QScrollArea *scroller)
{
    // Lets go of the former scroll area first, so its resizes and scrolling no longer move this
    // grid.
    if (m_scroller) {
        m_scroller->removeEventFilter(this);
        m_scroller->viewport()->removeEventFilter(this);
        disconnect(m_scroller->verticalScrollBar(), nullptr, this, nullptr);
    }
    m_scroller = scroller;
    if (m_scroller) {
        m_scroller->installEventFilter(this);
        m_scroller->viewport()->installEventFilter(this);
        connect(m_scroller->verticalScrollBar(), &QScrollBar::valueChanged, this, &ClockCollection::followView,
                Qt::UniqueConnection);
        followScroller();
    }
    followView();
}

void ClockCollection::setDeleteMesage(QWidget *label)
{
    m_deleteMesage = label;
    if (m_deleteMesage)
        m_deleteMesage->hide();
}

// --- The list ---------------------------------------------------------------

void ClockCollection::loadList()
{
    // Nothing stored empties the grid, but a stored value that can't be unarchived leaves the
    // current list as it is. Clocks that are on the desktop are filtered out, so none shows in
    // both places.
    const QVariant stored = UserDefaults::standard().object(ClockInfo::gridKey());
    if (!stored.isValid()) {
        m_clocksInfo.clear();
    } else if (const std::optional<QList<ClockInfo>> clocks = ClockInfo::unarchive(stored)) {
        m_clocksInfo = DesktopWorldClockInfo::withoutDesktopClocks(*clocks);
    }
    emit colectionDidChange();
}

void ClockCollection::saveList()
{
    ClockInfo::save(ClockInfo::gridKey(), m_clocksInfo);
}

ClockFace *ClockCollection::makeFace(const ClockInfo &clock)
{
    auto *face = new ClockFace(clock, this);
    ++m_facesMade;
    // The object name is the link between a face and its entry in the list; lookups, layout and
    // removal all go by it.
    face->setObjectName(clock.identifier);
    // The grid handles every press, drag and right click of its faces.
    face->setAttribute(Qt::WA_TransparentForMouseEvents);
    face->resize(int(m_clockSize), int(m_clockSize));
    return face;
}

void ClockCollection::createViews()
{
    // Old faces go before the list is read again: followView keeps a face whose identifier is
    // still wanted, so a face left here would go on showing its old clock data.
    for (ClockFace *face : findChildren<ClockFace *>(QString(), Qt::FindDirectChildrenOnly))
        delete face;
    m_moves.clear();
    loadList();
    m_clockSize = width() / double(columns);
    sizeGrid();
    followView();
    layOut(false);
}

// Makes and places the face for a clock in the list; the index must be valid. While the grid is
// refreshing, the new face starts ticking at once, since startRefreshTimers only reached the faces
// of its time.
ClockFace *ClockCollection::showFace(int index)
{
    ClockFace *face = makeFace(m_clocksInfo.at(index));
    face->move(cellRect(index).topLeft());
    face->show();
    if (m_refreshing)
        face->startMinuteUpdates();
    return face;
}

// Gives the first and last index that should have a face, both included; a last below the first
// means none. Without a scroll area that is the whole list. With one, a hidden grid wants no
// faces, and showEvent asks again.
std::pair<int, int> ClockCollection::indicesInView() const
{
    const int count = int(m_clocksInfo.size());
    const int side = int(m_clockSize);
    if (!m_scroller)
        return {0, count - 1};
    if (side <= 0 || !isVisible())
        return {0, -1};
    const int top = m_scroller->verticalScrollBar()->value();
    const int bottom = top + m_scroller->viewport()->height() - 1;
    // With cells of 100, a scroll position of 250 and a viewport 300 high, bottom is 549: the rows
    // in view are 2 to 5, and one extra row each way makes it 1 to 6.
    const int firstRow = std::max(0, top / side - clockCollectionOverscanRows);
    const int lastRow = std::max(0, bottom) / side + clockCollectionOverscanRows;
    return {firstRow * columns, std::min(count, (lastRow + 1) * columns) - 1};
}

// Brings the faces in line with the range in view. Faces that are wanted are struck off the table,
// others are deleted, and what remains in the table are clocks still lacking a face.
void ClockCollection::followView()
{
    const auto [first, last] = indicesInView();
    QHash<QString, int> wanted;
    for (int i = std::max(0, first); i <= last; ++i)
        wanted.insert(m_clocksInfo.at(i).identifier, i);
    for (ClockFace *face : findChildren<ClockFace *>(QString(), Qt::FindDirectChildrenOnly)) {
        const QString identifier = face->objectName();
        // The dragged clock's face stays even when its cell is out of view, because endDrag shows
        // it again.
        if (wanted.remove(identifier) || (m_dragging && identifier == m_selectedClock))
            continue;
        // m_moves is keyed by the face's pointer, so its entry goes before the face does.
        m_moves.remove(face);
        delete face;
    }
    for (auto it = wanted.cbegin(); it != wanted.cend(); ++it)
        showFace(it.value());
}

void ClockCollection::addClock(const ClockInfo &clock)
{
    m_clocksInfo.append(clock);
    emit colectionDidChange();
    const int index = int(m_clocksInfo.size()) - 1;
    sizeGrid();
    const auto [first, last] = indicesInView();
    // A clock added out of view gets no face yet; followView makes it when its row comes near.
    ClockFace *face = first <= index && index <= last ? showFace(index) : nullptr;
    if (face && isVisible()) {
        // Fades in at its cell; the effect goes once the face is opaque.
        auto *effect = new QGraphicsOpacityEffect(face);
        effect->setOpacity(0);
        face->setGraphicsEffect(effect);
        // The animation belongs to the face, so a face deleted while fading takes it along.
        auto *fade = new QPropertyAnimation(effect, "opacity", face);
        fade->setDuration(fadeInMs);
        fade->setStartValue(0.0);
        fade->setEndValue(1.0);
        QPointer<ClockFace> guard(face);
        connect(fade, &QPropertyAnimation::finished, face, [guard] {
            if (guard)
                guard->setGraphicsEffect(nullptr);
        });
        fade->start(QAbstractAnimation::DeleteWhenStopped);
    }
    // A clock added to a visible grid ticks even if the grid isn't refreshing; the check avoids a
    // second start after showFace.
    if (face && isVisible() && !face->minuteUpdatesStarted())
        face->startMinuteUpdates();
    layOut();
    saveList();
}

void ClockCollection::removeClock(const QString &identifier)
{
    // The selection passes to the clock that takes the removed one's cell.
    const int selected = selectedIndex();
    const bool wasSelected = !m_dragging && selected >= 0 && identifier == m_selectedClock;
    forgetClock(identifier);
    if (wasSelected) {
        const qsizetype count = m_clocksInfo.size();
        // Removing the last of five clocks leaves four, and min(4, 3) selects the new last one.
        // The identifier passed in may be m_selectedClock itself, as when Delete is pressed, so it
        // must not be read after this assignment.
        m_selectedClock = count > 0 ? m_clocksInfo.at(std::min<qsizetype>(selected, count - 1)).identifier : QString();
    }
    saveList();
    sizeGrid();
    layOut();
    update();
}

// Takes the clock out of the list and deletes its face, without saving or laying out: the callers
// do that, each in its own order. An unknown identifier changes nothing.
void ClockCollection::forgetClock(const QString &identifier)
{
    for (ClockFace *face : findChildren<ClockFace *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (face->objectName() == identifier) {
            m_moves.remove(face);
            delete face;
        }
    }
    for (int i = 0; i < m_clocksInfo.size(); ++i) {
        if (m_clocksInfo.at(i).identifier == identifier) {
            m_clocksInfo.removeAt(i);
            emit colectionDidChange();
            break;
        }
    }
}

// --- Faces ------------------------------------------------------------------

ClockFace *ClockCollection::faceWithIdentifier(const QString &identifier) const
{
    // Null is an ordinary answer here: a clock scrolled well out of view has no face.
    for (ClockFace *face : findChildren<ClockFace *>(QString(), Qt::FindDirectChildrenOnly))
        if (face->objectName() == identifier)
            return face;
    return nullptr;
}

QList<ClockFace *> ClockCollection::faces() const
{
    // The faces come in the order of the list, not of creation, and clocks without a face are
    // passed over.
    QList<ClockFace *> list;
    for (const ClockInfo &clock : m_clocksInfo)
        if (ClockFace *face = faceWithIdentifier(clock.identifier))
            list.append(face);
    return list;
}

void ClockCollection::startRefreshTimers()
{
    // Remembered for faces made later, which showFace then starts itself. Faces already running
    // are stopped first so that they begin afresh.
    m_refreshing = true;
    for (ClockFace *face : findChildren<ClockFace *>(QString(), Qt::FindDirectChildrenOnly)) {
        face->stopMinuteUpdates();
        face->startMinuteUpdates();
    }
}

void ClockCollection::stopRefreshTimers()
{
    m_refreshing = false;
    for (ClockFace *face : findChildren<ClockFace *>(QString(), Qt::FindDirectChildrenOnly))
        face->stopMinuteUpdates();
}

void ClockCollection::redrawClocks()
{
    // A face's repaint covers its hands, which lie inside it.
    for (ClockFace *face : findChildren<ClockFace *>(QString(), Qt::FindDirectChildrenOnly))
        face->update();
}

void ClockCollection::goToTop()
{
    if (m_scroller)
        m_scroller->verticalScrollBar()->setValue(m_scroller->verticalScrollBar()->minimum());
}

// --- Geometry ---------------------------------------------------------------

QRect ClockCollection::cellRect(int index) const
{
    // The side is cut to whole pixels, but each origin is computed from the exact size, so the
    // rounding doesn't add up. With cells of 140.6, column 3 starts at int(421.8) = 421, where
    // whole sides would give 420.
    const int side = int(m_clockSize);
    const int column = index % columns;
    const int row = index / columns;
    return QRect(int(column * m_clockSize), int(row * m_clockSize), side, side);
}

int ClockCollection::hitIndex(const QPointF &point, double clockSize, int count)
{
    const int side = int(clockSize);
    // A point left of, right of or above the cells is on no clock (it would
    // otherwise wrap into the next row).
    if (side <= 0 || point.x() < 0 || point.y() < 0 || point.x() >= columns * clockSize)
        return -1;
    const int row = int(point.y()) / side;
    // Dividing by the shortened side can run past the last column near the right edge. With 5
    // columns of 140.6, x = 702 lies on the grid, yet 702 / 140 = 5, so the column is held at 4.
    const int column = std::min(int(point.x()) / side, columns - 1);
    const int index = row * columns + column;
    // The last row may be partly empty, and its empty cells count as no clock.
    return index < count ? index : -1;
}

int ClockCollection::hitIndex(const QPointF &point) const
{
    return hitIndex(point, m_clockSize, int(m_clocksInfo.size()));
}

int ClockCollection::gridHeight(int count, double clockSize, int scrollerHeight)
{
    // Rounded up, so a row that is only begun counts. A grid with few rows takes the scroller's
    // height and still receives presses below its clocks; a longer one gets its rows' exact height
    // rounded up, 5 rows of 140.5 giving 703.
    const int rows = (count + columns - 1) / columns;
    if (rows < columns - 1)
        return scrollerHeight;
    return int(std::ceil(rows * clockSize));
}

void ClockCollection::sizeGrid()
{
    // Without a scroll area the grid's own height stands in, so a short grid keeps the height it
    // has.
    const int scrollerHeight = m_scroller ? m_scroller->viewport()->height() : height();
    const int h = gridHeight(int(m_clocksInfo.size()), m_clockSize, scrollerHeight);
    // The resize comes back here through resizeEvent; by then the height fits and the round ends.
    if (h != height())
        resize(width(), h);
}

// Puts every existing face at the cell its clock has in the list, sliding it there only when asked
// to and when the grid is visible.
void ClockCollection::layOut(bool animated)
{
    const QSize size{int(m_clockSize), int(m_clockSize)};
    for (int i = 0; i < m_clocksInfo.size(); ++i) {
        const QString &identifier = m_clocksInfo.at(i).identifier;
        const QPoint target = cellRect(i).topLeft();
        for (ClockFace *face : findChildren<ClockFace *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (face->objectName() != identifier)
                continue;
            face->resize(size);
            QPointer<QPropertyAnimation> &move = m_moves[face];
            // A face already on its way to this cell is left alone, so repeated calls during a
            // drag don't restart its slide.
            if (move && move->endValue().toPoint() == target)
                continue;
            // The older slide must stop, or it would go on pulling the face towards its former
            // cell.
            if (move)
                move->stop();
            if (!animated || !isVisible() || face->pos() == target) {
                face->move(target);
                continue;
            }
            move = new QPropertyAnimation(face, "pos", face);
            move->setDuration(moveAniamtionDuration);
            move->setEasingCurve(QEasingCurve::OutCubic);
            // No start value is set, so the slide begins wherever the face is, even halfway
            // through an interrupted move.
            move->setEndValue(target);
            move->start(QAbstractAnimation::DeleteWhenStopped);
        }
    }
    // A new order can bring other clocks into view, and they need faces.
    followView();
}

void ClockCollection::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const double size = width() / double(columns);
    const bool sizeChanged = size != m_clockSize;
    m_clockSize = size;
    sizeGrid();
    // When the cells change size the faces jump into place; only a change of height alone may let
    // them slide.
    layOut(!sizeChanged);
}

void ClockCollection::followScroller()
{
    // The width leaves room for the vertical scroll bar whether it shows or
    // not, so its coming and going never resizes the cells.
    const int bar = m_scroller->verticalScrollBar()->sizeHint().width();
    // At least one pixel for each column, so the whole-pixel side never reaches zero.
    const int w = std::max(columns, m_scroller->contentsRect().width() - bar);
    if (w != width())
        resize(w, height());
    // The viewport's height may have changed even where the width did not.
    sizeGrid();
}

bool ClockCollection::eventFilter(QObject *watched, QEvent *event)
{
    // The scroll area's own size sets the grid's width, while its viewport matters only for the
    // height. The event is watched, not consumed, so the scroll area still handles it.
    if (m_scroller && event->type() == QEvent::Resize) {
        if (watched == m_scroller)
            followScroller();
        else if (watched == m_scroller->viewport())
            sizeGrid();
        followView();
    }
    return QWidget::eventFilter(watched, event);
}

// --- Dragging ---------------------------------------------------------------

bool ClockCollection::isOverGrid(const QPoint &globalPos) const
{
    // Measured on the scroll area's frame, since the grid itself can reach far beyond what is seen
    // of it.
    const QWidget *frame = m_scroller ? static_cast<const QWidget *>(m_scroller.data()) : this;
    return QRect(frame->mapToGlobal(QPoint(0, 0)), frame->size()).contains(globalPos);
}

void ClockCollection::setDeleteMesageVisible(bool visible)
{
    if (m_deleteMesage)
        m_deleteMesage->setVisible(visible);
}

void ClockCollection::mousePressEvent(QMouseEvent *event)
{
    // Any press ends the keyboard's selection mark, though the selected clock is still remembered.
    if (m_keyboardSelection) {
        m_keyboardSelection = false;
        update();
    }
    const int index = hitIndex(event->position());
    if (index < 0) {
        QWidget::mousePressEvent(event);
        return;
    }
    // The left button starts a drag at once, with no distance to cover first, so a plain click is
    // a drag that ends where it began.
    if (event->button() == Qt::LeftButton && !m_dragging)
        beginDrag(index, event->globalPosition().toPoint());
    else if (event->button() == Qt::RightButton && !m_dragging)
        showInfo(index, event->position().toPoint());
    event->accept();
}

void ClockCollection::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    dragTo(event->globalPosition().toPoint());
}

void ClockCollection::mouseReleaseEvent(QMouseEvent *event)
{
    // Releasing another button during a drag doesn't end it.
    if (!m_dragging || event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    endDrag(event->globalPosition().toPoint());
}

void ClockCollection::keyPressEvent(QKeyEvent *event)
{
    // Escape cancels the drag where the pointer is, as a drop there would.
    if (m_dragging && event->key() == Qt::Key_Escape) {
        endDrag(m_lastDragPos);
        return;
    }
    if (!m_dragging && selectionKey(event)) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// --- The keyboard's selection -------------------------------------------------

int ClockCollection::selectedIndex() const
{
    // The selection is held as an identifier, so it stays on its clock when the list is reordered;
    // the index is looked up each time, with -1 for none.
    if (m_selectedClock.isEmpty())
        return -1;
    for (int i = 0; i < m_clocksInfo.size(); ++i)
        if (m_clocksInfo.at(i).identifier == m_selectedClock)
            return i;
    return -1;
}

bool ClockCollection::showsSelection() const
{
    return hasFocus() && m_keyboardSelection && !m_dragging && selectedIndex() >= 0;
}

void ClockCollection::updateSelectionMark(int index)
{
    if (index >= 0 && index < m_clocksInfo.size())
        update(cellRect(index));
}

void ClockCollection::selectIndex(int index)
{
    if (index < 0 || index >= m_clocksInfo.size())
        return;
    // The cell losing the ring is marked for repaint while the old identifier still leads to it.
    updateSelectionMark(selectedIndex());
    m_selectedClock = m_clocksInfo.at(index).identifier;
    m_keyboardSelection = true;
    updateSelectionMark(index);
    if (m_scroller) {
        const QPoint centre = cellRect(index).center();
        // Margins of half a cell round its centre ask for the whole cell to be in view, not just
        // its middle.
        m_scroller->ensureVisible(centre.x(), centre.y(), int(m_clockSize) / 2, int(m_clockSize) / 2);
    }
}

void ClockCollection::moveSelectedTo(int index)
{
    const int from = selectedIndex();
    if (from < 0 || index == from)
        return;
    m_clocksInfo.move(from, index);
    emit colectionDidChange();
    layOut();
    saveList();
    // After the move selectedIndex already finds the new place, so selectIndex would not repaint
    // the cell the clock left.
    updateSelectionMark(from);
    selectIndex(index);
}

// Returns true when the key was used, even if it only brought the selection into sight. An empty
// grid leaves its keys to others.
bool ClockCollection::selectionKey(QKeyEvent *event)
{
    const int count = int(m_clocksInfo.size());
    if (count == 0)
        return false;
    const int key = event->key();
    // The keypad flag is ignored so that arrows there work like the others.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const bool plain = mods == Qt::NoModifier;
    const bool moving = mods == Qt::ControlModifier;
    const int at = selectedIndex();
    // With nothing selected the step is reckoned from the first clock.
    const std::optional<int> target = clockCollectionStep(key, std::max(0, at), count);
    // Plain keys move the selection, while Ctrl with an arrow moves the clock itself; Ctrl with
    // Home or End is left unused.
    const bool steps = target && (plain || (moving && key != Qt::Key_Home && key != Qt::Key_End));
    const bool opensInfo = KeyboardRows::choosesRow(event) || KeyboardRows::opensMenu(event);
    const bool removes = plain && key == Qt::Key_Delete;
    if (!steps && !opensInfo && !removes)
        return false;
    // After a click, or with nothing selected, the first key shows where the
    // selection is before anything acts on it.
    if (at < 0 || !m_keyboardSelection) {
        selectIndex(std::max(0, at));
        return true;
    }
    if (steps) {
        if (moving)
            moveSelectedTo(*target);
        else
            selectIndex(*target);
    } else if (removes) {
        removeClock(m_selectedClock);
    } else {
        showInfo(at, cellRect(at).center());
        // Its first action, where Tab would otherwise have to go first.
        infoController()->firstActionButton()->setFocus(Qt::TabFocusReason);
    }
    return true;
}

void ClockCollection::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    switch (event->reason()) {
    case Qt::MouseFocusReason:
        m_keyboardSelection = false;
        break;
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
        m_keyboardSelection = true;
        break;
    default:
        // The window or a popover giving the focus back keeps what was.
        break;
    }
    // Arriving by keyboard with nothing selected picks the first clock; on an empty grid
    // selectIndex does nothing.
    if (m_keyboardSelection && selectedIndex() < 0)
        selectIndex(0);
    updateSelectionMark(selectedIndex());
}

void ClockCollection::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    // The ring shows only with the focus, so the cell is repainted without it while the selection
    // stays.
    updateSelectionMark(selectedIndex());
}

void ClockCollection::paintEvent(QPaintEvent *)
{
    if (!showsSelection())
        return;
    QPainter p(this);
    FocusMark::drawIfFocused(p, this, clockCollectionSelectionRadius, QRectF(cellRect(selectedIndex())));
}

void ClockCollection::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // With a scroll area, no faces are made while the grid is hidden, so they are made now.
    followView();
}

void ClockCollection::hideEvent(QHideEvent *event)
{
    // A grid that goes away mid-drag never sees the release.
    if (m_dragging)
        endDrag(m_lastDragPos);
    QWidget::hideEvent(event);
}

void ClockCollection::beginDrag(int index, const QPoint &globalPos)
{
    const ClockInfo &clock = m_clocksInfo.at(index);
    m_selectedClock = clock.identifier;
    // A full copy, because endDrag may need the clock's data after the list has been reordered.
    m_currentDraggedClockInfo = clock;
    m_dragging = true;
    m_lastDragPos = globalPos;

    const int side = int(m_clockSize);
    // The face alone, over nothing: a grab would bring the page's ground
    // round it, a square over the clocks beside it.
    const qreal ratio = devicePixelRatioF();
    // Sized in device pixels to stay sharp: at a ratio of 2, a side of 140 gives a picture of 280
    // pixels.
    QPixmap picture(QSize(side, side) * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    ClockFace *face = faceWithIdentifier(clock.identifier);
    if (face)
        face->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    if (!m_dragWindow) {
        m_dragWindow = new QLabel(this, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
        m_dragWindow->setObjectName(QStringLiteral("worldClockDragImage"));
        m_dragWindow->setAttribute(Qt::WA_TranslucentBackground);
        m_dragWindow->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_dragWindow->setAttribute(Qt::WA_ShowWithoutActivating);
        m_dragWindow->setScaledContents(true);
        // Without a compositor a translucent window shows black where it
        // draws nothing: it is cut to the face.
        m_dragShape = new ContentShape(m_dragWindow);
    }
    m_dragWindow->setPixmap(picture);
    m_dragWindow->resize(side, side);
    // The picture is centred on the pointer, wherever in the cell the press fell.
    m_dragWindow->move(globalPos - QPoint(side / 2, side / 2));
    m_dragWindow->show();
    m_dragShape->update();
    // The hidden face leaves its cell looking empty while the picture follows the pointer; endDrag
    // shows it again.
    if (face)
        face->hide();
    // Focus lets the grid receive Escape during the drag, and the mouse reason keeps the ring
    // away.
    setFocus(Qt::MouseFocusReason);
}

void ClockCollection::dragTo(const QPoint &globalPos)
{
    m_lastDragPos = globalPos;
    if (m_dragWindow)
        m_dragWindow->move(globalPos - QPoint(m_dragWindow->width() / 2, m_dragWindow->height() / 2));
    const bool over = isOverGrid(globalPos);
    setDeleteMesageVisible(!over);
    if (!over)
        return;
    // Mapping to the grid's own coordinates takes the scroll position into account.
    const int target = hitIndex(mapFromGlobal(QPointF(globalPos)));
    if (target < 0)
        return;
    int from = -1;
    for (int i = 0; i < m_clocksInfo.size(); ++i) {
        if (m_clocksInfo.at(i).identifier == m_selectedClock) {
            from = i;
            break;
        }
    }
    if (from < 0 || from == target)
        return;
    // The clocks between close up as the pointer passes: moving index 0 to 2 turns A B C D into B
    // C A D. Nothing is saved until the drag ends.
    m_clocksInfo.move(from, target);
    emit colectionDidChange();
    layOut();
}

void ClockCollection::endDrag(const QPoint &globalPos)
{
    // Cleared first, so the closing followView treats the dragged face like any other and drops it
    // if its cell is out of view.
    m_dragging = false;
    if (m_dragWindow)
        m_dragWindow->hide();
    // All three must hold for the clock to leave; a drop outside with no handler set merely saves
    // the order reached.
    const bool toDesktop = !isOverGrid(globalPos) && dropHandler() && m_currentDraggedClockInfo;
    if (toDesktop)
        moveToDesktop(*m_currentDraggedClockInfo, globalPos - QPoint(desktopDropOffset, desktopDropOffset));
    // After a move to the desktop the face is already deleted and this finds none.
    if (ClockFace *face = faceWithIdentifier(m_selectedClock))
        face->show();
    setDeleteMesageVisible(false);
    // moveToDesktop has stored the shortened list itself.
    if (!toDesktop)
        saveList();
    followView();
}

// The clock is taken by value because forgetClock removes the list's entry that a reference might
// point to.
void ClockCollection::moveToDesktop(ClockInfo clock, const QPoint &globalOrigin)
{
    // One write for the move: the grid's list without the clock waits in
    // the settings and goes out with the desktop's list the handler saves,
    // so no file ever holds the clock in both.
    forgetClock(clock.identifier);
    UserDefaults::standard().setObject(ClockInfo::gridKey(), ClockInfo::archive(m_clocksInfo));
    dropHandler()(clock, globalOrigin);
    UserDefaults::standard().synchronize();
    sizeGrid();
    layOut();
}

void ClockCollection::putShownClockOnDesktop()
{
    if (!dropHandler() || !m_infoController)
        return;
    // The clock is looked up again by identifier, as the list may have changed since the popover
    // was filled.
    const QString identifier = m_infoController->clockInfo().identifier;
    int index = -1;
    for (int i = 0; i < m_clocksInfo.size() && index < 0; ++i)
        if (m_clocksInfo.at(i).identifier == identifier)
            index = i;
    if (index < 0)
        return;
    const ClockInfo clock = m_clocksInfo.at(index);
    // The cell's place on the screen is taken before the move resizes and rearranges the grid.
    const QPoint cell = mapToGlobal(cellRect(index).center()) - QPoint(desktopDropOffset, desktopDropOffset);
    m_infoPopover->close();
    // Not over the grid, as the cell's place would have it: clear of the
    // program's windows, or else with the keys on the clock itself.
    const std::optional<QPoint> clear = WorldClockDesktopController::clearOrigin(
        cell, availableScreenAreas(), WorldClockDesktopController::programWindowFrames());
    moveToDesktop(clock, clear.value_or(cell));
    followView();
    // The keys go on in the grid, at the clock that took the cell.
    if (!m_clocksInfo.isEmpty()) {
        // The list is one shorter now, so after the last clock left, the index is drawn back to
        // the new last one.
        selectIndex(std::min(index, int(m_clocksInfo.size()) - 1));
        setFocus(Qt::OtherFocusReason);
    } else if (QWidget *next = nextInFocusChain(); next && next != this) {
        // An empty grid has nothing to select, so the keyboard goes on to the next widget in the
        // focus chain.
        next->setFocus(Qt::TabFocusReason);
    }
    if (!clear)
        WorldClockDesktopController::giveKeyboardToLastClock();
}

// --- Info popover -----------------------------------------------------------

Popover *ClockCollection::infoPopover()
{
    // Built on first use and then kept; showInfo fills it anew for each clock.
    if (!m_infoPopover) {
        m_infoPopover = new Popover(QStringLiteral("clockInfoDetails"), this);
        m_infoController = new WorldClockPopoverInfoController;
        // Where the keyboard puts a clock on the desktop, as a drag does.
        auto *toDesktop = m_toDesktopButton = new SampleTextButton(m_infoController);
        toDesktop->setObjectName(QStringLiteral("putClockOnDesktop"));
        toDesktop->setTitle(QStringLiteral("Put on desktop"));
        toDesktop->setTextColor(QColor(0x2c, 0xab, 0xdf));
        toDesktop->setHoverTextColor(QColor(0x4f, 0xc3, 0xf0));
        toDesktop->setFocusGround(Qt::white);
        m_infoController->addActionButton(toDesktop);
        connect(toDesktop, &SampleTextButton::actionSent, this, &ClockCollection::putShownClockOnDesktop);
        m_infoPopover->setContentViewController(m_infoController);
        m_infoPopover->setBackgroundColor(Qt::white);
    }
    return m_infoPopover;
}

WorldClockPopoverInfoController *ClockCollection::infoController()
{
    // Called to make sure the controller exists, since both are created together.
    infoPopover();
    return m_infoController;
}

void ClockCollection::showInfo(int index, const QPoint &localPos)
{
    const ClockInfo clock = m_clocksInfo.at(index);
    Popover *popover = infoPopover();
    m_infoController->setClockInfo(clock);
    m_infoController->fillWorldClockInfo();
    // Decided at each showing, because the handler can be set after the popover was built.
    m_toDesktopButton->setVisible(bool(dropHandler()));
    popover->showRelativeToRect(QRect(mapToGlobal(localPos), QSize(2, 2)));
}
