#include "FileFixtures.h"
#include "NamedPipe.h"
#include "TestMain.h"

#include "platform/UserFile.h"

#include <QBuffer>
#include <QElapsedTimer>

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
        QVERIFY(UserFile::readImage(path, QSize(), false, cap).isNull());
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
};

TEMPELO_TEST_MAIN(TestUserFile)

} // namespace tst_UserFile

#include "tst_UserFile.moc"
