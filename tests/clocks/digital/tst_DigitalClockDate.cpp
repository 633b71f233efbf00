/*
 * Paints the date strip of the digital face into a transparent image and judges it by the alpha
 * and colour of the pixels found inside the strip's own boxes. The static helpers for the row, the
 * colours and the boxes are checked first, and the painted tests then use those same boxes to know
 * where to look. Before each test the settings return to their defaults and a fake clock is set to
 * a fixed Wednesday. A test that needs another date must set the clock before it refreshes or
 * builds its FaceTime. The last tests count redraw requests instead of pixels.
 */
#include "TestMain.h"

#include "clocks/digital/DigitalClockDate.h"
#include "clocks/face/FaceTime.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "settings/DigitalClockPreferences.h"

#include <QPainter>

namespace tst_DigitalClockDate {

using D = DigitalClockPreferences;

namespace {
const QSize kFace(654, 218);

// The image starts fully transparent, so any alpha found afterwards was put there by draw(). The
// painter ends before the caller reads the copy, and every call paints afresh, which lets one
// strip be drawn again after a setting has changed.
QImage render(DigitalClockDate &date)
{
    QImage image(kFace, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    date.draw(p, QSizeF(kFace));
    return image;
}

// The strongest alpha of pixels in `box` that pass `test`.
int maxAlpha(const QImage &image, const QRectF &box, bool (*test)(QRgb) = nullptr)
{
    // Starting at 0 means that a box without a matching pixel, or one wholly outside the image,
    // gives 0, which the tests read as "nothing drawn". The box is rounded outwards, so pixels it
    // covers only in part count as well.
    int best = 0;
    const QRect r = box.toAlignedRect().intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (!test || test(c))
                best = std::max(best, qAlpha(c));
        }
    return best;
}

// The smallest rectangle holding every pixel with any ink.
QRect inkRect(const QImage &image)
{
    // A null rectangle joined with another gives the other, so the first inked pixel starts the
    // result. An image without ink returns the null rectangle, for which isEmpty() is true.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

bool reddish(QRgb c) { return qRed(c) > qGreen(c) + 30 && qRed(c) > qBlue(c) + 30; }
// Red is compared with blue because the ink to be told apart is white or red: pure red has a blue
// of 0 and fails by 255, while white keeps the two equal.
bool whitish(QRgb c) { return qRed(c) > 100 && std::abs(qRed(c) - qBlue(c)) < 20; }
} // namespace

class TestDigitalClockDate : public QObject
{
    Q_OBJECT
    FakeClock m_clock;
    // Built together with the test object, before init() has installed the fake clock, so its
    // reading counts only after a refresh().
    FaceTime m_time;

private slots:
    void init()
    {
        // Loaded now, not by the first write, which would post every group;
        // never saved, so no test sees another's settings.
        D::live().resetToInitialState();
        D::loadFromDefaults();
        D::setIsLoaded(false);
        // A Wednesday.
        m_clock.setWall(QDateTime(QDate(2025, 3, 5), QTime(10, 8, 15)));
        Clock::setCurrent(&m_clock);
        // Must follow setCurrent(), or the strip would not show the fake Wednesday that the cell
        // numbers below rely on.
        m_time.refresh();
        // Fixes a week that starts on Monday, whatever the machine's own settings are.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    }
    void cleanup()
    {
        // The clock belongs to the test object, so the global pointer to it is dropped after each
        // test.
        Clock::setCurrent(nullptr);
        QLocale::setDefault(QLocale::c());
    }

    void weekDayRow_data()
    {
        // Labels and their order follow the locale, but a day keeps its number, 1 for Monday to 7
        // for Sunday. A row starting on Sunday therefore begins with 7, and the weekend can be
        // found without reading a label.
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QList<int>>("numbers");
        QTest::newRow("Sunday first") << QLocale(QLocale::English, QLocale::UnitedStates)
                                      << QStringList{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}
                                      << QList<int>{7, 1, 2, 3, 4, 5, 6};
        QTest::newRow("Monday first") << QLocale(QLocale::English, QLocale::UnitedKingdom)
                                      << QStringList{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"}
                                      << QList<int>{1, 2, 3, 4, 5, 6, 7};
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany)
                                << QStringList{"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"}
                                << QList<int>{1, 2, 3, 4, 5, 6, 7};
    }
    void weekDayRow()
    {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, labels);
        QFETCH(QList<int>, numbers);
        QStringList gotLabels;
        QList<int> gotNumbers;
        for (const DigitalClockDate::WeekDay &d : DigitalClockDate::weekDaySymbols(locale)) {
            gotLabels << d.label;
            gotNumbers << d.number;
        }
        QCOMPARE(gotLabels, labels);
        QCOMPARE(gotNumbers, numbers);
    }

    void cellColours_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<bool>("today");
        QTest::addColumn<QColor>("colour");
        const QColor date(Qt::white), weekend(Qt::red);
        QColor dim = date, dimWeekend = weekend;
        dim.setAlphaF(0.5f);
        // QColor compares its stored 16-bit channels exactly, so this alpha has to come from 0.45
        // itself. Going through the 8-bit value 115 would store 29555 instead of 29491 and fail.
        dimWeekend.setAlphaF(0.45f);
        QTest::newRow("weekday") << 3 << false << dim;
        QTest::newRow("weekday, today") << 3 << true << date;
        QTest::newRow("Saturday") << 6 << false << dimWeekend;
        QTest::newRow("Sunday, today") << 7 << true << weekend;
        QTest::newRow("Friday is no weekend") << 5 << false << dim;
    }
    void cellColours()
    {
        QFETCH(int, day);
        QFETCH(bool, today);
        QFETCH(QColor, colour);
        QCOMPARE(DigitalClockDate::cellTextColor(day, today, Qt::white, Qt::red), colour);
    }

    void boxesFollowTheFace()
    {
        const QSizeF face(654, 218);
        // Heights are fractions measured up from the bottom edge. On a face 218 high the day box
        // starts at 218 - 137.34 = 80.66 and is 39.24 high.
        QCOMPARE(DigitalClockDate::dayBox(face), QRectF(0.13 * 654, 218 - 0.63 * 218, 0.78 * 654 / 5, 0.18 * 218));
        QCOMPARE(DigitalClockDate::monthBox(face).top(), 218 - 0.78 * 218);
        QCOMPARE(DigitalClockDate::cellBox(face, 0).left(), 0.12 * 654);
        // Seven equal cells share the span from 0.12 to 0.90 of the width: 510.12 pixels here, or
        // about 72.87 for each cell.
        QVERIFY(qFuzzyCompare(DigitalClockDate::cellBox(face, 6).right(), 0.90 * 654));
        QCOMPARE(DigitalClockDate::cellBox(face, 3).bottom(), 218 - 0.11 * 218);
        // Twice as wide: every box twice as wide, as high as before.
        QCOMPARE(DigitalClockDate::cellBox(QSizeF(1308, 218), 2).width(), 2 * DigitalClockDate::cellBox(face, 2).width());
        QCOMPARE(DigitalClockDate::cellBox(QSizeF(1308, 218), 2).height(), DigitalClockDate::cellBox(face, 2).height());
        QCOMPARE(DigitalClockDate::dayText(QDate(2025, 3, 5)), QStringLiteral("05"));
    }

    // Today bright, other week days dimmed, the weekend in its own colour,
    // told by day number whatever the language.
    void rowPaintsTodayAndTheWeekend_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedKingdom);
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
    }
    void rowPaintsTodayAndTheWeekend()
    {
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        // With a visible background every pixel of a cell would have alpha, and the limits below
        // would measure that instead of the letters.
        D::setDateBackgroundColor(Qt::transparent);
        D::setDateColor(Qt::white);
        D::setWeekDaysColor(Qt::red);
        DigitalClockDate date(&m_time, nullptr);
        const QImage image = render(date);
        const QSizeF face(kFace);
        // Monday first: Wednesday is cell 2, Saturday cell 5.
        QCOMPARE(maxAlpha(image, DigitalClockDate::cellBox(face, 2), whitish), 255);
        // Half of 255 is 127.5, so 128 is the most a dimmed weekday may reach. The lower limit in
        // the next check proves that the letters are there at all, since an empty cell would pass
        // this one.
        QVERIFY(maxAlpha(image, DigitalClockDate::cellBox(face, 1), whitish) <= 128);
        QVERIFY(maxAlpha(image, DigitalClockDate::cellBox(face, 1), whitish) > 40);
        QVERIFY(maxAlpha(image, DigitalClockDate::cellBox(face, 5), reddish) > 40);
        // No colour test here, so all ink in the cell is held to the weekend's dimming: 0.45 of
        // 255 is 114.75, which leaves about one step of room for rounding.
        QVERIFY(maxAlpha(image, DigitalClockDate::cellBox(face, 5)) <= 116);
        // Friday stands next to the weekend and must take none of its colour.
        QCOMPARE(maxAlpha(image, DigitalClockDate::cellBox(face, 4), reddish), 0);
    }

    void switchedOffPartsAndUnknownFonts()
    {
        D::setDateBackgroundColor(Qt::blue);
        DigitalClockDate date(&m_time, nullptr);
        QImage image = render(date);
        const QSizeF face(kFace);
        QVERIFY(maxAlpha(image, DigitalClockDate::dayBox(face)) > 0);
        QVERIFY(maxAlpha(image, DigitalClockDate::monthBox(face)) > 0);
        // Looks ten pixels below the centre of the first cell, where the plain background has to
        // show opaque and unmixed.
        QCOMPARE(QColor(image.pixel(DigitalClockDate::cellBox(face, 0).center().toPoint() + QPoint(0, 10))),
                 QColor(Qt::blue));

        D::setDateShowDay(false);
        D::setDateShowMonth(false);
        image = render(date);
        // The blue has to go as well: with both parts off, the background behind the week days may
        // not reach up into the boxes of the day and the month.
        QCOMPARE(maxAlpha(image, DigitalClockDate::dayBox(face).united(DigitalClockDate::monthBox(face))), 0);
        QVERIFY(maxAlpha(image, DigitalClockDate::cellBox(face, 0)) > 0);

        // A name no installed font answers draws as the face's own font does.
        D::setDateShowDay(true);
        D::setDateShowMonth(true);
        const QImage own = render(date);
        D::setDateFont(QStringLiteral("NoSuchFont"));
        QVERIFY(render(date) == own);
        // Two pictures that both lacked the day would also be equal, so the comparison above needs
        // this proof of ink.
        QVERIFY(maxAlpha(own, DigitalClockDate::dayBox(face)) > 0);
    }

    // The month and the day of the month each keep to their own part of the
    // box, whatever their glyphs: their inks never touch.
    void monthAndDayKeepApart_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("font");
        QTest::newRow("default font, December") << QDate(2025, 12, 9) << QStringLiteral("DS-DIGITAL");
        QTest::newRow("default font, September") << QDate(2025, 9, 30) << QStringLiteral("DS-DIGITAL");
        QTest::newRow("thin face, June") << QDate(2025, 6, 18) << QStringLiteral("HelveticaNeue-Thin");
        QTest::newRow("tall display face") << QDate(2025, 8, 27) << QStringLiteral("Starlight");
    }
    void monthAndDayKeepApart()
    {
        QFETCH(QDate, date);
        QFETCH(QString, font);
        // The wall time comes first and the refresh second, so that the strip built below shows
        // the date of this row.
        m_clock.setWall(QDateTime(date, QTime(10, 8, 15)));
        m_time.refresh();
        D::setDateFont(font);
        D::setDateBackgroundColor(Qt::transparent);
        DigitalClockDate drawn(&m_time, nullptr);
        const QRectF cells = DigitalClockDate::cellBox(QSizeF(kFace), 0).united(DigitalClockDate::cellBox(QSizeF(kFace), 6));
        // Draws the strip with just one of the two parts switched on, so the ink left over can
        // belong to nothing else. Calling it changes the settings, and each call sets both
        // switches.
        const auto inkOfOne = [&](bool day) {
            D::setDateShowDay(day);
            D::setDateShowMonth(!day);
            QImage image = render(drawn);
            // Only the day and the month: the week-day row is cleared away.
            QPainter p(&image);
            // Clear mode wipes the pixels to transparent whatever the fill colour is. The area is
            // widened by a pixel on each side to catch smoothed edges.
            p.setCompositionMode(QPainter::CompositionMode_Clear);
            p.fillRect(cells.toAlignedRect().adjusted(-1, -1, 1, 1), Qt::transparent);
            p.end();
            return inkRect(image);
        };
        const QRect day = inkOfOne(true);
        const QRect month = inkOfOne(false);
        // Has to come before the comparison of rows: the bottom of a null rectangle is -1, so a
        // missing month would pass as lying above the day.
        QVERIFY(!day.isEmpty() && !month.isEmpty());
        // QRect::bottom() is the last row inside the rectangle, so "less than" means that no row
        // is shared. Month ink ending on row 80 and day ink starting on row 81 would pass.
        QVERIFY2(month.bottom() < day.top(), qPrintable(QStringLiteral("month ink rows %1-%2, day %3-%4")
                                                             .arg(month.top())
                                                             .arg(month.bottom())
                                                             .arg(day.top())
                                                             .arg(day.bottom())));
        // Each whole, not cut at its box.
        QVERIFY(DigitalClockDate::dayBox(QSizeF(kFace)).toAlignedRect().contains(day));
        QVERIFY(DigitalClockDate::monthBox(QSizeF(kFace)).toAlignedRect().contains(month));
    }

    // The stored default spells the font in capitals.
    void defaultFontDraws()
    {
        QCOMPARE(D::dateFont(), QStringLiteral("DS-DIGITAL"));
        DigitalClockDate date(&m_time, nullptr);
        QVERIFY(maxAlpha(render(date), DigitalClockDate::dayBox(QSizeF(kFace))) > 200);
    }

    // The strip turns the page at local midnight on its own.
    void turnsThePageAtMidnight()
    {
        // Set 300 ms before midnight, ahead of the FaceTime and the strip, so that both start on
        // the old day.
        m_clock.setWall(QDateTime(QDate(2025, 3, 5), QTime(23, 59, 59, 700)));
        FaceTime time;
        DigitalClockDate date(&time, nullptr);
        int redraws = 0;
        connect(&date, &StaticPart::needsDisplay, this, [&] { ++redraws; });
        date.start();
        QCOMPARE(date.shownDate(), QDate(2025, 3, 5));
        QVERIFY(date.isRunning());
        // The test moves the clock but does not tell the strip. The check below runs the event
        // loop for up to three seconds, in which the strip has to notice the new day by itself.
        m_clock.setWall(QDateTime(QDate(2025, 3, 6), QTime(0, 0, 0, 50)));
        QTRY_COMPARE_WITH_TIMEOUT(date.shownDate(), QDate(2025, 3, 6), 3000);
        // Counted from before start(), so starting and turning the page may ask for two redraws in
        // all.
        QCOMPARE(redraws, 2);
        // Still running after the turn, since the next midnight has to be caught too.
        QVERIFY(date.isRunning());
        date.stop();
        QVERIFY(!date.isRunning());
    }

    void redrawsOnItsNotification()
    {
        DigitalClockDate date(&m_time, nullptr);
        int redraws = 0;
        connect(&date, &StaticPart::needsDisplay, this, [&] { ++redraws; });
        NotificationCenter::defaultCenter().post(QStringLiteral("notificationRedrawDigitalBackground43987"));
        D::setDateColor(Qt::green);
        // One redraw for the notification posted by hand and one for the colour setting. Both are
        // counted without running the event loop, so delivery has to be immediate.
        QCOMPARE(redraws, 2);
        // A similar name that is not the strip's own must leave the count where it was.
        NotificationCenter::defaultCenter().post(QStringLiteral("notificationRedrawBackgroundDigital"));
        QCOMPARE(redraws, 2);
    }
};

TEMPELO_TEST_MAIN(TestDigitalClockDate)

} // namespace tst_DigitalClockDate

#include "tst_DigitalClockDate.moc"
