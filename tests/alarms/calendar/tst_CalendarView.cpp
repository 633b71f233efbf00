/*
 * Drives a CalendarView by setters, month steps, clicks and keys, then reads the outcome back from
 * its cells, title, selection, delegate and signal, and in two tests from grabbed pixels. The rule
 * most cases circle round is that a date goes in as a local moment and comes out as the UTC
 * midnight of that local day. Two process-wide settings are shared, the TZ variable and the
 * current Clock: both are pinned before a test body runs, and a test that needs another zone must
 * switch it before it builds local dates. The helpers flatten the six rows of seven cells into
 * lists, so an index stands for row times 7 plus column.
 */
#include "TestMain.h"

#include "alarms/calendar/CalendarBackground.h"
#include "alarms/calendar/CalendarCell.h"
#include "alarms/calendar/CalendarView.h"
#include "alarms/calendar/CalendarViewDelegate.h"
#include "platform/Clock.h"
#include "ui/buttons/FocusMark.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTimeZone>

#include <ctime>
#include <memory>

namespace tst_CalendarView {

namespace {

// QDateTime compares by instant, so a value built here equals one in another time spec that means
// the same moment.
QDateTime utc(int y, int m, int d, int h = 0, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min), QTimeZone::utc());
}

// The result depends on the TZ in force, so a test with a LocalZone must create that object first.
// The data functions run under the UTC set in initTestCase.
QDateTime local(int y, int m, int d, int h = 0, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min), Qt::LocalTime);
}

// Switches the process's local zone for one test and back to UTC after it.
class LocalZone
{
public:
    // Setting the variable is not enough: the C library keeps the zone it has read, and tzset
    // makes it read the new one.
    explicit LocalZone(const QByteArray &tz)
    {
        qputenv("TZ", tz);
        tzset();
    }
    // Runs as well when a failed QCOMPARE returns early from the test, so the next test does not
    // inherit the zone. It sets UTC and not the previous value, so two of these must not be
    // nested: the inner one would end the outer one's zone.
    ~LocalZone()
    {
        qputenv("TZ", "UTC");
        tzset();
    }
    // A copy's destructor would put UTC back while the original is still in scope.
    LocalZone(const LocalZone &) = delete;
    LocalZone &operator=(const LocalZone &) = delete;
};

struct RecordingDelegate final : CalendarViewDelegate
{
    // A pick without a date is stored as an empty optional, which keeps "called with nothing" (one
    // entry) apart from "not called" (no entries).
    QList<std::optional<QDateTime>> picks;
    void didSelectDate(const std::optional<QDateTime> &date) override { picks.append(date); }
};

// The day numbers of the 42 cells, row by row, 0 for an empty cell.
QList<int> grid(const CalendarView &view)
{
    QList<int> days;
    // Row-major order makes indexOf(1) in the first row the column of day 1, and count(0) the
    // number of cells without a date.
    for (const auto &row : view.dayCells())
        for (const CalendarCell *cell : row)
            days.append(cell->representedDate() ? cell->text().toInt() : 0);
    return days;
}

// Gives nullptr when the shown month has no such day. The date is tested before the text, so
// whatever text a cell without a date holds cannot match.
CalendarCell *cellOfDay(const CalendarView &view, int day)
{
    for (const auto &row : view.dayCells())
        for (CalendarCell *cell : row)
            if (cell->representedDate() && cell->text() == QString::number(day))
                return cell;
    return nullptr;
}

// A selected cell without a date appears as 0, so {0} means an empty cell is selected and {} means
// nothing is.
QList<int> selectedDays(const CalendarView &view)
{
    QList<int> days;
    for (const auto &row : view.dayCells())
        for (const CalendarCell *cell : row)
            if (cell->selected())
                days.append(cell->representedDate() ? cell->text().toInt() : 0);
    return days;
}

// Within the rounding of an antialiased edge.
bool closeTo(const QColor &a, const QColor &b)
{
    // Compares channel by channel and leaves alpha out: 200 against 208 passes, 200 against 209
    // does not.
    return std::abs(a.red() - b.red()) <= 8 && std::abs(a.green() - b.green()) <= 8 && std::abs(a.blue() - b.blue()) <= 8;
}

} // namespace

class TestCalendarView : public QObject
{
    Q_OBJECT

    QByteArray m_savedTz;
    // qgetenv gives an empty array both for an unset and for an empty TZ, so this flag decides in
    // cleanupTestCase whether to restore the value or remove the variable.
    bool m_hadTz = false;
    FakeClock m_clock{utc(2026, 3, 10, 12)};

    // The locale is set explicitly because it decides the first column and the names; left to the
    // machine's default, the expected columns and titles would vary.
    std::unique_ptr<CalendarView> makeCalendar(const char *localeName = "en_US")
    {
        auto view = std::make_unique<CalendarView>();
        view->setLocale(QLocale(QString::fromLatin1(localeName)));
        return view;
    }

private slots:
    void initTestCase()
    {
        // The old state has to be read before the variable is overwritten below.
        m_hadTz = qEnvironmentVariableIsSet("TZ");
        m_savedTz = qgetenv("TZ");
        qputenv("TZ", "UTC");
        tzset();
    }
    void cleanupTestCase()
    {
        if (m_hadTz)
            qputenv("TZ", m_savedTz);
        else
            qunsetenv("TZ");
        tzset();
    }
    // Qt Test calls this before each data row too, not just once per test function. The time is
    // set again because todayIsTheLocalDay moves the shared clock.
    void init()
    {
        m_clock.setWall(utc(2026, 3, 10, 12));
        Clock::setCurrent(&m_clock);
    }
    void cleanup() { Clock::setCurrent(nullptr); }

    void interfaceAndDefaults()
    {
        const auto view = makeCalendar();
        QCOMPARE(view->size(), QSize(220, 230));
        QCOMPARE(view->dayLabels().size(), 7);
        QCOMPARE(view->dayCells().size(), 6);
        for (int r = 0; r < 6; ++r) {
            QCOMPARE(view->dayCells()[r].size(), 7);
            for (int c = 0; c < 7; ++c) {
                // Cell names count from 1 along the rows: row 1, column 2 is 7 * 1 + 2 + 1, so
                // "c10". The last is "c42", which is why "c43" finds nothing below.
                QCOMPARE(view->dayCells()[r][c]->objectName(), QStringLiteral("c%1").arg(7 * r + c + 1));
                QCOMPARE(view->dayCells()[r][c]->owner(), view.get());
            }
        }
        QCOMPARE(view->viewByID(QStringLiteral("calendarTitle")), view->calendarTitle());
        QCOMPARE(view->viewByID(QStringLiteral("day3")), view->dayLabels()[2]);
        QCOMPARE(view->viewByID(QStringLiteral("c43")), nullptr);
        QCOMPARE(view->backgroundColor(), QColor(Qt::white));
        QCOMPARE(view->textColor(), QColor(Qt::black));
        QCOMPARE(view->selectionColor(), QColor(Qt::red));
        QCOMPARE(view->todayMarkerColor(), QColor(Qt::green));
        // Before any setDate the view holds the clock's moment with its noon hour, not a midnight.
        QCOMPARE(view->date(), utc(2026, 3, 10, 12));
        QVERIFY(!view->selectedDate());
        QCOMPARE(view->delegate(), nullptr);
    }

    // Where day 1 lands and what the first week-day label says follow the
    // locale's first week day.
    void startColumn_data()
    {
        QTest::addColumn<QString>("localeName");
        QTest::addColumn<QDate>("month");
        QTest::addColumn<int>("column");
        QTest::addColumn<Qt::DayOfWeek>("firstLabelDay");
        // 1 August 2026 is a Saturday, the last column when weeks start on Sunday and column 5
        // when they start on Monday. 1 June 2026 is a Monday, which gives columns 1 and 0 in the
        // same way.
        QTest::newRow("Sunday first, starts Saturday") << "en_US" << QDate(2026, 8, 1) << 6 << Qt::Sunday;
        QTest::newRow("Sunday first, starts Monday") << "en_US" << QDate(2026, 6, 1) << 1 << Qt::Sunday;
        QTest::newRow("Monday first, starts Monday") << "de_DE" << QDate(2026, 6, 1) << 0 << Qt::Monday;
        QTest::newRow("Monday first, starts Saturday") << "en_GB" << QDate(2026, 8, 1) << 5 << Qt::Monday;
    }
    void startColumn()
    {
        QFETCH(QString, localeName);
        QFETCH(QDate, month);
        QFETCH(int, column);
        QFETCH(Qt::DayOfWeek, firstLabelDay);
        const auto view = makeCalendar(localeName.toLatin1().constData());
        view->setDate(local(month.year(), month.month(), 12));
        const QList<int> days = grid(*view);
        QCOMPARE(days.indexOf(1), column);
        QCOMPARE(view->dayCells()[0][column]->representedDate(), std::optional(utc(month.year(), month.month(), 1)));
        const QLocale loc(localeName);
        // The expected label is built from the same QLocale data, so the test checks which day is
        // shown and its upper case, not the spelling of a name.
        QCOMPARE(view->dayLabels()[0]->text(), loc.toUpper(loc.standaloneDayName(firstLabelDay, QLocale::ShortFormat)));
    }

    // Every cell from the start column on holds the next day; the rest stay empty.
    void rowsFilled_data()
    {
        QTest::addColumn<QDate>("month");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("rowsUsed");
        QTest::newRow("31 days from the last column") << QDate(2026, 8, 1) << 6 << 6;
        QTest::newRow("28-day February from column 0") << QDate(2026, 2, 1) << 0 << 4;
        QTest::newRow("leap February from column 6") << QDate(2020, 2, 1) << 6 << 5;
    }
    void rowsFilled()
    {
        QFETCH(QDate, month);
        QFETCH(int, start);
        QFETCH(int, rowsUsed);
        const auto view = makeCalendar();
        view->setDate(local(month.year(), month.month(), 3));
        QCOMPARE(view->lastDayOfTheMonth(), month.daysInMonth());
        const QList<int> days = grid(*view);
        for (int i = 0; i < 42; ++i) {
            // With start 6, index 6 gives day 1 and index 36 gives day 31; index 37 would be day
            // 32 and index 5 day 0, and both must read as empty.
            const int day = i - start + 1;
            QCOMPARE(days[i], day >= 1 && day <= month.daysInMonth() ? day : 0);
        }
        // Checks the table's own numbers by rounding up to whole weeks: (6 + 31 + 6) / 7 is 6
        // rows, (0 + 28 + 6) / 7 is 4.
        QCOMPARE((start + month.daysInMonth() + 6) / 7, rowsUsed);
        for (int r = rowsUsed; r < 6; ++r)
            for (const CalendarCell *cell : view->dayCells()[r])
                QVERIFY(!cell->representedDate());
    }

    void monthStep_data()
    {
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<int>("step");
        QTest::addColumn<QDateTime>("expected");
        QTest::addColumn<QString>("title");
        QTest::newRow("back from January") << local(2026, 1, 15) << -1 << utc(2025, 12, 15) << "December, 2025";
        QTest::newRow("forward from December") << local(2026, 12, 15) << 1 << utc(2027, 1, 15) << "January, 2027";
        // The target month has no 31st, so the step lands on its last day and does not spill into
        // March. The next row does the same backwards and meets the 29th of a leap year.
        QTest::newRow("forward from 31 January") << local(2026, 1, 31) << 1 << utc(2026, 2, 28) << "February, 2026";
        QTest::newRow("back from 31 March, leap year") << local(2024, 3, 31) << -1 << utc(2024, 2, 29) << "February, 2024";
    }
    void monthStep()
    {
        QFETCH(QDateTime, from);
        QFETCH(int, step);
        QFETCH(QDateTime, expected);
        QFETCH(QString, title);
        const auto view = makeCalendar();
        view->setDate(from);
        step > 0 ? view->nextMonth() : view->prevMonth();
        QCOMPARE(view->date(), expected);
        QCOMPARE(view->calendarTitle()->text(), title);
        // Shows that the cells were refilled along with the title: February 2026 must leave 42 -
        // 28 = 14 of them empty.
        QCOMPARE(grid(*view).count(0), 42 - expected.date().daysInMonth());
    }

    // Day 1 at local midnight is the day before in UTC east of Greenwich and
    // still day 1 west of it; the steps go from the local day either way.
    void stepFromDayOneInZones_data()
    {
        QTest::addColumn<QByteArray>("tz");
        QTest::addColumn<int>("offset");
        // The offsets are those of 1 January, when New York is on winter time.
        QTest::newRow("UTC+14") << QByteArray("Pacific/Kiritimati") << 14 * 3600;
        QTest::newRow("UTC+9") << QByteArray("Asia/Tokyo") << 9 * 3600;
        QTest::newRow("UTC") << QByteArray("UTC") << 0;
        QTest::newRow("UTC-5") << QByteArray("America/New_York") << -5 * 3600;
        QTest::newRow("UTC-11") << QByteArray("Pacific/Pago_Pago") << -11 * 3600;
    }
    void stepFromDayOneInZones()
    {
        QFETCH(QByteArray, tz);
        QFETCH(int, offset);
        const LocalZone zone(tz);
        // Guards the test itself: a zone the system does not know can quietly act as UTC, and the
        // row would then pass without testing its offset.
        QCOMPARE(local(2026, 1, 1).offsetFromUtc(), offset);
        const auto view = makeCalendar();

        view->setDate(local(2026, 1, 1));
        QCOMPARE(view->date(), utc(2026, 1, 1));
        view->nextMonth();
        QCOMPARE(view->date(), utc(2026, 2, 1));
        QCOMPARE(view->calendarTitle()->text(), QStringLiteral("February, 2026"));

        // The step forward has moved the view to February, so the step back needs January set
        // afresh.
        view->setDate(local(2026, 1, 1));
        view->prevMonth();
        QCOMPARE(view->date(), utc(2025, 12, 1));
        QCOMPARE(view->calendarTitle()->text(), QStringLiteral("December, 2025"));
    }

    // The hand-over is the UTC midnight of the clicked day, which west of
    // UTC is still the evening before in local time.
    void clickHandsUtcMidnight_data()
    {
        QTest::addColumn<QByteArray>("tz");
        QTest::addColumn<int>("localDay");
        // Midnight UTC on 15 March is 09:00 on the 15th in Tokyo but 20:00 on the 14th in New
        // York, which is on summer time by then.
        QTest::newRow("east of UTC") << QByteArray("Asia/Tokyo") << 15;
        QTest::newRow("west of UTC") << QByteArray("America/New_York") << 14;
    }
    void clickHandsUtcMidnight()
    {
        QFETCH(QByteArray, tz);
        QFETCH(int, localDay);
        const LocalZone zone(tz);
        // Any offset but zero will do here; it proves that the zone took effect.
        QVERIFY(local(2026, 3, 1).offsetFromUtc() != 0);
        const auto view = makeCalendar();
        RecordingDelegate delegate;
        view->setDelegate(&delegate);
        QSignalSpy spy(view.get(), &CalendarView::dateSelected);
        view->setDate(local(2026, 3, 10, 12));
        view->show();

        CalendarCell *cell = cellOfDay(*view, 15);
        QVERIFY(cell);
        QTest::mouseClick(cell, Qt::LeftButton);

        // The delegate and the signal are two separate reports of one click, and each must come
        // exactly once with the same date.
        QCOMPARE(delegate.picks.size(), 1);
        QCOMPARE(delegate.picks[0], std::optional(utc(2026, 3, 15)));
        QCOMPARE(delegate.picks[0]->toLocalTime().date().day(), localDay);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy[0][0].value<std::optional<QDateTime>>(), std::optional(utc(2026, 3, 15)));
        QCOMPARE(view->selectedDate(), std::optional(utc(2026, 3, 15)));
        QCOMPARE(selectedDays(*view), QList<int>{15});
    }

    // 00:30 on 1 April in Tokyo is still 31 March in UTC: the local day wins.
    void setDateEarlyOnFirstEastOfUtc()
    {
        const LocalZone zone("Asia/Tokyo");
        const auto view = makeCalendar();
        const QDateTime early = local(2026, 4, 1, 0, 30);
        // Confirms the premise: 00:30 at nine hours ahead is 15:30 of the day before in UTC, so
        // using the UTC date would show March.
        QCOMPARE(early.toUTC().date(), QDate(2026, 3, 31));
        view->setDate(early);
        QCOMPARE(view->date(), utc(2026, 4, 1));
        QCOMPARE(view->calendarTitle()->text(), QStringLiteral("April, 2026"));
        QCOMPARE(grid(*view).indexOf(1), 3); // 1 April 2026 is a Wednesday
        QCOMPARE(grid(*view).count(0), 42 - 30);
    }

    // French and Russian write month names in lower case, so these rows show that the title raises
    // the first letter. The Russian one also needs the stand-alone form of the name, not the one
    // used inside a full date.
    void title_data()
    {
        QTest::addColumn<QString>("localeName");
        QTest::addColumn<QString>("title");
        QTest::newRow("English") << "en_US" << "March, 2026";
        QTest::newRow("French, lower-case months") << "fr_FR" << "Mars, 2026";
        QTest::newRow("Russian, lower-case months") << "ru_RU" << QString::fromUtf8("Март, 2026");
    }
    void title()
    {
        QFETCH(QString, localeName);
        QFETCH(QString, title);
        const auto view = makeCalendar(localeName.toLatin1().constData());
        view->setDate(local(2026, 3, 5));
        QCOMPARE(view->calendarTitle()->text(), title);
    }

    // A locale change redraws names and columns of what is shown.
    void localeChangeRelays()
    {
        const auto view = makeCalendar("en_US");
        view->setDate(local(2026, 6, 5));
        QCOMPARE(grid(*view).indexOf(1), 1);
        // No setDate follows, so the locale change alone has to move 1 June, a Monday, from column
        // 1 to column 0 and rename the title and labels.
        view->setLocale(QLocale(QStringLiteral("fr_FR")));
        QCOMPARE(view->calendarTitle()->text(), QStringLiteral("Juin, 2026"));
        QCOMPARE(grid(*view).indexOf(1), 0);
        QCOMPARE(view->dayLabels()[0]->text(), QStringLiteral("LUN."));
    }

    void emptyCellClickHandsNoDate()
    {
        const auto view = makeCalendar();
        RecordingDelegate delegate;
        view->setDelegate(&delegate);
        view->setDate(local(2026, 2, 10)); // 28 days from column 0: rows 4 and 5 empty
        // A date is selected first so that its loss can be seen: the click on an empty cell must
        // clear it, not leave it in place.
        view->setSelectedDate(local(2026, 2, 10));
        CalendarCell *empty = view->dayCells()[5][3];
        QVERIFY(!empty->representedDate());

        view->cellClicked(empty);
        QCOMPARE(delegate.picks.size(), 1);
        QVERIFY(!delegate.picks[0]);
        QVERIFY(!view->selectedDate());
        // The cell itself is marked although the view holds no selected date, so the mark cannot
        // be worked out from selectedDate alone.
        QVERIFY(empty->selected());
        QCOMPARE(selectedDays(*view), QList<int>{0});
    }

    void selectionFollowsTheShownMonth()
    {
        const LocalZone zone("America/New_York");
        const auto view = makeCalendar();
        view->setDate(local(2026, 3, 10));
        // Late in the evening of the 20th local time, already the 21st in UTC.
        view->setSelectedDate(local(2026, 3, 20, 23, 30));
        // 23:30 in New York on the 20th is 03:30 UTC on the 21st; the selection keeps the local
        // day, stored as its UTC midnight.
        QCOMPARE(view->selectedDate(), std::optional(utc(2026, 3, 20)));
        QCOMPARE(selectedDays(*view), QList<int>{20});

        view->nextMonth();
        // April has a 20th as well, so the selection must be matched by the full date and not by
        // the day number. It is hidden, not dropped: going back shows it again.
        QVERIFY(selectedDays(*view).isEmpty());
        view->prevMonth();
        QCOMPARE(selectedDays(*view), QList<int>{20});

        view->cellClicked(cellOfDay(*view, 5));
        QCOMPARE(selectedDays(*view), QList<int>{5});
        view->setSelectedDate(std::nullopt);
        QVERIFY(selectedDays(*view).isEmpty());
    }

    void isSameDate_data()
    {
        QTest::addColumn<QDateTime>("a");
        QTest::addColumn<QDateTime>("b");
        QTest::addColumn<bool>("same");
        QTest::newRow("same UTC day, other hours") << utc(2026, 3, 4, 1) << utc(2026, 3, 4, 23) << true;
        QTest::newRow("neighbouring UTC days") << utc(2026, 3, 4, 23, 59) << utc(2026, 3, 5) << false;
        QTest::newRow("same day, other year") << utc(2025, 3, 4) << utc(2026, 3, 4) << false;
        QTest::newRow("one missing") << utc(2026, 3, 4) << QDateTime() << false;
    }
    void isSameDate()
    {
        QFETCH(QDateTime, a);
        QFETCH(QDateTime, b);
        QFETCH(bool, same);
        // An invalid QDateTime in the table stands for a missing date and is turned into an empty
        // optional here.
        QCOMPARE(CalendarView::isSameDate(a, b.isValid() ? std::optional(b) : std::nullopt), same);
        // Two missing dates do not count as the same day, unlike with the optional's own
        // comparison, where two empty ones are equal.
        QVERIFY(!CalendarView::isSameDate(std::nullopt, std::nullopt));
    }

    // Today is the local day of the clock, whatever its UTC date.
    void todayIsTheLocalDay()
    {
        const LocalZone zone("Asia/Tokyo");
        m_clock.setWall(utc(2026, 3, 9, 20)); // 10 March, 05:00 in Tokyo
        const auto view = makeCalendar();
        view->setDate(local(2026, 3, 1));
        QVERIFY(cellOfDay(*view, 10)->isToday());
        // The 9th is the clock's date in UTC, the day that would be marked if the local zone were
        // ignored.
        QVERIFY(!cellOfDay(*view, 9)->isToday());
    }

    // The keys move the day of `date`, into the next or the previous month
    // when it leaves the one shown; the title follows.
    void keysMoveTheDay_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("title");
        QTest::newRow("right") << QDate(2026, 3, 10) << int(Qt::Key_Right) << QDate(2026, 3, 11)
                               << QStringLiteral("March, 2026");
        QTest::newRow("left into February") << QDate(2026, 3, 1) << int(Qt::Key_Left) << QDate(2026, 2, 28)
                                            << QStringLiteral("February, 2026");
        // Seven days on from 28 March is 28 + 7 - 31, the 4th of April.
        QTest::newRow("down a week into April") << QDate(2026, 3, 28) << int(Qt::Key_Down) << QDate(2026, 4, 4)
                                                << QStringLiteral("April, 2026");
        QTest::newRow("up a week") << QDate(2026, 3, 20) << int(Qt::Key_Up) << QDate(2026, 3, 13)
                                   << QStringLiteral("March, 2026");
        // April has no 31st, so a page step stops at the 30th, as a month step does.
        QTest::newRow("page down from the 31st") << QDate(2026, 3, 31) << int(Qt::Key_PageDown) << QDate(2026, 4, 30)
                                                 << QStringLiteral("April, 2026");
        QTest::newRow("page up into last year") << QDate(2026, 1, 10) << int(Qt::Key_PageUp) << QDate(2025, 12, 10)
                                                << QStringLiteral("December, 2025");
        QTest::newRow("right into next year") << QDate(2025, 12, 31) << int(Qt::Key_Right) << QDate(2026, 1, 1)
                                              << QStringLiteral("January, 2026");
    }
    void keysMoveTheDay()
    {
        QFETCH(QDate, from);
        QFETCH(int, key);
        QFETCH(QDate, to);
        const auto view = makeCalendar();
        RecordingDelegate delegate;
        view->setDelegate(&delegate);
        // Noon goes in and midnight is expected after the key, so the hour must not survive the
        // move.
        view->setDate(local(from.year(), from.month(), from.day(), 12));
        // The view takes the focus by Tab and not by a click on it.
        QCOMPARE(view->focusPolicy(), Qt::TabFocus);
        QTest::keyClick(view.get(), Qt::Key(key));
        QCOMPARE(view->date(), utc(to.year(), to.month(), to.day()));
        // QTEST compares with the data column of that name, so the column needs no QFETCH.
        QTEST(view->calendarTitle()->text(), "title");
        QVERIFY(cellOfDay(*view, to.day()));
        // Moving picks nothing.
        QVERIFY(delegate.picks.isEmpty());
        QVERIFY(!view->selectedDate());
    }

    // Space and Return pick the keyboard's day as a click on its cell does.
    void keysPickTheDay_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("space") << int(Qt::Key_Space);
        QTest::newRow("return") << int(Qt::Key_Return);
        QTest::newRow("enter") << int(Qt::Key_Enter);
    }
    void keysPickTheDay()
    {
        QFETCH(int, key);
        const auto view = makeCalendar();
        RecordingDelegate delegate;
        view->setDelegate(&delegate);
        QSignalSpy spy(view.get(), &CalendarView::dateSelected);
        view->setDate(local(2026, 3, 10, 12));
        // Moves from the 10th to the 17th first, so that a pick of the clock's day or of the day
        // passed to setDate would fail.
        QTest::keyClick(view.get(), Qt::Key_Down);
        QTest::keyClick(view.get(), Qt::Key(key));
        QCOMPARE(delegate.picks, QList<std::optional<QDateTime>>{std::optional(utc(2026, 3, 17))});
        QCOMPARE(spy.size(), 1);
        QCOMPARE(view->selectedDate(), std::optional(utc(2026, 3, 17)));
        QCOMPARE(selectedDays(*view), QList<int>{17});
    }

    // The keyboard's day wears the focus ring once the calendar has the focus
    // from the keyboard; the mouse's focus shows none until a key is pressed.
    void keyboardDayShowsTheFocus()
    {
        const auto view = makeCalendar();
        view->setDate(local(2026, 3, 18, 12));
        view->show();
        view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(view.get()));
        // Activating the window may hand the view the focus, and the two reference images below
        // must be free of a ring.
        view->clearFocus();
        const QImage plain = cellOfDay(*view, 18)->grab().toImage();
        const QImage neighbour = cellOfDay(*view, 19)->grab().toImage();
        const QColor ring = FocusMark::colorOn(view->backgroundColor());

        // Stands for a calendar opened by the mouse: it has the focus, yet the cell must look as
        // it did without. The key press after it brings out the ring, on the day moved to.
        view->setFocus(Qt::PopupFocusReason);
        QCOMPARE(cellOfDay(*view, 18)->grab().toImage(), plain);
        QTest::keyClick(view.get(), Qt::Key_Right);
        QCOMPARE(cellOfDay(*view, 18)->grab().toImage(), plain);
        QImage marked = cellOfDay(*view, 19)->grab().toImage();
        QVERIFY(marked != neighbour);
        // Samples the middle of the cell's upper edge, one pixel in, where the ring runs. The
        // ring's edge is smoothed, hence closeTo and not an exact match.
        QVERIFY(closeTo(marked.pixelColor(marked.width() / 2, 1), ring));

        view->clearFocus();
        QCOMPARE(cellOfDay(*view, 19)->grab().toImage(), neighbour);
        // Focus that arrives by Tab shows the ring at once, with no key pressed in the calendar.
        view->setFocus(Qt::TabFocusReason);
        marked = cellOfDay(*view, 19)->grab().toImage();
        QVERIFY(closeTo(marked.pixelColor(marked.width() / 2, 1), ring));
    }

    void drawing()
    {
        const auto view = makeCalendar();
        view->setDate(local(2026, 3, 1));
        view->setSelectedDate(local(2026, 3, 12));
        const QColor background = view->backgroundColor();

        // Today (10 March): the number in the today colour and a bar along the bottom.
        const QImage today = cellOfDay(*view, 10)->grab().toImage();
        const int w = today.width();
        const int h = today.height();
        QCOMPARE(today.pixelColor(w / 2, h - 1), view->todayMarkerColor());
        QCOMPARE(today.pixelColor(w / 2, h - 2), view->todayMarkerColor());
        // Two rows at the bottom belong to the bar; this one, a little higher, must already be
        // background.
        QCOMPARE(today.pixelColor(w / 2, h - 4), background);
        int todayInk = 0;
        int textInk = 0;
        for (int y = 4; y < h - 4; ++y)
            for (int x = 0; x < w; ++x) {
                // Exact equality counts fully covered pixels and passes over the smoothed edges of
                // the digits. The loop leaves out four rows at the top and bottom, so the bar
                // cannot add to the count.
                todayInk += today.pixelColor(x, y) == view->todayMarkerColor();
                textInk += today.pixelColor(x, y) == view->textColor();
            }
        QVERIFY(todayInk > 0);
        QCOMPARE(textInk, 0);

        // The selected day: a disc inset by 3.5 and moved down by 1, no bar.
        const QImage selected = cellOfDay(*view, 12)->grab().toImage();
        // The disc's left edge lies at 3.5, so x = 6 is inside and x = 1 outside. Moved down by 1
        // it spans 4.5 to h - 2.5 in height: row h - 4 is inside, rows 3 and h - 1 are not.
        QCOMPARE(selected.pixelColor(6, h / 2 + 1), view->selectionColor());
        QCOMPARE(selected.pixelColor(w / 2, h - 4), view->selectionColor());
        QCOMPARE(selected.pixelColor(w / 2, 3), background);
        QCOMPARE(selected.pixelColor(1, h / 2), background);
        QCOMPARE(selected.pixelColor(w / 2, h - 1), background);

        // An empty cell is background only, its line included.
        const QImage empty = view->dayCells()[5][6]->grab().toImage();
        // March 2026 starts in column 0 and ends at index 30, so this cell, index 41, has no date
        // and every pixel must match.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                QCOMPARE(empty.pixelColor(x, y), background);

        // Colours set later are drawn at once.
        view->setBackgroundColor(Qt::yellow);
        QCOMPARE(view->rootView()->grab().toImage().pixelColor(1, 1), QColor(Qt::yellow));
        // The cells paint the background too, so the new colour has to reach them as well as the
        // root view.
        QCOMPARE(view->dayCells()[5][6]->grab().toImage().pixelColor(w / 2, h / 2), QColor(Qt::yellow));
    }
};

TEMPELO_TEST_MAIN(TestCalendarView)

} // namespace tst_CalendarView

#include "tst_CalendarView.moc"
