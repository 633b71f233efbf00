#pragma once

#include <QColor>
#include <QSizeF>
#include <QStringList>
#include <QWidget>

class FocusMarkOverlay;
class QLabel;

// The grid of recently used pictures beside a picture setting: one thumbnail
// per existing picture, `numbersOfCols` to a row, first path top-left. Paths
// whose files are gone or hold no picture are dropped from `items` (not from
// the owner's stored list) at the next layout. A click moves its path to the front and hands it
// to `imageWasSelectedWith`, which every subclass implements for its own
// clock part. Layout runs on the next turn of the event loop after
// `setNeedsDisplay`, whether or not the grid is visible, so a hidden grid is
// current when it is shown.
//
// The grid is a Tab stop: the arrows, Home and End move a ring over the
// thumbnails, and Space or Return picks the one under it as a click does.
class LastImageCollection : public QWidget
{
    Q_OBJECT
public:
    explicit LastImageCollection(QWidget *parent = nullptr);
    explicit LastImageCollection(const QRect &frame, QWidget *parent = nullptr);

    QStringList items() const { return m_items; }
    void setItems(const QStringList &items) { m_items = items; }
    // Clicks are ignored while disabled; this is the widget's own enabled
    // state, so a disabled grid also looks it.
    void setIsEnabled(bool enabled) { setEnabled(enabled); }
    int numbersOfCols() const { return m_numbersOfCols; }
    // Must be greater than 0.
    void setNumbersOfCols(int columns);

    // Cells three times wider than high.
    virtual bool usesThreeToOneCells() const { return false; }
    // Width / columns, square or a third as high; a subclass may fix it.
    virtual QSizeF cellSize() const;

    // Two rows high, or three when more than two are needed.
    virtual void fitHeightToRows();
    // Rebuilds one cell per existing picture, dropping the other paths.
    virtual void reloadCells();
    // Called after a click moved `imagePath` to the front of `items`.
    virtual void imageWasSelectedWith(const QString &imagePath);

    // Schedules fitHeightToRows and reloadCells; several calls make one pass.
    void setNeedsDisplay();
    // The scheduled pass, run now.
    void display();

    // The thumbnails in item order, each with its "imagePath" property
    // (hosts and tests look, never own).
    QList<QLabel *> cells() const;
    // Index of the item under a point of the grid, or -1.
    int indexAt(const QPointF &point) const;
    // The thumbnail the keys move, an index into cells(); -1 when none.
    int currentCell() const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    // A click's work: the item at `index` goes to the front and is handed on.
    void choose(int index);
    void moveCurrent(int to);

    QStringList m_items;
    int m_numbersOfCols = 3;
    bool m_displayPending = false;
    QList<QLabel *> m_cells;
    // Each thumbnail's mean colour, what the focus ring lies on.
    QList<QColor> m_means;
    int m_current = 0;
    FocusMarkOverlay *m_focusMark = nullptr;
};
