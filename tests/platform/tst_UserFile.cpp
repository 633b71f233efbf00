#include "FileFixtures.h"
#include "LargePicture.h"
#include "NamedPipe.h"
#include "PeakMemory.h"
#include "TestMain.h"

#include "platform/UserFile.h"

#include <QBuffer>
#include <QElapsedTimer>

#include <cstdlib>

namespace tst_UserFile {

namespace {

QByteArray userFilePng(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::green);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// True when the colour is within `slack` of the expected one in each channel:
// a JPEG keeps colours only nearly.
bool nearColour(const QColor &seen, const QColor &expected, int slack)
{
    return std::abs(seen.red() - expected.red()) <= slack && std::abs(seen.green() - expected.green()) <= slack
           && std::abs(seen.blue() - expected.blue()) <= slack && seen.alpha() == 255;
}

// The colours in the middle of the picture's four quarters, as a text that
// names what differs.
QString userFileQuarters(const QImage &image, int slack)
{
    const int w = image.width();
    const int h = image.height();
    const QPoint middles[4] = {{w / 4, h / 4}, {w * 3 / 4, h / 4}, {w / 4, h * 3 / 4}, {w * 3 / 4, h * 3 / 4}};
    QStringList wrong;
    for (int i = 0; i < 4; ++i) {
        const QColor seen = image.pixelColor(middles[i]);
        if (!nearColour(seen, tempelo_test::cameraQuarters()[size_t(i)], slack))
            wrong << QStringLiteral("quarter %1 is %2").arg(i).arg(seen.name(QColor::HexArgb));
    }
    return wrong.join(QStringLiteral(", "));
}

} // namespace

// The shared reader of the files the user hands the program.
class TestUserFile : public QObject
{
    Q_OBJECT

private slots:
    // Whatever the path names, an answer comes at once: a pipe nobody writes
    // to, a device that never ends, a folder, a missing file and a file past
    // the cap are all refused, each for its reason, by every way of reading.
    void refusesAllButPlainFilesWithoutWaiting_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<UserFile::Refusal>("why");
        QTest::newRow("named pipe") << "pipe" << UserFile::Refusal::NotRegular;
        QTest::newRow("device") << "/dev/zero" << UserFile::Refusal::NotRegular;
        QTest::newRow("folder") << "folder" << UserFile::Refusal::NotRegular;
        QTest::newRow("missing") << "missing.png" << UserFile::Refusal::Unreadable;
        QTest::newRow("past the cap") << "large.png" << UserFile::Refusal::TooLarge;
    }
    void refusesAllButPlainFilesWithoutWaiting()
    {
        QFETCH(QString, file);
        QFETCH(UserFile::Refusal, why);
        const QString path = file.startsWith(u'/') ? file : tempelo_test::homeDir() + u'/' + file;
        std::optional<tempelo_test::NamedPipe> pipe;
        if (file == QLatin1String("pipe")) {
            pipe.emplace(path);
            QVERIFY(pipe->made());
        } else if (file == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(path));
        } else if (file == QLatin1String("large.png")) {
            tempelo_test::writeFile(path, userFilePng(QSize(4, 4)));
        }
        // A cap just under the small picture's size.
        const qint64 cap = file == QLatin1String("large.png") ? QFileInfo(path).size() - 1 : UserFile::pictureLimit;

        QElapsedTimer timer;
        timer.start();
        UserFile::Refusal read = UserFile::Refusal::None;
        QVERIFY(!UserFile::read(path, cap, &read));
        UserFile::Refusal checked = UserFile::Refusal::None;
        QVERIFY(!UserFile::isRegularWithin(path, cap, &checked));
        QVERIFY(UserFile::readImage(path, QSize(), cap).isNull());
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(read, why);
        QCOMPARE(checked, why);
    }

    // A plain file reads whole, a picture decodes at the size asked for,
    // and a file at the cap is still read.
    void readsPlainFiles()
    {
        const QString path = tempelo_test::homeDir() + QStringLiteral("/picture");
        const QByteArray bytes = userFilePng(QSize(40, 20));
        tempelo_test::writeFile(path, bytes);

        UserFile::Refusal why = UserFile::Refusal::TooLarge;
        QCOMPARE(UserFile::read(path, bytes.size(), &why).value_or(QByteArray()), bytes);
        QCOMPARE(why, UserFile::Refusal::None);
        QVERIFY(UserFile::isRegularWithin(path, bytes.size()));
        QCOMPARE(UserFile::readImage(path).size(), QSize(40, 20));
        QCOMPARE(UserFile::readImage(path, QSize(10, 5)).size(), QSize(10, 5));
        QCOMPARE(UserFile::readImage(path).pixelColor(1, 1), QColor(Qt::green));
    }

    // A photograph of the sizes phones and cameras make is read at the size
    // it is shown as it is decoded, taking no more memory than a part of
    // the picture whole would (a PNG of sixteen bits a channel, or an
    // interlaced one, was decoded whole, past the reader's limit, and came
    // back as nothing). Without a size asked for, it comes at the largest
    // side the program shows.
    void readsCameraPicturesAtTheSizeShown_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<int>("bits");
        QTest::addColumn<bool>("interlaced");
        QTest::newRow("12 MP JPEG") << QSize(4032, 3024) << QByteArray("jpg") << 8 << false;
        QTest::newRow("24 MP JPEG") << QSize(6000, 4000) << QByteArray("jpg") << 8 << false;
        QTest::newRow("50 MP JPEG") << QSize(8688, 5792) << QByteArray("jpg") << 8 << false;
        QTest::newRow("12 MP PNG") << QSize(4032, 3024) << QByteArray("png") << 8 << false;
        QTest::newRow("50 MP PNG") << QSize(8688, 5792) << QByteArray("png") << 8 << false;
        QTest::newRow("24 MP PNG, 16 bits") << QSize(6000, 4000) << QByteArray("png") << 16 << false;
        QTest::newRow("50 MP PNG, 16 bits") << QSize(8688, 5792) << QByteArray("png") << 16 << false;
        QTest::newRow("50 MP PNG, interlaced") << QSize(8688, 5792) << QByteArray("png") << 8 << true;
        QTest::newRow("24 MP PNG, 16 bits, interlaced") << QSize(6000, 4000) << QByteArray("png") << 16 << true;
    }
    void readsCameraPicturesAtTheSizeShown()
    {
        QFETCH(QSize, size);
        QFETCH(QByteArray, format);
        QFETCH(int, bits);
        QFETCH(bool, interlaced);
        const QString path = tempelo_test::cameraPicture(size, format, bits, interlaced);
        QVERIFY(!path.isEmpty());
        const int slack = format == "jpg" ? 6 : 1;
        const QSize shown(300, 200);

        const tempelo_test::PeakMemory memory;
        QVERIFY(memory.marked());
        UserFile::Refusal why = UserFile::Refusal::NotAPicture;
        const QImage image = UserFile::readImage(path, shown, UserFile::pictureLimit, &why);
        const qint64 grew = memory.growthMb();
        QCOMPARE(why, UserFile::Refusal::None);
        QCOMPARE(image.size(), shown);
        QVERIFY(image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32_Premultiplied);
        const QString wrong = userFileQuarters(image, slack);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        // Whole, the picture takes four bytes a pixel at the least.
        const qint64 wholeMb = qint64(size.width()) * size.height() * 4 / (1024 * 1024);
        QVERIFY2(grew < wholeMb / 4, qPrintable(QStringLiteral("%1 MB, %2 MB whole").arg(grew).arg(wholeMb)));

        const QImage largest = UserFile::readImage(path);
        QCOMPARE(largest.size(), size.scaled(UserFile::largestSide, UserFile::largestSide, Qt::KeepAspectRatio));
        const QString wrongLargest = userFileQuarters(largest, slack);
        QVERIFY2(wrongLargest.isEmpty(), qPrintable(wrongLargest));
    }

    // A picture that cannot be read at a small size, a few bytes that claim
    // hundreds of millions of pixels or billions, is refused for its pixels
    // at once and never decoded; its header still tells its size.
    void refusesPicturesPastThePixelLimit_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("claimOnly");
        QTest::newRow("20000 x 20000 pixels") << QSize(20000, 20000) << false;
        QTest::newRow("2 billion pixels, claimed") << QSize(50000, 40000) << true;
    }
    void refusesPicturesPastThePixelLimit()
    {
        QFETCH(QSize, size);
        QFETCH(bool, claimOnly);
        const QString path = tempelo_test::homeDir() + QStringLiteral("/vast.png");
        QVERIFY(tempelo_test::writeVastPng(path, size.width(), size.height(), claimOnly));

        QElapsedTimer timer;
        timer.start();
        for (const QSize &asked : {QSize(), QSize(300, 200)}) {
            UserFile::Refusal why = UserFile::Refusal::None;
            QVERIFY(UserFile::readImage(path, asked, UserFile::pictureLimit, &why).isNull());
            QCOMPARE(why, UserFile::Refusal::TooManyPixels);
        }
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(UserFile::imageSize(path), size);
        QVERIFY(UserFile::tooLargeToRead(size, "png"));
    }
};

TEMPELO_TEST_MAIN(TestUserFile)

} // namespace tst_UserFile

#include "tst_UserFile.moc"
