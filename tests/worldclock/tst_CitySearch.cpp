/*
 * Tests the city search from the bare filter and its per-change state up to the picker views on a
 * world clock page, including pickers opened while the city list is still being read. The lower
 * tests call static functions with their own lists; the view tests go through the program-wide
 * CityTable, whose list init() replaces before each row. The clock, the saved grid and the hook
 * that opens the add view are shared in the same way, so init() and cleanup() reset them around
 * each row. HeldBackCityRead swaps the table read for one that waits at a gate, which lets a test
 * act while the list is missing and then let it come.
 */
#include "KeyboardSteps.h"
#include "TestMain.h"

#include "CitiesFixture.h"

#include "core/Notifications.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "ui/buttons/AddButton.h"
#include "ui/buttons/SampleTextButton.h"
#include "worldclock/AddNewClockController.h"
#include "worldclock/AddNewClockFilledView.h"
#include "core/ColorHelpers.h"
#include "worldclock/AddNewClockTableRow.h"
#include "worldclock/AddNewWorldClockController.h"
#include "worldclock/AddWorldClockTableCellView.h"
#include "worldclock/CityTable.h"
#include "worldclock/ClockCollection.h"
#include "worldclock/TableViewWithReturnKeyAction.h"
#include "worldclock/WorldClockViewController.h"
#include "worldclock/ZoneTimeArithmetic.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QSemaphore>
#include <QToolTip>

#include <memory>

namespace tst_CitySearch {

namespace {

using cities_fixture::city;

// The shared fixture and one city whose name starts with an accent.
QList<city_timezone> fixtureCities()
{
    QList<city_timezone> list = cities_fixture::cities();
    list.append(city(3117735, "Ávila", "Spain", "Europe/Madrid", 40.66, -4.70));
    return list;
}

// Writes each city as "Name/Country", so the two cities called Paris stay apart in the comparisons
// and a failure prints readable text.
QStringList names(const QList<city_timezone> &cities)
{
    QStringList out;
    for (const city_timezone &c : cities)
        out << c.city + QLatin1Char('/') + c.country;
    return out;
}

// Many cities starting "Sa", for the scrolling height.
QList<city_timezone> manySanCities(int count)
{
    QList<city_timezone> out;
    // Counts down so the names descend like the city table: a count of 14 gives San 13 to San 00,
    // with ids 113 to 100. The padding to two digits keeps that order for up to a hundred cities.
    for (int i = count - 1; i >= 0; --i)
        out << city(100 + i, QStringLiteral("San %1").arg(i, 2, 10, QLatin1Char('0')).toUtf8().constData(), "Spain",
                    "Europe/Madrid", 40, -3);
    return out;
}

using Outcome = AddNewClockController::SearchOutcome;

// Stands in for the table read, held back until letGo() (or five seconds,
// so a picker that waits for the read fails the test rather than hangs it).
// The program's list is dropped, so the next use reads.
class HeldBackCityRead
{
public:
    HeldBackCityRead()
    {
        // The reader holds its own reference to the state and not to this object, so a read still
        // waiting at the gate has valid counters and a valid semaphore even if the object goes
        // first.
        CityTable::setBackgroundReader([state = m_state] {
            state->started.fetchAndAddRelaxed(1);
            state->gate.tryAcquire(1, 5000);
            // Counted before the list is handed back, so finished() being 1 does not yet mean that
            // the list has reached the table; a test still has to let the event loop run.
            state->finished.fetchAndAddRelaxed(1);
            return fixtureCities();
        });
    }
    ~HeldBackCityRead()
    {
        // The gate opens first so that a read still held back can end, then the reader is dropped
        // and a loaded list put in place. Tests declare this object before their pages, so it is
        // destroyed after them.
        letGo();
        CityTable::setBackgroundReader({});
        CityTable::setAllCitiesList(fixtureCities());
    }
    // A copy would share the gate, and its destructor would take the program-wide reader away
    // while the first object still counts on it.
    HeldBackCityRead(const HeldBackCityRead &) = delete;
    HeldBackCityRead &operator=(const HeldBackCityRead &) = delete;

    // Each read takes one permit, so a hundred let through the waiting read and later ones too.
    // Calling it again, as the destructor does after a test has, just adds permits.
    void letGo() { m_state->gate.release(100); }
    // Relaxed loads are enough, as the counters are compared as plain numbers and no other data is
    // read on the strength of them.
    int started() const { return m_state->started.loadRelaxed(); }
    int finished() const { return m_state->finished.loadRelaxed(); }

private:
    struct State
    {
        QSemaphore gate;
        QAtomicInt started;
        QAtomicInt finished;
    };
    // Initialised before the constructor's body runs, which the reader installed there needs,
    // since it copies this pointer.
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace

class tst_CitySearch : public QObject
{
    Q_OBJECT

private:
    // Owned here while Clock is given the bare pointer, so cleanup() takes it away from Clock
    // before destroying it.
    std::unique_ptr<FakeClock> m_clock;

    // Sends one key at a time, so the search sees each step: "paris" makes five text changes,
    // where setText() or a paste makes one.
    static void typeInto(QLineEdit *field, const QString &text)
    {
        QTest::keyClicks(field, text);
    }

private slots:
    void init()
    {
        // A fixed moment, 10:07:30 UTC, keeps the times in the result rows from moving on between
        // drawing a row and comparing it.
        m_clock = std::make_unique<FakeClock>(QDateTime(QDate(2025, 3, 5), QTime(10, 7, 30), QTimeZone::utc()));
        Clock::setCurrent(m_clock.get());
        // Pages save their clocks under this key, so a clock added in one row would otherwise be
        // there in the next, and the tests that count clocks from an empty grid would fail.
        UserDefaults::standard().removeObject(ClockInfo::gridKey());
        CityTable::setAllCitiesList(fixtureCities());
    }

    void cleanup()
    {
        // Drops the hook for opening the add view, so that tests which call install() do not
        // change what later pages do.
        WorldClockViewController::setOpenAddClock({});
        Clock::setCurrent(nullptr);
        m_clock.reset();
    }

    void filterMatchesTheNameStartInAnyCase_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        // Parma comes before Paris because the list descends by name and "m" sorts after "i". The
        // two Paris entries keep the order they have in the fixture.
        const QStringList par{"Parma/Italy", "Paris/France", "Paris/United States"};
        QTest::newRow("lower") << "par" << par;
        QTest::newRow("capitals") << "PAR" << par;
        QTest::newRow("longer") << "paris" << QStringList{"Paris/France", "Paris/United States"};
        // "ris" is in Paris but not at its start. In the next row "fra" starts France and also
        // stands inside San Francisco, and neither counts.
        QTest::newRow("inside a name only") << "ris" << QStringList{};
        QTest::newRow("country is not searched") << "fra" << QStringList{};
        // Descending order puts Santiago first, as "t" sorts after the space in the other two
        // names, and then José before Francisco.
        QTest::newRow("keeps descending order") << "san"
                                                << QStringList{"Santiago/Chile", "San José/Costa Rica",
                                                               "San Francisco/United States"};
        QTest::newRow("accent is a letter of its own") << "avi" << QStringList{};
        QTest::newRow("accent matches itself in any case") << "ávi" << QStringList{"Ávila/Spain"};
        QTest::newRow("apostrophe") << "xi'" << QStringList{"Xi'an/China"};
    }
    void filterMatchesTheNameStartInAnyCase()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        // The filter gets its list as an argument, so this checks it without a view and without
        // CityTable.
        QCOMPARE(names(AddNewClockController::filterCities(text, fixtureCities())), expected);
    }

    // The capital dotted I lowers to "i" and a combining dot: it compares
    // as "i", so names that start with it are found by a plain "i" in any
    // case and by the letter itself; the dotless "ı" stays a letter apart.
    void dottedCapitalIStartsANameLikeI_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("İstanbul, typed plainly") << "ist" << QStringList{"İstanbul/Turkey"};
        QTest::newRow("İstanbul, in capitals") << "IST" << QStringList{"İstanbul/Turkey"};
        QTest::newRow("İstanbul, with its own letter") << "İst" << QStringList{"İstanbul/Turkey"};
        // The lowered form spelled out: "i" followed by the combining dot U+0307, two characters
        // where the capital is one. A search that compared lengths or raw prefixes would miss it.
        QTest::newRow("İstanbul, its letter lowered") << QString::fromUtf8("i\u0307st")
                                                       << QStringList{"İstanbul/Turkey"};
        QTest::newRow("İzmir and Izmail") << "iz" << QStringList{"İzmir/Turkey", "Izmail/Ukraine"};
        QTest::newRow("the letter alone")
            << "İ" << QStringList{"İstanbul/Turkey", "İzmir/Turkey", "Izmail/Ukraine"};
        QTest::newRow("dotless i is another letter") << "ıst" << QStringList{};
    }
    void dottedCapitalIStartsANameLikeI()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QList<city_timezone> list = fixtureCities();
        // Added behind the fixture's cities, which have no name starting with "i". The expected
        // lists follow this order, since the filter keeps the order it is given.
        list << city(745044, "İstanbul", "Turkey", "Europe/Istanbul", 41.01, 28.95)
             << city(311046, "İzmir", "Turkey", "Europe/Istanbul", 38.41, 27.14)
             << city(707292, "Izmail", "Ukraine", "Europe/Kyiv", 45.35, 28.84);
        QCOMPARE(names(AddNewClockController::filterCities(text, list)), expected);
    }

    void resultAreaHeight_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("height");
        // The heights follow 12 + 30 per row, with the count held between 1 and 10: none counts as
        // one row, 12 + 30 = 42; nine give 12 + 270 = 282; ten give 312, and so do 250.
        QTest::newRow("none") << 0 << 42;
        QTest::newRow("one") << 1 << 42;
        QTest::newRow("nine") << 9 << 282;
        QTest::newRow("ten") << 10 << 312;
        QTest::newRow("many") << 250 << 312;
    }
    void resultAreaHeight()
    {
        QFETCH(int, count);
        QFETCH(int, height);
        QCOMPARE(AddNewClockController::resultListHeight(count), height);
    }

    // Each row is one change of the text, in order, with what the search
    // did and how many cities it then shows.
    void searchReactsToEachChange_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<int>>("outcomes");
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<int>("searches");
        // The outcomes travel as ints in the table. The counts are the cities shown after each
        // step, while searches is the number of times the list was really filtered over the whole
        // row.
        const int skip = int(Outcome::Skipped), layout = int(Outcome::LaidOut), reload = int(Outcome::Reloaded);
        // "p" empties the list without filtering, "pa" changes nothing more and is skipped, and
        // filtering starts at the third letter. That makes three searches, for "par", "pari" and
        // "paris".
        QTest::newRow("typing a name") << QStringList{"p", "pa", "par", "pari", "paris"}
                                       << QList<int>{reload, skip, reload, reload, reload}
                                       << QList<int>{0, 0, 3, 2, 2} << 3;
        // Once "qzx" has found nothing, "qzxy" cannot find anything either, and going back to
        // "qzx" would repeat the same search. Both are skipped, so the row ends with one search in
        // six changes.
        QTest::newRow("no match: 4th letter and back are not searched")
            << QStringList{"q", "qz", "qzx", "qzxy", "qzx", "qz"} << QList<int>{reload, skip, reload, skip, skip, reload}
            << QList<int>{0, 0, 0, 0, 0, 0} << 1;
        // The way back from "san" to "sa" reloads the table to clear its three rows, though it
        // does no search; on the way up "sa" found the list empty already and was skipped.
        QTest::newRow("deleting to two letters empties the list")
            << QStringList{"s", "sa", "san", "sa"} << QList<int>{reload, skip, reload, reload}
            << QList<int>{0, 0, 3, 0} << 1;
        QTest::newRow("first change after creation is searched")
            << QStringList{"Lon"} << QList<int>{reload} << QList<int>{1} << 1;
        // The empty text in between clears the three matches, and the five letters that then
        // arrive in one change are searched although no shorter text came before them.
        QTest::newRow("paste into an emptied field") << QStringList{"par", "", "Paris"}
                                                     << QList<int>{reload, reload, reload}
                                                     << QList<int>{3, 0, 2} << 2;
        // "Tokyo" does not begin with the text that failed, so the earlier miss says nothing about
        // it and it must be searched.
        QTest::newRow("paste over a text that matched nothing")
            << QStringList{"qzx", "Tokyo"} << QList<int>{reload, reload} << QList<int>{0, 1} << 2;
        QTest::newRow("paste after two letters") << QStringList{"q", "qz", "London"}
                                                 << QList<int>{reload, skip, reload} << QList<int>{0, 0, 1} << 1;
        // "qzxyw" does begin with the failed "qzx", so it is skipped even though it grew by two
        // letters at once.
        QTest::newRow("longer paste after no match still skipped")
            << QStringList{"qzx", "qzxyw"} << QList<int>{reload, skip} << QList<int>{0, 0} << 1;
        // Here the list starts out full, with the fixture's ten cities and Ávila. Short texts
        // leave those 11 in place and never filter.
        QTest::newRow("whole list is only laid out below three letters")
            << QStringList{"", "a"} << QList<int>{layout, layout} << QList<int>{11, 11} << 0;
    }
    void searchReactsToEachChange()
    {
        QFETCH(QStringList, texts);
        QFETCH(QList<int>, outcomes);
        QFETCH(QList<int>, counts);
        QFETCH(int, searches);
        // One state goes through all the texts of a row, as in a picker: each outcome depends on
        // what the steps before it left behind.
        AddNewClockController::SearchState state;
        // Depends on the row's name: renaming the "whole list" row would start it with an empty
        // list and change its expected outcomes.
        if (QByteArray(QTest::currentDataTag()).startsWith("whole list"))
            state.allCityes = fixtureCities();
        for (int i = 0; i < texts.size(); ++i) {
            const Outcome outcome = AddNewClockController::searchTextDidChange(state, texts[i], fixtureCities());
            // The message names the step, since one row makes up to six comparisons at this line.
            QVERIFY2(int(outcome) == outcomes[i], qPrintable(QStringLiteral("step %1 '%2'").arg(i).arg(texts[i])));
            QCOMPARE(state.allCityes.size(), counts[i]);
        }
        QCOMPARE(state.searches, searches);
    }

    void pastingShowsTheSameAsTyping()
    {
        WorldClockViewController typedPage;
        typedPage.show();
        auto *typed = AddNewClockController::open(&typedPage);
        QVERIFY(typed);
        typeInto(typed->searchTextField(), QStringLiteral("paris"));

        // Pasted into a field the user has just emptied.
        WorldClockViewController pastedPage;
        pastedPage.show();
        auto *pasted = AddNewClockController::open(&pastedPage);
        QVERIFY(pasted);
        QLineEdit *field = pasted->searchTextField();
        // Three letters with a match and then one deletion leave the field empty but the search no
        // longer in its first state, which is the case where a paste could be taken for a change
        // to skip.
        typeInto(field, QStringLiteral("lon"));
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QVERIFY(pasted->tableContent()->isHidden());
        // The paste goes through the real clipboard and reaches the search as a single change from
        // empty to five letters.
        QGuiApplication::clipboard()->setText(QStringLiteral("paris"));
        field->paste();

        QCOMPARE(names(pasted->allCityes()), QStringList({"Paris/France", "Paris/United States"}));
        QCOMPARE(names(pasted->allCityes()), names(typed->allCityes()));
        QCOMPARE(pasted->table()->rowCount(), 2);
        // Two rows: 12 + 2 × 30 = 72.
        QCOMPARE(pasted->heightConstant(), 72);
        QVERIFY(!pasted->tableContent()->isHidden());
    }

    void viewShowsResultsAndCollapsesWithout()
    {
        WorldClockViewController page;
        page.show();
        AddNewClockController *view = AddNewClockController::open(&page);
        QVERIFY(view);
        QCOMPARE(view->objectName(), QStringLiteral("searchForACity"));
        QVERIFY(view->allCityes().isEmpty());
        // isHidden() tells whether the widget itself was hidden. isVisible() would also be false
        // merely because a parent is not shown.
        QVERIFY(view->tableContent()->isHidden());
        QVERIFY(!AddNewClockController::open(&page)); // one at a time

        // Two letters are still below the search limit; the "r" typed next makes three and brings
        // the rows.
        typeInto(view->searchTextField(), QStringLiteral("pa"));
        QCOMPARE(view->table()->rowCount(), 0);
        QVERIFY(view->tableContent()->isHidden());
        typeInto(view->searchTextField(), QStringLiteral("r"));
        QCOMPARE(view->table()->rowCount(), 3);
        // Three rows: 12 + 3 × 30 = 102. None of them is selected until the user picks one.
        QCOMPARE(view->heightConstant(), 102);
        QVERIFY(view->table()->selectionModel()->selectedRows().isEmpty());
        // Row 0 is Parma, so row 1 is the French Paris, the first of the two.
        auto *cell = qobject_cast<AddWorldClockTableCellView *>(view->table()->cellWidget(1, 0));
        QVERIFY(cell);
        QCOMPARE(cell->city()->text(), QStringLiteral("Paris, France - Time zone: Europe/Paris"));
        // The expected text comes from the same zone arithmetic the program uses, so this checks
        // that the cell shows the time of its own city's zone, not how a time is written.
        QCOMPARE(cell->timeInCity()->text(), ZoneTimeArithmetic::timeAsStringForTimeZoneIdentifier(QStringLiteral("Europe/Paris")));

        // A single change from "par" to "parz". The text before it had matches, so this one is
        // searched, finds nothing, and the area is hidden with its height back at the least value,
        // 42.
        view->searchTextField()->setText(QStringLiteral("parz"));
        QCOMPARE(view->table()->rowCount(), 0);
        QCOMPARE(view->heightConstant(), 42);
        QVERIFY(view->tableContent()->isHidden());
    }

    void manyResultsScroll()
    {
        // Replaces the list init() set, and must come before the view opens and searches. Fourteen
        // matches are more than the ten rows the area grows to.
        CityTable::setAllCitiesList(manySanCities(14));
        WorldClockViewController page;
        AddNewClockController *view = AddNewClockController::open(&page);
        view->searchTextField()->setText(QStringLiteral("San"));
        QCOMPARE(view->table()->rowCount(), 14);
        // The table holds all 14 rows while the height stops at 12 + 10 × 30 = 312, so the rest
        // are reached by scrolling.
        QCOMPARE(view->heightConstant(), 312);
    }

    void downArrowSelectsTheFirstRow()
    {
        WorldClockViewController page;
        page.show();
        page.activateWindow();
        // A widget has the focus only in the active window, so without this wait the hasFocus()
        // check at the end could fail for reasons outside the picker.
        QVERIFY(QTest::qWaitForWindowActive(&page));
        AddNewClockController *view = AddNewClockController::open(&page);
        QLineEdit *field = view->searchTextField();
        // With no rows there is nothing to select, and the Down key must leave the selection
        // empty.
        field->setText(QStringLiteral("qzx"));
        QTest::keyClick(field, Qt::Key_Down);
        QVERIFY(view->table()->selectionModel()->selectedRows().isEmpty());

        field->setText(QStringLiteral("San"));
        QTest::keyClick(field, Qt::Key_Down);
        const QModelIndexList rows = view->table()->selectionModel()->selectedRows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().row(), 0);
        // The focus has to move along with the selection, because Return in the table is what adds
        // the selected city.
        QVERIFY(view->table()->hasFocus());
    }

    void addingWithoutSelectionExplains_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // An empty field and a text without matches get the same message. The other one is kept
        // for when there are rows to choose from.
        QTest::newRow("empty field") << QString() << "To add a new clock you must to enter a valid name.";
        QTest::newRow("no match") << "qzx" << "To add a new clock you must to enter a valid name.";
        QTest::newRow("matches, none selected") << "par" << "To add a new clock please select a location.";
    }
    void addingWithoutSelectionExplains()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        WorldClockViewController page;
        AddNewClockController *view = AddNewClockController::open(&page);
        // In the empty row this sets the text the field already has, which is no change, so the
        // view is tried just as it opened.
        view->searchTextField()->setText(text);
        view->addSelectedClockAction();
        QCOMPARE(view->errorLabel()->text(), message);
        // The page is never shown in this test, so isVisible() would be false whatever the label
        // does.
        QVERIFY(!view->errorLabel()->isHidden());
        // Waits longer than the closing slide, so a view that had wrongly begun to close would be
        // gone by the next check.
        QTest::qWait(AddNewClockController::closeDuration + 100);
        QCOMPARE(page.findChild<AddNewClockController *>(), view);
        QVERIFY(page.worldClockCollection()->clocksInfo().isEmpty());
    }

    void addingMakesTheClockOfTheSelectedCity_data()
    {
        QTest::addColumn<int>("way"); // 0 add button, 1 double action, 2 Return in the table
        QTest::newRow("add") << 0;
        QTest::newRow("double click") << 1;
        QTest::newRow("return") << 2;
    }
    void addingMakesTheClockOfTheSelectedCity()
    {
        QFETCH(int, way);
        WorldClockViewController page;
        page.show();
        // ClockInfo takes the longitude before the latitude, the other way round from the
        // fixture's city().
        const ClockInfo existing(QStringLiteral("Tokyo"), QStringLiteral("Tokyo"), QStringLiteral("Asia/Tokyo"), 0, 1,
                                 139.69, 35.69);
        page.worldClockCollection()->addClock(existing);
        AddNewClockController *view = AddNewClockController::open(&page);
        view->searchTextField()->setText(QStringLiteral("Par"));
        view->table()->setFocus();
        // "Par" gives Parma, the Paris in France and the Paris in the United States. Taking the
        // last one shows that the clock comes from the selected row and not from the first match
        // of that name.
        view->table()->selectRow(2); // Paris, United States
        // The three ways must end alike. The double click is sent to the viewport, since item
        // views take mouse events there, at the middle of row 2.
        if (way == 0)
            view->addSelectedClockAction();
        else if (way == 1)
            QTest::mouseDClick(view->table()->viewport(), Qt::LeftButton, {},
                               view->table()->visualRect(view->table()->model()->index(2, 0)).center());
        else
            QTest::keyClick(view->table(), Qt::Key_Return);

        QPointer<AddNewClockController> guard(view);
        // The view goes away with the end of its closing slide and not at once, so the test waits
        // for the pointer to turn null.
        QTRY_VERIFY_WITH_TIMEOUT(!guard, 3000);
        const QList<ClockInfo> clocks = page.worldClockCollection()->clocksInfo();
        QCOMPARE(clocks.size(), 2);
        // The clock that was there keeps its place and its values; the new one is put behind it.
        QCOMPARE(clocks.first(), existing);
        const ClockInfo &added = clocks.last();
        QCOMPARE(added.clockName, QStringLiteral("Paris"));
        QCOMPARE(added.clockCity, QStringLiteral("Paris"));
        QCOMPARE(added.timeZone, QStringLiteral("America/Chicago"));
        // The clock carries the city's locID, which tells this Paris from the French one, 2988507.
        QCOMPARE(added.id, 4717560);
        QCOMPARE(added.longitude, -95.56);
        QCOMPARE(added.latitude, 33.66);
        QCOMPARE(added.minuteDecale, 0.0);
        // The identifier is the clock's own and not the city's, so it must be filled in and differ
        // from that of the clock already on the grid.
        QVERIFY(!added.identifier.isEmpty() && added.identifier != existing.identifier);
        QCOMPARE(page.worldClockCollection()->faces().size(), 2);
        // The add must also have been saved: what is read back from the defaults equals the list
        // on the page, order included.
        QCOMPARE(ClockInfo::load(ClockInfo::gridKey()), clocks);
    }

    void cancelSlidesAwayWithoutAdding()
    {
        WorldClockViewController page;
        // The view moves sideways as it closes, so the page is given a definite width for it to
        // cross.
        page.resize(900, 640);
        AddNewClockController *view = AddNewClockController::open(&page);
        view->searchTextField()->setText(QStringLiteral("Par"));
        // A row is selected on purpose: cancelling must add nothing even when there is a city
        // ready to add.
        view->table()->selectRow(0);
        view->cancelAction();
        QPointer<AddNewClockController> guard(view);
        // Looks halfway through the slide, when the view must still exist and have moved from the
        // left edge. A view deleted at once would fail here.
        QTest::qWait(AddNewClockController::closeDuration / 2);
        QVERIFY(guard && guard->x() > 0);
        QTRY_VERIFY_WITH_TIMEOUT(!guard, 3000);
        QVERIFY(page.worldClockCollection()->clocksInfo().isEmpty());
    }

    void returnKeyRunsTheDoubleActionOnlyWhenSet()
    {
        TableViewWithReturnKeyAction table(3, 1);
        QTest::keyClick(&table, Qt::Key_Return); // none set: only the table's own handling
        int runs = 0;
        table.setDoubleAction([&runs] { ++runs; });
        QTest::keyClick(&table, Qt::Key_Return);
        QTest::keyClick(&table, Qt::Key_Down);
        // Three keys were sent and one run is expected: the first Return came before the action
        // was set, and Down is not Return.
        QCOMPARE(runs, 1);
    }

    void installedHookOpensTheViewOnThePageAndOnTheNotification()
    {
        AddNewClockController::install();
        WorldClockViewController page;
        page.show();
        page.addNewClockAction();
        QVERIFY(page.findChild<AddNewClockController *>());
        // A page has one add view at a time, so this one must go before the notification can open
        // another. Deleting it directly also spares the wait for the slide.
        delete page.findChild<AddNewClockController *>();

        NotificationCenter::defaultCenter().post(openAddANewWorldClockInterfaceNotificationvj);
        QTRY_VERIFY(page.findChild<AddNewClockController *>());
        // Posted again while the view is open, it must not put a second one on the page.
        NotificationCenter::defaultCenter().post(openAddANewWorldClockInterfaceNotificationvj);
        QCOMPARE(page.findChildren<AddNewClockController *>().size(), 1);
    }

    // The rows let the pointer through to the table; hovering a row cut
    // short with "…" still shows its whole text in a tool tip, and a row
    // shown whole shows none.
    void hoveredRowShowsWhatItCuts_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("cut");
        QTest::newRow("long city") << "Llan" << true;
        QTest::newRow("short city") << "Lon" << false;
    }
    void hoveredRowShowsWhatItCuts()
    {
        QFETCH(QString, typed);
        QFETCH(bool, cut);
        QList<city_timezone> list = fixtureCities();
        // Put at the front out of name order, which does no harm: each of the two texts matches a
        // single city, so order plays no part.
        list.prepend(city(2644531, "Llanfairpwllgwyngyllgogerychwyrndrobwllllantysiliogogogoch", "United Kingdom",
                          "Europe/London", 53.22, -4.20));
        CityTable::setAllCitiesList(list);
        WorldClockViewController page;
        // Narrow enough that the long name cannot fit in its row, while London with its country
        // and zone still does.
        page.resize(500, 400);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        AddNewClockController *view = AddNewClockController::open(&page);
        QVERIFY(view);
        typeInto(view->searchTextField(), typed);
        QCOMPARE(view->table()->rowCount(), 1);
        auto *cell = qobject_cast<AddWorldClockTableCellView *>(view->table()->cellWidget(0, 0));
        QVERIFY(cell);
        // The label gets its width from the layout, which may run after the row is made; what it
        // cuts cannot be judged before that.
        QTRY_VERIFY(cell->city()->isVisible() && cell->city()->width() > 0);
        QCOMPARE(cell->city()->shownText() != cell->city()->text(), cut);
        // Once drawn, the label knows what it cut.
        QTRY_COMPARE(cell->city()->toolTip().isEmpty(), !cut);
        QWidget *viewport = view->table()->viewport();
        // Since the rows let the pointer through, the event goes to the viewport, and the point
        // over the label has to be given in the viewport's coordinates.
        const QPoint over = cell->city()->mapTo(viewport, QPoint(20, cell->city()->height() / 2));
        // Made by hand and sent directly, so the test needs neither a real pointer nor the delay
        // before a tool tip appears.
        QHelpEvent hover(QEvent::ToolTip, over, viewport->mapToGlobal(over));
        QApplication::sendEvent(viewport, &hover);
        if (cut)
            QTRY_COMPARE(QToolTip::text(), cell->city()->text());
        else
            QCOMPARE(QToolTip::text(), QString());
        // The tool tip belongs to the whole application; left open by the cut row, it could still
        // be there when the next row expects none.
        QToolTip::hideText();
    }

    void selectionDrawsOnlyInAFocusedTable()
    {
        AddNewClockTableRow row;
        QImage image(40, 30, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        row.drawSelectionInRect(painter, QRect(0, 0, 40, 30));
        // An image takes one painter at a time, so this one must end before the second begins on
        // the same image.
        painter.end();
        // The middle of the band, well away from the lines at its top and bottom edges.
        QCOMPARE(image.pixel(20, 15), row.col.rgb());
        // The lines mark the lit row: each reads on the band as a mark.
        for (const int y : {0, 29})
            QVERIFY2(contrastRatio(image.pixelColor(20, y), row.col) >= 3.0,
                     qPrintable(QStringLiteral("%1 on %2").arg(image.pixelColor(20, y).name(), row.col.name())));

        // A selected row of a table without focus draws nothing.
        QTableWidget table(1, 1);
        QStyleOptionViewItem option;
        option.widget = &table;
        option.rect = QRect(0, 0, 40, 30);
        // Selected and enabled, so the table's lack of focus is what must keep the row from
        // drawing its band.
        option.state = QStyle::State_Selected | QStyle::State_Enabled;
        // Wipes the band drawn above; otherwise the last check would see the old pixels.
        image.fill(Qt::white);
        QPainter again(&image);
        row.paint(&again, option, table.model()->index(0, 0));
        again.end();
        QCOMPARE(image.pixel(20, 15), QColor(Qt::white).rgb());
    }

    void renderParResults()
    {
        WorldClockViewController page;
        page.resize(900, 640);
        page.show();
        page.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        AddNewClockController *view = AddNewClockController::open(&page);
        typeInto(view->searchTextField(), QStringLiteral("par"));
        // Down selects row 0, and the highlight of the cells has to follow that selection.
        QTest::keyClick(view->searchTextField(), Qt::Key_Down);
        auto *first = qobject_cast<AddWorldClockTableCellView *>(view->table()->cellWidget(0, 0));
        auto *second = qobject_cast<AddWorldClockTableCellView *>(view->table()->cellWidget(1, 0));
        QVERIFY(first->isHighlighted() && !second->isHighlighted());
        // The picture is left in the temporary folder to be looked at. The test itself checks no
        // more of it than that it could be saved.
        QVERIFY(page.grab().save(QDir::tempPath() + QStringLiteral("/add-clock-par.png")));
    }

    // The pickers open while the city list is still being read (the read
    // is held back here): they wait for nothing, say they are loading, and
    // search what was typed meanwhile once the list comes, as if typed then.
    // The page's read is the one they take.
    void pickersOpenBeforeTheCitiesCome_data()
    {
        // With converter set the row runs the AddNewWorldClockController picker, otherwise the
        // add-clock view; both must behave alike while the list is missing.
        QTest::addColumn<bool>("converter");
        QTest::addColumn<QString>("typedWhileLoading");
        QTest::addColumn<QString>("typedAfter");
        QTest::addColumn<QStringList>("expected");
        const QStringList par{"Parma/Italy", "Paris/France", "Paris/United States"};
        const QStringList paris{"Paris/France", "Paris/United States"};
        QTest::newRow("add clock, three letters") << false << "par" << "" << par;
        QTest::newRow("add clock, too short") << false << "pa" << "" << QStringList{};
        // "pa" is too short when the list comes, and "ri" makes it "pari", which leaves Parma out.
        QTest::newRow("add clock, short then more") << false << "pa" << "ri" << paris;
        QTest::newRow("add clock, more after the list") << false << "par" << "i" << paris;
        // "parz" finds nothing once the list is there, but "par" itself was never searched against
        // it, so the step back must bring the three cities and not be skipped as a known miss.
        QTest::newRow("add clock, no match then fixed") << false << "parz" << QString(QChar(Qt::Key_Backspace)) << par;
        QTest::newRow("converter, three letters") << true << "san"
                                                  << ""
                                                  << QStringList{"Santiago/Chile", "San José/Costa Rica",
                                                                 "San Francisco/United States"};
        QTest::newRow("converter, more after the list") << true << "par" << "is" << paris;
    }
    void pickersOpenBeforeTheCitiesCome()
    {
        QFETCH(bool, converter);
        QFETCH(QString, typedWhileLoading);
        QFETCH(QString, typedAfter);
        QFETCH(QStringList, expected);
        // Must come before the page, because showing the page starts the read that the picker then
        // shares.
        HeldBackCityRead read;
        WorldClockViewController page;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));

        QPointer<QWidget> view;
        if (converter)
            view = new AddNewWorldClockController(&page);
        else
            view = AddNewClockController::open(&page);
        QVERIFY(view);
        // The converter is created directly and not through an open() that places it, so both
        // views are given the page's area here.
        view->setGeometry(page.rect());
        view->show();
        // The accessors belong to two separate classes, so these helpers cast by the same flag
        // that chose which one was created. They look the view up again at each call.
        const auto field = [&] {
            return converter ? static_cast<AddNewWorldClockController *>(view.data())->searchTextField()
                             : static_cast<AddNewClockController *>(view.data())->searchTextField();
        };
        const auto loading = [&] {
            return converter ? static_cast<AddNewWorldClockController *>(view.data())->loadingLabel()
                             : static_cast<AddNewClockController *>(view.data())->loadingLabel();
        };
        const auto found = [&] {
            return names(converter ? static_cast<AddNewWorldClockController *>(view.data())->allCityes()
                                   : static_cast<AddNewClockController *>(view.data())->allCityes());
        };
        QVERIFY(loading()->isVisible());
        typeInto(field(), typedWhileLoading);
        // Even three letters give no rows yet: the typed text waits in the field until there is a
        // list to search.
        QVERIFY(found().isEmpty());
        // Nobody waited for the read: it is still held back.
        QCOMPARE(read.finished(), 0);

        read.letGo();
        // The label goes when the list has reached the picker, which is later than the read's end,
        // so this is the moment to wait for.
        QTRY_VERIFY(!loading()->isVisible());
        QCOMPARE(read.finished(), 1);
        // One read in total: the picker joined the one the page had begun and did not start its
        // own.
        QCOMPARE(read.started(), 1);
        QCOMPARE(field()->text(), typedWhileLoading);
        for (QChar key : typedAfter) {
            // The row's table stores the Backspace key as a character of the string. Both sides
            // are converted in the same way, so it is recognised here and pressed as a key instead
            // of being typed as text.
            if (key == QChar(Qt::Key_Backspace))
                QTest::keyClick(field(), Qt::Key_Backspace);
            else
                QTest::keyClicks(field(), QString(key));
        }
        QCOMPARE(found(), expected);
    }

    // The page closed while the read runs waits for nothing; the list that
    // comes is kept only for a picker still waiting for it.
    void closingThePageKeepsTheCitiesOnlyForAWaitingPicker_data()
    {
        QTest::addColumn<bool>("pickerWaits");
        QTest::newRow("nobody waits") << false;
        QTest::newRow("a picker waits") << true;
    }
    void closingThePageKeepsTheCitiesOnlyForAWaitingPicker()
    {
        QFETCH(bool, pickerWaits);
        HeldBackCityRead read;
        // The picker's parent is a window apart from the page, so the picker outlives the page
        // when that is deleted.
        QWidget converterWindow;
        // On the heap so that it can be deleted in the middle of the read.
        auto *page = new WorldClockViewController;
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        AddNewWorldClockController *picker = pickerWaits ? new AddNewWorldClockController(&converterWindow) : nullptr;
        delete page;
        // Still 0 after the delete: the page's destructor came back without waiting for the held
        // read.
        QCOMPARE(read.finished(), 0);
        QVERIFY(!CityTable::isLoaded());

        read.letGo();
        QTRY_COMPARE(read.finished(), 1);
        if (pickerWaits) {
            QTRY_VERIFY(picker->citiesLoaded());
            typeInto(picker->searchTextField(), QStringLiteral("san"));
            // Santiago, San José and San Francisco: the list reached a picker whose page was
            // already gone.
            QCOMPARE(picker->allCityes().size(), 3);
        }
        // The list's hand-over is queued behind the read's end.
        QCoreApplication::processEvents();
        // With no picker waiting the list is dropped and the table stays unloaded.
        QCOMPARE(CityTable::isLoaded(), pickerWaits);
        QCOMPARE(read.started(), 1);
    }

    // Closing gives the keyboard back to what opened the view: Esc to the
    // plus button or the placeholder's button, the page staying, and Space
    // there opens the search again; an add from the placeholder's button,
    // which goes with the placeholder, gives it to the grid on the new clock.
    void closingGivesTheKeyboardBack_data()
    {
        QTest::addColumn<bool>("fromPlaceholder");
        QTest::addColumn<bool>("add");
        QTest::newRow("Esc from +") << false << false;
        QTest::newRow("add from +") << false << true;
        QTest::newRow("Esc from the placeholder") << true << false;
        QTest::newRow("add from the placeholder") << true << true;
    }
    void closingGivesTheKeyboardBack()
    {
        QFETCH(bool, fromPlaceholder);
        QFETCH(bool, add);
        // The buttons open the view through the installed hook, and cleanup() removes it, so it
        // has to be set for each row.
        AddNewClockController::install();
        WorldClockViewController page;
        page.resize(900, 640);
        tempelo_test::showActive(&page);
        // The buttons are of different classes; the casts give both branches the one type the
        // expression needs.
        QWidget *opener = fromPlaceholder ? static_cast<QWidget *>(page.addFirstClockButton())
                                          : static_cast<QWidget *>(page.addButton());
        // The view can give the focus back only to a widget that had it, so the opener gets it
        // before the key is pressed.
        opener->setFocus(Qt::TabFocusReason);
        QTest::keyClick(opener, Qt::Key_Space);
        QPointer<AddNewClockController> view = page.findChild<AddNewClockController *>();
        QVERIFY(view);
        QVERIFY(view->searchTextField()->hasFocus());
        if (add) {
            // Down from the field selects Parma, the first match, and Return in the table adds it,
            // so the whole add is done without the mouse.
            typeInto(view->searchTextField(), QStringLiteral("Par"));
            QTest::keyClick(view->searchTextField(), Qt::Key_Down);
            QTest::keyClick(view->table(), Qt::Key_Return);
        } else {
            QTest::keyClick(view->searchTextField(), Qt::Key_Escape);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!view, 5000);
        QVERIFY(page.isVisible());
        QCOMPARE(page.worldClockCollection()->clocksInfo().size(), add ? 1 : 0);
        // The first clock takes the placeholder away together with the button that opened the
        // view, so the focus goes to the grid with the new clock, index 0, visibly selected.
        if (add && fromPlaceholder) {
            ClockCollection *grid = page.worldClockCollection();
            QVERIFY(grid->hasFocus());
            QCOMPARE(grid->selectedIndex(), 0);
            QVERIFY(grid->showsSelection());
            // Ends here because the checks below need an opener that is still on the page.
            return;
        }
        // On failure the message names the class of the widget that has the focus instead, or says
        // that nothing has it.
        QVERIFY2(opener->hasFocus(), QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                                                  : "nothing");
        // Opening once more shows that the focused button really works again and that the closed
        // view no longer blocks a new one.
        QTest::keyClick(opener, Qt::Key_Space);
        QVERIFY(page.findChild<AddNewClockController *>());
    }
};

TEMPELO_TEST_MAIN(tst_CitySearch)

} // namespace tst_CitySearch

#include "tst_CitySearch.moc"
