/*
 * Checks the page that turns a chosen picture in the hands grid into a stored style, and a stored
 * style back into a framed picture. Three numberings meet here: pictures count from the top left,
 * cells from the bottom left, and styles are what the settings hold. A click or a key choice goes
 * from cell to style and is written; an appearance goes from style to cell and writes nothing. The
 * grid also remembers the last cell it reported, which starts at 1, so the order of clicks matters
 * in several tests.
 */
#include "TestMain.h"
#include "FocusMarks.h"
#include "KeyboardSteps.h"

#include "AnalogHandsFixture.h"
#include "core/ClockNotifications.h"
#include "preferences/analog/AnalogHandsController.h"
#include "preferences/analog/AnalogHandsType.h"
#include "ui/theme/InterfaceColors.h"

#include <QScrollArea>
#include <QScrollBar>

namespace tst_AnalogHandsController {

using namespace hands_test;
using P = AnalogClockPreferences;

namespace {

// A new style redraws the hands first and the date second; the list comparison checks that order
// too.
const QStringList kStyleChangePosts{QString(notificationRedrawAanlogHands), QString(notificationRedrawDate87346876)};

// Takes the centre from the grid's own cellRect, so the tests name cells and need no pixel
// positions.
void clickCell(AnalogHandsType *grid, int cell)
{
    QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, grid->cellRect(cell).center());
}

} // namespace

class TestAnalogHandsController : public QObject
{
    Q_OBJECT

private slots:
    void init() { resetAnalogSettings(); }

    // Each picture, where it lies, and the style a click on it stores.
    void clickOnPictureStoresItsStyle_data()
    {
        QTest::addColumn<int>("picture");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("cell");
        QTest::addColumn<int>("style");
        // The position in this table is the picture number. With ten rows of two, picture 7 lies
        // in row 3 from the top, which is row 6 from the bottom, at the right: cell 6 * 2 + 1 =
        // 13. Style and picture number agree except for picture 12, which bears the same name as
        // picture 17 and so selects style 17.
        const struct
        {
            const char *name;
            int cell, style;
        } rows[] = {
            {"Abstract", 18, 0},     {"Abstract_2", 19, 1},  {"Abstract_3", 16, 2},        {"Air_circles", 17, 3},
            {"Air", 14, 4},          {"Ancer", 15, 5},       {"Apple_wach_filled", 12, 6}, {"Apple_watch", 13, 7},
            {"Circles", 10, 8},      {"Dornut", 11, 9},      {"Fancy", 8, 10},             {"Moto", 9, 11},
            {"Sample_lines", 6, 17}, {"Tavik_black", 7, 13}, {"Tavik_blue", 4, 14},        {"Queen", 5, 15},
            {"Royal", 2, 16},        {"Sample_lines", 3, 17}, {"Lorvanti", 0, 18},         {"Vicking", 1, 19},
        };
        int i = 0;
        for (const auto &r : rows) {
            QTest::addRow("picture %d %s", i, r.name) << i << QString::fromLatin1(r.name) << r.cell << r.style;
            ++i;
        }
    }
    void clickOnPictureStoresItsStyle()
    {
        QFETCH(int, picture);
        QFETCH(QString, name);
        QFETCH(int, cell);
        QFETCH(int, style);
        QCOMPARE(AnalogHandsType::defaultImageDescription().at(picture), name);
        QCOMPARE(AnalogHandsType::cellOfPicture(picture, 2, 20), cell);
        QCOMPARE(AnalogHandsController::styleForCell(cell), style);
        // The picture shows the style it selects.
        QCOMPARE(AnalogHandsType::styleOfPictureNamed(name), style);

        AnalogHandsController page;
        page.show();
        // Start from another style so the write is seen (cell 1 is never reported first).
        P::setHandsStyle(cell == 18 ? 19 : 0);
        // Starts after the setter above, whose own posts are not part of the click.
        PostLog log;
        clickCell(page.viewHands(), cell);
        // The grid starts with 1 as its last reported cell, so a first click there is silent.
        // Going to cell 0 and back gives two posts each, four in all, and mid(2) keeps the pair
        // that belongs to cell 1.
        if (cell == 1) {
            QVERIFY(log.names.isEmpty());
            clickCell(page.viewHands(), 0);
            clickCell(page.viewHands(), 1);
            log.names = log.names.mid(2);
        }
        QCOMPARE(P::handsStyle(), style);
        QCOMPARE(log.names, kStyleChangePosts);
        QVERIFY(storedAs(P::HandsStyle, style));
    }

    // Style 12 frames the upper "Sample_lines" picture; no picture stores it.
    void appearanceFramesTheStoredStyle_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("cell");
        // Indexed by style. Style 12 maps to cell 6 and style 17 to cell 3, although a click on
        // either of these cells stores 17, so the two mappings are not exact inverses.
        const int cells[] = {18, 19, 16, 17, 14, 15, 12, 13, 10, 11, 8, 9, 6, 7, 4, 5, 2, 3, 0, 1};
        for (int style = 0; style < 20; ++style)
            QTest::addRow("style %d", style) << style << cells[style];
    }
    void appearanceFramesTheStoredStyle()
    {
        QFETCH(int, style);
        QFETCH(int, cell);
        QCOMPARE(AnalogHandsController::cellForStyle(style), cell);
        // Goes through all twenty cells to show that style 12 can be framed but not chosen.
        for (int c = 0; c < 20; ++c)
            QVERIFY(AnalogHandsController::styleForCell(c) != 12);

        P::setHandsStyle(style);
        const QVariantMap stored = storedAnalogSettings();
        AnalogHandsController page;
        // The grid is 1050 pixels high, so at this height most of it is out of view and the scroll
        // check below means something.
        page.resize(260, 330);
        PostLog log;
        page.show();
        QCOMPARE(page.viewHands()->currentSelection(), cell);
        // Still the starting value: framing moves the current selection but not the last reported
        // cell.
        QCOMPARE(page.viewHands()->lastSelection(), 1);
        // Framing only reads.
        QVERIFY(log.names.isEmpty());
        QCOMPARE(storedAnalogSettings(), stored);
        // The framed picture is scrolled into view.
        const QRect r = page.viewHands()->cellRect(cell);
        // The bar's value is the grid's y at the top of the viewport, so the cell is in view when
        // its rectangle lies between that and the viewport's height further down, give or take a
        // pixel.
        const int top = page.handsScrollview()->verticalScrollBar()->value();
        const int visible = page.handsScrollview()->viewport()->height();
        QVERIFY2(r.top() >= top - 1 && r.bottom() <= top + visible + 1, qPrintable(QString::number(top)));
    }

    void everyAppearanceReReadsTheStyle()
    {
        AnalogHandsController page;
        page.show();
        QCOMPARE(page.viewHands()->currentSelection(), 13); // the default style 7
        page.hide();
        P::setHandsStyle(2);
        page.show();
        QCOMPARE(page.viewHands()->currentSelection(), 16);
        // A style outside the twenty leaves the frame where it was.
        page.hide();
        // Style 2 was framed at cell 16 just before; 31 has no cell, so that frame must stay.
        P::setHandsStyle(31);
        page.show();
        QCOMPARE(page.viewHands()->currentSelection(), 16);
    }

    void firstThenLastPicture()
    {
        AnalogHandsController page;
        page.show();
        // Clicked first on purpose: it makes 18 the last reported cell, so the click on cell 1
        // counts as new.
        clickCell(page.viewHands(), 18);
        QCOMPARE(P::handsStyle(), 0);
        clickCell(page.viewHands(), 1);
        QCOMPARE(P::handsStyle(), 19);
    }

    void repeatedClickWritesNothing()
    {
        AnalogHandsController page;
        page.show();
        clickCell(page.viewHands(), 17);
        // Started between the two clicks, so the write made by the first one isn't counted.
        PostLog log;
        clickCell(page.viewHands(), 17);
        QVERIFY(log.names.isEmpty());
        QCOMPARE(P::handsStyle(), 3);
    }

    // A wider grid has cells past the twenty: they change nothing.
    void cellPastTheTwentyChangesNothing()
    {
        AnalogHandsController page;
        // Three columns need seven rows for twenty pictures, which makes 21 cells, and cell 20 is
        // the top right one without a picture. The grid still reports it, as lastSelection shows,
        // but the page stores no style for it.
        page.viewHands()->setNumbersOfCols(3);
        page.show();
        PostLog log;
        clickCell(page.viewHands(), 20);
        QCOMPARE(page.viewHands()->lastSelection(), 20);
        QCOMPARE(P::handsStyle(), 7);
        QVERIFY(log.names.isEmpty());
    }

    // Tab reaches the grid alone, not the scroll area around it, with a mark
    // on the framed picture (the default style 7, picture 7 at the right of
    // the fourth row); the arrows move the mark over the pictures as they
    // stand, scrolled into view, and Space or Return stores the style of the
    // marked picture as a click does.
    void keysWalkThePicturesAndChooseOne_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("cell");
        QTest::addColumn<int>("style");
        // All rows start at cell 13. Left goes to 12, up adds 2 and down takes 2 away, so up twice
        // ends at 17. At an edge the mark stays: after left, six downs go from 12 to 0 and the
        // seventh changes nothing.
        QTest::newRow("left, space") << QList<int>{Qt::Key_Left, Qt::Key_Space} << 12 << 6;
        QTest::newRow("down, return") << QList<int>{Qt::Key_Down, Qt::Key_Return} << 11 << 9;
        QTest::newRow("up twice, space") << QList<int>{Qt::Key_Up, Qt::Key_Up, Qt::Key_Space} << 17 << 3;
        QTest::newRow("left, down past the last row, space")
            << QList<int>{Qt::Key_Left, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down,
                          Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Space}
            << 0 << 18;
        QTest::newRow("left past the first column, up to the top, enter")
            << QList<int>{Qt::Key_Left, Qt::Key_Left, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Enter}
            << 18 << 0;
        QTest::newRow("arrows alone store nothing") << QList<int>{Qt::Key_Left, Qt::Key_Up} << 14 << 7;
    }
    void keysWalkThePicturesAndChooseOne()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, cell);
        QFETCH(int, style);
        AnalogHandsController page;
        page.resize(260, 330);
        // Gives the page a painted background of its own, so the contrast of the mark is measured
        // against a known colour.
        page.setPalette(QPalette(InterfaceColors::preferencesCenterBackground()));
        page.setAutoFillBackground(true);
        tempelo_test::showActive(&page);
        // Activating the window may already have focused something. Clearing that keeps a mark out
        // of the "before" picture and lets Tab start from the page.
        if (QWidget *given = QApplication::focusWidget())
            given->clearFocus();
        AnalogHandsType *grid = page.viewHands();
        const QImage before = page.grab().toImage();
        QTest::keyClick(&page, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), grid);
        QCOMPARE(grid->keyCell(), 13);
        // The images show the whole page, so the cell's rectangle is moved from grid to page
        // coordinates before measuring.
        const QRect framed(grid->mapTo(&page, grid->cellRect(13).topLeft()), grid->cellRect(13).size());
        const tempelo_test::MarkMeasure mark = tempelo_test::measureMark(before, page.grab().toImage(), framed);
        QVERIFY(mark.changed > 0);
        QVERIFY2(mark.contrast >= 3.0, qPrintable(QString::number(mark.contrast)));

        PostLog log;
        for (int key : keys)
            QTest::keyClick(grid, Qt::Key(key));
        QCOMPARE(grid->keyCell(), cell);
        QCOMPARE(P::handsStyle(), style);
        // Style 7 is the default, so the row that expects it has chosen nothing and must have
        // posted nothing; the other rows must have posted.
        QCOMPARE(log.names.isEmpty(), style == 7);
        // The marked picture is in view.
        const QRect r = grid->cellRect(cell);
        const int top = page.handsScrollview()->verticalScrollBar()->value();
        const int visible = page.handsScrollview()->viewport()->height();
        QVERIFY2(r.top() >= top - 1 && r.bottom() <= top + visible + 1, qPrintable(QString::number(top)));
        // Esc goes on to the window.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(grid, &escape);
        QVERIFY(!escape.isAccepted());
    }
};

TEMPELO_TEST_MAIN(TestAnalogHandsController)

} // namespace tst_AnalogHandsController

#include "tst_AnalogHandsController.moc"
