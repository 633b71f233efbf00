/*
 * Shows the hand-style grid in a scroll area and translates between its cells and the stored style
 * numbers. On appearance the stored style goes through cellForStyle() to a framed, visible cell; a
 * pick comes back through the delegate call and styleForCell() into the preferences. The two
 * directions use separate tables because they are not exact inverses. A value outside either table
 * becomes -1, and both paths stop there.
 */
#include "preferences/analog/AnalogHandsController.h"

#include "preferences/analog/AnalogHandsType.h"
#include "settings/AnalogClockPreferences.h"
#include "ui/controls/text/UnifiedTextFieldTitle.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>

#include <array>

namespace {

// Sizes both tables and bounds cells and styles alike. The tables hold for twenty pictures in two
// columns: cell 18 is then the top-left one, shows picture 0 and maps to style 0. Another column
// count would move the pictures to other cells and need new tables.
constexpr int kCellCount = 20;

// Both "Sample_lines" pictures (cells 3 and 6) select 17: no cell selects 12.
constexpr std::array<int, kCellCount> kStyleOfCell = {18, 19, 16, 17, 14, 15, 17, 13, 10, 11,
                                                       8,  9,  6,  7,  4,  5,  2,  3,  0,  1};
// Style 12 frames cell 6, the upper "Sample_lines" picture.
constexpr std::array<int, kCellCount> kCellOfStyle = {18, 19, 16, 17, 14, 15, 12, 13, 10, 11,
                                                       8,  9,  6,  7,  4,  5,  2,  3,  0,  1};

} // namespace

AnalogHandsController::AnalogHandsController(QWidget *parent)
    : QWidget(parent), m_title(new UnifiedTextFieldTitle(this)), m_handsScrollview(new QScrollArea(this)),
      m_viewHands(new AnalogHandsType)
{
    setObjectName(QStringLiteral("AnalogHandsController"));
    m_title->setText(tr("Hands style"));
    m_title->setAlign(0);

    m_handsScrollview->setFrameShape(QFrame::NoFrame);
    // The grid inside is the Tab stop and scrolls its own mark into view.
    m_handsScrollview->setFocusPolicy(Qt::NoFocus);
    m_handsScrollview->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_handsScrollview->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_handsScrollview->setAutoFillBackground(false);
    m_handsScrollview->viewport()->setAutoFillBackground(false);
    // A slim bar that reads on any panel colour.
    m_handsScrollview->verticalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical { background: transparent; width: 8px; margin: 0; }"
        "QScrollBar::handle:vertical { background: rgba(255, 255, 255, 90); border-radius: 4px; min-height: 24px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }"));
    m_handsScrollview->setWidget(m_viewHands); // takes ownership
    // The bar's width is added to the grid's, so the bar stands beside the columns instead of
    // covering them; with horizontal scrolling off, a covered part could not be reached. The grid
    // already has its fixed width here, 2 * 105 = 210 by default.
    m_handsScrollview->setFixedWidth(m_viewHands->width() + m_handsScrollview->verticalScrollBar()->sizeHint().width());
    m_viewHands->setDelegate(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(m_title);
    layout->addWidget(m_handsScrollview, 1);
}

int AnalogHandsController::styleForCell(int cell)
{
    return cell >= 0 && cell < kCellCount ? kStyleOfCell[size_t(cell)] : -1;
}

// Not a strict inverse of styleForCell(): style 17 gives cell 3, so a pick in cell 6 stores 17 and
// the next appearance frames cell 3.
int AnalogHandsController::cellForStyle(int style)
{
    return style >= 0 && style < kCellCount ? kCellOfStyle[size_t(style)] : -1;
}

void AnalogHandsController::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        viewWillAppear();
}

void AnalogHandsController::viewWillAppear()
{
    // Framing the stored style only reads: nothing is written or posted.
    const int cell = cellForStyle(AnalogClockPreferences::handsStyle());
    // A stored style outside the table leaves the frame and the scroll position as they were.
    if (cell < 0)
        return;
    m_viewHands->selectCell(cell);
    const QRect r = m_viewHands->cellRect(cell);
    // The margin of half a cell around the centre brings the whole picture into view, not just its
    // middle.
    m_handsScrollview->ensureVisible(r.center().x(), r.center().y(), 0, r.height() / 2);
}

void AnalogHandsController::handsTypeDidChangeSelection(AnalogHandsType *control)
{
    // The grid sets its current selection before it calls the delegate, so this already reads the
    // new cell.
    const int style = styleForCell(control->currentSelection());
    if (style < 0)
        return;
    AnalogClockPreferences::setHandsStyle(style);
}
