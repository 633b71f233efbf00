/*
 * Tests the menu-bar list of world clocks: the cell that turns a record into texts and a day or
 * night face, the separator between rows, and the controller that fills a popover with the stored
 * clocks. A test saves records under the grid's key, the controller reads them when it is about to
 * appear, and its cells write their texts from the current clock. A changed list or a later time
 * therefore shows only at the next opening, while day or night is decided again at each paint. The
 * current clock, the 12-hour switch and worldClockPopover are shared by the whole process, so init
 * and cleanup set them back around each test.
 */
#include "TestMain.h"

#include "core/Globals.h"
#include "platform/Clock.h"
#include "platform/UserDefaults.h"
#include "ui/Popover.h"
#include "ui/buttons/SampleTextButton.h"
#include "ui/controls/views/FilledView.h"
#include "ui/controls/views/TopTableFadeLine.h"
#include "ui/theme/Ink.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/windows/AppWindows.h"
#include "worldclock/ClockInfo.h"
#include "worldclock/WorldClockStatusItemController.h"
#include "worldclock/WorldClockTableCellView.h"
#include "worldclock/WorldClockTableRow.h"
#include "worldclock/ZoneTimeArithmetic.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>

#include <memory>

namespace tst_StatusWorldClocks {

namespace {

// Wednesday 5 March 2025, 10:00 UTC: morning in Paris, evening in Tokyo and
// Sydney, before dawn in New York, midnight in Honolulu.
QDateTime start()
{
    // At this instant all five fixture zones have the same date, from 00:00 in Honolulu to 21:00
    // in Sydney, so one date text fits each row. The day matters too: from 9 March New York is on
    // summer time and would show 06:00 instead of 05:00.
    return QDateTime(QDate(2025, 3, 5), QTime(10, 0), QTimeZone::utc());
}

// The clock is called Home and its city Paris, so a row that shows the wrong one of the two is
// noticed.
ClockInfo paris()
{
    return ClockInfo(QStringLiteral("Home"), QStringLiteral("Paris"), QStringLiteral("Europe/Paris"), 0, 1, 2.35,
                     48.85);
}

// The first count clocks in a fixed order, on which the row indexes in the tests rest: 1 is Tokyo,
// 3 New York, 4 Honolulu. A count above 5 still gives five. Each call builds new records with new
// identifiers, so a test that compares identifiers keeps the list it saved.
QList<ClockInfo> fixtureClocks(int count)
{
    const QList<ClockInfo> all{
        paris(),
        ClockInfo(QStringLiteral("Tokyo"), QStringLiteral("Tokyo"), QStringLiteral("Asia/Tokyo"), 0, 2, 139.69, 35.69),
        ClockInfo(QStringLiteral("Sydney"), QStringLiteral("Sydney"), QStringLiteral("Australia/Sydney"), 0, 3, 151.21,
                  -33.87),
        ClockInfo(QStringLiteral("NYC"), QStringLiteral("New York"), QStringLiteral("America/New_York"), 0, 4, -74.0,
                  40.71),
        ClockInfo(QStringLiteral("Honolulu"), QStringLiteral("Honolulu"), QStringLiteral("Pacific/Honolulu"), 0, 5,
                  -157.86, 21.31),
    };
    return all.mid(0, count);
}

// Reads the names off the labels and not from the records, so the result is what the user sees, in
// the order of the rows.
QStringList shownCities(const WorldClockStatusItemController &list)
{
    QStringList cities;
    for (int row = 0; row < list.numberOfRows(); ++row)
        cities.append(list.cellAt(row)->cityName()->text());
    return cities;
}

} // namespace

class tst_StatusWorldClocks : public QObject
{
    Q_OBJECT

private:
    // Made anew for each test, so one that moves the time does not shift the next. Clock only
    // points to it, and this member decides how long it lives.
    std::unique_ptr<FakeClock> m_clock;

    // The list as the menu-bar item shows it: content of a popover opened
    // under an anchor.
    static void open(Popover &popover)
    {
        // Showing is what makes the controller read its clocks, so the list has to be saved before
        // this call. The wait lets the window reach the screen before sizes and visibility are
        // checked.
        popover.showRelativeToRect(QRect(200, 0, 24, 24));
        QVERIFY(QTest::qWaitForWindowExposed(&popover));
    }

private slots:
    void initTestCase()
    {
        // Expected texts such as "05-Mar-2025" must not vary with the language of the machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void init()
    {
        m_clock = std::make_unique<FakeClock>(start());
        Clock::setCurrent(m_clock.get());
        worldClockUses12HourFormat = false;
        UserDefaults::standard().removeObject(ClockInfo::gridKey());
    }

    void cleanup()
    {
        // This popover outlives the test. A controller left in it could still be shown later, with
        // a callback that refers to local variables of a test that has ended.
        worldClockPopover().close();
        worldClockPopover().setContentViewController(nullptr);
        worldClockUses12HourFormat = false;
        // First take the pointer back, then delete the clock; the other way round the current
        // clock would for a moment be a deleted object.
        Clock::setCurrent(nullptr);
        m_clock.reset();
    }

    // Three rows fit; from four on they scroll within a fixed height; none
    // leaves the short empty panel alone. The popover keeps the view's size
    // inside its border.
    void sizesTheListAndThePopoverToTheCount_data()
    {
        // The heights are made of 72 for the parts around the table and 77 for each row: 72 + 77 =
        // 149 for one clock, 72 + 3 * 77 = 303 for three and 72 + 4 * 77 = 380 for four, where
        // growth stops. The empty panel has a height of its own, 110.
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("height");
        QTest::newRow("no clock") << 0 << 110;
        QTest::newRow("one clock") << 1 << 149;
        QTest::newRow("three clocks") << 3 << 303;
        QTest::newRow("four clocks scroll") << 4 << 380;
        QTest::newRow("five clocks scroll") << 5 << 380;
    }
    void sizesTheListAndThePopoverToTheCount()
    {
        QFETCH(int, count);
        QFETCH(int, height);
        const QList<ClockInfo> clocks = fixtureClocks(count);
        ClockInfo::save(ClockInfo::gridKey(), clocks);
        Popover popover(QStringLiteral("worldClockPopover"));
        auto *list = new WorldClockStatusItemController;
        popover.setContentViewController(list);
        open(popover);

        QCOMPARE(list->numberOfRows(), count);
        QCOMPARE(list->size(), QSize(WorldClockStatusItemController::defaultWidth, height));
        // The 2 is the border, one pixel on either side of the list.
        QCOMPARE(popover.size(), QSize(WorldClockStatusItemController::defaultWidth + 2, height + 2));
        QCOMPARE(list->noClocksView()->isVisible(), count == 0);
        QCOMPARE(list->topLine()->isVisible(), count > 0);
        QCOMPARE(list->clocksTable()->isVisible(), count > 0);
        // Identifiers are unique even between clocks of one city, so this checks both which
        // records are shown and their order.
        for (int row = 0; row < count; ++row)
            QCOMPARE(list->cellAt(row)->clockInfo()->identifier, clocks.at(row).identifier);
        // An empty list has no cell 0 to ask, and its table is hidden.
        if (count > 0) {
            QCOMPARE(list->clocksTable()->height(), height - WorldClockStatusItemController::chromeHeight);
            QCOMPARE(list->cellAt(0)->parentWidget()->height(), WorldClockStatusItemController::rowHeight);
        }
        // Four rows fill the scrolling height exactly; a fifth is out of view.
        QCOMPARE(list->clocksTable()->widget()->height() > list->clocksTable()->viewport()->height(), count > 4);

        // The same size on the next showing: the border is not eaten twice.
        popover.close();
        open(popover);
        QCOMPARE(popover.size(), QSize(WorldClockStatusItemController::defaultWidth + 2, height + 2));
    }

    // Opened from a tray at the foot of the screen, the list lies wholly on
    // the screen, above the tray, the first time as every time: the popover
    // is placed for the size its list takes as it shows.
    void staysOnTheScreenFromTheFirstOpening_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("one clock") << 1;
        QTest::newRow("three clocks") << 3;
    }
    void staysOnTheScreenFromTheFirstOpening()
    {
        QFETCH(int, count);
        ClockInfo::save(ClockInfo::gridKey(), fixtureClocks(count));
        Popover popover(QStringLiteral("worldClockPopover"));
        popover.setContentViewController(new WorldClockStatusItemController);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // The icon ends on the last line of the screen. QRect::bottom() is top + height - 1, so on
        // a screen 1080 high bottom is 1079, the icon starts at 1056 and 1056 + 24 - 1 is 1079
        // again.
        const QRect tray(screen.center().x(), screen.bottom() - 23, 24, 24);
        // The second round starts from the size and place the first one left behind, and has to
        // meet the same conditions.
        for (int opening = 1; opening <= 2; ++opening) {
            popover.showRelativeToRect(tray);
            QVERIFY(QTest::qWaitForWindowExposed(&popover));
            // Two conditions, as a popover pushed back onto the screen could still cover the icon.
            // On failure the message gives its position and size.
            QVERIFY2(screen.contains(popover.geometry()) && !popover.geometry().intersects(tray),
                     qPrintable(QStringLiteral("opening %1: %2,%3 %4x%5")
                                    .arg(opening)
                                    .arg(popover.x())
                                    .arg(popover.y())
                                    .arg(popover.width())
                                    .arg(popover.height())));
            popover.close();
        }
    }

    // The digits are 24-hour whatever the setting; the sun times follow it;
    // the row names the city, not the clock.
    void fillsARowFromItsClock_data()
    {
        // An index into fixtureClocks(5), not an id.
        QTest::addColumn<int>("clock");
        QTest::addColumn<bool>("twelveHour");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("city");
        QTest::newRow("clock named apart from its city") << 0 << false << "11:00" << "Paris";
        QTest::newRow("evening stays 24-hour with am/pm on") << 1 << true << "19:00" << "Tokyo";
        QTest::newRow("midnight") << 4 << false << "00:00" << "Honolulu";
        QTest::newRow("city name with a space") << 3 << true << "05:00" << "New York";
    }
    void fillsARowFromItsClock()
    {
        QFETCH(int, clock);
        QFETCH(bool, twelveHour);
        QFETCH(QString, time);
        QFETCH(QString, city);
        // The switch is set before the cell writes its texts, because the sun times are formatted
        // at that point.
        worldClockUses12HourFormat = twelveHour;
        const ClockInfo record = fixtureClocks(5).at(clock);
        WorldClockTableCellView cell;
        cell.setClockInfo(record);
        cell.showClockInfo();
        QCOMPARE(cell.timeString()->text(), time);
        QCOMPARE(cell.cityName()->text(), city);
        QCOMPARE(cell.dateString()->text(), QStringLiteral("05-Mar-2025"));
        // The expected texts come from the same arithmetic the program uses, so this does not test
        // the astronomy. It tests that the cell hands over zone, longitude and latitude in the
        // right order and puts each text in its own label.
        const ZoneTimeArithmetic::SunTexts sun = ZoneTimeArithmetic::sunriseSunsetTexts(record.timeZone, record.longitude, record.latitude);
        QCOMPARE(cell.sunriseString()->text(), sun.sunrise);
        QCOMPARE(cell.sunsetString()->text(), sun.sunset);
        // Equality with the flag covers both settings in one line: the suffix must be there with
        // the 12-hour format and must be missing without it.
        QCOMPARE(cell.sunriseString()->text().contains(QLatin1String("am")), twelveHour);
        QCOMPARE(cell.sunsetString()->text().contains(QLatin1String("pm")), twelveHour);
    }

    // Showing before any record is set has to be harmless: the time stays blank and the cell
    // counts as day.
    void aCellWithoutClockStaysEmpty()
    {
        WorldClockTableCellView cell;
        cell.showClockInfo();
        QVERIFY(cell.timeString()->text().isEmpty());
        QVERIFY(!cell.isNight());
    }

    // The sunrise and sunset minutes are day here, unlike on the grid's faces.
    void tellsNightFromDay_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<int>("riseHour");
        QTest::addColumn<int>("setHour");
        QTest::addColumn<bool>("night");
        QTest::newRow("midday") << 12 << 0 << 6 << 18 << false;
        QTest::newRow("a minute before sunrise") << 5 << 59 << 6 << 18 << true;
        QTest::newRow("sunrise minute") << 6 << 0 << 6 << 18 << false;
        QTest::newRow("sunset minute") << 18 << 0 << 6 << 18 << false;
        QTest::newRow("a minute after sunset") << 18 << 1 << 6 << 18 << true;
        // Where the sun does not set, rise is -24 and set 24, so any time of day lies between
        // them. Polar night swaps the two: 12:00 is still before a sunrise at 24:00, hence night.
        QTest::newRow("polar day") << 2 << 0 << -24 << 24 << false;
        QTest::newRow("polar night") << 12 << 0 << 24 << -24 << true;
    }
    void tellsNightFromDay()
    {
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(int, riseHour);
        QFETCH(int, setHour);
        QFETCH(bool, night);
        QCOMPARE(WorldClockTableCellView::isNightAt({hour, minute}, {riseHour, 0}, {setHour, 0}), night);
    }

    // Drawn at the city's exact sunrise minute, a row is day; one minute
    // earlier it is night, with white texts.
    void drawsDayOrNightAtEveryPaint()
    {
        const ClockInfo city = paris();
        // The sunrise is computed for the fake clock's day instead of being written down, so the
        // test follows the arithmetic when that changes.
        const ZoneTimeArithmetic::HourAndMinute sunrise = ZoneTimeArithmetic::citySunriseTime(city.timeZone, city.longitude, city.latitude);
        // Keeps the hour within what QTime accepts and away from midnight, so that the minute
        // before sunrise falls on the same date.
        QVERIFY(sunrise.hour > 4 && sunrise.hour < 9);
        const QTimeZone zone("Europe/Paris");
        m_clock->setWall(QDateTime(QDate(2025, 3, 5), QTime(sunrise.hour, sunrise.minute), zone));

        WorldClockTableCellView cell;
        cell.resize(349, 76);
        cell.setClockInfo(city);
        cell.showClockInfo();
        const QImage day = cell.grab().toImage();
        // Asked only after the grab, because painting is what decides between day and night.
        QVERIFY(!cell.isNight());
        QCOMPARE(QColor(day.pixel(0, 0)), QColor(Qt::white));
        // The day's grey, taken dark enough to read on the white card.
        const QColor dayText = cell.cityName()->palette().color(QPalette::WindowText);
        // The text may be darker than the cell's own grey but not lighter.
        QVERIFY(dayText.lightness() <= cell.dayStringsColor().lightness());
        QVERIFY2(Ink::leastContrast(dayText, {cell.dayColor()}) >= 4.5, qPrintable(dayText.name()));

        // Only the clock moves; showClockInfo is not called again, so the next grab has to find
        // out by itself that it is night. addSecs also copes with a sunrise on the full hour,
        // where 07:00 becomes 06:59.
        m_clock->setWall(QDateTime(QDate(2025, 3, 5), QTime(sunrise.hour, sunrise.minute).addSecs(-60), zone));
        const QImage night = cell.grab().toImage();
        QVERIFY(cell.isNight());
        for (QLabel *label : {cell.timeString(), cell.cityName(), cell.dateString(), cell.sunriseString(),
                              cell.sunsetString()})
            QCOMPARE(label->palette().color(QPalette::WindowText), cell.nightStringColor());
        // The night fill is rounded: the very corner is not filled.
        QVERIFY(QColor(night.pixel(0, 38)) != QColor(Qt::white));
        // Row 38 is half of the height of 76, where the left edge is straight and the fill reaches
        // x = 0. The corner differs from it because the rounding leaves it out.
        QVERIFY(night.pixel(0, 0) != night.pixel(0, 38));
    }

    // Every showing reads the stored list again; nothing changes while open.
    void rereadsTheGridListAtEveryShowing()
    {
        ClockInfo::save(ClockInfo::gridKey(), fixtureClocks(1));
        Popover popover(QStringLiteral("worldClockPopover"));
        auto *list = new WorldClockStatusItemController;
        popover.setContentViewController(list);
        open(popover);
        QCOMPARE(shownCities(*list), QStringList{QStringLiteral("Paris")});

        // Two clocks more and five minutes later while the popover is open: the row count and the
        // 11:00 must stay as they were at the opening.
        ClockInfo::save(ClockInfo::gridKey(), fixtureClocks(3));
        m_clock->advance(std::chrono::minutes(5));
        QCOMPARE(list->numberOfRows(), 1);
        QCOMPARE(list->cellAt(0)->timeString()->text(), QStringLiteral("11:00"));

        popover.close();
        open(popover);
        QCOMPARE(shownCities(*list), (QStringList{QStringLiteral("Paris"), QStringLiteral("Tokyo"),
                                                  QStringLiteral("Sydney")}));
        // Ten o'clock UTC and five minutes is 11:05 in Paris, so the second opening took the new
        // time along with the new list.
        QCOMPARE(list->cellAt(0)->timeString()->text(), QStringLiteral("11:05"));
        QCOMPARE(popover.height(), 303 + 2);
    }

    // A missing or unreadable stored list keeps the rows shown before.
    void keepsTheListWhenNothingReadable_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("removed") << QVariant();
        QTest::newRow("not a list of clocks") << QVariant(QStringLiteral("garbage"));
    }
    void keepsTheListWhenNothingReadable()
    {
        QFETCH(QVariant, stored);
        ClockInfo::save(ClockInfo::gridKey(), fixtureClocks(3));
        WorldClockStatusItemController list;
        // Called directly, in place of a popover that shows the list. This first call loads the
        // three rows that the second must keep.
        list.viewWillAppear();
        QCOMPARE(list.numberOfRows(), 3);
        // An invalid value stands for a missing entry, so the key is removed rather than set.
        if (stored.isValid())
            UserDefaults::standard().setObject(ClockInfo::gridKey(), stored);
        else
            UserDefaults::standard().removeObject(ClockInfo::gridKey());
        list.viewWillAppear();
        QCOMPARE(list.numberOfRows(), 3);
        QCOMPARE(list.height(), 303);
    }

    void emptyListLeadsToTheAddClockView()
    {
        // The callback writes to this local variable, so the button may only be used while this
        // function runs.
        int asked = 0;
        auto *list = new WorldClockStatusItemController([&asked] { ++asked; });
        // The shared popover and not one of the test's own, since this is the one the button has
        // to close.
        worldClockPopover().setContentViewController(list);
        open(worldClockPopover());
        QVERIFY(list->noClocksView()->isVisible());
        QVERIFY(list->addClockButton()->isVisible());
        QCOMPARE(list->noClocksView()->backgroundColor(), InterfaceColors::worldClockPopoverBackgroundColor());

        // Sends the button's signal without a mouse click, so the check covers what follows from
        // it: the callback runs once and the popover closes.
        emit list->addClockButton()->actionSent();
        QCOMPARE(asked, 1);
        QVERIFY(!worldClockPopover().isShown());
    }

    // The split separator: 20 points off each end, a 40-point gap between.
    void splitsTheRowSeparator()
    {
        // The middle of 349 is 174.5. Half the gap, 20, to either side gives 154.5 and 194.5, and
        // the outer ends lie at 20 and 349 - 20 = 329. Both parts run along the bottom of the
        // rectangle, at y = 76.
        const auto segments = WorldClockTableRow::separatorSegments(QRectF(0, 0, 349, 76));
        QCOMPARE(segments[0], QLineF(20, 76, 154.5, 76));
        QCOMPARE(segments[1], QLineF(194.5, 76, 329, 76));
        QCOMPARE(segments[1].x1() - segments[0].x2(), 40.0);
    }

    // Set WORLD_CLOCK_LIST_PICTURES to a folder to get the list drawn for
    // 0, 1, 3 and 5 clocks.
    void drawsTheListForLooking()
    {
        // Without the variable the test is skipped and not failed, so ordinary runs write no
        // files.
        const QString folder = qEnvironmentVariable("WORLD_CLOCK_LIST_PICTURES");
        if (folder.isEmpty())
            QSKIP("pictures only on request");
        for (int count : {0, 1, 3, 5}) {
            ClockInfo::save(ClockInfo::gridKey(), fixtureClocks(count));
            Popover popover(QStringLiteral("worldClockPopover"));
            popover.setBackgroundColor(InterfaceColors::worldClockPopoverBackgroundColor());
            popover.setContentViewController(new WorldClockStatusItemController);
            open(popover);
            // One file for each count, such as world-clocks-3.png. The folder must exist already,
            // because saving does not create it.
            QVERIFY(popover.grab().save(QStringLiteral("%1/world-clocks-%2.png").arg(folder).arg(count)));
        }
    }
};

TEMPELO_TEST_MAIN(tst_StatusWorldClocks)

} // namespace tst_StatusWorldClocks

#include "tst_StatusWorldClocks.moc"
