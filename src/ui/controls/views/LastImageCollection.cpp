#include "ui/controls/views/LastImageCollection.h"

#include "platform/UserFile.h"

#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QResizeEvent>
#include <QTimer>

#include <cmath>

LastImageCollection::LastImageCollection(QWidget *parent) : QWidget(parent) {}

LastImageCollection::LastImageCollection(const QRect &frame, QWidget *parent) : QWidget(parent)
{
    setGeometry(frame);
}

void LastImageCollection::setNumbersOfCols(int columns)
{
    Q_ASSERT_X(columns > 0, "LastImageCollection", "numbersOfCols must be greater than 0");
    m_numbersOfCols = qMax(1, columns);
}

QSizeF LastImageCollection::cellSize() const
{
    const double w = double(width()) / m_numbersOfCols;
    return {w, usesThreeToOneCells() ? w / 3.0 : w};
}

void LastImageCollection::fitHeightToRows()
{
    const qsizetype count = m_items.size();
    const qsizetype rows = count / m_numbersOfCols + (count % m_numbersOfCols ? 1 : 0);
    setFixedHeight(int(std::lround(cellSize().height() * (rows > 2 ? 3 : 2))));
}

void LastImageCollection::reloadCells()
{
    qDeleteAll(m_cells);
    m_cells.clear();
    const QSizeF cell = cellSize();
    const QSize pixels = cell.toSize() * devicePixelRatio();
    int i = 0;
    for (qsizetype at = 0; at < m_items.size();) {
        const QString &path = m_items.at(at);
        if (!QFileInfo(path).isFile()) {
            m_items.removeAt(at);
            continue;
        }
        // Read no more pixels than the cell shows: the pictures are full size.
        const QImage picture = UserFile::readImage(path, pixels);
        auto *label = new QLabel(this);
        label->setScaledContents(true);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->setProperty("imagePath", path);
        label->setPixmap(QPixmap::fromImage(picture));
        const QRectF frame(cell.width() * (i % m_numbersOfCols), cell.height() * (i / m_numbersOfCols), cell.width(),
                           cell.height());
        label->setGeometry(frame.toRect());
        label->show();
        m_cells.append(label);
        ++at;
        ++i;
    }
    update();
}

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
    if (cell.isEmpty() || point.x() < 0 || point.y() < 0)
        return -1;
    const int column = int(point.x() / cell.width());
    const int row = int(point.y() / cell.height());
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
    const int index = indexAt(event->position());
    if (index < 0)
        return;
    const QString path = m_items.takeAt(index);
    m_items.prepend(path);
    setNeedsDisplay();
    imageWasSelectedWith(path);
}

void LastImageCollection::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Cells follow the width; the height is ours to set.
    if (event->size().width() != event->oldSize().width())
        setNeedsDisplay();
}
