/*
 * Paints the grid of hand pictures and turns clicks and keys into a selected cell. The first paint
 * after a change of size or names draws the pictures and the frame into pixmaps, and later paints
 * only copy them. Mouse and keyboard choices meet in chooseCell(), which calls the delegate, while
 * selectCell() stays silent. Cells and m_currentLocation count up from the bottom edge but Qt's
 * coordinates count down, so conversions subtract from height() and depend on the fixed size that
 * fitHeight() sets.
 */
#include "preferences/analog/AnalogHandsType.h"

#include "clocks/analog/AnalogHandStyles.h"
#include "preferences/analog/AnalogHandsTypeDelegate.h"
#include "ui/buttons/FocusMark.h"
#include "ui/buttons/KeyboardRows.h"
#include "ui/controls/views/GridKeys.h"
#include "ui/icons/ShadowLayer.h"
#include "ui/theme/InterfaceColors.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Ties a picture name to the style number handed to analogHandLook(). The order of the rows
// decides the place in the grid, not the style number.
struct PictureRow
{
    const char *name;
    int style;
};

// Every picture name with the style it shows, in grid order.
constexpr PictureRow kPictures[] = {
    {"Abstract", 0},     {"Abstract_2", 1},   {"Abstract_3", 2},        {"Air_circles", 3},
    {"Air", 4},          {"Ancer", 5},        {"Apple_wach_filled", 6}, {"Apple_watch", 7},
    {"Circles", 8},      {"Dornut", 9},       {"Fancy", 10},            {"Moto", 11},
    {"Sample_lines", 17}, {"Tavik_black", 13}, {"Tavik_blue", 14},      {"Queen", 15},
    {"Royal", 16},       {"Sample_lines", 17}, {"Lorvanti", 18},        {"Vicking", 19},
};

// Ten past ten with the seconds hand low on the left: the three hands apart.
constexpr struct
{
    // The angles spell out the time: -55 is 305 degrees, and 305 / 30 gives ten hours and ten
    // minutes; 60 / 6 is minute 10 and 210 / 6 is second 35.
    AnalogHand hand;
    double degrees; // clockwise from twelve
} kPose[] = {{AnalogHand::Hours, -55}, {AnalogHand::Minutes, 60}, {AnalogHand::Seconds, 210}};

constexpr double kFrameLineWidth = 1.112;
constexpr double kFrameRadius = 10;
constexpr double kFrameShadowBlur = 5;
constexpr int kFrameMargin = 8; // room for the glow around the frame
constexpr double kPictureInset = 5;

} // namespace

AnalogHandsType::AnalogHandsType(QWidget *parent)
    : QWidget(parent), m_selectionBlockColor(InterfaceColors::sketchSelectionColor()),
      m_imageDescription(defaultImageDescription())
{
    setAttribute(Qt::WA_TranslucentBackground);
    // The keyboard reaches it by Tab; a click leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    // Needs m_imageDescription, filled in the initialiser list, since the height follows from the
    // number of names.
    fitHeight();
}

QStringList AnalogHandsType::defaultImageDescription()
{
    QStringList names;
    for (const PictureRow &row : kPictures)
        names << QString::fromLatin1(row.name);
    return names;
}

int AnalogHandsType::styleOfPictureNamed(const QString &name)
{
    // The first match is enough even for the name that stands twice, because both of its rows
    // carry style 17.
    for (const PictureRow &row : kPictures) {
        if (name == QLatin1String(row.name))
            return row.style;
    }
    return -1;
}

QPixmap AnalogHandsType::pictureNamed(const QString &name, int side, const QColor &colour, qreal dpr)
{
    const int style = styleOfPictureNamed(name);
    if (style < 0 || side <= 0)
        return {};
    // The pixmap is sized in device pixels but drawn in logical ones: a side of 105 at a ratio of
    // 2 gives 210 pixels, while the code below still works with 105.
    QPixmap pixmap(QSize(qRound(side * dpr), qRound(side * dpr)));
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The inset is taken off both edges, so a side of 105 leaves a face of 95 with its centre at
    // 52.5.
    const double face = side - 2 * kPictureInset;
    const double centre = side / 2.0;
    // Outlines are y up; the picture is y down.
    const QTransform flip(1, 0, 0, -1, kPictureInset, kPictureInset + face);
    // Hands are painted in the order of kPose, so the seconds hand ends up on top of the other
    // two.
    for (const auto &pose : kPose) {
        const AnalogHandLook look = analogHandLook(pose.hand, style);
        if (!look.drawn)
            continue;
        const double width = look.lineWidth(face);
        if (width > 0) {
            QPen pen(colour, std::max(width, 1.0));
            pen.setCapStyle(look.roundCap ? Qt::RoundCap : Qt::FlatCap);
            pen.setJoinStyle(Qt::MiterJoin);
            p.setPen(pen);
        } else {
            p.setPen(Qt::NoPen);
        }
        p.setBrush(look.filled ? QBrush(colour) : QBrush(Qt::NoBrush));
        // Drops the previous hand's rotation; otherwise the angles would add up from hand to hand.
        p.resetTransform();
        // Turns about the middle of the picture: move the centre to the origin, rotate, move it
        // back. QPainter rotates clockwise for positive degrees, as the pose angles expect.
        p.translate(centre, centre);
        p.rotate(pose.degrees);
        p.translate(-centre, -centre);
        // The flip maps the outline first and the rotation then turns the result. For a side of
        // 105 it sends (x, y) to (x + 5, 100 - y), so the face's centre at 47.5 lands on 52.5, the
        // point of rotation.
        p.drawPath(flip.map(look.outline(face)));
    }
    return pixmap;
}

void AnalogHandsType::setNumbersOfCols(int cols)
{
    // At least one column, as the row and cell arithmetic divides by this number. The pixmaps stay
    // valid, since they depend on names and size but not on the columns.
    m_numbersOfCols = std::max(1, cols);
    fitHeight();
}

void AnalogHandsType::setImageSize(int size)
{
    // At least one pixel, because cellAt() divides by the size. The pixmaps are drawn for one
    // size, so the next paint has to build them again.
    m_imageSize = std::max(1, size);
    m_gridBuilt = false;
    fitHeight();
}

void AnalogHandsType::setImageDescription(const QStringList &names)
{
    m_imageDescription = names;
    m_gridBuilt = false;
    fitHeight();
}

int AnalogHandsType::rowCount() const
{
    // Rounds up so that a part-filled last row counts: 5 pictures in 2 columns give 6 / 2 = 3
    // rows, and an empty list gives 0.
    return (int(m_imageDescription.size()) + m_numbersOfCols - 1) / m_numbersOfCols;
}

int AnalogHandsType::cellOfPicture(int index, int cols, int count)
{
    const int rows = (count + cols - 1) / cols;
    // Flips the row and keeps the column. With 20 pictures in 2 columns, picture 0 goes to (10 - 1
    // - 0) * 2 + 0 = cell 18 and picture 17 to (9 - 8) * 2 + 1 = cell 3.
    return (rows - 1 - index / cols) * cols + index % cols;
}

QSize AnalogHandsType::sizeHint() const
{
    return {m_numbersOfCols * m_imageSize, rowCount() * m_imageSize};
}

void AnalogHandsType::fitHeight()
{
    // The scroll area scrolls over the widget's own size, and the conversions between cells and
    // pixels use height(), so the size has to follow each change of columns, picture size or
    // names.
    setFixedSize(sizeHint());
    update();
}

int AnalogHandsType::cellAt(QPointF pos) const
{
    // The pixel row's centre, measured up from the bottom edge.
    const double up = height() - (std::floor(pos.y()) + 0.5);
    const int column = int(pos.x()) / m_imageSize;
    const int row = int(up) / m_imageSize;
    return column + row * m_numbersOfCols;
}

QRect AnalogHandsType::cellRect(int cell) const
{
    const int column = cell % m_numbersOfCols;
    const int row = cell / m_numbersOfCols;
    // The top edge is one row further up than the cell's lower edge: cell 18 is row 9, so its top
    // is 1050 - 10 * 105 = 0.
    return {column * m_imageSize, height() - (row + 1) * m_imageSize, m_imageSize, m_imageSize};
}

QRectF AnalogHandsType::selectionBlock() const
{
    // The block is one pixel smaller than the cell on each side. For cell 18 at location (0, 945)
    // the side is 103, up is 946 and the top is 1050 - 946 - 103 = 1.
    const double side = m_imageSize - 2;
    const double up = m_currentLocation.y() + 1;
    return {m_currentLocation.x() + 1.0, height() - up - side, side, side};
}

void AnalogHandsType::selectCell(int cell)
{
    m_currentSelection = cell;
    // Cell and location describe the same place and have to change together, because the frame is
    // painted from the location and the selection is reported from the cell.
    m_currentLocation = QPoint((cell % m_numbersOfCols) * m_imageSize, (cell / m_numbersOfCols) * m_imageSize);
    update();
}

void AnalogHandsType::buildGrid()
{
    // Styles never change while the program runs: draw every picture once.
    const qreal dpr = devicePixelRatioF();
    m_pictures.clear();
    for (const QString &name : std::as_const(m_imageDescription))
        m_pictures.push_back(pictureNamed(name, m_imageSize, m_selectionBlockColor, dpr));

    const double side = m_imageSize - 2;
    // The frame's pixmap is larger than the frame by the margin on both sides, 103 + 16 = 119 by
    // default, so the glow is not cut off at its edge.
    const int extent = int(side) + 2 * kFrameMargin;
    m_frame = QPixmap(QSize(qRound(extent * dpr), qRound(extent * dpr)));
    m_frame.setDevicePixelRatio(dpr);
    m_frame.fill(Qt::transparent);
    {
        QPainter p(&m_frame);
        p.setRenderHint(QPainter::Antialiasing);
        ShadowLayer layer(p, QRectF(0, 0, extent, extent), m_selectionBlockColor, QPointF(0.1, -0.1),
                          kFrameShadowBlur);
        QPainter &lp = layer.painter();
        QPen pen(m_selectionBlockColor, kFrameLineWidth);
        lp.setPen(pen);
        lp.setBrush(Qt::NoBrush);
        lp.drawRoundedRect(QRectF(kFrameMargin, kFrameMargin, side, side), kFrameRadius, kFrameRadius);
        layer.end();
    }
    // Remembers how far the frame sits inside its pixmap; paintEvent() subtracts this to put the
    // line, not the glow's edge, on the selection block.
    m_frameOffset = QPoint(kFrameMargin, kFrameMargin);
    m_gridBuilt = true;
}

void AnalogHandsType::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    if (!isEnabled())
        p.setOpacity(alphaValue());
    // Building waits for the first paint, so setters called before it cost no drawing.
    if (!m_gridBuilt)
        buildGrid();
    p.drawPixmap(selectionBlock().topLeft().toPoint() - m_frameOffset, m_frame);
    // The pictures lie over the frame, as views over their superview's drawing.
    const int count = int(m_imageDescription.size());
    for (int i = 0; i < count; ++i) {
        const QRect r = cellRect(cellOfPicture(i, m_numbersOfCols, count));
        // Skips pictures outside the area to repaint, which spares most of the grid while it
        // scrolls, and also names that gave no picture.
        if (r.intersects(event->rect()) && !m_pictures[size_t(i)].isNull())
            p.drawPixmap(r.topLeft(), m_pictures[size_t(i)]);
    }
    FocusMark::drawIfFocused(p, this, kFrameRadius, QRectF(cellRect(m_keyCell)).adjusted(3, 3, -3, -3));
}

void AnalogHandsType::mousePressEvent(QMouseEvent *event)
{
    if (!isEnabled() || event->button() != Qt::LeftButton)
        return;
    chooseCell(cellAt(event->position()));
}

void AnalogHandsType::chooseCell(int cell)
{
    m_currentSelection = cell;
    m_currentLocation = QPoint((cell % m_numbersOfCols) * m_imageSize, (cell / m_numbersOfCols) * m_imageSize);
    // Choosing the last reported cell again does not call the delegate.
    if (m_currentSelection == m_lastSelection)
        return;
    update();
    if (isEnabled() && m_delegate)
        m_delegate->handsTypeDidChangeSelection(this);
    // Updated after the call, so the delegate can still read the earlier choice from
    // lastSelection().
    m_lastSelection = m_currentSelection;
}

int AnalogHandsType::keyCellAlong(int key) const
{
    // Pictures stand from the top left; cells count from the bottom left.
    const int count = int(m_imageDescription.size());
    const int cols = m_numbersOfCols;
    const int rows = rowCount();
    // Undoes cellOfPicture(): flipping the rows twice restores them, so the same formula serves
    // both ways. Marked cell 18 is picture 0; Down makes it picture 2, which is cell (9 - 1) * 2 +
    // 0 = 16.
    const int picture = (rows - 1 - m_keyCell / cols) * cols + m_keyCell % cols;
    int next = -1;
    switch (key) {
    case Qt::Key_Left:
        // Left and Right stop at the ends of a row instead of wrapping into the next one.
        next = picture % cols > 0 ? picture - 1 : -1;
        break;
    case Qt::Key_Right:
        next = picture % cols < cols - 1 ? picture + 1 : -1;
        break;
    case Qt::Key_Up:
        next = picture - cols;
        break;
    case Qt::Key_Down:
        next = picture + cols;
        break;
    default:
        break;
    }
    // Catches steps off the top or bottom and into the gap of a part-filled last row: with 19
    // pictures in 2 columns, Right from picture 18 gives 19 and is refused.
    return next >= 0 && next < count ? cellOfPicture(next, cols, count) : -1;
}

void AnalogHandsType::markKeyCell(int cell)
{
    m_keyCell = cell;
    update();
    // The grid stands in a scroll area taller than the page shows.
    GridKeys::showCell(this, QRectF(cellRect(cell)));
}

void AnalogHandsType::keyPressEvent(QKeyEvent *event)
{
    // Other keys go on to the window (Esc closes it), not swallowed here.
    if (!isEnabled() || !KeyboardRows::isPlain(event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        // At an edge there is no cell and the mark stays, but the key still counts as handled and
        // does not travel on to the scroll area.
        if (const int cell = keyCellAlong(event->key()); cell >= 0)
            markKeyCell(cell);
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        chooseCell(m_keyCell);
        break;
    default:
        QWidget::keyPressEvent(event);
        // Returns before accept(), because the base class ignores the event so that it can reach
        // the parent.
        return;
    }
    event->accept();
}

void AnalogHandsType::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // The mark starts on the framed picture.
    markKeyCell(m_currentSelection);
}

void AnalogHandsType::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    // Repaints so that the focus mark disappears; m_keyCell keeps its value but is set anew when
    // focus returns.
    update();
}

void AnalogHandsType::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The opacity in paintEvent() depends on the enabled state, 1.0 or 0.6, so a change needs a
    // repaint.
    if (event->type() == QEvent::EnabledChange)
        update();
}
