#include "LargePicture.h"
#include "InterfaceBeat.h"
#include "TestMain.h"

#include "platform/PictureReader.h"
#include "ui/controls/views/LastImageCollection.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QThreadPool>

#include <array>
#include <cmath>

namespace tst_LastImageCollection {

namespace {

// A grid that records its picks, optionally with wide or fixed cells.
class RecordingGrid : public LastImageCollection
{
public:
    using LastImageCollection::LastImageCollection;
    void imageWasSelectedWith(const QString &imagePath) override { picks.append(imagePath); }
    bool usesThreeToOneCells() const override { return threeToOne; }
    QSizeF cellSize() const override { return fixed.isEmpty() ? LastImageCollection::cellSize() : fixed; }

    QStringList picks;
    bool threeToOne = false;
    QSizeF fixed;
};

QStringList cellPaths(const LastImageCollection &grid)
{
    QStringList paths;
    for (const QLabel *cell : grid.cells())
        paths.append(cell->property("imagePath").toString());
    return paths;
}

// The mean of a picture's premultiplied colour, channel by channel.
std::array<double, 4> meanColour(const QImage &picture)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    std::array<double, 4> sum{};
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb p = argb.pixel(x, y);
            sum[0] += qRed(p);
            sum[1] += qGreen(p);
            sum[2] += qBlue(p);
            sum[3] += qAlpha(p);
        }
    for (double &channel : sum)
        channel /= double(argb.width()) * argb.height();
    return sum;
}

// A 300-square picture of one-pixel columns cycling through the colours, in
// the given format: scaled down smoothly, it is their even blend everywhere.
QImage columns(QImage::Format format, const QList<QColor> &colours)
{
    QImage rgba(300, 300, QImage::Format_ARGB32);
    for (int x = 0; x < rgba.width(); ++x)
        for (int y = 0; y < rgba.height(); ++y)
            rgba.setPixelColor(x, y, colours.at(x % colours.size()));
    if (format == QImage::Format_Mono || format == QImage::Format_Indexed8) {
        QList<QRgb> table;
        for (const QColor &c : colours)
            table.append(c.rgba());
        return rgba.convertToFormat(format, table, Qt::ThresholdDither);
    }
    return rgba.convertToFormat(format);
}

void clickAt(QWidget *w, QPoint p)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

// Waits for the reader threads, then hands their answers to the grids.
void readersAnswer()
{
    PictureReader::pool().waitForDone();
    QCoreApplication::sendPostedEvents();
}

// A file of `bytes` bytes of text named as a picture: too large to be read
// at once, so the reader threads find it holds no picture.
bool writeLargeText(const QString &path, qint64 bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
           && file.write(QByteArray(bytes, 'x')) == bytes && file.flush();
}

} // namespace

class TestLastImageCollection : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // Solid pictures of distinct colours, so a cell shows which file it holds.
    QStringList pictures(int count, const QString &prefix = QStringLiteral("clock_"))
    {
        QStringList paths;
        for (int i = 0; i < count; ++i) {
            const QString path = m_dir.filePath(prefix + QString::number(i) + QStringLiteral(".png"));
            QImage image(40, 20, QImage::Format_RGB32);
            image.fill(QColor::fromHsv(i * 40 % 360, 255, 255));
            image.save(path);
            paths.append(path);
        }
        return paths;
    }

private slots:
    void rowsSetTheHeight_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("threeToOne");
        QTest::addColumn<int>("height");
        // Width 300 over three columns: square cells of 100.
        QTest::newRow("empty is two rows") << 0 << false << 200;
        QTest::newRow("six paths, two rows") << 6 << false << 200;
        QTest::newRow("seven paths, three rows") << 7 << false << 300;
        QTest::newRow("nine paths, three rows") << 9 << false << 300;
        QTest::newRow("three-to-one cells") << 7 << true << 100;
    }

    void rowsSetTheHeight()
    {
        QFETCH(int, count);
        QFETCH(bool, threeToOne);
        QFETCH(int, height);
        RecordingGrid grid(QRect(0, 0, 300, 50));
        grid.threeToOne = threeToOne;
        grid.setItems(pictures(count));
        grid.display();
        QCOMPARE(grid.height(), height);
        QCOMPARE(grid.cells().size(), count);
    }

    // Cells fill rows left to right from the top; the seventh opens row three.
    void cellsAreLaidOutByRowsFromTheTop()
    {
        RecordingGrid grid(QRect(0, 0, 300, 10));
        const QStringList paths = pictures(7);
        grid.setItems(paths);
        grid.display();
        QCOMPARE(cellPaths(grid), paths);
        QCOMPARE(grid.cells().at(0)->geometry(), QRect(0, 0, 100, 100));
        QCOMPARE(grid.cells().at(4)->geometry(), QRect(100, 100, 100, 100));
        QCOMPARE(grid.cells().at(6)->geometry(), QRect(0, 200, 100, 100));
        // The thumbnail is the file's picture stretched over the whole cell.
        const QImage shown = grid.cells().at(4)->grab().toImage();
        QCOMPARE(shown.size(), QSize(100, 100));
        const QRgb fifth = QColor::fromHsv(160, 255, 255).rgb();
        QCOMPARE(shown.pixel(5, 95), fifth);
        QCOMPARE(shown.pixel(95, 5), fifth);
    }

    // Every kind of picture the program reads draws as itself in an 80 cell,
    // smoothly scaled: a 1-bit picture came out as black-and-white dither.
    void thumbnailsDrawAsThePicture_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QList<QColor>>("colours");
        const QColor red(Qt::red), blue(Qt::blue), green(Qt::green), yellow(Qt::yellow);
        QTest::newRow("1-bit, one colour") << int(QImage::Format_Mono) << QList<QColor>{red, red};
        QTest::newRow("1-bit, two colours") << int(QImage::Format_Mono) << QList<QColor>{red, blue};
        QTest::newRow("palette") << int(QImage::Format_Indexed8) << QList<QColor>{red, green, blue, yellow};
        QTest::newRow("palette with alpha")
            << int(QImage::Format_Indexed8) << QList<QColor>{QColor(255, 0, 0, 60), blue, QColor(0, 255, 0, 200), blue};
        QTest::newRow("grey") << int(QImage::Format_Grayscale8) << QList<QColor>{Qt::white, QColor(60, 60, 60)};
        QTest::newRow("16-bit grey") << int(QImage::Format_Grayscale16) << QList<QColor>{Qt::white, Qt::black};
        QTest::newRow("16-bit with alpha")
            << int(QImage::Format_RGBA64) << QList<QColor>{QColor(255, 0, 0, 128), QColor(0, 0, 255, 255)};
        QTest::newRow("colour with alpha")
            << int(QImage::Format_ARGB32) << QList<QColor>{QColor(0, 255, 0, 30), QColor(255, 255, 0, 255)};
    }
    void thumbnailsDrawAsThePicture()
    {
        QFETCH(int, format);
        QFETCH(QList<QColor>, colours);
        const QImage picture = columns(QImage::Format(format), colours);
        const QString path = m_dir.filePath(QStringLiteral("kind-%1.png").arg(QTest::currentDataTag()));
        QVERIFY(picture.save(path, "PNG"));
        QCOMPARE(int(QImageReader(path).imageFormat()),
                 format); // stored as the kind it claims

        RecordingGrid grid(QRect(0, 0, 240, 10));
        grid.setItems({path});
        grid.display();
        QCOMPARE(grid.cells().size(), 1);
        const QImage shown = grid.cells().first()->pixmap().toImage();
        QCOMPARE(shown.size(), QSize(80, 80));

        const std::array<double, 4> expected = meanColour(picture);
        const std::array<double, 4> drawn = meanColour(shown);
        const QImage even = shown.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (size_t c = 0; c < 4; ++c)
            QVERIFY2(
                std::abs(drawn[c] - expected[c]) < 4,
                qPrintable(
                    QStringLiteral("channel %1: %2 drawn, %3 in the picture").arg(c).arg(drawn[c]).arg(expected[c])));
        // Smooth: the columns blend, so no pixel strays from the mean.
        for (int y = 0; y < even.height(); y += 7)
            for (int x = 0; x < even.width(); x += 3) {
                const QRgb p = even.pixel(x, y);
                const std::array<int, 4> channels{qRed(p), qGreen(p), qBlue(p), qAlpha(p)};
                for (size_t c = 0; c < 4; ++c)
                    QVERIFY2(
                        std::abs(channels[c] - expected[c]) < 24,
                        qPrintable(QStringLiteral("pixel %1,%2 channel %3: %4").arg(x).arg(y).arg(c).arg(channels[c])));
            }
    }

    void fixedCellSizeIgnoresTheWidth()
    {
        RecordingGrid grid(QRect(0, 0, 500, 10));
        grid.fixed = QSizeF(77, 35);
        grid.setItems(pictures(4));
        grid.display();
        QCOMPARE(grid.cells().at(3)->geometry(), QRect(0, 35, 77, 35));
        QCOMPARE(grid.height(), 70);
    }

    void pathsWithoutAPictureAreDroppedAndCellsCloseUp_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("missing file") << QByteArray();
        // A blank cell would still give its path to the face.
        QTest::newRow("text named as a picture") << QByteArray("not a picture at all\n");
        QTest::newRow("empty file") << QByteArray("");
    }

    void pathsWithoutAPictureAreDroppedAndCellsCloseUp()
    {
        QFETCH(QByteArray, content);
        RecordingGrid grid(QRect(0, 0, 300, 10));
        const QStringList paths = pictures(3);
        const QString gone = m_dir.filePath(QStringLiteral("gone.png"));
        QFile::remove(gone);
        if (!content.isNull()) {
            QFile file(gone);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(content), content.size());
        }
        grid.setItems({paths[0], gone, paths[1], gone, paths[2]});
        grid.display();
        QCOMPARE(grid.items(), paths);
        QCOMPARE(cellPaths(grid), paths);
        QCOMPARE(grid.cells().at(1)->geometry().topLeft(), QPoint(100, 0));
        QVERIFY(grid.picks.isEmpty());
    }

    // Photographs of 24 million pixels, 16 bits a channel, take the reader
    // a while each: the grid lays out at once with their cells empty, fills
    // them in place as they are read, and shows them at once at the next
    // layout.
    void largePicturesLayOutWhileTheInterfaceAnswers()
    {
        const QString large = tempelo_test::cameraPicture(QSize(6000, 4000), "png", 16);
        const QString interlaced = tempelo_test::cameraPicture(QSize(6000, 4000), "png", 16, true);
        QVERIFY(!large.isEmpty());
        QVERIFY(!interlaced.isEmpty());
        const QStringList small = pictures(2);
        const QStringList paths{small[0], large, small[1], interlaced};
        RecordingGrid grid(QRect(0, 0, 300, 10));
        grid.setItems(paths);
        // The process's first text layout loads the fonts: the program has
        // long done so when a grid is shown.
        QVERIFY(QFontMetrics(grid.font()).height() > 0);

        tempelo_test::InterfaceBeat interface;
        grid.display();
        interface.beat();
        const auto answered = [&] {
            return interface.longest() < 100 ? QString()
                                             : QStringLiteral("the interface waited %1 ms").arg(interface.longest());
        };
        QVERIFY2(answered().isEmpty(), qPrintable(answered()));
        // The small pictures show at once; the large ones' cells wait empty
        // and take no click.
        QCOMPARE(cellPaths(grid), paths);
        QVERIFY(!grid.cells().at(0)->pixmap().isNull());
        QVERIFY(!grid.cells().at(2)->pixmap().isNull());
        QVERIFY(grid.isReadingPictures());
        QVERIFY(grid.cells().at(1)->pixmap().isNull());
        QVERIFY(grid.cells().at(3)->pixmap().isNull());
        clickAt(&grid, QPoint(150, 50));
        QVERIFY(grid.picks.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!grid.isReadingPictures(), 30000);
        // Nor does taking the pictures in.
        interface.beat();
        QVERIFY2(answered().isEmpty(), qPrintable(answered()));

        QCOMPARE(cellPaths(grid), paths);
        for (const int cell : {1, 3}) {
            const QImage shown = grid.cells().at(cell)->pixmap().toImage();
            QCOMPARE(shown.size(), QSize(100, 100));
            QCOMPARE(QColor(shown.pixel(10, 10)), tempelo_test::cameraQuarters()[0]);
            QCOMPARE(QColor(shown.pixel(90, 90)), tempelo_test::cameraQuarters()[3]);
        }
        // Laid out again, say after a pick, the pictures read stay.
        const QImage first = grid.cells().at(1)->pixmap().toImage();
        grid.display();
        QVERIFY(!grid.isReadingPictures());
        QCOMPARE(grid.cells().at(1)->pixmap().toImage(), first);
        clickAt(&grid, QPoint(150, 50));
        QCOMPARE(grid.picks, QStringList{large});
    }

    // A large file that holds no picture waits in its cell until the reader
    // says so, then leaves `items`; the cells after it close up and the ring
    // stays on its picture. Neither a key nor a click picks it meanwhile.
    void largeFileWithoutAPictureIsDroppedWhenRead()
    {
        const QStringList paths = pictures(3);
        const QString junk = m_dir.filePath(QStringLiteral("junk.png"));
        QVERIFY(writeLargeText(junk, PictureReader::smallBytes + 1));
        RecordingGrid grid(QRect(0, 0, 300, 10));
        grid.setItems({paths[0], junk, paths[1], paths[2]});
        grid.display();
        QCOMPARE(cellPaths(grid), QStringList({paths[0], junk, paths[1], paths[2]}));
        QVERIFY(grid.isReadingPictures());
        QTest::keyClick(&grid, Qt::Key_Right);
        QCOMPARE(grid.currentCell(), 1);
        QTest::keyClick(&grid, Qt::Key_Return);
        clickAt(&grid, QPoint(150, 50));
        QVERIFY(grid.picks.isEmpty());
        QTest::keyClick(&grid, Qt::Key_End);
        QCOMPARE(grid.currentCell(), 3);

        readersAnswer();
        QVERIFY(!grid.isReadingPictures());
        QCOMPARE(grid.items(), paths);
        QCOMPARE(cellPaths(grid), paths);
        QCOMPARE(grid.cells().at(1)->geometry(), QRect(100, 0, 100, 100));
        QCOMPARE(grid.cells().at(2)->geometry(), QRect(200, 0, 100, 100));
        QCOMPARE(grid.currentCell(), 2);
        QTest::keyClick(&grid, Qt::Key_Return);
        QCOMPARE(grid.picks, QStringList{paths[2]});
    }

    // An answer for an earlier layout, or for a grid gone, is dropped: here
    // the file held no picture when first read and holds one now.
    void answerForAnEarlierLayoutIsDropped()
    {
        const QString path = m_dir.filePath(QStringLiteral("changing.png"));
        QVERIFY(writeLargeText(path, PictureReader::smallBytes + 1));
        RecordingGrid grid(QRect(0, 0, 300, 10));
        grid.setItems({path});
        grid.display();
        auto *gone = new RecordingGrid(QRect(0, 0, 300, 10));
        gone->setItems({path});
        gone->display();
        // Their answers wait to be handed over.
        PictureReader::pool().waitForDone();
        delete gone;

        QVERIFY(tempelo_test::writeLargePng(path, PictureReader::smallBytes + 1, Qt::darkCyan));
        grid.display();
        QVERIFY(grid.isReadingPictures());
        readersAnswer();
        QCOMPARE(grid.items(), QStringList{path});
        QCOMPARE(cellPaths(grid), QStringList{path});
        QVERIFY(!grid.isReadingPictures());
        QCOMPARE(QColor(grid.cells().first()->pixmap().toImage().pixel(50, 50)), QColor(Qt::darkCyan));
    }

    void onlyMissingFilesDrawNothing()
    {
        RecordingGrid grid(QRect(0, 0, 300, 10));
        grid.setItems({m_dir.filePath(QStringLiteral("a.png")), m_dir.filePath(QStringLiteral("b.png"))});
        grid.display();
        QVERIFY(grid.cells().isEmpty());
        QVERIFY(grid.items().isEmpty());
    }

    void clickMovesThePathToTheFront_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("picked"); // -1: nothing happens
        QTest::newRow("fifth cell") << QPoint(150, 150) << 4;
        QTest::newRow("first cell") << QPoint(1, 1) << 0;
        QTest::newRow("right edge of the third cell") << QPoint(299, 99) << 2;
        QTest::newRow("below the last filled cell") << QPoint(50, 250) << -1;
        QTest::newRow("empty cell of a filled row") << QPoint(250, 150) << -1;
    }

    void clickMovesThePathToTheFront()
    {
        QFETCH(QPoint, point);
        QFETCH(int, picked);
        RecordingGrid grid(QRect(0, 0, 300, 10));
        const QStringList paths = pictures(5);
        grid.setItems(paths);
        grid.display();
        clickAt(&grid, point);
        if (picked < 0) {
            QVERIFY(grid.picks.isEmpty());
            QCOMPARE(grid.items(), paths);
            return;
        }
        QStringList expected = paths;
        expected.move(picked, 0);
        QCOMPARE(grid.picks, QStringList{paths[picked]});
        QCOMPARE(grid.items(), expected);
        // The next layout, on its own, puts the pick top-left.
        QTRY_COMPARE(cellPaths(grid), expected);
    }

    void clicksOnTheThumbnailsReachTheGrid()
    {
        QWidget window;
        window.resize(300, 300);
        auto *grid = new RecordingGrid(QRect(0, 0, 300, 10), &window);
        grid->setItems(pictures(3));
        grid->display();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(150, 50));
        QCOMPARE(grid->picks.size(), 1);
    }

    void disabledGridIgnoresClicks()
    {
        RecordingGrid grid(QRect(0, 0, 300, 10));
        const QStringList paths = pictures(3);
        grid.setItems(paths);
        grid.display();
        grid.setIsEnabled(false);
        clickAt(&grid, QPoint(150, 50));
        QVERIFY(grid.picks.isEmpty());
        QCOMPARE(grid.items(), paths);
        grid.setIsEnabled(true);
        clickAt(&grid, QPoint(150, 50));
        QCOMPARE(grid.picks, QStringList{paths[1]});
    }

    // The arrows, Home and End move over the thumbnails, held at the grid's
    // edges; Space or Return picks as a click does: the path goes to the
    // front, and the ring with it.
    void keysMoveAndPick_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("picked");
        QTest::newRow("the first") << QList<int>{Qt::Key_Return} << 0;
        QTest::newRow("right") << QList<int>{Qt::Key_Right, Qt::Key_Space} << 1;
        QTest::newRow("down a row") << QList<int>{Qt::Key_Down, Qt::Key_Return} << 3;
        QTest::newRow("down to a short row") << QList<int>{Qt::Key_End, Qt::Key_Up, Qt::Key_Down, Qt::Key_Enter} << 4;
        QTest::newRow("down where the row below is short") << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Down,
                                                                         Qt::Key_Return}
                                                           << 2;
        QTest::newRow("left at the start") << QList<int>{Qt::Key_Left, Qt::Key_Return} << 0;
        QTest::newRow("end") << QList<int>{Qt::Key_End, Qt::Key_Return} << 4;
        QTest::newRow("right at the end") << QList<int>{Qt::Key_End, Qt::Key_Right, Qt::Key_Return} << 4;
    }
    void keysMoveAndPick()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, picked);
        RecordingGrid grid(QRect(0, 0, 300, 10));
        const QStringList paths = pictures(5);
        grid.setItems(paths);
        grid.display();
        QCOMPARE(grid.focusPolicy(), Qt::TabFocus);
        for (const int key : keys)
            QTest::keyClick(&grid, Qt::Key(key));
        QStringList expected = paths;
        expected.move(picked, 0);
        QCOMPARE(grid.picks, QStringList{paths[picked]});
        QCOMPARE(grid.items(), expected);
        QTRY_COMPARE(cellPaths(grid), expected);
        QCOMPARE(grid.currentCell(), 0);
    }

    // Only a grid with pictures is a Tab stop, and the ring over the
    // keyboard's thumbnail shows above it.
    void focusShowsOnTheThumbnail()
    {
        QWidget window;
        window.resize(300, 300);
        auto *grid = new RecordingGrid(QRect(0, 0, 300, 10), &window);
        grid->display();
        QCOMPARE(grid->focusPolicy(), Qt::NoFocus);
        grid->setItems(pictures(3));
        grid->display();
        QCOMPARE(grid->focusPolicy(), Qt::TabFocus);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.setFocus();
        const QImage unfocused = grid->grab().toImage();
        grid->setFocus(Qt::TabFocusReason);
        QTest::keyClick(grid, Qt::Key_Right);
        const QImage focused = grid->grab().toImage();
        const QRect first = grid->cells().at(0)->geometry();
        const QRect second = grid->cells().at(1)->geometry();
        QCOMPARE(focused.copy(first), unfocused.copy(first));
        QVERIFY(focused.copy(second) != unfocused.copy(second));
        // Laid out again, the thumbnails stay beneath the ring.
        grid->display();
        QVERIFY(grid->grab().toImage().copy(second) != unfocused.copy(second));
    }

    // Marking for display coalesces, and runs while the grid is hidden.
    void markedGridLaysOutWhileHidden()
    {
        RecordingGrid grid(QRect(0, 0, 300, 10));
        QVERIFY(!grid.isVisible());
        grid.setItems(pictures(2));
        grid.setNeedsDisplay();
        grid.setNeedsDisplay();
        QVERIFY(grid.cells().isEmpty());
        QTRY_COMPARE(grid.cells().size(), 2);
        QCOMPARE(grid.children().size(), 2);
    }

    void newWidthRelaysTheCells()
    {
        RecordingGrid grid(QRect(0, 0, 300, 10));
        grid.setItems(pictures(4));
        grid.show();
        grid.display();
        grid.resize(150, grid.height());
        QTRY_COMPARE(grid.cells().at(3)->geometry(), QRect(0, 50, 50, 50));
        QCOMPARE(grid.height(), 100);
    }
};

TEMPELO_TEST_MAIN(TestLastImageCollection)

} // namespace tst_LastImageCollection

#include "tst_LastImageCollection.moc"
