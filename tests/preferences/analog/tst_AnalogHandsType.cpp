/*
 * Checks the grid of hand pictures by itself, without the page that stores styles: its geometry,
 * its selection, what it reports to its delegate and what it paints. A click moves the current
 * selection and reports it if the cell differs from the last reported one; selectCell moves the
 * frame and reports nothing. Positions are checked through cellAt and cellRect, painting by
 * reading pixels from a grab of the widget. Cells and locations count upwards from the bottom,
 * rectangles and mouse positions downwards from the top.
 */
#include "TestMain.h"

#include "AnalogHandsFixture.h"
#include "preferences/analog/AnalogHandsType.h"
#include "preferences/analog/AnalogHandsTypeDelegate.h"
#include "ui/theme/InterfaceColors.h"

#include <QImage>

namespace tst_AnalogHandsType {

using namespace hands_test;

namespace {

class Reports : public AnalogHandsTypeDelegate
{
public:
    // Reads the selection from the grid during the call, so the recorded cells also show that the
    // grid moves its selection before it reports.
    void handsTypeDidChangeSelection(AnalogHandsType *control) override { cells << control->currentSelection(); }
    QList<int> cells;
};

void clickAt(AnalogHandsType &grid, QPoint at)
{
    QTest::mouseClick(&grid, Qt::LeftButton, Qt::NoModifier, at);
}

void clickCell(AnalogHandsType &grid, int cell)
{
    clickAt(grid, grid.cellRect(cell).center());
}

// Gives the strongest alpha in the area, so 0 means nothing at all was painted there. QRect's
// right() and bottom() are the last pixels inside, hence the "<=" in both loops.
int maxAlpha(const QImage &image, const QRect &area)
{
    int best = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            best = std::max(best, qAlpha(image.pixel(x, y)));
    return best;
}

} // namespace

class TestAnalogHandsType : public QObject
{
    Q_OBJECT

private slots:
    void init() { resetAnalogSettings(); }

    void gridIsTenRowsOfTwo()
    {
        AnalogHandsType grid;
        QCOMPARE(grid.numbersOfCols(), 2);
        QCOMPARE(grid.imageSize(), 105);
        QCOMPARE(grid.imageDescription().size(), 20);
        // Two columns of 105 are 210 wide and ten rows are 1050 high. Three columns need seven
        // rows for twenty pictures, the last one not full, hence 7 * 105 below.
        QCOMPARE(grid.size(), QSize(210, 1050));
        grid.setNumbersOfCols(3);
        QCOMPARE(grid.size(), QSize(315, 7 * 105));
    }

    // Cells count from the bottom-left corner, pixels from the top-left.
    void clickFindsCellFromTheBottom_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("cell");
        QTest::addColumn<QPoint>("location");
        // Uses x = 1 because QTest::mouseClick takes a null point, which QPoint(0, 0) is, to mean
        // the centre of the widget.
        QTest::newRow("top left") << QPoint(1, 0) << 18 << QPoint(0, 945);
        QTest::newRow("top right") << QPoint(209, 0) << 19 << QPoint(105, 945);
        QTest::newRow("bottom left") << QPoint(0, 1049) << 0 << QPoint(0, 0);
        QTest::newRow("bottom right") << QPoint(209, 1049) << 1 << QPoint(105, 0);
        // Height 1050 puts y = 944 at 105 above the bottom pixel, which is row 1 and so cell 2; y
        // = 945 is 104 above it, still row 0. The location is the cell's lower left corner
        // measured from the bottom, here 1 * 105.
        QTest::newRow("last pixel of row 1") << QPoint(104, 944) << 2 << QPoint(0, 105);
        QTest::newRow("first pixel of row 0") << QPoint(104, 945) << 0 << QPoint(0, 0);
        QTest::newRow("first pixel of column 1") << QPoint(105, 500) << 11 << QPoint(105, 525);
    }
    void clickFindsCellFromTheBottom()
    {
        QFETCH(QPoint, at);
        QFETCH(int, cell);
        QFETCH(QPoint, location);
        AnalogHandsType grid;
        QCOMPARE(grid.cellAt(at), cell);
        // Goes back from cell to rectangle, so the two directions of the mapping are checked
        // against each other.
        QVERIFY(grid.cellRect(cell).contains(at));
        clickAt(grid, at);
        QCOMPARE(grid.currentSelection(), cell);
        QCOMPARE(grid.currentLocation(), location);
    }

    void picturesLieFromTheTopLeft_data()
    {
        QTest::addColumn<int>("picture");
        QTest::addColumn<int>("cell");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("first") << 0 << 18 << QRect(0, 0, 105, 105);
        QTest::newRow("second") << 1 << 19 << QRect(105, 0, 105, 105);
        QTest::newRow("third") << 2 << 16 << QRect(0, 105, 105, 105);
        // Picture 12 is in row 6 from the top, so its y is 6 * 105 = 630; from the bottom that is
        // row 3, which gives cell 3 * 2 = 6.
        QTest::newRow("upper Sample_lines") << 12 << 6 << QRect(0, 630, 105, 105);
        QTest::newRow("last") << 19 << 1 << QRect(105, 945, 105, 105);
    }
    void picturesLieFromTheTopLeft()
    {
        QFETCH(int, picture);
        QFETCH(int, cell);
        QFETCH(QRect, rect);
        AnalogHandsType grid;
        QCOMPARE(AnalogHandsType::cellOfPicture(picture, 2, 20), cell);
        QCOMPARE(grid.cellRect(cell), rect);
    }

    // Only a click on another cell than the last reported one is reported;
    // before any click the last reported cell is 1.
    void clickReportsOnlyANewCell_data()
    {
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QList<int>>("reported");
        QTest::newRow("one") << QList<int>{18} << QList<int>{18};
        QTest::newRow("same twice") << QList<int>{18, 18} << QList<int>{18};
        // Nothing is reported, yet the selection still moves to cell 1, as the last check of the
        // test demands.
        QTest::newRow("cell 1 first") << QList<int>{1} << QList<int>{};
        QTest::newRow("to and fro") << QList<int>{18, 1, 18} << QList<int>{18, 1, 18};
    }
    void clickReportsOnlyANewCell()
    {
        QFETCH(QList<int>, clicks);
        QFETCH(QList<int>, reported);
        AnalogHandsType grid;
        Reports reports;
        grid.setDelegate(&reports);
        for (int cell : clicks)
            clickCell(grid, cell);
        QCOMPARE(reports.cells, reported);
        QCOMPARE(grid.currentSelection(), clicks.last());
    }

    void selectCellMovesOnlyTheFrame()
    {
        AnalogHandsType grid;
        Reports reports;
        grid.setDelegate(&reports);
        clickCell(grid, 18);
        grid.selectCell(6);
        QCOMPARE(grid.currentSelection(), 6);
        // Cell 6 is in row 3 from the bottom, so its location is 3 * 105 = 315, while its
        // rectangle starts at y = 630. The frame lies one point inside on all sides: 631, and 105
        // - 2 = 103.
        QCOMPARE(grid.currentLocation(), QPoint(0, 315));
        QCOMPARE(grid.selectionBlock(), QRectF(1, 631, 103, 103));
        QCOMPARE(grid.lastSelection(), 18);
        QCOMPARE(reports.cells, QList<int>{18});
        // The last reported cell, not the framed one, decides what a click reports.
        clickCell(grid, 18);
        QCOMPARE(reports.cells, QList<int>{18});
        clickCell(grid, 6);
        QCOMPARE(reports.cells, (QList<int>{18, 6}));
    }

    void disabledGridDimsAndIgnoresClicks()
    {
        AnalogHandsType grid;
        Reports reports;
        grid.setDelegate(&reports);
        const QRect picture = grid.cellRect(18);
        // Cell 18 isn't the framed one, so this measures the picture alone and not the selection
        // frame.
        const int bright = maxAlpha(grid.grab().toImage(), picture);
        QVERIFY(bright > 240);

        grid.setEnabled(false);
        QCOMPARE(grid.alphaValue(), 0.6);
        const int dim = maxAlpha(grid.grab().toImage(), picture);
        // Dimming multiplies the alpha, so a fully opaque 255 becomes 153; a few steps are allowed
        // for rounding.
        QVERIFY2(qAbs(dim - bright * 0.6) < 4, qPrintable(QString::number(dim)));
        clickCell(grid, 18);
        QVERIFY(reports.cells.isEmpty());
        // Cell 0 is the selection a new grid starts with, so the click has moved nothing.
        QCOMPARE(grid.currentSelection(), 0);
    }

    // The frame is stroked at the selected cell, one point inside its square.
    void frameFollowsTheSelection()
    {
        AnalogHandsType grid;
        grid.selectCell(7);
        const QImage image = grid.grab().toImage();
        const QRect selected = grid.cellRect(7);
        // Same column, one row higher: a neighbour that must show no frame at the same spot.
        const QRect other = grid.cellRect(9);
        const QPoint topEdge(52, 1);
        // The 1.112 line straddles two pixel rows.
        QColor ink = image.pixelColor(selected.topLeft() + topEdge);
        const QColor above = image.pixelColor(selected.topLeft() + topEdge - QPoint(0, 1));
        if (above.alpha() > ink.alpha())
            ink = above;
        QVERIFY2(ink.alpha() > 120, qPrintable(QString::number(ink.alpha())));
        const QColor want = InterfaceColors::sketchSelectionColor();
        // Hue is compared and not the whole colour, because partly covered edge pixels differ in
        // alpha.
        QVERIFY(qAbs(ink.hueF() - want.hueF()) < 0.05);
        QCOMPARE(qAlpha(image.pixel(other.topLeft() + topEdge)), 0);
    }

    // Pictures are the face's hand outlines, drawn once in the selection colour.
    void picturesAreDrawnOnceFromTheHandOutlines()
    {
        AnalogHandsType grid;
        // The pictures are not made by the constructor; the first painting builds them.
        QVERIFY(!grid.gridIsBuilt());
        QImage first = grid.grab().toImage();
        QVERIFY(grid.gridIsBuilt());
        QList<qint64> keys;
        for (int i = 0; i < 20; ++i) {
            QVERIFY2(!grid.pictureAt(i).isNull(), qPrintable(QString::number(i)));
            // A pixmap's cache key changes when its content is replaced or painted again, so equal
            // keys after a new selection and a second painting show that the pictures were reused.
            keys << grid.pictureAt(i).cacheKey();
        }
        grid.selectCell(3);
        grid.grab();
        for (int i = 0; i < 20; ++i)
            QCOMPARE(grid.pictureAt(i).cacheKey(), keys[i]);

        // Both "Sample_lines" pictures are the same; the other eighteen styles differ.
        QCOMPARE(grid.pictureAt(12).toImage(), grid.pictureAt(17).toImage());
        QSet<QByteArray> distinct;
        for (int i = 0; i < 20; ++i) {
            const QImage img = grid.pictureAt(i).toImage();
            // This QByteArray constructor copies the bytes, so the entry outlives the image, which
            // ends with the loop step.
            distinct.insert(QByteArray(reinterpret_cast<const char *>(img.constBits()), img.sizeInBytes()));
        }
        // Twenty pictures with one equal pair leave 19 different ones.
        QCOMPARE(distinct.size(), 19);

        // Three hands drawn in the selection colour fill a fair share of the cell.
        const QImage picture = grid.pictureAt(7).toImage();
        int inked = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                inked += qAlpha(picture.pixel(x, y)) > 128 ? 1 : 0;
        QVERIFY2(inked > 150, qPrintable(QString::number(inked)));
        // The hands meet at the middle of the picture, so that pixel must be well covered and in
        // the selection colour.
        const QColor pivot = picture.pixelColor(picture.width() / 2, picture.height() / 2);
        QVERIFY(pivot.alpha() > 200);
        QVERIFY(qAbs(pivot.hueF() - InterfaceColors::sketchSelectionColor().hueF()) < 0.05);
    }

    void unknownPictureLeavesAnEmptyCellThatStillSelects()
    {
        AnalogHandsType grid;
        QStringList names = AnalogHandsType::defaultImageDescription();
        names[0] = QStringLiteral("NoSuchPicture");
        // Set before the first grab, since that is when the pictures are built from the names.
        grid.setImageDescription(names);
        Reports reports;
        grid.setDelegate(&reports);
        const QImage image = grid.grab().toImage();
        QVERIFY(grid.pictureAt(0).isNull());
        // Picture 0 lies in cell 18. The margin of 10 keeps the cell's edges out of the check.
        QCOMPARE(maxAlpha(image, grid.cellRect(18).adjusted(10, 10, -10, -10)), 0);
        clickCell(grid, 18);
        // Reporting depends on the cell and not on its picture, so the empty cell still reaches
        // the delegate.
        QCOMPARE(reports.cells, QList<int>{18});
    }
};

TEMPELO_TEST_MAIN(TestAnalogHandsType)

} // namespace tst_AnalogHandsType

#include "tst_AnalogHandsType.moc"
