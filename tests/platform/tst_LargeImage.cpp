/*
 * Builds pictures with LargeImage::make and checks them two ways: as ordinary QImages, by their
 * pixels, and as memory, by where their pixels lie. The first helper looks an address up among the
 * mappings of the running process, the second reads the visible bytes of each row. The memory test
 * takes the address while the picture is alive and asks the same question again after the last
 * holder is gone.
 */
#include "TestMain.h"

#include "platform/LargeImage.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cstdint>

namespace tst_LargeImage {

namespace {

// Whether some mapping of the process holds `address`.
bool largeImageMapped(const void *address)
{
    // Without this file the answer is false, so a test that first expects an address to be mapped
    // fails instead of passing for nothing.
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    for (const QByteArray &line : maps.readAll().split('\n')) {
        // A line starts with a hexadecimal range, from-to, ended by a space. The end lies outside
        // the mapping, hence the strict comparison below; the empty piece after the last newline
        // has no two parts and is skipped.
        const QList<QByteArray> range = line.left(line.indexOf(' ')).split('-');
        if (range.size() != 2)
            continue;
        bool ok = false;
        const std::uintptr_t from = range[0].toULongLong(&ok, 16);
        const std::uintptr_t to = range[1].toULongLong(nullptr, 16);
        if (ok && at >= from && at < to)
            return true;
    }
    return false;
}

bool largeImageAllZero(const QImage &image)
{
    // Counts pixel bytes alone, as a row may be padded: 3001 pixels of 32 bits give 12004 bytes,
    // 3000 of 8 bits give 3000.
    const qsizetype bytes = qsizetype(image.width()) * image.depth() / 8;
    for (int y = 0; y < image.height(); ++y) {
        const uchar *line = image.constScanLine(y);
        if (std::any_of(line, line + bytes, [](uchar byte) { return byte != 0; }))
            return false;
    }
    return true;
}

} // namespace

class TestLargeImage : public QObject
{
    Q_OBJECT

private slots:
    // Small and large, a picture is the size and format asked for, starts
    // transparent, takes drawing like any other, and its copies outlive it.
    void aPictureLikeAnyOther_data()
    {
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<int>("format");
        QTest::newRow("small") << QSize(64, 48) << int(QImage::Format_ARGB32_Premultiplied);
        // 1447 x 1448 x 4 is 8,381,024 bytes, a little under 8 MiB (8,388,608).
        QTest::newRow("just below huge pages") << QSize(1447, 1448) << int(QImage::Format_ARGB32_Premultiplied);
        QTest::newRow("largest face") << QSize(4064, 4064) << int(QImage::Format_ARGB32_Premultiplied);
        QTest::newRow("odd width") << QSize(3001, 1777) << int(QImage::Format_ARGB32_Premultiplied);
        QTest::newRow("opaque") << QSize(2048, 2048) << int(QImage::Format_RGB32);
        QTest::newRow("not 32 bits") << QSize(3000, 3000) << int(QImage::Format_Grayscale8);
    }
    void aPictureLikeAnyOther()
    {
        QFETCH(QSize, pixels);
        QFETCH(int, format);
        QImage image = LargeImage::make(pixels, QImage::Format(format));
        QCOMPARE(image.size(), pixels);
        QCOMPARE(image.format(), QImage::Format(format));
        QVERIFY(largeImageAllZero(image));
        {
            QPainter p(&image);
            p.fillRect(QRect(QPoint(0, 0), pixels / 2), Qt::white);
            // The last three pixels of the bottom row show that the picture can be written up to
            // its very end.
            p.fillRect(QRect(pixels.width() - 3, pixels.height() - 1, 3, 1), Qt::white);
        }
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::white));
        QCOMPARE(image.pixelColor(pixels.width() - 1, pixels.height() - 1), QColor(Qt::white));
        const QImage copy = image;
        const QPixmap pixmap = QPixmap::fromImage(std::move(image));
        // From here only the copy and the pixmap can keep pixels alive.
        image = QImage();
        QCOMPARE(copy.pixelColor(pixels.width() - 2, pixels.height() - 1), QColor(Qt::white));
        QCOMPARE(pixmap.toImage().pixelColor(1, 1), QColor(Qt::white));
    }

    // A large picture's memory goes back to the system with its last copy,
    // a picture drawn into a pixmap included.
    void memoryGoesWithTheLastCopy()
    {
        QImage image = LargeImage::make(QSize(3000, 3000));
        const void *bits = image.constBits();
        QVERIFY(largeImageMapped(bits));
        // Moved, not copied: a second holder would make the painter below detach to other memory,
        // and the address would no longer be the one watched.
        QPixmap pixmap = QPixmap::fromImage(std::move(image));
        image = QImage();
        {
            QPainter p(&pixmap);
            p.fillRect(10, 10, 5, 5, Qt::green);
        }
        QVERIFY(largeImageMapped(bits));
        pixmap = QPixmap();
        QVERIFY(!largeImageMapped(bits));
    }

    // Sizes no face has are refused, not attempted.
    void impossibleSizesAreRefused_data()
    {
        QTest::addColumn<QSize>("pixels");
        QTest::newRow("empty") << QSize(0, 100);
        QTest::newRow("negative") << QSize(-5, 100);
        // At four bytes a pixel this is 6,400,000,000 bytes, too many for a 32-bit int though the
        // pixel count still fits; the next row overflows even a signed 64-bit byte count.
        QTest::newRow("past the most") << QSize(40000, 40000);
        QTest::newRow("widest and tallest") << QSize(INT_MAX, INT_MAX);
    }
    void impossibleSizesAreRefused()
    {
        QFETCH(QSize, pixels);
        QVERIFY(LargeImage::make(pixels).isNull());
    }
};

TEMPELO_TEST_MAIN(TestLargeImage)

} // namespace tst_LargeImage

#include "tst_LargeImage.moc"
