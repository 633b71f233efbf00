#pragma once

#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include <vector>

class AnalogHandsTypeDelegate;

// The grid of hand-style pictures. Cells are numbered from the lower-left
// corner (row 0 is the bottom row) while pictures are laid out from the top
// left, so picture i sits in cell (rows - 1 - i / cols) * cols + i % cols.
// Each picture is the named style's three hands drawn by the face's own
// outlines, rendered once when the grid is first painted. A click on a cell
// other than the last reported one is passed to the delegate; `selectCell`
// only moves the frame. The grid is a Tab stop: the arrows move a focus mark
// over the pictures as they stand (from the framed one on), scrolled into
// view, and Space or Return chooses the marked picture as a click does.
class AnalogHandsType : public QWidget
{
    Q_OBJECT
public:
    explicit AnalogHandsType(QWidget *parent = nullptr);

    int numbersOfCols() const { return m_numbersOfCols; }
    void setNumbersOfCols(int cols);
    int imageSize() const { return m_imageSize; }
    void setImageSize(int size);
    QStringList imageDescription() const { return m_imageDescription; }
    void setImageDescription(const QStringList &names);

    AnalogHandsTypeDelegate *delegate() const { return m_delegate; }
    void setDelegate(AnalogHandsTypeDelegate *delegate) { m_delegate = delegate; }

    int currentSelection() const { return m_currentSelection; }
    int lastSelection() const { return m_lastSelection; }
    // Lower-left corner of the selected cell, y up from the grid's bottom.
    QPoint currentLocation() const { return m_currentLocation; }
    QColor selectionBlockColor() const { return m_selectionBlockColor; }

    void selectCell(int cell);

    int rowCount() const;
    // Cell of picture `index` for a grid of `count` pictures in `cols` columns.
    static int cellOfPicture(int index, int cols, int count);
    // Cell under a point in widget coordinates (y down).
    int cellAt(QPointF pos) const;
    // A cell's square in widget coordinates (y down).
    QRect cellRect(int cell) const;
    // The frame around the selection in widget coordinates (y down).
    QRectF selectionBlock() const;

    // The stock picture names in grid order; "Sample_lines" stands twice.
    static QStringList defaultImageDescription();
    // The hand style a picture name shows, -1 for a name without a picture.
    static int styleOfPictureNamed(const QString &name);
    // The picture: the style's three hands at ten past ten, hairlines widened
    // to a pixel so they read at this size. Null for an unknown name.
    static QPixmap pictureNamed(const QString &name, int side, const QColor &colour, qreal dpr);

    // The cell the keyboard marks, -1 while the grid has no focus.
    int keyCell() const { return hasFocus() ? m_keyCell : -1; }

    bool gridIsBuilt() const { return m_gridBuilt; }
    const QPixmap &pictureAt(int index) const { return m_pictures.at(size_t(index)); }
    qreal alphaValue() const { return isEnabled() ? 1.0 : 0.6; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildGrid();
    void fitHeight();
    // What a click on the cell does.
    void chooseCell(int cell);
    // The cell of the picture next to the marked one; -1 past the pictures.
    int keyCellAlong(int key) const;
    void markKeyCell(int cell);

    int m_numbersOfCols = 2;
    int m_imageSize = 105;
    QColor m_selectionBlockColor;
    int m_currentSelection = 0;
    int m_lastSelection = 1;
    QPoint m_currentLocation{0, 0};
    AnalogHandsTypeDelegate *m_delegate = nullptr;
    QStringList m_imageDescription;

    bool m_gridBuilt = false;
    std::vector<QPixmap> m_pictures;
    QPixmap m_frame;
    QPoint m_frameOffset;
    int m_keyCell = 0;
};
