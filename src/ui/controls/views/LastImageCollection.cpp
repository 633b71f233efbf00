/*
 * Lays out thumbnails from a list of paths and turns presses and keys into picks. Changes go
 * through setNeedsDisplay, which gathers them into one display pass: the height is set, then the
 * cells are rebuilt. Small pictures and unchanged earlier reads fill their cells during the pass,
 * while the others arrive later through takeRead. The cell and mean colour lists share one index
 * and must change together; the path list can run ahead of them until the next pass, so cells
 * carry their own path.
 */
#include "ui/controls/views/LastImageCollection.h"

#include "platform/PictureReader.h"
#include "ui/controls/views/FocusMarkOverlay.h"
#include "ui/controls/views/GridKeys.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QResizeEvent>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

LastImageCollection::LastImageCollection(QWidget *parent) : QWidget(parent) {}

LastImageCollection::LastImageCollection(const QRect &frame, QWidget *parent) : QWidget(parent)
{
    setGeometry(frame);
}

void LastImageCollection::setNumbersOfCols(int columns)
{
    Q_ASSERT_X(columns > 0, "LastImageCollection", "numbersOfCols must be greater than 0");
    // The assertion is gone in builds without debug checks, and the column count is a divisor in
    // the layout and in hit testing, so it is held at 1 or more.
    m_numbersOfCols = qMax(1, columns);
}

// The fraction is kept so that rounding does not add up across a row: 200 px in 3 columns gives
// 66.67 each, and the last cell still ends at 200.
QSizeF LastImageCollection::cellSize() const
{
    const double w = double(width()) / m_numbersOfCols;
    return {w, usesThreeToOneCells() ? w / 3.0 : w};
}

void LastImageCollection::fitHeightToRows()
{
    const qsizetype count = m_items.size();
    // Rounds up: 7 items in 3 columns are 2 full rows and a remainder, so 3 rows. At a width of
    // 300 with square cells the height becomes 300; with 6 items it is 200.
    const qsizetype rows = count / m_numbersOfCols + (count % m_numbersOfCols ? 1 : 0);
    setFixedHeight(int(std::lround(cellSize().height() * (rows > 2 ? 3 : 2))));
}

void LastImageCollection::reloadCells()
{
    // A picture still being read is for the cells about to go.
    const quint64 layout = ++m_layout;
    qDeleteAll(m_cells);
    m_cells.clear();
    m_means.clear();
    // Read no more pixels than the cell shows: the pictures are full size.
    const QSize pixels = cellSize().toSize() * devicePixelRatio();
    QHash<QString, Read> kept;
    // The index advances only past a path that stays. Removing the path at 1 brings the next one
    // to 1, which must be looked at too.
    for (qsizetype at = 0; at < m_items.size();) {
        const QString path = m_items.at(at);
        if (const std::optional<PictureReader::Picture> now = PictureReader::readIfSmall(path, pixels)) {
            // A file gone, or one that is no picture, has no cell to pick.
            if (now->image.isNull()) {
                m_items.removeAt(at);
                continue;
            }
            addCell(path, now->image);
            ++at;
            continue;
        }
        // The stamp is taken before the read starts. If the file is rewritten meanwhile, the next
        // layout finds a different time or size and reads it again.
        Read read = stampOf(path, pixels);
        const auto earlier = m_read.constFind(path);
        if (earlier != m_read.cend() && earlier->pixels == read.pixels && earlier->modified == read.modified
            && earlier->bytes == read.bytes) {
            kept.insert(path, *earlier);
            addCell(path, earlier->picture);
            ++at;
            continue;
        }
        QPointer<QLabel> cell = addCell(path, QImage());
        PictureReader::readLater(path, pixels, this,
                                 [this, layout, cell, read](const PictureReader::Picture &picture) mutable {
                                     // A later layout has deleted this cell and asked for its own
                                     // pictures, so the late answer is dropped.
                                     if (layout != m_layout || !cell)
                                         return;
                                     read.picture = picture.image;
                                     takeRead(cell, std::move(read));
                                 });
        ++at;
    }
    // Pictures of paths no longer shown are let go.
    m_read = std::move(kept);
    placeCells();
    // The keyboard reaches a grid with pictures by Tab; a click leaves the
    // focus where it was.
    setFocusPolicy(m_cells.isEmpty() ? Qt::NoFocus : Qt::TabFocus);
    if (m_focusMark)
        m_focusMark->raise();
    moveCurrent(m_current);
    update();
}

LastImageCollection::Read LastImageCollection::stampOf(const QString &path, const QSize &pixels)
{
    const QFileInfo file(path);
    Read read;
    read.pixels = pixels;
    read.modified = file.lastModified();
    read.bytes = file.size();
    return read;
}

QLabel *LastImageCollection::addCell(const QString &path, const QImage &picture)
{
    auto *label = new QLabel(this);
    label->setScaledContents(true);
    // Presses fall through to the grid, which works out the cell from the point.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setProperty("imagePath", path);
    label->setProperty("reading", picture.isNull());
    if (!picture.isNull())
        label->setPixmap(QPixmap::fromImage(picture));
    // A child added to a parent that is already visible stays hidden until it is shown.
    label->show();
    m_cells.append(label);
    // The ring on an empty cell lies on the window's own ground.
    m_means.append(FocusMark::groundOf(picture));
    return label;
}

void LastImageCollection::placeCells()
{
    const QSizeF cell = cellSize();
    for (int i = 0; i < m_cells.size(); ++i) {
        // With 3 columns of 100 px square cells, cell 4 is in column 4 % 3 = 1 and row 4 / 3 = 1,
        // so at (100, 100).
        const QRectF frame(cell.width() * (i % m_numbersOfCols), cell.height() * (i / m_numbersOfCols), cell.width(),
                           cell.height());
        m_cells.at(i)->setGeometry(frame.toRect());
    }
}

// Finishes one waiting cell, either by filling it or by removing it from the paths, cells and
// means together. The stored read keeps its stamp for the next layout to compare.
void LastImageCollection::takeRead(QLabel *cell, Read read)
{
    const int index = int(m_cells.indexOf(cell));
    if (index < 0)
        return;
    // Copied out first, because the cell holding it may be deleted below.
    const QString path = cell->property("imagePath").toString();
    if (read.picture.isNull()) {
        // As a layout drops it: the path leaves `items` and the cells after
        // it close up under the ring.
        m_items.removeOne(path);
        m_cells.removeAt(index);
        m_means.removeAt(index);
        delete cell;
        // Keeps the ring on the same picture: with the ring on 3 and cell 1 removed, that picture
        // is now 2. If the ring's own cell goes, the index stays and the next picture moves under
        // it.
        if (index < m_current)
            --m_current;
        fitHeightToRows();
        placeCells();
        if (m_cells.isEmpty())
            setFocusPolicy(Qt::NoFocus);
    } else {
        cell->setPixmap(QPixmap::fromImage(read.picture));
        cell->setProperty("reading", false);
        m_means[index] = FocusMark::groundOf(read.picture);
        m_read.insert(path, std::move(read));
    }
    moveCurrent(m_current);
    update();
}

bool LastImageCollection::isBeingRead(const QString &path) const
{
    return std::any_of(m_cells.cbegin(), m_cells.cend(), [&path](const QLabel *cell) {
        return cell->property("reading").toBool() && cell->property("imagePath").toString() == path;
    });
}

bool LastImageCollection::isReadingPictures() const
{
    return std::any_of(m_cells.cbegin(), m_cells.cend(),
                       [](const QLabel *cell) { return cell->property("reading").toBool(); });
}

// This body ends the program, so an override must not call it.
void LastImageCollection::imageWasSelectedWith(const QString &)
{
    qFatal("You must implement this func: imageWasSelectedWith(imagePath:String) in order to obtain correct "
           "functionality.");
}

void LastImageCollection::setNeedsDisplay()
{
    update();
    if (m_displayPending)
        return;
    m_displayPending = true;
    // The flag is tested again because a direct call to display may have done the pass already.
    // With this as context, the timer does nothing once the grid is destroyed.
    QTimer::singleShot(0, this, [this] {
        if (m_displayPending)
            display();
    });
}

void LastImageCollection::display()
{
    m_displayPending = false;
    fitHeightToRows();
    reloadCells();
}

QList<QLabel *> LastImageCollection::cells() const
{
    return m_cells;
}

int LastImageCollection::indexAt(const QPointF &point) const
{
    const QSizeF cell = cellSize();
    // Negative points are refused before the division, since converting to int cuts towards zero
    // and -0.5 would land in column 0.
    if (cell.isEmpty() || point.x() < 0 || point.y() < 0)
        return -1;
    const int column = int(point.x() / cell.width());
    const int row = int(point.y() / cell.height());
    // In a grid 300 wide with 3 columns, x = 300 gives column 3, which would otherwise count as
    // the first cell of the next row.
    if (column >= m_numbersOfCols)
        return -1;
    const qsizetype index = qsizetype(row) * m_numbersOfCols + column;
    return index < m_items.size() ? int(index) : -1;
}

void LastImageCollection::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (!isEnabled())
        return;
    choose(indexAt(event->position()));
}

// Picking index 2 of A, B, C leaves C, A, B. The list is reordered before the subclass is told,
// but the layout is only scheduled, so during that call the cells still stand in the old order.
void LastImageCollection::choose(int index)
{
    if (index < 0 || index >= m_items.size())
        return;
    // A picture still being read may yet prove no picture: it is picked
    // once it shows.
    if (isBeingRead(m_items.at(index)))
        return;
    const QString path = m_items.takeAt(index);
    m_items.prepend(path);
    // The ring follows the picture to the front.
    m_current = 0;
    setNeedsDisplay();
    imageWasSelectedWith(path);
}

int LastImageCollection::currentCell() const
{
    return m_cells.isEmpty() ? -1 : std::min(m_current, int(m_cells.size()) - 1);
}

void LastImageCollection::moveCurrent(int to)
{
    // With no cells the upper limit is -1, so the outer max brings the index back to 0 and
    // currentCell reports the empty grid as -1.
    m_current = std::max(0, std::min(to, int(m_cells.size()) - 1));
    const int current = currentCell();
    // This also repaints the overlay, which is how the ring appears at its new cell.
    if (m_focusMark)
        m_focusMark->setBeneath({current < 0 ? QColor() : m_means.at(current), QColor()});
}

void LastImageCollection::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // Made at the first focus: most grids are never reached by the keyboard.
    if (!m_focusMark)
        m_focusMark = new FocusMarkOverlay(this, [this] {
            const int current = currentCell();
            return current < 0 ? QRectF() : QRectF(m_cells.at(current)->geometry());
        }, 3);
    // A newly made overlay has no colour beneath it until this call supplies one.
    moveCurrent(m_current);
}

void LastImageCollection::keyPressEvent(QKeyEvent *event)
{
    // Without cells this is -1 and act returns before calling either callback, so neither looks up
    // a cell. A path no longer listed gives -1 to choose, which ignores it.
    const int current = currentCell();
    // A pick goes by path: `items` may have changed since the cells were laid out.
    if (!GridKeys::act(
            event, current, int(m_cells.size()), m_numbersOfCols, [this](int to) { moveCurrent(to); },
            [this, current] { choose(int(m_items.indexOf(m_cells.at(current)->property("imagePath").toString()))); }))
        QWidget::keyPressEvent(event);
}

void LastImageCollection::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Cells follow the width; the height is ours to set.
    if (event->size().width() != event->oldSize().width())
        setNeedsDisplay();
}
