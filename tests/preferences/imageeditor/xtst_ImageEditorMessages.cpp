#include "FileFixtures.h"
#include "ImageEditorFixture.h"
#include "PhonePictures.h"
#include "ProgramProcess.h"
#include "ScreenReading.h"

#include "preferences/imageeditor/ImageEditor.h"
#include "preferences/imageeditor/ImageEditorController.h"
#include "ui/windows/SlidingSheet.h"

#include <QPointer>
#include <QTemporaryDir>

namespace xtst_ImageEditorMessages {

using namespace editor_test;

// What the image editor says when it refuses a picture, as the screen shows
// it in the sheet: the refusal of a progressive JPEG too large to read lost
// its third line, file name included, under the editor's lower edge.
class TestImageEditorMessages : public QObject
{
    Q_OBJECT

    QTemporaryDir m_files;

    QString file(const QString &name) const { return m_files.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_files.isValid());
        resetAllClockSettings();
        SlidingSheet::setDuration(40);
        const QByteArray colour = tempelo_test::progressiveJpeg(tempelo_test::quartersPicture(QSize(64, 64)));
        QVERIFY(!colour.isEmpty());
        const QByteArray vast = tempelo_test::claimingSize(colour, QSize(15000, 15000));
        tempelo_test::writeFile(file(QStringLiteral("vast.jpg")), vast);
        tempelo_test::writeFile(file(QStringLiteral("Holiday at the lake with the whole family, summer.jpg")), vast);
        tempelo_test::writeFile(file(QString(120, u'x') + QStringLiteral(".jpg")), vast);
        tempelo_test::writeFile(file(QString(200, u'y') + QStringLiteral(".png")), QByteArray("no picture"));
    }

    void refusalShowsWhole_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("start");
        const QString tooLarge = QStringLiteral("This picture is a progressive JPEG of 15000 \u00d7 15000 pixels");
        QTest::newRow("progressive JPEG") << "vast.jpg" << tooLarge;
        QTest::newRow("progressive JPEG, a name of words")
            << "Holiday at the lake with the whole family, summer.jpg" << tooLarge;
        QTest::newRow("progressive JPEG, a name of one word") << QString(120, u'x') + ".jpg" << tooLarge;
        QTest::newRow("no picture, a name longer than a line")
            << QString(200, u'y') + ".png" << QStringLiteral("Current selected file is not supported.");
    }

    // Read on the screen's pixels: each line of it lies within the editor
    // and reads, and together they hold the whole sentence.
    void refusalShowsWhole()
    {
        QFETCH(QString, name);
        QFETCH(QString, start);
        QWidget host;
        host.resize(900, 720);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host, tempelo_test::stretched(10000)));
        QPointer<ImageEditorController> sheet = ImageEditorController::presentIn(&host, ImageEditorCropType::hybrid);
        QVERIFY(sheet);
        ImageEditor *editor = sheet->imageEditor();
        QTRY_COMPARE_WITH_TIMEOUT(editor->cropType(), ImageEditorCropType::hybrid, tempelo_test::stretched(10000));

        QVERIFY(!openAndWait(*editor, file(name)));
        QVERIFY2(editor->message().startsWith(start), qPrintable(editor->message()));
        QVERIFY2(editor->message().endsWith(u'[' + name + u']'), qPrintable(editor->message()));
        // The sheet holds the whole editor, the window the whole sheet.
        QCOMPARE(sheet->size(), editor->size());
        QVERIFY(host.rect().contains(sheet->geometry()));

        tempelo_test::ScreenReading reading(QStringLiteral("image editor"));
        reading.everything(sheet);
        reading.read(QStringLiteral("refused"));
        QVERIFY2(reading.faults().isEmpty(), qPrintable(reading.faults().join(u'\n')));
    }
};

TEMPELO_TEST_MAIN(TestImageEditorMessages)

} // namespace xtst_ImageEditorMessages

#include "xtst_ImageEditorMessages.moc"
