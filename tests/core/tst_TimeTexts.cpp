/*
 * Checks the clock's texts, the angles of its hands and the choice of a font size that fits a box.
 * Time comes from a fake clock that is installed before each test row and removed after it, so a
 * row sets the wall time and then calls functions that read the current clock. The font tests
 * measure with the fonts present on the machine and therefore state their expectations relative to
 * measured text.
 */
#include "TestMain.h"

#include "core/TimeTexts.h"
#include "platform/Clock.h"
#include "platform/FontResolver.h"

#include <QFontMetricsF>

namespace tst_TimeTexts {

class TestTimeTexts : public QObject
{
    Q_OBJECT

    FakeClock m_clock;

private slots:
    // Only a pointer is handed over, so the fake clock is a member that outlives every row;
    // cleanup takes the pointer back.
    void init() { Clock::setCurrent(&m_clock); }
    void cleanup() { Clock::setCurrent(nullptr); }

    void textsAndAngles_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<int>("nanoseconds");
        QTest::addColumn<QString>("t24");
        QTest::addColumn<QString>("t12");
        QTest::addColumn<QString>("t24s");
        QTest::addColumn<double>("hourAngle");
        QTest::addColumn<double>("minuteAngle");
        QTest::addColumn<double>("secondAngle");
        // Angles are degrees that shrink as time passes, with 450 pointing at twelve and 360 at
        // three. The hour hand stands at 450 - 30 * (hour mod 12) - minutes / 2, here 450 - 0 - 15
        // = 435, which is why 00:30 and 12:30 agree.
        QTest::newRow("00:30") << QTime(0, 30) << 0 << "00:30" << "12:30" << "00:30 00" << 435.0 << 270.0 << 450.0;
        QTest::newRow("12:30") << QTime(12, 30) << 0 << "12:30" << "12:30" << "12:30 00" << 435.0 << 270.0 << 450.0;
        // The exact hour angle is 450 - 30 - 2.5 = 417.5; the expected value is the whole degree
        // 418.
        QTest::newRow("13:05") << QTime(13, 5) << 0 << "13:05" << "01:05" << "13:05 00" << 418.0 << 420.0 << 450.0;
        QTest::newRow("03:00:00") << QTime(3, 0) << 0 << "03:00" << "03:00" << "03:00 00" << 360.0 << 450.0 << 450.0;
        // Seconds move the minute hand by a tenth of a degree each: 450 - 354 - 5.9 = 90.1. They
        // do not reach the hour hand: 450 - 90 - 29.5 = 330.5, expected as 331.
        QTest::newRow("03:59:59") << QTime(3, 59, 59) << 0 << "03:59" << "03:59" << "03:59 59" << 331.0 << 90.1
                                  << 96.0;
        QTest::newRow("09:08:07") << QTime(9, 8, 7) << 0 << "09:08" << "09:08" << "09:08 07" << 176.0 << 401.3
                                  << 408.0;
        // Half a second is three degrees, and the last instant before the
        // next second is within a hair of its six.
        QTest::newRow("half second") << QTime(3, 0, 10) << 500'000'000 << "03:00" << "03:00" << "03:00 10"
                                     << 360.0 << 449.0 << 387.0;
        // The second hand stands at 450 - 6 * 10.999999999. The minute hand counts whole seconds
        // only, so it stays at 450 - 1 = 449.
        QTest::newRow("end of second") << QTime(3, 0, 10) << 999'999'999 << "03:00" << "03:00" << "03:00 10"
                                       << 360.0 << 449.0 << 384.000000006;
    }
    void textsAndAngles()
    {
        QFETCH(QTime, time);
        QFETCH(int, nanoseconds);
        // Nanoseconds are passed separately because QDateTime resolves no finer than milliseconds.
        m_clock.setWall(QDateTime(QDate(2024, 3, 5), time), nanoseconds);
        QTEST(timeString24(), "t24");
        QTEST(timeString12(), "t12");
        QTEST(timeString24WithSeconds(), "t24s");
        const HandAngles a = currentHandAngles();
        QFETCH(double, hourAngle);
        QFETCH(double, minuteAngle);
        QFETCH(double, secondAngle);
        QCOMPARE(a.hour, hourAngle);
        QVERIFY(qAbs(a.minute - minuteAngle) < 1e-9);
        QVERIFY(qAbs(a.second - secondAngle) < 1e-6);
    }

    void amPm_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<QString>("text");
        // Hour 0 is written as 12 am and hour 12 as 12 pm, so neither the text nor the suffix
        // follows from a plain hour minus 12.
        QTest::newRow("midnight half") << 0 << 30 << "12:30 am";
        QTest::newRow("morning") << 11 << 59 << "11:59 am";
        QTest::newRow("noon half is pm") << 12 << 30 << "12:30 pm";
        QTest::newRow("13:05") << 13 << 5 << "01:05 pm";
        QTest::newRow("last minute") << 23 << 59 << "11:59 pm";
    }
    void amPm()
    {
        QFETCH(int, hour);
        QFETCH(int, minute);
        QTEST(amPmTimeString(hour, minute), "text");
    }

    void fontToFitEdges_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("extraWidth"); // box width beyond the text's width at 12 px
        QTest::addColumn<double>("height");
        QTest::addColumn<int>("pixels");
        // Three pixels of the width are margin, so the text gets exactly its width at 12 px and
        // the size stays 12.
        QTest::newRow("3 wider, tall box keeps 12") << "12:30" << 3.0 << 1000.0 << 12;
        QTest::newRow("empty text keeps 12") << "" << 50.0 << 50.0 << 12;
        // The huge negative extra is clamped to a width of 0 in the test below. The result is
        // still 1, as QFont does not accept a pixel size of 0 or less.
        QTest::newRow("zero box is smallest") << "12:30" << -1e9 << 0.0 << 1;
        QTest::newRow("box inside the margin") << "12:30" << -1e9 << 2.0 << 1;
        QTest::newRow("not a number") << "12:30" << std::nan("") << 100.0 << 1;
    }
    void fontToFitEdges()
    {
        QFETCH(QString, text);
        QFETCH(double, extraWidth);
        QFETCH(double, height);
        QFETCH(int, pixels);
        // The base size of 40 differs from every expected size, so a result that merely kept it
        // would fail.
        const QFont base = FontResolver::fontOrDefault("HelveticaNeue-Thin", 40);
        QFont twelve = base;
        twelve.setPixelSize(12);
        const double width = std::max(0.0, QFontMetricsF(twelve).horizontalAdvance(text) + extraWidth);
        // NaN has to bypass the clamped width: std::max(0.0, NaN) returns 0.0 and would turn the
        // row into another zero box.
        const QFont f = fontToFit(text, base, std::isnan(extraWidth) ? extraWidth : width, height);
        QCOMPARE(f.pixelSize(), pixels);
        QCOMPARE(f.family(), base.family());
        QCOMPARE(f.styleName(), base.styleName());
    }

    // The result fits the box: the height governs a wide box, the width a tall one.
    void fontToFitScales_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::newRow("wide box") << 2000.0 << 63.0;
        QTest::newRow("tall box") << 203.0 << 2000.0;
    }
    void fontToFitScales()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        const QFont f = fontToFit("10:08", FontResolver::fontOrDefault("HelveticaNeue", 12), width, height);
        QVERIFY(f.pixelSize() > 12);
        const QFontMetricsF fm(f);
        // The box less its margin of 3 is the limit, with 1.5 px of tolerance for rounding; for
        // the tall box that is 200 + 1.5.
        QVERIFY(fm.horizontalAdvance("10:08") <= width - 3 + 1.5);
        QVERIFY(fm.height() <= height - 3 + 1.5);
        // Guards against a size that fits only because it is far too small: at least one direction
        // must be more than nine tenths full.
        QVERIFY(fm.horizontalAdvance("10:08") > (width - 3) * 0.9 || fm.height() > (height - 3) * 0.9);
    }
};

TEMPELO_TEST_MAIN(TestTimeTexts)

} // namespace tst_TimeTexts

#include "tst_TimeTexts.moc"
