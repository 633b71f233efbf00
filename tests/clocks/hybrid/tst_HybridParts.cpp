/*
 * Checks the time line, week day row, date circles and alarm line of the hybrid clock through
 * their static text and geometry helpers, and by drawing into images whose pixels are then
 * counted. The views take their options from one process-wide set of preferences, so a test
 * changes a setting through the static setters and asks the same view again. Drawings are made at
 * 370 x 370, the size of the canvas the layout rectangles are given in, so a rectangle from the
 * kit can be used directly as a range of pixels.
 */
#include "FacePictures.h"
#include "TestMain.h"

#include "clocks/face/FaceTime.h"
#include "clocks/hybrid/HybridAlarmView.h"
#include "clocks/hybrid/HybridClockTimeView.h"
#include "clocks/hybrid/HybridDateView.h"
#include "clocks/hybrid/HybridKit.h"
#include "clocks/hybrid/HybridWeekDayRow.h"
#include "core/ActiveAlarms.h"
#include "core/ClockNotifications.h"
#include "platform/NotificationCenter.h"
#include "settings/HybridClockPreferences.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace tst_HybridParts {

using H = HybridClockPreferences;

class TestHybridParts : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and again before each data row. Without it a
    // short format or hidden circle set by one test would carry over into the next, as the
    // preferences are shared by all of them.
    void init()
    {
        H::live().resetToInitialState();
        H::loadFromDefaults();
        H::setIsLoaded(false);
    }

    // The short format drops the seconds without rounding: 09:05:42 gives 09:05, and 23:59:59
    // stays 23:59.
    void timeText_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<bool>("shortFormat");
        QTest::addColumn<QString>("text");
        QTest::newRow("minutes") << QTime(9, 5, 42) << true << "09:05";
        QTest::newRow("seconds after a space") << QTime(9, 5, 42) << false << "09:05 42";
        QTest::newRow("midnight, no 12-hour form") << QTime(0, 0, 7) << false << "00:00 07";
        QTest::newRow("evening") << QTime(23, 59, 59) << true << "23:59";
    }
    void timeText()
    {
        QFETCH(QTime, time);
        QFETCH(bool, shortFormat);
        QFETCH(QString, text);
        QCOMPARE(HybridClockTimeView::timeText(time, shortFormat), text);
    }

    // Every time of a format has the size of its sample, and the line starts
    // at its font's edge unless the font would run it off the band.
    void timeLineSizeAndEdge()
    {
        HybridClockTimeView view(nullptr);
        view.setFaceSize(QSizeF(400, 400));
        // Taken while the format is still the long one from the defaults; the short format below
        // has to come out larger than this.
        const std::optional<QFont> longFont = view.fittedFont();
        QVERIFY(longFont);
        QCOMPARE(HybridClockTimeView::leftEdgeFraction(QStringLiteral("Impact")), 0.32);
        QCOMPARE(HybridClockTimeView::leftEdgeFraction(QStringLiteral("DS-Digital")), 0.238);
        // A name without an edge of its own gets 0.162.
        QCOMPARE(HybridClockTimeView::leftEdgeFraction(QStringLiteral("NoSuchFont")), 0.162);
        // Holds the view by reference and asks it for font and edge at each call, so the same
        // check serves both formats. The upper limit is the DS-Digital fraction on this face,
        // 0.238 * 400 = 95.2. Only the hours and minutes are measured, with the space that parts
        // them from the seconds in the long format.
        const auto lineFits = [&view](const QString &hours) {
            const double right = view.lineLeft() + QFontMetricsF(*view.fittedFont()).horizontalAdvance(hours);
            return view.lineLeft() >= 0 && view.lineLeft() <= 0.238 * 400 && right < 400;
        };
        QVERIFY(lineFits(QStringLiteral("00:00 ")));
        H::setTimeShortFormat(true);
        QVERIFY(view.fittedFont()->pixelSize() > longFont->pixelSize());
        QVERIFY(lineFits(QStringLiteral("00:00")));
        // A name no installed font answers fits and places the face's own font.
        const QFont own = *view.fittedFont();
        // Font and edge are kept by value before the name changes, because the view works both out
        // from the current preferences.
        const double ownLeft = view.lineLeft();
        H::setTimeFont(QStringLiteral("Webdings"));
        QVERIFY(view.fittedFont());
        QCOMPARE(*view.fittedFont(), own);
        QCOMPARE(view.lineLeft(), ownLeft);
    }

    // Times are nanoseconds counted from midnight. From 09:05:42.3 the long format changes next at
    // 09:05:43, and the short one not before 09:06:00, 17.7 seconds on. A result that came too
    // late would leave an old time on the face.
    void nextChange()
    {
        HybridClockTimeView view(nullptr);
        const std::int64_t s = 1'000'000'000;
        // 09:05:42.3
        const std::int64_t at = (9 * 3600 + 5 * 60 + 42) * s + 300'000'000;
        QCOMPARE(view.nextChangeAfter(at), at - 300'000'000 + s);
        H::setTimeShortFormat(true);
        QCOMPARE(view.nextChangeAfter(at), (9 * 3600 + 6 * 60) * s);
    }

    void weekDayNames_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("Monday first") << "en_GB" << QStringList{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
        QTest::newRow("Sunday first") << "en_US" << QStringList{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    }
    void weekDayNames()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, names);
        // The locale decides which day opens the row, so the same Sunday has index 6 for en_GB and
        // 0 for en_US. Names and index must follow the same order, or the wrong day would be
        // marked as today.
        QCOMPARE(HybridWeekDayRow::weekDayNames(QLocale(locale)), names);
        // Sunday 7 December 2025 sits where the row puts Sunday.
        QCOMPARE(HybridWeekDayRow::todayIndex(QDate(2025, 12, 7), QLocale(locale)), int(names.indexOf(u"Sun")));
        QVERIFY(HybridWeekDayRow::isWeekend(Qt::Saturday) && HybridWeekDayRow::isWeekend(Qt::Sunday));
        QVERIFY(!HybridWeekDayRow::isWeekend(Qt::Friday));
    }

    // The day is padded to two digits and the month is shortened and put in capitals. The locale
    // is passed in, so the result doesn't depend on the machine's language.
    void dateTexts()
    {
        const QDate date(2026, 12, 7);
        QCOMPARE(HybridDateView::dayText(date), QStringLiteral("07"));
        QCOMPARE(HybridDateView::monthText(date, QLocale(QLocale::English)), QStringLiteral("DEC"));
        QCOMPARE(HybridDateView::yearText(date), QStringLiteral("2026"));
    }

    void dateFontTable_data()
    {
        QTest::addColumn<QString>("font");
        // In the order dayLift, daySize, lift, size: the day has a pair of its own, and month and
        // year share the other.
        QTest::addColumn<QList<double>>("metrics");
        QTest::newRow("Xirod") << "Xirod-Regular" << QList<double>{1.4, 19.8, 0, 12};
        QTest::newRow("DS-Digital") << "DS-Digital" << QList<double>{3.8, 32, 2.5, 24.8};
        QTest::newRow("Dotness") << "Dotness" << QList<double>{-1.6, 36.7, -1.0, 20.3};
        QTest::newRow("not in the table") << "WorldofWater-Regular" << QList<double>{4.0, 25, 4.0, 18};
    }
    void dateFontTable()
    {
        QFETCH(QString, font);
        QFETCH(QList<double>, metrics);
        const HybridKit::DateFontMetrics m = HybridKit::dateFontMetrics(font);
        // The outer parentheses keep the commas inside the braces from being read as further macro
        // arguments.
        QCOMPARE((QList<double>{m.dayLift, m.daySize, m.lift, m.size}), metrics);
    }

    // The canvas is 370 x 370. In a target of 740 x 370 the two scales are 2 and 1: fit takes the
    // smaller and centres the square at x = (740 - 370) / 2 = 185, fill takes the larger and
    // starts at y = (370 - 740) / 2 = -185. Centre doesn't scale, so 400 leaves a margin of 15. An
    // empty target gives the canvas at its own size, whatever the mode.
    void canvasFitting_data()
    {
        QTest::addColumn<QRectF>("target");
        QTest::addColumn<int>("resizing");
        QTest::addColumn<QRectF>("fitted");
        QTest::newRow("fit, wide") << QRectF(0, 0, 740, 370) << 0 << QRectF(185, 0, 370, 370);
        QTest::newRow("fill, wide: top and bottom fall outside") << QRectF(0, 0, 740, 370) << 1
                                                               << QRectF(0, -185, 740, 740);
        QTest::newRow("stretch") << QRectF(10, 10, 740, 185) << 2 << QRectF(10, 10, 740, 185);
        QTest::newRow("centre") << QRectF(0, 0, 400, 400) << 3 << QRectF(15, 15, 370, 370);
        QTest::newRow("empty target") << QRectF() << 1 << QRectF(0, 0, 370, 370);
    }
    void canvasFitting()
    {
        QFETCH(QRectF, target);
        QFETCH(int, resizing);
        QFETCH(QRectF, fitted);
        QCOMPARE(HybridKit::fittedCanvas(target, HybridKit::Resizing(resizing)), fitted);
    }

    // The date circles draw what is enabled and nothing moves into a gap.
    void dateShowsTheEnabledCircles()
    {
        FaceTime time;
        HybridDateView date(&time, nullptr);
        H::setDateShowDay(false);
        // Different colours for month and year show that each text landed in its own circle.
        H::setDateMonthColor(Qt::green);
        H::setDateYearColor(Qt::blue);
        QImage image(370, 370, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        date.draw(p, QSizeF(370, 370));
        p.end();
        // Counts the pixels that pass the test; the right and bottom edges are left out.
        const auto count = [&](const QRectF &r, auto test) {
            int n = 0;
            for (int y = int(r.top()); y < int(r.bottom()); ++y)
                for (int x = int(r.left()); x < int(r.right()); ++x)
                    n += test(image.pixel(x, y));
            return n;
        };
        const auto any = [](QRgb c) { return qAlpha(c) > 0; };
        const auto green = [](QRgb c) { return qGreen(c) > 100 && qRed(c) < 60; };
        // The rectangle is drawn in by 8 on each side, so only the inside of the circle has to be
        // blank.
        QCOMPARE(count(HybridKit::dateCircle(HybridKit::DateValue::Day).adjusted(8, 8, -8, -8), any), 0);
        QVERIFY(count(HybridKit::dateCircle(HybridKit::DateValue::Month), green) > 30);
        QVERIFY(count(HybridKit::dateCircle(HybridKit::DateValue::Year), [](QRgb c) { return qBlue(c) > 100; }) > 30);
    }

    // Each of the date's texts stays clear of its ring, whole: nothing of
    // it is cut by the circle or runs into the line round it.
    void dateTextsKeepInsideTheirRings_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("font");
        for (const char *font : {"DS-Digital", "HelveticaNeue-Thin", "Xirod-Regular"}) {
            QTest::newRow(qPrintable(QStringLiteral("day, %1").arg(QLatin1String(font))))
                << int(HybridKit::DateValue::Day) << QString::fromLatin1(font);
            QTest::newRow(qPrintable(QStringLiteral("month, %1").arg(QLatin1String(font))))
                << int(HybridKit::DateValue::Month) << QString::fromLatin1(font);
            QTest::newRow(qPrintable(QStringLiteral("year, %1").arg(QLatin1String(font))))
                << int(HybridKit::DateValue::Year) << QString::fromLatin1(font);
        }
    }
    void dateTextsKeepInsideTheirRings()
    {
        QFETCH(int, value);
        QFETCH(QString, font);
        const auto which = HybridKit::DateValue(value);
        H::setDateFont(font);
        // One circle at a time is switched on, so ink found near it can't come from a neighbour.
        H::setDateShowDay(which == HybridKit::DateValue::Day);
        H::setDateShowMonth(which == HybridKit::DateValue::Month);
        H::setDateShowYear(which == HybridKit::DateValue::Year);
        // The draw call takes no locale, so the process-wide default is English while it runs. It
        // is set to C before the checks, since a failed check leaves the function at once.
        QLocale::setDefault(QLocale(QLocale::English));
        FaceTime time;
        HybridDateView date(&time, nullptr);
        QImage image(370, 370, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        date.draw(p, QSizeF(370, 370));
        p.end();
        QLocale::setDefault(QLocale::c());
        const QRectF circle = HybridKit::dateCircle(which);
        const double radius = circle.width() / 2;
        double farthest = 0;
        int inked = 0;
        for (int y = int(circle.top()); y <= int(circle.bottom()); ++y)
            for (int x = int(circle.left()); x <= int(circle.right()); ++x) {
                // Measured from the middle of the pixel, hence the added 0.5.
                const double d = std::hypot(x + 0.5 - circle.center().x(), y + 0.5 - circle.center().y());
                // The outermost 1.5 pixels belong to the ring's line and aren't counted. The text
                // must end by radius - 2.5, which leaves a blank band one pixel wide: with a
                // radius of 30, ink at 28 fails while ink at 27 passes.
                if (d < radius - 1.5 && qAlpha(image.pixel(x, y)) > 0) {
                    farthest = std::max(farthest, d);
                    ++inked;
                }
            }
        // With nothing drawn the farthest distance would stay 0 and the check below would pass on
        // an empty circle.
        QVERIFY(inked > 30);
        QVERIFY2(farthest <= radius - 2.5, qPrintable(QStringLiteral("ink %1 from the centre of a ring of %2")
                                                          .arg(farthest)
                                                          .arg(radius)));
    }

    void alarmLine()
    {
        // The text is a global that the alarm view reads, so its earlier value is put back at the
        // end.
        const QString saved = nextAlarmText;
        nextAlarmText.clear();
        QCOMPARE(HybridAlarmView::shownText(), QStringLiteral("Next alarm: "));
        nextAlarmText = QStringLiteral("No active alarms");
        QCOMPARE(HybridAlarmView::shownText(), QStringLiteral("Next alarm: No active alarms"));

        // The scheduler's post redraws the line with the new words.
        HybridAlarmView view(nullptr);
        H::setAlarmColor(Qt::green);
        // This first rendering brings the count to 1 with the colour already set. What follows
        // changes only the text and posts the notification, so the second rendering is down to the
        // post.
        view.pixmap(370, 1.0);
        QCOMPARE(view.renderCount(), 1);
        nextAlarmText = QStringLiteral("Today at 07:30");
        NotificationCenter::defaultCenter().post(QString(notificationRedrawHybridAlarm87436));
        const QImage image = tempelo_test::renderPart(view, 370);
        QCOMPARE(view.renderCount(), 2);
        int green = 0;
        const QRectF box = HybridKit::alarmTextBox();
        for (int y = int(box.top()); y < int(box.bottom()); ++y)
            for (int x = int(box.left()); x < int(box.right()); ++x)
                green += qGreen(image.pixel(x, y)) > 100;
        QVERIFY(green > 50);
        nextAlarmText = saved;
    }
};

TEMPELO_TEST_MAIN(TestHybridParts)

} // namespace tst_HybridParts

#include "tst_HybridParts.moc"
