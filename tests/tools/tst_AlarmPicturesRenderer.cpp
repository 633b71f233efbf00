/*
 * Runs the built tempelo-render program as a separate process and judges it by its exit code and
 * the picture files it leaves. The pictures are written below the test's home folder, read back
 * and held against those AlarmPictures returns. Other cases check a requested size and the refusal
 * of bad arguments.
 */
#include "TestMain.h"

#include "alarms/pictures/AlarmPictures.h"

#include <QImage>
#include <QProcess>

#include <cstdlib>

namespace tst_AlarmPicturesRenderer {

namespace {

// Gives -1 when the program does not start, crashes or runs past a minute, so such a run matches
// neither the 0 nor the 2 the tests expect.
int render(const QStringList &args)
{
    QProcess process;
    process.start(QStringLiteral(TEMPELO_BIN_DIR "/tempelo-render"), QStringList{"alarm-pictures"} + args);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    return process.exitCode();
}

// Mean difference of the colour channels, 0 to 255.
double meanDifference(const QImage &a, const QImage &b)
{
    // RGB32 lets each scan line be read as QRgb values. The loops follow the first image's size,
    // so the second must be at least as large.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            sum += std::abs(qRed(p[col]) - qRed(q[col])) + std::abs(qGreen(p[col]) - qGreen(q[col]))
                   + std::abs(qBlue(p[col]) - qBlue(q[col]));
    }
    // For 300 by 300 pixels the divisor is 270000, so a summed difference of 135000 gives 0.5.
    return sum / (3.0 * x.width() * x.height());
}

} // namespace

// The generator of the alarm pictures, and the pictures the program ships
// being the ones it draws.
class TestAlarmPicturesRenderer : public QObject
{
    Q_OBJECT
private slots:
    void drawsWhatTheProgramShips()
    {
        const QString out = tempelo_test::homeDir() + QStringLiteral("/alarm-pictures");
        QCOMPARE(render({"--out", out}), 0);
        const QStringList names = AlarmPictures::shippedNames();
        for (const QString &name : names) {
            const QString file = out + QLatin1Char('/') + name + QStringLiteral(".jpg");
            const QImage drawn(file);
            QVERIFY2(!drawn.isNull(), qPrintable(file));
            QCOMPARE(drawn.size(), QSize(300, 300));
            // Small enough to ship two dozen of.
            QVERIFY2(QFileInfo(file).size() < 40000, qPrintable(file));
            const QImage shipped = AlarmPictures::imageFor(name);
            // JPEG is lossy, so a small mean difference is allowed here.
            QVERIFY2(meanDifference(drawn, shipped) < 1.0, qPrintable(name));
        }
        const QImage drawnDefault(out + QStringLiteral("/defaultAlarm.png"));
        // PNG keeps pixels exactly, so this one must be equal, once both images share a format.
        QCOMPARE(drawnDefault, AlarmPictures::defaultImage().convertToFormat(drawnDefault.format()));
    }

    void takesASize()
    {
        const QString out = tempelo_test::homeDir() + QStringLiteral("/small");
        QCOMPARE(render({"--out", out, "--size", "120"}), 0);
        // A missing file loads as a null image of size 0 by 0 and fails here too.
        QCOMPARE(QImage(out + QStringLiteral("/alarm9.jpg")).size(), QSize(120, 120));
    }

    void refusesWhatItDoesNotTake_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("no folder") << QStringList();
        // The folder is given here, so its absence cannot be the reason for the refusal.
        QTest::newRow("a time") << QStringList{"--out", "x", "--at", "2025-01-01T10:00:00"};
        QTest::newRow("a setting") << QStringList{"--out", "x", "--set", "a=b"};
    }
    void refusesWhatItDoesNotTake()
    {
        QFETCH(QStringList, args);
        QCOMPARE(render(args), 2);
    }
};

TEMPELO_TEST_MAIN(TestAlarmPicturesRenderer)

} // namespace tst_AlarmPicturesRenderer

#include "tst_AlarmPicturesRenderer.moc"
