#pragma once

#include <QColor>
#include <QDateTime>
#include <QHash>
#include <QImage>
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
// clock part.
//
// A small picture is read at once, as the grid is laid out; a larger one
// (a photograph once chosen as a background, PictureReader's to say) on a
// reader thread, so the interface never waits for it. Its cell stands empty
// until the picture comes, then shows it in place; a file that proves to
// hold no picture leaves `items` then, and the cells after it close up. An
// empty cell is not picked, by click or key, until its picture shows: it
// may yet prove no picture. Each larger picture read is kept while its file
// and the cell's size stay as they are, so a layout after a pick shows it
// at once. Layout runs on the next turn of the event loop after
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
    // Whether some cell still waits for its picture from a reader thread.
    bool isReadingPictures() const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    // A larger picture already read, at `pixels`, from the file as it was
    // at `modified` with `bytes` bytes.
    struct Read
    {
        QImage picture;
        QSize pixels;
        QDateTime modified;
        qint64 bytes = 0;
    };
    // A read of `path` at `pixels`, stamped with what its file is now.
    static Read stampOf(const QString &path, const QSize &pixels);

    // A click's work: the item at `index` goes to the front and is handed on.
    void choose(int index);
    void moveCurrent(int to);
    // A new cell for `path` after the others, showing `picture` (empty
    // while it is being read).
    QLabel *addCell(const QString &path, const QImage &picture);
    // Puts every cell in its place, in order.
    void placeCells();
    // The answer of a reader thread for `cell`, read as `read` says.
    void takeRead(QLabel *cell, Read read);
    bool isBeingRead(const QString &path) const;

    QStringList m_items;
    int m_numbersOfCols = 3;
    bool m_displayPending = false;
    QList<QLabel *> m_cells;
    // Each thumbnail's mean colour, what the focus ring lies on.
    QList<QColor> m_means;
    int m_current = 0;
    FocusMarkOverlay *m_focusMark = nullptr;
    // Counts the layouts: an answer for an earlier one is for cells gone.
    quint64 m_layout = 0;
    // The larger pictures read for the cells, by path.
    QHash<QString, Read> m_read;
};
