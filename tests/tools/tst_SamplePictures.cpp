#include "TestMain.h"

#include "core/ClockTypes.h"
#include "settings/ClockTypeSettings.h"

#include <QImage>
#include <QProcess>

namespace tst_SamplePictures {

// The pictures a picture background shows before the user picks one, built
// into the program and drawn by the faces.
class TestSamplePictures : public QObject
{
    Q_OBJECT
private slots:
    // Each clock type starts with a picture of its own dial's shape.
    void eachTypeStartsWithAPicture_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("widthPerHeight");
        QTest::newRow("analog") << int(ClockType::Analog) << 1;
        QTest::newRow("digital") << int(ClockType::Digital) << 3;
        QTest::newRow("hybrid") << int(ClockType::Hybrid) << 3;
        QTest::newRow("bend") << int(ClockType::Bend) << 3;
        QTest::newRow("fantasy minutes") << int(ClockType::FantasyMinutes) << 1;
        QTest::newRow("fantasy seconds") << int(ClockType::FantasySeconds) << 1;
    }
    void eachTypeStartsWithAPicture()
    {
        QFETCH(int, type);
        QFETCH(int, widthPerHeight);
        LiveSettings &live = ClockTypeSettings::live(ClockType(type));
        live.resetToInitialState();
        const QImage picture = live.backgroundImage();
        QVERIFY2(!picture.isNull(), qPrintable(live.descriptor().initialImage));
        QCOMPARE(picture.width(), picture.height() * widthPerHeight);
        QVERIFY(picture.height() >= 300);
    }

    // A picture background with no picture chosen draws the sample, not
    // an empty dial.
    void pictureBackgroundWithoutPathDrawsTheSample()
    {
        const QString out = tempelo_test::homeDir() + QStringLiteral("/picture-face.png");
        QProcess process;
        // The hands and numerals keep clear of the upper left at twenty to five.
        process.start(QStringLiteral(TEMPELO_BIN_DIR "/tempelo-render"),
                      {"analog", "--at", "2025-03-05T04:40:20", "--size", "400", "--set", "backgroundType=2",
                       "--set", "backgroundOpacity=1", "--out", out});
        QVERIFY(process.waitForFinished(60000));
        QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
        const QImage face(out);
        QVERIFY(!face.isNull());
        const QColor sky = face.pixelColor(130, 130);
        QCOMPARE(sky.alpha(), 255);
        QVERIFY2(sky.blue() > sky.red() + 30, qPrintable(sky.name()));
    }
};

TEMPELO_TEST_MAIN(TestSamplePictures)

} // namespace tst_SamplePictures

#include "tst_SamplePictures.moc"
