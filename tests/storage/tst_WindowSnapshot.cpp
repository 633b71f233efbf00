/*
 * Checks saving a picture as a preview PNG, taking such a picture from a widget, and the rule for
 * which stored names count as preview files. Tests that touch files first point DataFolder at a
 * new folder, so the saving, look-up and removal calls that follow work there, apart from other
 * tests' files. Pictures and widgets with known colours let single pixels show whether a result is
 * right.
 */
#include "TestMain.h"

#include "storage/WindowSnapshot.h"
#include "platform/DataFolder.h"

#include <QPainter>
#include <QWidget>

namespace tst_WindowSnapshot {

namespace {
// The square covers 5 to 14 both ways, so pixel (7, 7) is coloured while (30, 20) stays clear.
QImage sample()
{
    QImage image(40, 30, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so the clear area has to be filled before painting.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.fillRect(QRect(5, 5, 10, 10), QColor(255, 1, 22));
    return image;
}

class Painted : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), QColor(0, 128, 255)); }
};

// A round face as a clock window holds it.
class RoundFace : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    // The ellipse touches the middle of each side and leaves the corners unpainted: in a 100 by
    // 100 widget, (1, 1) lies about 69 from the centre, well beyond the radius of 50.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 30, 30));
        p.drawEllipse(QRectF(rect()));
    }
};
} // namespace

class TestWindowSnapshot : public QObject
{
    Q_OBJECT
    int m_serial = 0;
    // The serial grows with each call, so every test and every data row gets a path of its own.
    // Nothing here creates the folder, which lets a test check that saving does, or put something
    // else in its place first.
    QString freshFolder()
    {
        const QString folder = tempelo_test::homeDir() + "/support/" + QString::number(++m_serial) + "/Tempelo_PRO";
        DataFolder::overridePath(folder);
        return folder;
    }

private slots:
    void writesPreviewIntoFolderItCreates()
    {
        const QString folder = freshFolder();
        const QString uuid = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
        const std::optional<QString> path = saveThemeSnapshot(sample(), uuid);
        QVERIFY(path);
        QCOMPARE(*path, folder + "/description_" + uuid + ".png");
        QCOMPARE(imageDescriptionFor(path), "description_" + uuid + ".png");
        const QImage back(*path, "PNG");
        QCOMPARE(back.size(), QSize(40, 30));
        QCOMPARE(back.pixelColor(7, 7), QColor(255, 1, 22));
        // Transparency has to survive the trip through the PNG, not just the colours.
        QCOMPARE(back.pixelColor(30, 20).alpha(), 0);

        // The unsaved look shares one file, rewritten each time.
        QImage other = sample();
        // White everywhere, so pixel (7, 7) tells which of the two saves the file holds.
        other.fill(Qt::white);
        QVERIFY(saveThemeSnapshot(sample(), "unsavedThemeDescription"));
        QVERIFY(saveThemeSnapshot(other, "unsavedThemeDescription"));
        QCOMPARE(QImage(folder + "/description_unsavedThemeDescription.png").pixelColor(7, 7), QColor(Qt::white));
    }

    // A row sets at most one flag; the last two set none, because there the name itself must make
    // the save fail.
    void failedWriteGivesNoPath_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("blockTarget");
        QTest::addColumn<bool>("nullPicture");
        QTest::addColumn<bool>("blockFolder");
        QTest::newRow("folder in the way of the file") << "ABC" << true << false << false;
        QTest::newRow("file in the way of the folder") << "ABC" << false << false << true;
        QTest::newRow("no picture") << "ABC" << false << true << false;
        QTest::newRow("name with a path") << "../escape" << false << false << false;
        QTest::newRow("empty name") << "" << false << false << false;
    }
    void failedWriteGivesNoPath()
    {
        QFETCH(QString, name);
        QFETCH(bool, blockTarget);
        QFETCH(bool, nullPicture);
        QFETCH(bool, blockFolder);
        const QString folder = freshFolder();
        // A directory under the picture's own name keeps the file from being put there.
        if (blockTarget)
            QVERIFY(QDir().mkpath(folder + "/description_" + name + ".png"));
        if (blockFolder) {
            // Opening a file for writing does not create its parent folders, so they are made
            // first. The file then takes the path where the data folder would go.
            QDir().mkpath(QFileInfo(folder).absolutePath());
            QFile f(folder);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        const std::optional<QString> path = saveThemeSnapshot(nullPicture ? QImage() : sample(), name);
        QVERIFY(!path);
        // A missing picture is recorded as the text "nil", which the check on stored names turns
        // down again.
        QCOMPARE(imageDescriptionFor(path), QStringLiteral("nil"));
        QVERIFY(!QFileInfo::exists(QFileInfo(folder).absolutePath() + "/escape.png"));
    }

    void snapshotsAWindow()
    {
        Painted w;
        w.resize(120, 80);
        const std::optional<QImage> image = windowImage(&w);
        QVERIFY(image);
        // The picture is measured in device pixels: at a ratio of 2 the 120 by 80 widget gives 240
        // by 160. Pixel (60, 40) lies within the filled area either way.
        QCOMPARE(image->size(), QSize(120, 80) * w.devicePixelRatioF());
        QCOMPARE(image->pixelColor(60, 40), QColor(0, 128, 255));
        QVERIFY(!windowImage(nullptr));
    }

    // Without a compositor the clock window is opaque, its background filled:
    // the picture still has clear corners, as the factory previews do.
    void snapshotCornersStayClear_data()
    {
        QTest::addColumn<bool>("translucent");
        QTest::newRow("opaque window") << false;
        QTest::newRow("translucent window") << true;
    }
    void snapshotCornersStayClear()
    {
        QFETCH(bool, translucent);
        QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
        // Set before the window is shown, because the alpha channel is settled when the native
        // window is created.
        window.setAttribute(Qt::WA_TranslucentBackground, translucent);
        // Black makes the opaque window's own background visible: if it got into the picture, the
        // corners would have an alpha of 255 instead of 0.
        window.setPalette(QPalette(Qt::black));
        window.resize(100, 100);
        auto *face = new RoundFace(&window);
        face->setGeometry(0, 0, 100, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const std::optional<QImage> image = windowImage(&window);
        QVERIFY(image);
        const qreal ratio = window.devicePixelRatioF();
        // The points lie one pixel in from the edges and are scaled to the picture: at a ratio of
        // 2, (98, 1) becomes (196, 2) of 200 by 200.
        for (const QPoint corner : {QPoint(1, 1), QPoint(98, 1), QPoint(1, 98), QPoint(98, 98)})
            QCOMPARE(image->pixelColor(corner * ratio).alpha(), 0);
        // The face must keep its exact colour, so clearing the corners may not touch what the face
        // painted.
        QCOMPARE(image->pixelColor(QPoint(50, 50) * ratio), QColor(200, 30, 30));
    }

    // The accepted rows are bare names that start with "description_" and end in ".png"; each
    // refused row from "parent folder" on breaks that form in one way.
    void storedNamesBecomePathsOnlyWhenBare_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("saved theme") << "description_6F1C2B9E-3D4A-4C1E-9B7F-2A5D8E0C4A01.png" << true;
        QTest::newRow("unsaved look") << "description_unsavedThemeDescription.png" << true;
        QTest::newRow("no preview") << "nil" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("parent folder") << "../description_x.png" << false;
        QTest::newRow("dots inside") << "description_..png" << false;
        QTest::newRow("absolute") << "/etc/description_x.png" << false;
        QTest::newRow("sub folder") << "sub/description_x.png" << false;
        QTest::newRow("other file") << "TempeloPRO.sqlite" << false;
        QTest::newRow("other type") << "description_x.jpg" << false;
        // In Perl-style patterns $ also matches just before a final newline, so a check built on
        // it alone would fail this row.
        QTest::newRow("trailing newline") << "description_x.png\n" << false;
    }
    void storedNamesBecomePathsOnlyWhenBare()
    {
        QFETCH(QString, stored);
        QFETCH(bool, accepted);
        const QString folder = freshFolder();
        QCOMPARE(isPreviewFileName(stored), accepted);
        // No file has been written, so the path must come from the name alone, and exactly for the
        // names the check accepts.
        const std::optional<QString> path = previewFilePath(stored);
        QCOMPARE(path.has_value(), accepted);
        if (path)
            QCOMPARE(*path, folder + u'/' + stored);
    }

    void removesOnlyPreviewFiles()
    {
        const QString folder = freshFolder();
        const QString first = *saveThemeSnapshot(sample(), "AAA");
        const QString second = *saveThemeSnapshot(sample(), "BBB");
        QFile database(folder + "/TempeloPRO.sqlite");
        QVERIFY(database.open(QIODevice::WriteOnly));
        database.close();
        QVERIFY(QDir().mkpath(folder + "/description_DIR.png"));

        QVERIFY(removePreviewFile("description_AAA.png"));
        QVERIFY(!QFileInfo::exists(first));
        QVERIFY(QFileInfo::exists(second));
        // The file is already gone, so a second removal reports failure.
        QVERIFY(!removePreviewFile("description_AAA.png"));
        QVERIFY(!removePreviewFile("nil"));
        QVERIFY(!removePreviewFile("TempeloPRO.sqlite"));
        // This path leads back into the same folder and to the file that exists there, so it has
        // to be refused for its form, not for where it ends up.
        QVERIFY(!removePreviewFile("../Tempelo_PRO/TempeloPRO.sqlite"));
        // The name has the accepted form, but a directory bears it; removal must fail and leave it
        // standing.
        QVERIFY(!removePreviewFile("description_DIR.png"));
        QVERIFY(QFileInfo::exists(folder + "/TempeloPRO.sqlite"));
        QVERIFY(QFileInfo(folder + "/description_DIR.png").isDir());
    }
};

TEMPELO_TEST_MAIN(TestWindowSnapshot)

} // namespace tst_WindowSnapshot

#include "tst_WindowSnapshot.moc"
