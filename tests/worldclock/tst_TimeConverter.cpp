/*
 * Drives the time converter through its real widgets and checks, step by step, both what they show
 * and which city pairs are stored. Each case starts from a fixed clock, a fixed city list and no
 * pairs, since the clock, the list and the pairs are state that the cases share. A pair enters
 * either straight through the converter or through the picker: search, select a row, Next, the
 * same again, Add. Slides and closings finish only as events run, so the checks on them wait.
 * Cases that set the page's hook for opening a converter clear it again at their end.
 */
#include "KeyboardSteps.h"
#include "TestMain.h"
#include "ThemeResource.h"
#include "WindowReadability.h"

#include "CitiesFixture.h"

#include "platform/Clock.h"
#include "platform/UserDefaults.h"
#include "ui/buttons/AddButton.h"
#include "ui/buttons/LightButton.h"
#include "ui/buttons/SampleTextButton.h"
#include "ui/controls/text/ElidedLabel.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/theme/InterfaceThemes.h"
#include "worldclock/AddNewWorldClockController.h"
#include "worldclock/CityTable.h"
#include "worldclock/TableViewWithReturnKeyAction.h"
#include "worldclock/WorldClockConverterController.h"
#include "worldclock/WorldClockConverterInfo.h"
#include "worldclock/WorldClockConverterTableRow.h"
#include "worldclock/WorldClockDifferencesView.h"
#include "worldclock/WorldClockViewController.h"

#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTimeZone>
#include <QTimer>

#include <memory>

namespace tst_TimeConverter {

namespace {

using cities_fixture::city;

// The search cases rest on what this list holds and on its order: "LON" and "tok" must each find
// one city, "Par" three with Parma first. A city added to the fixture can change those results.
QList<city_timezone> fixtureCities()
{
    return cities_fixture::cities();
}

// Takes the latitude first, as the calls below write a place, and hands the two on with the
// longitude first. The one name fills both leading texts of the record.
ClockInfo clock(const char *name, const char *zone, double lat, double lon)
{
    return ClockInfo(QLatin1String(name), QLatin1String(name), QLatin1String(zone), 0, 7, lon, lat);
}

// The pairs as load() gives them, not as a converter's table shows them, written like
// "London-Tokyo" in their order. Only the names are compared, so a case that cares for zones or
// coordinates must look at the pair itself.
QStringList storedPairs()
{
    QStringList out;
    for (const WorldClockConverterInfo &pair : WorldClockConverterInfo::load())
        out << pair.firstCity->clockCity + QLatin1Char('-') + pair.secondCity->clockCity;
    return out;
}

// How tall the ink of a control's title stands, as its window shows it: the
// rows of its inner area that hold a pixel standing out from the commonest
// colour there.
int inkHeight(QWidget *control)
{
    // The whole window is pictured, so that the ground behind the control is drawn as well; the
    // control's place is then mapped into that picture.
    QWidget *window = control->window();
    const QImage picture = window->grab().toImage();
    const QRect area(control->mapTo(window, QPoint(0, 0)), control->size());
    // Cutting 12 from each side and 3 from top and bottom keeps the control's border from counting
    // as ink: of a control 100 by 30, the middle 76 by 24 is left. From here on the rows and
    // columns are the picture's pixels, which can be finer than the widget's.
    const QRect inner = tempelo_test::inPicture(area.adjusted(12, 3, -12, -3), picture);
    const QColor ground = tempelo_test::commonestColour(picture, inner);
    int top = -1, bottom = -1;
    // One pixel with a contrast above 2 is enough for a row to count, which leaves faint edges of
    // the letters out.
    for (int y = inner.top(); y <= inner.bottom(); ++y)
        for (int x = inner.left(); x <= inner.right(); ++x)
            if (contrastRatio(picture.pixelColor(x, y), ground) > 2) {
                // The first row with ink fixes the top and each later one moves the bottom, so
                // empty rows in between, as under the dot of an "i", belong to the height.
                top = top < 0 ? y : top;
                bottom = y;
                break;
            }
    // Without ink the height is 0. Otherwise both end rows count and the result goes back to
    // widget pixels, rounded down: rows 10 to 23 are 14 rows, which at a pixel ratio of 2 gives 7.
    return top < 0 ? 0 : int((bottom - top + 1) / picture.devicePixelRatio());
}

} // namespace

// The time converter: adding, removing and storing pairs, opening and
// closing over its page, and the two-step pair picker.
class tst_TimeConverter : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeClock> m_clock;

    // Finds the open picker by its object name among the converter's direct children; null when
    // there is none.
    static AddNewWorldClockController *picker(WorldClockConverterController &converter)
    {
        return converter.findChild<AddNewWorldClockController *>(
            QLatin1String(WorldClockConverterController::pickerName), Qt::FindDirectChildrenOnly);
    }

    // Types text as the user would and selects result row 0.
    static void choose(AddNewWorldClockController *p, const QString &text)
    {
        // The keys add to what the field already holds, so it must be empty here. That is so in a
        // new picker and again after the step to the second city, which clears it.
        QTest::keyClicks(p->searchTextField(), text);
        QVERIFY(!p->allCityes().isEmpty());
        p->table()->selectRow(0);
    }

private slots:
    // Runs before each case, so that no case sees the pairs or the clock another one left.
    void init()
    {
        // 15 January 2025, 12:00 UTC.
        m_clock = std::make_unique<FakeClock>(QDateTime(QDate(2025, 1, 15), QTime(12, 0), QTimeZone::utc()));
        // The clock is handed over as a bare pointer and stays owned by the fixture, so it must
        // live until cleanup() takes it back.
        Clock::setCurrent(m_clock.get());
        // Pairs live in two places, the stored object and the list in memory. Both are emptied, or
        // pairs of an earlier case could come back from the other one.
        UserDefaults::standard().removeObject(WorldClockConverterInfo::converterKey());
        WorldClockConverterInfo::converterPairs().clear();
        CityTable::setAllCitiesList(fixtureCities());
    }
    void cleanup()
    {
        // Taken back before the clock is destroyed; the other way round the current clock would
        // point to a dead object for a moment.
        Clock::setCurrent(nullptr);
        m_clock.reset();
    }

    // Pairs are stored at once, in the order added, duplicates and a city
    // paired with itself included; removing follows the selected row.
    void addAndRemovePairs()
    {
        WorldClockConverterController converter;
        const ClockInfo london = clock("London", "Europe/London", 51.51, -0.13);
        const ClockInfo tokyo = clock("Tokyo", "Asia/Tokyo", 35.69, 139.69);
        const ClockInfo sydney = clock("Sydney", "Australia/Sydney", -33.87, 151.21);
        converter.addConverterPair(london, tokyo);
        converter.addConverterPair(tokyo, tokyo);
        converter.addConverterPair(london, tokyo);
        converter.addConverterPair(sydney, london);
        QCOMPARE(storedPairs(), QStringList({"London-Tokyo", "Tokyo-Tokyo", "London-Tokyo", "Sydney-London"}));
        QCOMPARE(converter.table()->tableView()->rowCount(), 4);

        // No row has been selected so far, and removing must then leave the four pairs as they
        // are.
        converter.removeSelectedConverterPair();
        QCOMPARE(storedPairs().size(), 4);

        // Row 1 is Tokyo-Tokyo. The two equal pairs around it both stay and move together as rows
        // 0 and 1.
        converter.table()->selectRow(1);
        converter.removeSelectedConverterPair();
        QCOMPARE(storedPairs(), QStringList({"London-Tokyo", "London-Tokyo", "Sydney-London"}));
        QCOMPARE(converter.table()->tableView()->rowCount(), 3);

        // A reopened converter shows what was stored, in order.
        WorldClockConverterInfo::converterPairs().clear();
        // The list in memory was just emptied, so these three rows can only come from the store.
        WorldClockConverterController reopened;
        QCOMPARE(reopened.table()->tableView()->rowCount(), 3);

        for (int i = 0; i < 3; ++i) {
            // Selected anew for each removal; the next pair has then moved up to row 0.
            converter.table()->selectRow(0);
            converter.removeSelectedConverterPair();
        }
        // Removing the last pair stores an empty list and does not drop the key: there is still a
        // valid object, but no pair in it.
        QVERIFY(UserDefaults::standard().object(WorldClockConverterInfo::converterKey()).isValid());
        QCOMPARE(storedPairs(), QStringList());
        QCOMPARE(converter.table()->tableView()->rowCount(), 0);
    }

    // One converter per page; it slides in, refreshes while shown and
    // removes itself when closed.
    void openAndClose()
    {
        QWidget page;
        page.resize(800, 500);
        page.show();
        WorldClockConverterController *converter = WorldClockConverterController::openOver(&page);
        QVERIFY(converter);
        QCOMPARE(converter->objectName(), QStringLiteral("wcDiffCont"));
        // Looked at before any event runs, while the converter still stands above the page's top
        // edge; the wait further down sees it arrive.
        QVERIFY(converter->y() < 0);
        // A second call for the same page gives null, not the converter that is already open.
        QCOMPARE(WorldClockConverterController::openOver(&page), nullptr);
        QTRY_COMPARE(converter->pos(), QPoint(0, 0));
        QCOMPARE(converter->size(), page.size());
        QVERIFY(converter->refreshTimer() && converter->refreshTimer()->isActive());
        // In milliseconds: a refresh every 20 seconds.
        QCOMPARE(converter->refreshTimer()->interval(), 20000);

        // Turns null once the converter is destroyed, which closing does with a delay; the plain
        // pointer must not be used after that.
        QPointer<WorldClockConverterController> watched(converter);
        converter->closeWorldClockDifferences();
        QTRY_VERIFY(!watched);
        // With the old converter gone the page takes a new one, so the limit of one per page does
        // not outlast the closing.
        QVERIFY(WorldClockConverterController::openOver(&page));
    }

    // The world-clock page's button opens one converter over the page.
    void pageButtonOpensConverter()
    {
        // Gives the page its way to open a converter; it must be in place before the button's
        // action runs.
        WorldClockConverterController::install();
        WorldClockViewController page;
        page.show();
        page.showWorldClockDifferencesAction();
        // The second press must not lay another converter over the first.
        page.showWorldClockDifferencesAction();
        const auto converters = page.findChildren<WorldClockConverterController *>(Qt::FindDirectChildrenOnly);
        QCOMPARE(converters.size(), 1);
        // The page keeps its own constant for this name, so it and the name the converter gives
        // itself have to change together.
        QCOMPARE(converters.first()->objectName(), QLatin1String(WorldClockViewController::converterViewName));
        // The hook belongs to the class and not to this page, so it would otherwise stay set for
        // the cases that follow.
        WorldClockViewController::setOpenTimeConverter({});
    }

    // First city, Next, second city, Add: the pair reaches the converter
    // and its store; the picker goes away.
    void pickTwoCities()
    {
        WorldClockConverterController converter;
        converter.resize(800, 500);
        converter.show();
        converter.openPairPicker();
        AddNewWorldClockController *p = picker(converter);
        QVERIFY(p);
        // Asking again while the picker is open must not add a second one.
        converter.openPairPicker();
        QCOMPARE(converter.findChildren<AddNewWorldClockController *>().size(), 1);
        QCOMPARE(p->nextOrAddButton()->title(), QStringLiteral("Next"));
        QVERIFY(!p->shouldSelectSecondCity());

        QTest::keyClicks(p->searchTextField(), QStringLiteral("LON"));
        // Capitals find London as well: the search does not mind the case of the letters.
        QCOMPARE(p->allCityes().size(), 1);
        QVERIFY(p->tableContent()->isVisibleTo(p));
        // Results are listed but no row is selected, so Next asks for a location and the picker
        // stays in its first step.
        p->nextOrAddPickerCity();
        QCOMPARE(p->errorLabel()->text(), QStringLiteral("To add a new clock please select a location."));
        QVERIFY(!p->shouldSelectSecondCity());

        // Selecting the row is enough to show the city's name; only Next moves on to the second
        // step.
        p->table()->selectRow(0);
        QCOMPARE(p->firstCityLabel()->text(), QStringLiteral("London"));
        p->nextOrAddPickerCity();
        QVERIFY(p->shouldSelectSecondCity());
        QCOMPARE(p->nextOrAddButton()->title(), QStringLiteral("Add new difference"));
        QCOMPARE(p->searchTextField()->placeholderText(), QStringLiteral("Enter the name for the second city"));
        QCOMPARE(p->searchTextField()->text(), QString());
        QVERIFY(p->allCityes().isEmpty());
        // Asks whether the list is hidden inside the picker, whatever the state of the windows
        // around it.
        QVERIFY(!p->tableContent()->isVisibleTo(p));
        // Still the three letters of "LON", although the field itself is empty by now.
        QCOMPARE(p->searchState().lastNumberOfCharacters, 3);

        // Typing again searches from the third character; the first city stays.
        QTest::keyClicks(p->searchTextField(), QStringLiteral("to"));
        QVERIFY(p->allCityes().isEmpty());
        QTest::keyClicks(p->searchTextField(), QStringLiteral("k"));
        QCOMPARE(p->allCityes().size(), 1);
        // A search result alone changes neither city: London stays the first, and the second
        // remains empty until its row is selected.
        QCOMPARE(p->firstCity().clockCity, QStringLiteral("London"));
        QCOMPARE(p->secondCity().clockCity, QString());
        p->table()->selectRow(0);
        QCOMPARE(p->secondCityLabel()->text(), QStringLiteral("Tokyo"));
        // The picker goes away by itself after Add, with a delay, so it is watched and not touched
        // again.
        QPointer<AddNewWorldClockController> watched(p);
        p->nextOrAddPickerCity();
        QTRY_VERIFY(!watched);

        QCOMPARE(storedPairs(), QStringList({"London-Tokyo"}));
        const WorldClockConverterInfo pair = WorldClockConverterInfo::load().first();
        // The stored pair must carry the whole record of the fixture's city, not just its name.
        // Swapped coordinates would show here: London's latitude of about 51.5 would stand where
        // -0.13 is expected.
        QCOMPARE(pair.firstCity->timeZone, QStringLiteral("Europe/London"));
        QCOMPARE(pair.firstCity->id, 2643743);
        QCOMPARE(pair.firstCity->longitude, -0.13);
        QCOMPARE(pair.secondCity->latitude, 35.69);
        QCOMPARE(converter.table()->tableView()->rowCount(), 1);
    }

    // The same city on both sides, chosen with the Return key.
    void sameCityTwiceWithReturn()
    {
        WorldClockConverterController converter;
        converter.show();
        converter.openPairPicker();
        AddNewWorldClockController *p = picker(converter);
        choose(p, QStringLiteral("Par"));
        QCOMPARE(p->allCityes().size(), 3);
        // Return in the table does the work of the button, Next in the first step and Add in the
        // second. Row 0 of the three results is Parma, hence the pair at the end.
        QTest::keyClick(p->table(), Qt::Key_Return);
        QVERIFY(p->shouldSelectSecondCity());
        choose(p, QStringLiteral("par"));
        QTest::keyClick(p->table(), Qt::Key_Return);
        QTRY_COMPARE(storedPairs(), QStringList({"Parma-Parma"}));
    }

    // Pressing Next with nothing to choose from, first with an empty field and then with "zzz"
    // typed, asks for a valid name and stays in the first step. This is not the message for a list
    // without a selected row, which pickTwoCities() checks.
    void nothingToChoose()
    {
        WorldClockConverterController converter;
        converter.show();
        converter.openPairPicker();
        AddNewWorldClockController *p = picker(converter);
        p->nextOrAddPickerCity();
        QCOMPARE(p->errorLabel()->text(), QStringLiteral("To add a new clock you must to enter a valid name."));
        QVERIFY(p->errorLabel()->isVisibleTo(p));
        QTest::keyClicks(p->searchTextField(), QStringLiteral("zzz"));
        p->nextOrAddPickerCity();
        QCOMPARE(p->errorLabel()->text(), QStringLiteral("To add a new clock you must to enter a valid name."));
        QVERIFY(!p->shouldSelectSecondCity());
    }

    // Cancel in the second step hands nothing over.
    void cancelAddsNothing()
    {
        WorldClockConverterController converter;
        converter.resize(600, 400);
        converter.show();
        converter.openPairPicker();
        AddNewWorldClockController *p = picker(converter);
        choose(p, QStringLiteral("Syd"));
        p->nextOrAddPickerCity();
        // The apostrophe is the third character and so brings this short text to the length at
        // which the search starts. Both cities are now chosen, so Cancel has a complete pair to
        // drop.
        choose(p, QStringLiteral("Xi'"));
        QPointer<AddNewWorldClockController> watched(p);
        p->cancelAction();
        QTRY_VERIFY(!watched);
        QCOMPARE(storedPairs(), QStringList());
        QCOMPARE(converter.table()->tableView()->rowCount(), 0);
    }

    // Saves a picture of the converter and one of the picker's second step to the temporary
    // directory, over those of an earlier run. Nothing here compares them; the case fails only if
    // a step or the saving does.
    void render()
    {
        QWidget page;
        page.resize(900, 560);
        page.setAutoFillBackground(true);
        QPalette dark = page.palette();
        dark.setColor(QPalette::Window, QColor(0x30, 0x34, 0x3c));
        page.setPalette(dark);
        page.show();
        WorldClockConverterController *converter = WorldClockConverterController::openOver(&page);
        converter->addConverterPair(clock("London", "Europe/London", 51.51, -0.13), clock("Tokyo", "Asia/Tokyo", 35.69, 139.69));
        converter->addConverterPair(clock("Paris", "Europe/Paris", 48.85, 2.35), clock("Sydney", "Australia/Sydney", -33.87, 151.21));
        converter->table()->selectRow(0);
        // Waits for the slide to end, or the picture would catch the converter half way down.
        QTRY_COMPARE(converter->pos(), QPoint(0, 0));
        QVERIFY(page.grab().save(QDir::temp().filePath(QStringLiteral("tempelo-time-converter.png"))));

        converter->openPairPicker();
        AddNewWorldClockController *p = picker(*converter);
        QTRY_COMPARE(p->pos(), QPoint(0, 0));
        choose(p, QStringLiteral("Lon"));
        p->nextOrAddPickerCity();
        // No row is selected this time, so the picture shows the second step with its search under
        // way.
        QTest::keyClicks(p->searchTextField(), QStringLiteral("San"));
        QVERIFY(page.grab().save(QDir::temp().filePath(QStringLiteral("tempelo-pair-picker.png"))));
    }

    // The Next button's title is set as the captions beside it are, not
    // fitted to the button: in both steps it stands as tall as Cancel's.
    void nextIsSetAsACaption()
    {
        WorldClockConverterController converter;
        converter.resize(900, 560);
        converter.show();
        QVERIFY(QTest::qWaitForWindowExposed(&converter));
        converter.openPairPicker();
        AddNewWorldClockController *p = picker(converter);
        QTRY_COMPARE(p->pos(), QPoint(0, 0));
        const int cancel = inkHeight(p->cancelButton());
        // Guards the comparison below: were no ink found, both heights would be 0 and the check
        // would pass with nothing measured.
        QVERIFY(cancel > 4);
        for (const char *title : {"Next", "Add new difference"}) {
            // True only when the picker is not yet in the step that goes with the title. For
            // "Next" it is, and nothing happens; for "Add new difference" London is chosen and the
            // picker moves on.
            if (p->shouldSelectSecondCity() != (QLatin1String(title) != QLatin1String("Next"))) {
                choose(p, QStringLiteral("Lon"));
                p->nextOrAddPickerCity();
            }
            QCOMPARE(p->nextOrAddButton()->title(), QLatin1String(title));
            const int next = inkHeight(p->nextOrAddButton());
            // The heights may differ by a fifth or so, reckoned in whole numbers to avoid
            // fractions. With Cancel at 12, Next passes from 10 (60 against 60) to 14 (70 against
            // 72); 9 and 15 fail.
            QVERIFY2(next * 5 <= cancel * 6 && next * 6 >= cancel * 5,
                     qPrintable(QStringLiteral("\"%1\" stands %2 px, \"Cancel\" %3 px").arg(QLatin1String(title)).arg(next).arg(cancel)));
        }
    }

    // Each pair's texts read in every style: a pair stored before, selected
    // as the table takes the keyboard, and one added while the converter
    // shows, as the picker hands it over.
    void pairsReadInEveryStyle_data()
    {
        QTest::addColumn<QString>("style");
        for (const char *style : {"Daylight", "Default", "Midnight"})
            QTest::newRow(style) << QString::fromLatin1(style);
    }
    void pairsReadInEveryStyle()
    {
        QFETCH(QString, style);
        initThemeResource();
        // The style's name is the key to its colours. A name that is not there gives an empty map
        // and no error, so the names in the data rows must match the themes' own.
        InterfaceColors::loadThemeWithDictionary(loadInterfaceThemes().value(style).toMap());
        // Colours and hook are shared by the cases. The guard puts them back even when a failed
        // check leaves this function early.
        const auto restore = qScopeGuard([] {
            InterfaceColors::restoreDefaults();
            WorldClockViewController::setOpenTimeConverter({});
        });
        // Stored before the page opens the converter, so that there is a first row to select when
        // the table takes the keyboard.
        WorldClockConverterInfo::save({WorldClockConverterInfo(clock("London", "Europe/London", 51.51, -0.13),
                                                               clock("Tokyo", "Asia/Tokyo", 35.69, 139.69))});
        WorldClockConverterController::install();
        WorldClockViewController page;
        // As wide as the preferences window gives the page.
        page.resize(700, 560);
        // The window has to be the active one, as a widget in an inactive window does not report
        // the focus checked below.
        tempelo_test::showActive(&page);
        page.showWorldClockDifferencesAction();
        auto *converter = page.findChild<WorldClockConverterController *>();
        QVERIFY(converter);
        QTRY_COMPARE(converter->pos(), QPoint(0, 0));
        QVERIFY(converter->table()->tableView()->hasFocus());
        QCOMPARE(converter->table()->selectedRow(), 0);
        // The longest of names beside a short one: each of them shows.
        converter->addConverterPair(
            clock("San Fernando del Valle de Catamarca", "America/Argentina/Catamarca", -28.47, -65.78),
            clock("Paris", "Europe/Paris", 48.85, 2.35));
        QCOMPARE(converter->table()->tableView()->rowCount(), 2);
        // The new pair must not take the selection, so the one picture holds a selected row and an
        // unselected one.
        QCOMPARE(converter->table()->selectedRow(), 0);
        const QImage picture = page.grab().toImage();
        for (int row = 0; row < 2; ++row) {
            for (QLabel *label : converter->table()->rowView(row)->findChildren<QLabel *>()) {
                // A label without text has no ink to measure.
                if (label->text().trimmed().isEmpty())
                    continue;
                WorldClockConverterTableRow *rowView = converter->table()->rowView(row);
                const QRect inRow(label->mapTo(rowView, QPoint(0, 0)), label->size());
                // Whole, or shortened with "…" by a label that holds the whole.
                const auto *shortened = qobject_cast<ElidedLabel *>(label);
                // An eliding label keeps the full name in text() and tells separately what it
                // paints, so either the two agree or the painted text ends in "…".
                const bool says = shortened ? shortened->shownText() == label->text()
                                                  || shortened->shownText().endsWith(QChar(0x2026))
                                            : tempelo_test::fitsOrSaysSo(label);
                // Both halves are needed: a text can fit its label while the label itself stands
                // out over the edge of the row.
                QVERIFY2(rowView->rect().contains(inRow) && says,
                         qPrintable(QStringLiteral("\"%1\" is cut").arg(label->text())));
                // Mapped to the page this time and not to the row, because the picture is of the
                // page.
                const QRect area(label->mapTo(&page, QPoint(0, 0)), label->size());
                const double contrast = tempelo_test::contrastIn(picture, tempelo_test::inPicture(area, picture));
                QVERIFY2(contrast >= tempelo_test::textContrast,
                         qPrintable(QStringLiteral("row %1%2 \"%3\": %4 : 1")
                                        .arg(row + 1)
                                        .arg(row == 0 ? QStringLiteral(" (selected)") : QString(), label->text())
                                        .arg(contrast, 0, 'f', 2)));
            }
        }
    }

    // By keyboard: the converter opens with the keyboard in its table, the
    // first pair selected and ringed; the arrows select, Delete removes the
    // selected pair; Esc closes the picker alone, the plus button that opened
    // it having the keyboard again, then the converter, the page's button
    // having it again.
    void keyboardWorksTheConverter()
    {
        const ClockInfo london = clock("London", "Europe/London", 51.51, -0.13);
        const ClockInfo tokyo = clock("Tokyo", "Asia/Tokyo", 35.69, 139.69);
        const ClockInfo sydney = clock("Sydney", "Australia/Sydney", -33.87, 151.21);
        // Two pairs, so that there is a row for the Down key to reach and one left after Delete.
        WorldClockConverterInfo::save({WorldClockConverterInfo(london, tokyo), WorldClockConverterInfo(sydney, london)});
        WorldClockConverterController::install();
        WorldClockViewController page;
        page.resize(900, 640);
        tempelo_test::showActive(&page);
        SampleTextButton *opener = page.worldClockDifferencesButton();
        // Opened from the focused button with Space, as by keyboard; the button must have the
        // focus again at the end.
        opener->setFocus(Qt::TabFocusReason);
        QTest::keyClick(opener, Qt::Key_Space);
        QPointer<WorldClockConverterController> converter = page.findChild<WorldClockConverterController *>();
        QVERIFY(converter);
        QTableWidget *table = converter->table()->tableView();
        // Checked before the slide is over: the keyboard is in the table from the start.
        QVERIFY(table->hasFocus());
        QCOMPARE(converter->table()->selectedRow(), 0);
        QTRY_COMPARE(converter->pos(), QPoint(0, 0));
        // The selected pair wears the mark while the table has the keyboard.
        const QImage ringed = converter->table()->rowView(0)->grab().toImage();
        converter->closeButton()->setFocus(Qt::TabFocusReason);
        // The row is still selected, so the focus having left the table is what must make the
        // difference between the two pictures.
        QVERIFY(converter->table()->rowView(0)->grab().toImage() != ringed);
        table->setFocus(Qt::TabFocusReason);

        QTest::keyClick(table, Qt::Key_Down);
        QCOMPARE(converter->table()->selectedRow(), 1);
        QTest::keyClick(table, Qt::Key_Delete);
        QCOMPARE(storedPairs(), QStringList{"London-Tokyo"});
        // The removed pair was the last row, so the selection falls back to the row above it.
        QCOMPARE(converter->table()->selectedRow(), 0);

        converter->addButton()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(converter->addButton(), Qt::Key_Space);
        // Watched, since Esc destroys the picker with a delay; the converter is watched above for
        // the same reason.
        QPointer<AddNewWorldClockController> opened = picker(*converter);
        QVERIFY(opened);
        QTest::keyClick(tempelo_test::keyTarget(&page), Qt::Key_Escape);
        QTRY_VERIFY(!opened);
        QVERIFY(converter && converter->isVisible());
        // The focus must come back to the plus button, inside the converter, or the next Esc would
        // have no converter around it to close.
        QVERIFY(converter->addButton()->hasFocus());

        QTest::keyClick(tempelo_test::keyTarget(&page), Qt::Key_Escape);
        QTRY_VERIFY(!converter);
        QVERIFY(page.isVisible());
        QVERIFY(opener->hasFocus());
        // Delete took Sydney-London away; the two Esc presses must leave the remaining pair
        // stored.
        QCOMPARE(storedPairs(), QStringList{"London-Tokyo"});
        WorldClockViewController::setOpenTimeConverter({});
    }
};

TEMPELO_TEST_MAIN(tst_TimeConverter)

} // namespace tst_TimeConverter

#include "tst_TimeConverter.moc"
