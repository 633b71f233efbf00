#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QRectF>
#include <QStringList>
#include <QWidget>

#include <algorithm>

class AlarmImagesCollectionDelegate;

// The grid of alarm pictures in the picture picker's popover: square cells,
// `numbersOfCols` to a row, filled row by row from the top in `items` order,
// below a free band of `titleHeight`. A name without a picture file takes no
// cell, so later pictures move up; a click still picks the name at the
// clicked cell's position in `items`. The grid is as tall as its rows; cells
// are laid out again only when the items, the columns or the width change.
//
// The grid is a Tab stop: the arrows, Home and End move a ring over the
// pictures shown, and Space or Return picks the one under it as a click
// does.
class AlarmImagesCollection : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmImagesCollection(QWidget *parent = nullptr);

    QStringList items() const { return m_items; }
    void setItems(const QStringList &items);
    AlarmImagesCollectionDelegate *delegate() const { return m_delegate; }
    void setDelegate(AlarmImagesCollectionDelegate *delegate) { m_delegate = delegate; }
    // Side of one cell, set by the layout.
    QSizeF imageSize() const { return m_imageSize; }
    int numbersOfCols() const { return m_columns; }
    void setNumbersOfCols(int columns);
    qreal titleHeight() const { return m_titleHeight; }
    void setTitleHeight(qreal height);

    // Fills the cells from `items` at the current cell side.
    void initImages();

    struct Cell
    {
        QString name;
        QRectF frame;
    };
    // The cells shown, in order.
    QList<Cell> cells() const;
    // Index into `items` of the cell under a point, -1 when none.
    int indexAt(const QPointF &point) const;
    // The cell the keys move, an index into cells(); -1 when none is shown.
    int currentCell() const { return m_cells.isEmpty() ? -1 : std::min(m_current, int(m_cells.size()) - 1); }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    struct ShownCell
    {
        Cell cell;
        QImage image;
        QPixmap scaled;
        // What the focus ring lies on.
        QColor mean;
    };

    void layOut();
    qreal sideFor(int width) const;
    int rowCount() const;
    void pick(const QString &name);
    void moveCurrent(int to);

    QStringList m_items;
    AlarmImagesCollectionDelegate *m_delegate = nullptr;
    QSizeF m_imageSize{0, 0};
    int m_columns = 3;
    qreal m_titleHeight = 0;
    QList<ShownCell> m_cells;
    int m_laidOutWidth = -1;
    int m_current = 0;
};
