/*
 * Drives an ImageEditor through its public calls and checks the layout it computes, the pixels it
 * crops, the pictures it refuses and how it behaves while a picture is read or a crop is written.
 * A test builds its own editor, opens a picture, places a selection, then reads back frames,
 * messages or the stored file. Opening and saving can finish after the call returns, so tests with
 * big pictures wait for a visible sign of completion before they compare. Some state outlives an
 * editor: saved clock settings, the data folder, the reader pool and the static picture chooser.
 * Tests take a fresh folder, drain the pool or put the chooser back accordingly.
 */
#include "ImageEditorFixture.h"
#include "InterfaceBeat.h"
#include "LargePicture.h"
#include "KeyboardSteps.h"
#include "NamedPipe.h"
#include "ProgramProcess.h"

#include "platform/PictureReader.h"
#include "platform/UserFile.h"
#include "preferences/imageeditor/ImageEditor.h"
#include "ui/buttons/BorderedButton.h"
#include "ui/controls/sliders/Slider.h"
#include "ui/controls/views/CropFrameView.h"

#include <QElapsedTimer>
#include <QThreadPool>
#include <QFile>
#include <QImageReader>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace tst_ImageEditor {

using namespace editor_test;

namespace {

// An absolute tolerance in editor points. It matches the slider's step of a hundredth of a point
// and leaves room for expected values written with three decimals, such as 62.333 for 187 / 3.
constexpr double tolerance = 0.01;

// The comparison is strict, so a difference of exactly the tolerance fails, and so does a NaN on
// either side, because any comparison with NaN is false.
bool near(double a, double b)
{
    return std::abs(a - b) < tolerance;
}

// Compares the four stored numbers one by one, which makes it fit for both kinds of rectangle used
// here: those that hold a width and height, and the movement bounds that hold a far corner in the
// same two fields.
bool near(const QRectF &a, const QRectF &b)
{
    return near(a.x(), b.x()) && near(a.y(), b.y()) && near(a.width(), b.width()) && near(a.height(), b.height());
}

// Text for a failing QVERIFY2, which unlike QCOMPARE does not print the values itself. For
// movement bounds the last two numbers are the far corner, not a size.
QString show(const QRectF &r)
{
    return QStringLiteral("(%1, %2, %3, %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data fills a
// table, and the slot of the same name without the ending then runs once per row. QFETCH finds a
// column by its name and type, so a column renamed or retyped in one of the two must be changed in
// the other.
class TestImageEditor : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first test, so that settings left by an earlier run cannot reach the
    // paths compared below. A test that needs clean settings for each row has to reset them again
    // itself.
    void initTestCase() { resetAllClockSettings(); }

    // Bounds read as origin and far corner, like the selection view's own.
    void layoutFollowsThePicture_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<int>("cropType");
        QTest::addColumn<QSizeF>("fitted");
        QTest::addColumn<QRectF>("pictureFrame");
        QTest::addColumn<double>("sliderMax");
        QTest::addColumn<double>("sliderMin");
        QTest::addColumn<QPointF>("offset");
        QTest::addColumn<QRectF>("bounds");
        QTest::addColumn<QRectF>("selection");
        QTest::addColumn<QSize>("outputAtMax");

        const int analog = int(ImageEditorCropType::analog);
        const int digital = int(ImageEditorCropType::digital);
        // The picture is fitted into 374 by 374 points: 2000x1000 becomes 374x187, centred at y
        // 93.5, with the offset cut to the whole point 93. The slider ends at the fitted shorter
        // side, 187, and starts where the selection covers 680 picture pixels: 187 * 680 / 1000 =
        // 127.16. The bounds reach down to 93 + 187 = 280. The selection is centred at (374 -
        // 127.16) / 2 = 123.42.
        QTest::newRow("2000x1000 analog")
            << QSize(2000, 1000) << analog << QSizeF(374, 187) << QRectF(0, 93.5, 374, 187) << 187.0 << 127.16
            << QPointF(0, 93) << QRectF(0, 93, 374, 280) << QRectF(123.42, 123.42, 127.16, 127.16)
            << QSize(1000, 1000);
        // A square fills the whole 374 points, so there is no offset. The start is again 680 of
        // 1000 pixels: 374 * 0.68 = 254.32, centred at (374 - 254.32) / 2 = 59.84.
        QTest::newRow("square laid out as portrait")
            << QSize(1000, 1000) << analog << QSizeF(374, 374) << QRectF(0, 0, 374, 374) << 374.0 << 254.32
            << QPointF(0, 0) << QRectF(0, 0, 374, 374) << QRectF(59.84, 59.84, 254.32, 254.32) << QSize(1000, 1000);
        // With a shorter side of 400 pixels, a start at 680 pixels would be 299.2 * 680 / 400 =
        // 508.64, beyond the end of the slider. The start is then the end less 2, 297.2, which
        // keeps the range from turning over.
        QTest::newRow("lower than 680: a range of 2")
            << QSize(500, 400) << analog << QSizeF(374, 299.2) << QRectF(0, 37.4, 374, 299.2) << 299.2 << 297.2
            << QPointF(0, 37) << QRectF(0, 37, 374, 336.2) << QRectF(38.4, 38.4, 297.2, 297.2) << QSize(400, 400);
        // Centred, the frame would stand half a point past its whole-point
        // bounds; it is held inside them.
        QTest::newRow("3000x500 digital")
            << QSize(3000, 500) << digital << QSizeF(374, 62.333) << QRectF(0, 155.833, 374, 62.333) << 187.0
            << 185.0 << QPointF(0, 155) << QRectF(0, 155, 374, 217.333) << QRectF(94.5, 155.667, 185, 61.667)
            << QSize(1500, 500);
        // A digital selection is three times as wide as it is high. At 127.16 wide it is 127.16 /
        // 3 = 42.387 high, and centring gives y = (374 - 42.387) / 2 = 165.81. Here the fitted
        // width, 187, is what ends the slider.
        QTest::newRow("1000x2000 digital")
            << QSize(1000, 2000) << digital << QSizeF(187, 374) << QRectF(93.5, 0, 187, 374) << 187.0 << 127.16
            << QPointF(93, 0) << QRectF(93, 0, 280, 374) << QRectF(123.42, 165.81, 127.16, 42.387)
            << QSize(1000, 333);
    }

    void layoutFollowsThePicture()
    {
        QFETCH(QSize, picture);
        QFETCH(int, cropType);
        QFETCH(QSizeF, fitted);
        QFETCH(QRectF, pictureFrame);
        QFETCH(double, sliderMax);
        QFETCH(double, sliderMin);
        QFETCH(QPointF, offset);
        QFETCH(QRectF, bounds);
        QFETCH(QRectF, selection);
        QFETCH(QSize, outputAtMax);

        ImageEditor editor;
        // The crop type goes in before the picture, since the shape of the selection and the
        // slider's end depend on it.
        editor.setCropType(ImageEditorCropType(cropType));
        QImage image(picture, QImage::Format_RGB32);
        // A new QImage of a given size holds uninitialised pixels, so it is filled. The colour
        // plays no part in this test, which looks at sizes.
        image.fill(Qt::darkCyan);
        QVERIFY(editor.openImageInEditorWithImage(image));

        QVERIFY(near(editor.imageSizeInEditor().width(), fitted.width()));
        QVERIFY(near(editor.imageSizeInEditor().height(), fitted.height()));
        QVERIFY2(near(editor.pictureFrame(), pictureFrame), qPrintable(show(editor.pictureFrame())));
        QVERIFY(near(editor.zoomMaximum(), sliderMax));
        QVERIFY(near(editor.zoomMinimum(), sliderMin));
        // A newly opened picture starts at the smallest selection, so the zoom value equals the
        // minimum and the selection frame below is the one for that size.
        QVERIFY(near(editor.zoomValue(), sliderMin));
        // The offset is the picture frame's origin with its fraction dropped: a frame at 93.5
        // gives 93. The bounds start from this whole point, which is why they can end half a point
        // above the frame's own lower edge.
        QCOMPARE(editor.imageSizeWidhtAndHightDecale(), offset);
        QVERIFY2(near(editor.movementBounds(), bounds), qPrintable(show(editor.movementBounds())));
        // In the 3000x500 row, centring would put the top at (374 - 61.667) / 2 = 156.167 and the
        // bottom at 217.833, past the bound of 217.333. The expected top is therefore 217.333 -
        // 61.667 = 155.667.
        QVERIFY2(near(editor.selectionFrame(), selection), qPrintable(show(editor.selectionFrame())));
        // The view that is dragged keeps its own limits. They must equal the editor's, or a drag
        // and a call to moveSelectionTo would stop at different places.
        QCOMPARE(editor.roundViewIndicator()->superFrame(), editor.movementBounds());
        // The slider counts hundredths of a point.
        QCOMPARE(editor.zoomSlider()->maximum(), qRound(sliderMax * 100));
        // A QSlider-like range holds integers, so 127.16 points become 12716. Rounding rather than
        // truncating matters, because 127.16 * 100 may come out a little under the whole number in
        // binary floating point.
        QCOMPARE(editor.zoomSlider()->minimum(), qRound(sliderMin * 100));

        // Setting the slider, rather than calling changeCropSize, checks that the control itself
        // drives the selection.
        editor.zoomSlider()->setValue(editor.zoomSlider()->maximum());
        QVERIFY(near(editor.selectionFrame().width(), sliderMax));
        // The output is measured in picture pixels, not points. In the first row 187 points * 2000
        // / 374 gives 1000. In the last, the height is 62.333 * 1000 / 187 = 333.3, which is
        // stored as 333.
        QCOMPARE(editor.croppedImage().size(), outputAtMax);
    }

    void growingAtTheFarEdgeStaysInside_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<int>("cropType");
        QTest::addColumn<QRectF>("grown");
        QTest::newRow("analog, bottom right") << QSize(2000, 1000) << int(ImageEditorCropType::analog)
                                              << QRectF(187, 93, 187, 187);
        QTest::newRow("digital, bottom right") << QSize(1000, 2000) << int(ImageEditorCropType::digital)
                                               << QRectF(93, 311.667, 187, 62.333);
    }

    // A selection resting against the far corner has no room to grow to the right or downwards, so
    // growing must push its origin back. The test moves it there first, then zooms to the maximum
    // and checks both the frame and the last pixel of the crop.
    void growingAtTheFarEdgeStaysInside()
    {
        QFETCH(QSize, picture);
        QFETCH(int, cropType);
        QFETCH(QRectF, grown);
        ImageEditor editor;
        editor.setCropType(ImageEditorCropType(cropType));
        QImage image(picture, QImage::Format_RGB32);
        image.fill(Qt::gray);
        QVERIFY(editor.openImageInEditorWithImage(image));

        // A point far outside the picture: the move is expected to be held at the bounds, not
        // refused.
        editor.moveSelectionTo(QPointF(1000, 1000));
        const QRectF bounds = editor.movementBounds();
        // The bounds hold their far corner in width and height, so the selection's right edge is
        // compared with width() directly. In the analog row that is 374, and the bottom is 280.
        QVERIFY(near(editor.selectionFrame().right(), bounds.width()));
        QVERIFY(near(editor.selectionFrame().bottom(), bounds.height()));

        // In the analog row the selection grows to 187, so its origin becomes 374 - 187 = 187 and
        // 280 - 187 = 93. In the digital row it becomes 280 - 187 = 93 and 374 - 62.333 = 311.667.
        editor.changeCropSize(editor.zoomMaximum());
        QVERIFY2(near(editor.selectionFrame(), grown), qPrintable(show(editor.selectionFrame())));
        // The whole of the output still comes from the picture.
        const QImage out = editor.croppedImage();
        // The bottom right pixel is the first to fall outside when the selection overshoots, and
        // it would then not be gray.
        QCOMPARE(out.pixelColor(out.width() - 1, out.height() - 1), QColor(Qt::gray));
    }

    // The stored file holds exactly the selected pixels of the picture being
    // edited, whether it was placed by the editor or dragged.
    void cropIsPixelExact_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<int>("cropType");
        QTest::addColumn<double>("size");
        QTest::addColumn<QPoint>("origin");
        QTest::addColumn<bool>("byDrag");
        QTest::addColumn<QRect>("expected");
        // 748x374 is shown at half size with an offset of 93 down, so one point is two pixels. The
        // origin (40, 110) maps to x = 40 * 2 = 80 and y = (110 - 93) * 2 = 34, and 100 points
        // become 200 pixels.
        QTest::newRow("landscape, square crop")
            << QSize(748, 374) << int(ImageEditorCropType::analog) << 100.0 << QPoint(40, 110) << false
            << QRect(80, 34, 200, 200);
        // Here the offset is 93 to the right: x = (100 - 93) * 2 = 14 and y = 300 * 2 = 600. The
        // width is 300 pixels, and the digital shape makes the height a third of it.
        QTest::newRow("portrait, digital crop")
            << QSize(374, 748) << int(ImageEditorCropType::digital) << 150.0 << QPoint(100, 300) << false
            << QRect(14, 600, 300, 100);
        QTest::newRow("dragged frame") << QSize(748, 374) << int(ImageEditorCropType::analog) << 120.0
                                       << QPoint(200, 150) << true << QRect(400, 114, 240, 240);
    }

    // Runs the whole path from selection to file: the picture is opened, the selection sized and
    // placed, the crop saved, and the PNG compared with a plain copy of the same rectangle of the
    // source. The sizes are whole points on a half-size picture, so no expected edge falls inside
    // a pixel.
    void cropIsPixelExact()
    {
        QFETCH(QSize, picture);
        QFETCH(int, cropType);
        QFETCH(double, size);
        QFETCH(QPoint, origin);
        QFETCH(bool, byDrag);
        QFETCH(QRect, expected);
        // Repeated for each row, because the stored path read back below must come from this crop
        // and not from the row before.
        resetAllClockSettings();
        const QString folder = freshDataFolder();
        const QImage fixture = coordinatePicture(picture.width(), picture.height());

        ImageEditor editor;
        CountingDelegate delegate;
        editor.setDelegate(&delegate);
        editor.setCropType(ImageEditorCropType(cropType));
        QVERIFY(editor.openImageInEditorWithImage(fixture));
        editor.changeCropSize(size);
        editor.show();
        // Both ways must leave the editor with the same selection. Moving the view stands for a
        // drag and reaches the editor through the view, while moveSelectionTo starts from the
        // editor.
        if (byDrag)
            editor.roundViewIndicator()->move(origin);
        else
            editor.moveSelectionTo(origin);
        QCOMPARE(editor.selectionFrame().topLeft(), QPointF(origin));

        QVERIFY(cropAndWait(editor));
        QCOMPARE(delegate.closes, 1);
        QCOMPARE(clockFiles(folder).size(), 1);
        // Digital and analog crops are stored under different settings, so the path is read from
        // the one that belongs to the row's crop type.
        const QString stored = cropType == int(ImageEditorCropType::digital)
                                   ? DigitalClockPreferences::backgroundImagePath()
                                   : AnalogClockPreferences::backgroundImagePath();
        QCOMPARE(stored, folder + u'/' + clockFiles(folder).first());
        // Both sides are brought to one pixel format, since comparing images in QCOMPARE fails on
        // a differing format even where the colours agree.
        const QImage written = QImage(stored, "PNG").convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(written, fixture.copy(expected).convertToFormat(QImage::Format_ARGB32));
    }

    // An opened file and a handed-in picture of another size: the layout and
    // the crop follow the one being edited, never a file seen before.
    void layoutUsesThePictureBeingEdited()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("wide.png"));
        QVERIFY(coordinatePicture(2000, 1000).save(path));
        ImageEditor editor;
        // Waits for the file to be in the editor, as reading may go on after the open call
        // returns.
        QVERIFY(openAndWait(editor, path));
        QCOMPARE(editor.imageURl(), path);
        QCOMPARE(editor.imageSizeInEditor(), QSizeF(374, 187));

        // The second picture is upright where the first was wide. A layout still computed from the
        // file would give 374x187 instead of 187x374.
        QVERIFY(editor.openImageInEditorWithImage(coordinatePicture(500, 1000)));
        QCOMPARE(editor.imageSizeInEditor(), QSizeF(187, 374));
        QCOMPARE(editor.originalImageEdited().size(), QSize(500, 1000));
        editor.changeCropSize(editor.zoomMaximum());
        // The selection at its largest is 187 points, the full fitted width, and 187 * 500 / 187 =
        // 500 pixels.
        QCOMPARE(editor.croppedImage().size(), QSize(500, 500));

        // Reloading goes back to the file only when one was opened last.
        editor.reloadOriginalImageInEditor();
        // The handed-in picture was the last one opened, so it stays, and the 2000x1000 file does
        // not come back.
        QCOMPARE(editor.originalImageEdited().size(), QSize(500, 1000));
    }

    void refusedPictureChangesNothing_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("handedIn");
        QTest::newRow("not a picture") << "notes.png" << QByteArray("just some text") << false;
        QTest::newRow("empty file") << "empty.jpg" << QByteArray() << false;
        QTest::newRow("missing file") << "gone.png" << QByteArray() << false;
        // Takes the other way in: a null QImage is handed over with a name, and that name is what
        // the message shows. The file of the same name made by the test is not read in this row.
        QTest::newRow("picture without area") << "blank" << QByteArray() << true;
    }

    void refusedPictureChangesNothing()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, contents);
        QFETCH(bool, handedIn);
        QTemporaryDir dir;
        const QString good = dir.filePath(QStringLiteral("good.png"));
        QVERIFY(coordinatePicture(800, 600).save(good));
        const QString bad = dir.filePath(fileName);
        // Every name but gone.png gets a file, even with no contents, so an empty file and a
        // missing one are separate cases.
        if (!contents.isEmpty() || fileName != QLatin1String("gone.png")) {
            QFile f(bad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(contents);
        }

        ImageEditor editor;
        // A good picture comes first, so that there is a picture, a selection and bounds for the
        // refused one to disturb. The checks follow at once, without a wait, so a small file has
        // to be in place when the call returns.
        QVERIFY(editor.openImageWithThisURLInEditor(good));
        QVERIFY(editor.message().isEmpty());
        const QRectF selection = editor.selectionFrame();
        const QRectF bounds = editor.movementBounds();

        const bool opened = handedIn ? editor.openImageInEditorWithImage(QImage(), fileName)
                                     : editor.openImageWithThisURLInEditor(bad);
        QVERIFY(!opened);
        // The brackets hold the bare file name, not the whole path, in both ways of opening.
        QCOMPARE(editor.message(), "Current selected file is not supported.[" + fileName + "]");
        QCOMPARE(editor.imageURl(), good);
        QCOMPARE(editor.originalImageEdited().size(), QSize(800, 600));
        QCOMPARE(editor.selectionFrame(), selection);
        QCOMPARE(editor.movementBounds(), bounds);

        // The next good picture clears the message.
        QVERIFY(editor.openImageWithThisURLInEditor(good));
        QVERIFY(editor.message().isEmpty());
    }

    // A valid picture past the reading cap was called "not supported": the
    // message names its size, and the editor keeps the picture it had.
    void pictureLargerThanTheCapIsRefusedByItsSize()
    {
        QTemporaryDir dir;
        const QString good = dir.filePath(QStringLiteral("good.png"));
        QVERIFY(coordinatePicture(800, 600).save(good));
        const QString huge = dir.filePath(QStringLiteral("huge.png"));
        // The file is one mebibyte over the limit, taken from the reader's own constant so that
        // the test follows a change of it. The message below states 256 MB in words and would have
        // to be changed by hand.
        QVERIFY(tempelo_test::writeLargePng(huge, UserFile::pictureLimit + 1024 * 1024));
        // Shows that the file decodes, to a mere 40x30. The refusal that follows can then be laid
        // to the size of the file and not to its contents or its dimensions.
        QCOMPARE(QImageReader(huge).read().size(), QSize(40, 30)); // a picture indeed
        ImageEditor editor;
        QVERIFY(editor.openImageWithThisURLInEditor(good));

        QVERIFY(!editor.openImageWithThisURLInEditor(huge));
        QCOMPARE(editor.message(),
                 QStringLiteral("This file is larger than 256 MB, more than a picture may be.[huge.png]"));
        QCOMPARE(editor.imageURl(), good);
        QCOMPARE(editor.originalImageEdited().size(), QSize(800, 600));
    }

    // A pipe chosen as the picture held the program for good: it is refused
    // at once, like any file that is no picture.
    void pipeIsRefusedWithoutWaiting()
    {
        QTemporaryDir dir;
        const QString pipePath = dir.filePath(QStringLiteral("pipe.png"));
        tempelo_test::NamedPipe pipe(pipePath);
        // Without a real pipe the open would be refused as a missing file, with the same message,
        // and the test would prove nothing.
        QVERIFY(pipe.made());
        ImageEditor editor;
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!editor.openImageWithThisURLInEditor(pipePath));
        // Opening a pipe for reading normally blocks until something opens it for writing, and
        // nothing does here. The limit of a second tells a refusal from a wait.
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(editor.message(), QStringLiteral("Current selected file is not supported.[pipe.png]"));
    }

    // A camera's photograph of tens of megapixels at sixteen bits a channel
    // held the interface for seconds while the editor read it: it is read
    // on a reader thread, and the interface answers all the while.
    void largePictureOpensWhileTheInterfaceAnswers()
    {
        const QString path = tempelo_test::cameraPicture(QSize(6000, 4000), "png", 16);
        QVERIFY(!path.isEmpty());
        ImageEditor editor;
        tempelo_test::InterfaceBeat interface;
        editor.openImageWithThisURLInEditor(path);
        interface.beat();
        // The URL changes when the new picture is taken over, not when reading begins, so it
        // serves as the sign that reading is done.
        QTRY_VERIFY_WITH_TIMEOUT(editor.imageURl() == path, 30000);
        interface.beat();
        QVERIFY2(interface.longest() < 100,
                 qPrintable(QStringLiteral("the interface waited %1 ms").arg(interface.longest())));
        // The picture is scaled down while it is read, to 4000 wide: 4000 * 4000 / 6000 = 2666.7,
        // which is cut to 2666.
        QCOMPARE(editor.originalImageEdited().size(), QSize(4000, 2666));
        QVERIFY(editor.message().isEmpty());
    }

    // A photograph cropped at its largest selection: compressing its PNG
    // held the interface for eight seconds. The crop is written off the
    // interface thread, which answers all the while, and lands whole where
    // the face takes it.
    void largeCropIsSavedWhileTheInterfaceAnswers_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<int>("cropType");
        QTest::addColumn<int>("side");
        // A 48 and a 24 megapixel photograph, as read at most 4000 wide.
        QTest::newRow("48 MP, hybrid background") << QSize(4000, 3000) << int(ImageEditorCropType::hybrid) << 3000;
        QTest::newRow("24 MP, bend background") << QSize(4000, 2666) << int(ImageEditorCropType::bend) << 2666;
    }
    void largeCropIsSavedWhileTheInterfaceAnswers()
    {
        QFETCH(QSize, picture);
        QFETCH(int, cropType);
        QFETCH(int, side);
        const QString folder = freshDataFolder();
        ImageEditor editor;
        CountingDelegate delegate;
        editor.setDelegate(&delegate);
        editor.setCropType(ImageEditorCropType(cropType));
        QVERIFY(editor.openImageInEditorWithImage(coordinatePicture(picture.width(), picture.height())));
        editor.changeCropSize(editor.zoomMaximum());
        // Taken before the save, so the stored file is compared with the selection as it stood
        // when the crop was asked for.
        const QImage expected = editor.croppedImage();
        QCOMPARE(expected.size(), QSize(side, side));

        tempelo_test::InterfaceBeat interface;
        editor.cropAndSave();
        interface.beat();
        // The delegate is told to close after the crop is stored, so its count is the sign that
        // the write is over.
        QTRY_COMPARE_WITH_TIMEOUT(delegate.closes, 1, tempelo_test::stretched(60000));
        interface.beat();
        // A tenth of a second, more on a machine busy past its cores. On
        // the interface thread, the write of this picture's crop held it
        // half a second, and a photograph's for seconds.
        QVERIFY2(interface.longest() < tempelo_test::stretched(100),
                 qPrintable(QStringLiteral("the interface waited %1 ms").arg(interface.longest())));
        QVERIFY(editor.message().isEmpty());
        // Hidden files are listed too, so that a temporary file left beside the crop would show.
        // The list must equal the clock files and hold one name.
        const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(files, clockFiles(folder));
        QCOMPARE(files.size(), 1);
        const QString path = folder + u'/' + files.first();
        const QImage saved(path);
        QCOMPARE(saved.size(), QSize(side, side));
        // Only the file's side is converted here, so croppedImage() itself has to deliver ARGB32
        // for the two to compare equal.
        QCOMPARE(saved.convertToFormat(QImage::Format_ARGB32), expected);
        const QString stored = ImageEditorCropType(cropType) == ImageEditorCropType::hybrid
                                   ? HybridClockPreferences::backgroundImagePath()
                                   : BendClockPreferences::backgroundImagePath();
        QCOMPARE(stored, path);
    }

    // While a photograph is read the editor keeps the picture it had and
    // the controls that act on a picture wait; a new pick replaces the one
    // being read, and an editor closed or gone meanwhile takes nothing.
    void editorStaysSaneWhileAPictureIsRead()
    {
        const QString large = tempelo_test::cameraPicture(QSize(6000, 4000), "png", 16);
        QVERIFY(!large.isEmpty());
        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("first.png"));
        const QString second = dir.filePath(QStringLiteral("second.png"));
        QVERIFY(coordinatePicture(800, 600).save(first));
        QVERIFY(coordinatePicture(600, 800).save(second));
        // Waits until the reader threads are idle, then delivers the events they posted to this
        // thread. Without the second step, a late picture could still be in the queue while the
        // checks already pass.
        const auto readersDone = [] {
            PictureReader::pool().waitForDone();
            QCoreApplication::sendPostedEvents();
        };
        ImageEditor editor;
        CountingDelegate delegate;
        editor.setDelegate(&delegate);
        QVERIFY(editor.openImageWithThisURLInEditor(first));

        // A true return means that the file was accepted for reading, not that it is in the
        // editor. The checks below look at the time between the two.
        QVERIFY(editor.openImageWithThisURLInEditor(large));
        QVERIFY(editor.isOpeningPicture());
        QVERIFY(!editor.cropButton()->isEnabled());
        QVERIFY(!editor.zoomSlider()->isEnabled());
        QVERIFY(!editor.roundViewIndicator()->isEnabled());
        // Choosing another picture and cancelling stay possible, since these are the two ways out
        // of a long read.
        QVERIFY(editor.selectImageButton()->isEnabled());
        QVERIFY(editor.cancelButton()->isEnabled());
        QCOMPARE(editor.imageURl(), first);
        QCOMPARE(editor.originalImageEdited().size(), QSize(800, 600));
        // A crop now would be of a picture the user is leaving.
        editor.cropAndSave();
        // With no picture at all a crop closes the editor, but during a read it must do nothing,
        // so the count stays at zero.
        QCOMPARE(delegate.closes, 0);

        // Another pick replaces it; the late photograph is dropped.
        QVERIFY(editor.openImageWithThisURLInEditor(second));
        QVERIFY(!editor.isOpeningPicture());
        QVERIFY(editor.cropButton()->isEnabled());
        // The large read may still be running when the second picture is in. Its result has to
        // arrive, and be ignored, before the URL is compared.
        readersDone();
        QCOMPARE(editor.imageURl(), second);
        QCOMPARE(editor.originalImageEdited().size(), QSize(600, 800));

        // Closed while reading: the photograph comes to no one.
        QVERIFY(editor.openImageWithThisURLInEditor(large));
        editor.cancelAdnsDismissController();
        QCOMPARE(delegate.closes, 1);
        QVERIFY(!editor.isOpeningPicture());
        // The closed editor object still exists here, so a late result could reach it. The URL
        // must remain that of the second picture.
        readersDone();
        QCOMPARE(editor.imageURl(), second);

        // Gone while reading.
        auto *gone = new ImageEditor;
        QVERIFY(gone->openImageWithThisURLInEditor(large));
        delete gone;
        // Nothing is compared after this. The step passes if delivering the result of the read
        // does not touch the deleted editor.
        readersDone();
    }

    // The chooser greys its button while it is open and opens what it gives.
    void chooserOpensTheChosenFile_data()
    {
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("confirmed") << true;
        QTest::newRow("cancelled") << false;
    }

    void chooserOpensTheChosenFile()
    {
        QFETCH(bool, confirmed);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("chosen.png"));
        QVERIFY(coordinatePicture(1000, 2000).save(path));
        ImageEditor editor;
        std::function<void(const QString &)> pending;
        // Stands in for the file dialog: it keeps the callback and shows nothing, so the test can
        // look at the editor while the choice is open and answer later.
        ImageEditor::setPictureChooser([&](QWidget *, std::function<void(const QString &)> done) {
            pending = std::move(done);
        });
        editor.openImageInEditor();
        QVERIFY(!editor.selectImageButton()->isEnabled());
        QVERIFY(pending);
        // An empty path is how a cancelled choice is reported.
        pending(confirmed ? path : QString());
        // The chooser is static and the lambda holds a reference to the local variable above, so
        // it must not outlive this function.
        ImageEditor::setPictureChooser({});
        QVERIFY(editor.selectImageButton()->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!editor.isOpeningPicture(), 30000);
        QCOMPARE(editor.imageURl(), confirmed ? path : QString());
        QCOMPARE(editor.originalImageEdited().isNull(), !confirmed);
    }

    // Space on Select image… opens the chooser; whatever it answers, the
    // button has the keyboard again, so the next Space is not Cancel's.
    void selectImageKeepsTheKeyboard_data() { chooserOpensTheChosenFile_data(); }
    void selectImageKeepsTheKeyboard()
    {
        QFETCH(bool, confirmed);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("chosen.png"));
        QVERIFY(coordinatePicture(600, 400).save(path));
        ImageEditor editor;
        // Focus is reported for a widget in the active window, so the editor has to be shown and
        // active before the keyboard is tested.
        tempelo_test::showActive(&editor);
        std::function<void(const QString &)> pending;
        ImageEditor::setPictureChooser([&](QWidget *, std::function<void(const QString &)> done) {
            pending = std::move(done);
        });
        // A failing QVERIFY returns early, so a guard restores the chooser. It is declared after
        // the callback variable and therefore runs before that variable is destroyed.
        const auto reset = qScopeGuard([] { ImageEditor::setPictureChooser({}); });
        editor.selectImageButton()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(editor.selectImageButton(), Qt::Key_Space);
        QVERIFY(pending);
        QVERIFY(!editor.selectImageButton()->isEnabled());
        pending(confirmed ? path : QString());
        // Qt takes the focus from a widget that is disabled and passes it on. Enabling the button
        // again does not bring it back, so the editor has to return it.
        QCOMPARE(QApplication::focusWidget(), editor.selectImageButton());
        QCOMPARE(editor.imageURl(), confirmed ? path : QString());
    }
};

TEMPELO_TEST_MAIN(TestImageEditor)

} // namespace tst_ImageEditor

#include "tst_ImageEditor.moc"
