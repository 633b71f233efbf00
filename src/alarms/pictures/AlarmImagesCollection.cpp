/*
 * Lays out, paints and picks from a grid of square picture cells whose height follows from its
 * width. The setters here and resizeEvent go through layOut, which sets the cell side, corrects
 * the height and refills m_cells only when the width differs from the one last laid out. Painting
 * and the keyboard work from m_cells, while the height and the hit test count m_items. A click and
 * a key both end in pick, which hands the delegate the name and the image as it was read.
 */
#include "alarms/pictures/AlarmImagesCollection.h"

#include "alarms/pictures/AlarmImagesCollectionDelegate.h"
#include "alarms/pictures/AlarmPictures.h"
#include "platform/UserFile.h"
#include "ui/buttons/FocusMark.h"
#include "ui/controls/views/GridKeys.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

AlarmImagesCollection::AlarmImagesCollection(QWidget *parent)
    : QWidget(parent), m_items(AlarmPictures::shippedNames())
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setFocusPolicy(Qt::TabFocus);
    resize(222, 142);
    layOut();
}

void AlarmImagesCollection::setItems(const QStringList &items)
{
    m_items = items;
    // Marks the cells stale: layOut refills them only when the width differs from this one, so a
    // new list at an unchanged width would otherwise keep the old pictures.
    m_laidOutWidth = -1;
    layOut();
    update();
}

void AlarmImagesCollection::setNumbersOfCols(int columns)
{
    // At least one column, since sideFor and rowCount divide by it.
    m_columns = std::max(1, columns);
    m_laidOutWidth = -1;
    layOut();
    update();
}

void AlarmImagesCollection::setTitleHeight(qreal height)
{
    m_titleHeight = std::max<qreal>(0, height);
    m_laidOutWidth = -1;
    layOut();
    update();
}

qreal AlarmImagesCollection::sideFor(int width) const
{
    return qreal(width) / m_columns;
}

// Rounds up so that a part-filled last row counts: with 3 columns, 24 names give 26 / 3 = 8 rows
// and 25 names give 27 / 3 = 9.
int AlarmImagesCollection::rowCount() const
{
    return (int(m_items.size()) + m_columns - 1) / m_columns;
}

int AlarmImagesCollection::heightForWidth(int width) const
{
    // With 8 rows of 3 and no title band, width 222 gives side 74 and height 592; width 200 gives
    // 533.33, rounded up to 534 so the last row is not cut.
    return int(std::ceil(rowCount() * sideFor(width) + m_titleHeight));
}

QSize AlarmImagesCollection::sizeHint() const
{
    return {222, heightForWidth(222)};
}

void AlarmImagesCollection::layOut()
{
    const qreal side = sideFor(width());
    m_imageSize = QSizeF(side, side);
    // Inside a resizing parent this height is the one it asks for anyway, so
    // the two never take turns.
    const int height = heightForWidth(width());
    // The resize can run resizeEvent, and so this method, before it returns. That inner call finds
    // the height right, fills the cells and records the width, so the check below does not read
    // the pictures a second time.
    if (height != this->height())
        resize(width(), height);
    if (m_laidOutWidth != width()) {
        m_laidOutWidth = width();
        initImages();
    }
}

void AlarmImagesCollection::initImages()
{
    m_cells.clear();
    const qreal side = m_imageSize.width();
    const qreal dpr = devicePixelRatioF();
    int k = 0;
    for (const QString &name : std::as_const(m_items)) {
        const QString path = AlarmPictures::shippedPath(name);
        if (path.isEmpty())
            continue;
        ShownCell shown;
        // The position comes from k, which counts the cells made and not the names passed. With
        // side 74, 3 columns and no title band, k = 4 falls in column 1 of row 1, at (74, 74).
        shown.cell = {name, QRectF((k % m_columns) * side, m_titleHeight + (k / m_columns) * side, side, side)};
        shown.image = UserFile::readImage(path);
        // Scaled once here rather than in every paint of a scrolled grid.
        const int pixels = std::max(1, int(std::ceil(side * dpr)));
        shown.scaled = QPixmap::fromImage(
            shown.image.scaled(pixels, pixels, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
        shown.scaled.setDevicePixelRatio(dpr);
        shown.mean = FocusMark::groundOf(shown.image);
        m_cells.append(shown);
        ++k;
    }
}

QList<AlarmImagesCollection::Cell> AlarmImagesCollection::cells() const
{
    QList<Cell> out;
    out.reserve(m_cells.size());
    for (const ShownCell &shown : m_cells)
        out.append(shown.cell);
    return out;
}

int AlarmImagesCollection::indexAt(const QPointF &point) const
{
    const qreal side = m_imageSize.width();
    if (side <= 0)
        return -1;
    // Whole cells only: a point left of, right of or above the grid is in none.
    const int column = int(std::floor(point.x() / side));
    // Floored, because a plain cast rounds towards zero: with a title band of 20 and side 74, a
    // point at y = 10 gives -0.14, which must become row -1 and not row 0.
    const int row = int(std::floor((point.y() - m_titleHeight) / side));
    if (column < 0 || column >= m_columns || row < 0)
        return -1;
    const int index = row * m_columns + column;
    return index < m_items.size() ? index : -1;
}

void AlarmImagesCollection::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const ShownCell &shown : std::as_const(m_cells)) {
        if (!shown.cell.frame.intersects(QRectF(event->rect())))
            continue;
        // Device pixels back to widget units: 111 pixels at a ratio of 1.5 cover a side of 74.
        const QSizeF size = QSizeF(shown.scaled.size()) / shown.scaled.devicePixelRatio();
        const QRectF &frame = shown.cell.frame;
        // Aspect fill: the middle of a picture that is not square.
        const QRectF target(frame.center() - QPointF(size.width() / 2, size.height() / 2), size);
        p.save();
        // The longer side of the scaled picture reaches past the frame and would paint over the
        // neighbouring cells without this clip.
        p.setClipRect(frame);
        p.drawPixmap(target, shown.scaled, QRectF(shown.scaled.rect()));
        p.restore();
    }
    if (const int current = currentCell(); current >= 0) {
        const ShownCell &shown = m_cells.at(current);
        FocusMark::drawIfFocused(p, this, 4, shown.cell.frame, {shown.mean, QColor()});
    }
}

void AlarmImagesCollection::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    const int index = indexAt(event->position());
    if (index >= 0)
        pick(m_items.at(index));
}

// Finds the image by name among the cells, so a name that has no cell still reaches the delegate,
// with a null image.
void AlarmImagesCollection::pick(const QString &name)
{
    if (!m_delegate)
        return;
    QImage image;
    for (const ShownCell &shown : std::as_const(m_cells)) {
        if (shown.cell.name == name) {
            image = shown.image;
            break;
        }
    }
    m_delegate->imageWasSelected(image, name);
}

void AlarmImagesCollection::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void AlarmImagesCollection::moveCurrent(int to)
{
    const int last = int(m_cells.size()) - 1;
    if (last < 0)
        return;
    m_current = std::clamp(to, 0, last);
    // The grid scrolls in the picker's popover: the ring stays in view.
    GridKeys::showCell(this, m_cells.at(m_current).cell.frame);
    update();
}

void AlarmImagesCollection::keyPressEvent(QKeyEvent *event)
{
    const int current = currentCell();
    if (!GridKeys::act(
            event, current, int(m_cells.size()), m_columns, [this](int to) { moveCurrent(to); },
            [this, current] { pick(m_cells.at(current).cell.name); }))
        QWidget::keyPressEvent(event);
}

void AlarmImagesCollection::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // Moves to the cell that is already current, which brings it into view and repaints. With no
    // cells the index is -1 and moveCurrent returns before using it.
    moveCurrent(currentCell());
}

void AlarmImagesCollection::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}
