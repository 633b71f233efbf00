/*
 * Drives the date page of the analog preferences through its real controls and checks three things
 * against each other: the control, the live setting and what was saved. Work on a shown page goes
 * through the Shown helper, which can also hide and show the page again to make it re-read its
 * settings. The redraw posts are counted from the moment a RedrawLog is created, so the order of
 * show, forgetStored, log and action decides what a test sees. Settings are global and shared by
 * the test functions, so they are reset before each one.
 */
#include "AnalogPageFixture.h"

#include "preferences/analog/AnalogDateController.h"
#include "ui/buttons/RoundCheckBoxButton.h"
#include "ui/controls/sliders/Slider.h"
#include "ui/controls/text/UnifiedTextField.h"

namespace tst_AnalogDateController {

using namespace analog_page_test;

class TestAnalogDateController : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test, while init() runs again before each test
    // function and each data row, so no row sees a setting written by an earlier one.
    void initTestCase() { initProgram(); }
    void init() { resetSettings(); }

    // The date's list is the numerals' list without "Wedgie-Regular"; before
    // any appearance the pop-up shows its first entry.
    void fontListLeavesOutWedgie()
    {
        AnalogDateController page;
        const QStringList fonts = AnalogDateController::availableFonts.split('|');
        QCOMPARE(fonts.size(), 24);
        QVERIFY(!fonts.contains("Wedgie-Regular"));
        // The pop-up takes its entries as one string joined with '|', the same form that is split
        // above to count the 24 fonts.
        QCOMPARE(page.fontPopupButton()->buttonTitles(), AnalogDateController::availableFonts);
        QCOMPARE(page.fontPopupButton()->title(), QString("AvenirNext-UltraLight"));
    }

    // Each control, worked as the user does, writes its setting, which posts
    // the date's redraw once and saves.
    void controlWritesItsSetting_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        // The three "off" rows expect false after a single click, so they rely on the parts being
        // on after the reset.
        QTest::newRow("day off") << "showDay" << "dateShowDay" << QVariant(false);
        QTest::newRow("month off") << "showMonth" << "dateShowMonth" << QVariant(false);
        QTest::newRow("year off") << "showYear" << "dateShowYear" << QVariant(false);
        QTest::newRow("day colour") << "dayColour" << "dateDayColor" << QVariant(QColor(Qt::green));
        QTest::newRow("month colour") << "monthColour" << "dateMonthColor" << QVariant(QColor(Qt::blue));
        QTest::newRow("year colour") << "yearColour" << "dateYearColor" << QVariant(QColor(Qt::yellow));
        QTest::newRow("font") << "font" << "dateFont" << QVariant("DS-Digital");
        QTest::newRow("size") << "size" << "dateSize" << QVariant(14.5);
    }
    void controlWritesItsSetting()
    {
        QFETCH(QString, control);
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        Shown<AnalogDateController> shown;
        AnalogDateController *page = shown.page;
        // Showing the page has already stored the show settings, so that is dropped here;
        // otherwise the save check could pass on what the appearance wrote. The log starts after
        // the show for the same reason, as an appearance posts three redraws of its own.
        forgetStored();
        RedrawLog log;
        // The switches are toggled and ignore the fetched value, while the colours, font and size
        // are driven by it. The slider holds whole steps: the size row sets 14.5 points as step
        // 145, and qRound keeps a floating-point product just below the whole number from losing a
        // step.
        if (control == "showDay")
            page->showDayButton()->click();
        else if (control == "showMonth")
            page->showMonthButton()->click();
        else if (control == "showYear")
            page->showYearButton()->click();
        else if (control == "dayColour")
            pickColour(page->dayColorButton(), value.value<QColor>());
        else if (control == "monthColour")
            pickColour(page->monthColorButton(), value.value<QColor>());
        else if (control == "yearColour")
            pickColour(page->yearColorButton(), value.value<QColor>());
        else if (control == "font")
            QVERIFY(pick(page->fontPopupButton(), value.toString()));
        else
            page->fontSizeSlider()->setValue(qRound(value.toDouble() * AnalogDateController::sizeStepsPerPoint));
        // Comparing the whole list, not just looking for the name, also fails on a second redraw
        // or on a post of another kind.
        QCOMPARE(log.names, QStringList{date});
        QCOMPARE(liveValue(key), value);
        QVERIFY(savedAsLive(key));
    }

    // Switched off one by one, each part greys its own colour; the font
    // pop-up greys and its caption hides only once all three are off, and the
    // size stays usable throughout.
    void fontGreysOnlyWithAllPartsOff_data()
    {
        QTest::addColumn<bool>("day");
        QTest::addColumn<bool>("month");
        QTest::addColumn<bool>("year");
        // Each bit of the mask is one part: bit 0 the day, bit 1 the month, bit 2 the year. Mask 5
        // gives day 1, month 0, year 1, and the eight masks cover all combinations.
        for (int mask = 0; mask < 8; ++mask)
            QTest::addRow("day %d month %d year %d", mask & 1, (mask >> 1) & 1, (mask >> 2) & 1)
                << bool(mask & 1) << bool(mask & 2) << bool(mask & 4);
    }
    void fontGreysOnlyWithAllPartsOff()
    {
        QFETCH(bool, day);
        QFETCH(bool, month);
        QFETCH(bool, year);
        Shown<AnalogDateController> shown;
        AnalogDateController *page = shown.page;
        // Keeps each switch together with its own colour well and wanted state, so the loops below
        // can't pair a day switch with a month colour.
        const struct {
            RoundCheckBoxButton *button;
            RoundColorWell *well;
            bool on;
        } parts[] = {{page->showDayButton(), page->dayColorButton(), day},
                     {page->showMonthButton(), page->monthColorButton(), month},
                     {page->showYearButton(), page->yearColorButton(), year}};
        // The parts are on after the reset, so a click is needed just for those that should be
        // off; clicking a part meant to stay on would turn it off.
        for (const auto &part : parts)
            if (!part.on)
                part.button->click();
        const bool any = day || month || year;
        // Checked after all the clicks, so a well greyed by a neighbour's switch would show up
        // here too.
        for (const auto &part : parts)
            QCOMPARE(part.well->isEnabled(), part.on);
        QCOMPARE(page->fontPopupButton()->isEnabled(), any);
        QCOMPARE(page->fontLabel()->isHidden(), !any);
        QVERIFY(page->fontSizeSlider()->isEnabled());
        QCOMPARE(P::dateShowDay(), day);
        QCOMPARE(P::dateShowMonth(), month);
        QCOMPARE(P::dateShowYear(), year);

        // The same state read back on the next appearance.
        shown.showAgain();
        QCOMPARE(page->fontPopupButton()->isEnabled(), any);
        QCOMPARE(page->fontLabel()->isHidden(), !any);

        // Any one part on again brings the font back.
        if (!any) {
            page->showMonthButton()->click();
            QVERIFY(page->fontPopupButton()->isEnabled());
            QVERIFY(!page->fontLabel()->isHidden());
            QVERIFY(page->monthColorButton()->isEnabled());
            QVERIFY(!page->dayColorButton()->isEnabled());
        }
    }

    // Each appearance reads every value back and stores the three show
    // settings again: three date redraws and a save.
    void appearanceRereadsAndStoresShowSettings()
    {
        Shown<AnalogDateController> shown;
        AnalogDateController *page = shown.page;
        // The page is already visible, and changes made to the settings take effect on it at the
        // next show, so it is hidden before they are written.
        page->hide();
        P::setDateShowDay(false);
        P::setDateShowMonth(true);
        P::setDateShowYear(false);
        P::setDateDayColor(Qt::cyan);
        P::setDateMonthColor(Qt::magenta);
        P::setDateYearColor(Qt::gray);
        P::setDateFont("Wallpoet");
        P::setDateSize(26.5);
        forgetStored();
        // Created after the setters, so that the posts counted below come from the appearance
        // alone.
        RedrawLog log;
        page->show();
        // One date redraw for each of the three show settings stored again; the colours, font and
        // size are read without a post.
        QCOMPARE(log.names, QStringList(3, date));
        QVERIFY(savedAsLive("dateShowDay") && savedAsLive("dateShowMonth") && savedAsLive("dateShowYear"));
        QVERIFY(!page->showDayButton()->isChecked());
        QVERIFY(page->showMonthButton()->isChecked());
        QVERIFY(!page->showYearButton()->isChecked());
        // The day is off here, yet its well must still take the stored colour, so that the right
        // one is there when the day is switched on again.
        QCOMPARE(page->dayColorButton()->color(), QColor(Qt::cyan));
        QCOMPARE(page->monthColorButton()->color(), QColor(Qt::magenta));
        QCOMPARE(page->yearColorButton()->color(), QColor(Qt::gray));
        QVERIFY(!page->dayColorButton()->isEnabled());
        QVERIFY(page->monthColorButton()->isEnabled());
        QCOMPARE(page->fontPopupButton()->title(), QString("Wallpoet"));
        // The slider counts tenths of a point: 26.5 points stand at step 265.
        QCOMPARE(page->fontSizeSlider()->value(), 265);
        // Moving the slider and the pop-up to the stored values must not write something else
        // back, such as a rounded size or the first font.
        QCOMPARE(P::dateSize(), 26.5);
        QCOMPARE(P::dateFont(), QString("Wallpoet"));
    }

    // With the loaded flag off, a write still changes the live value and posts its redraw but
    // leaves the store alone.
    void whileLoadingWritesPostButDoNotSave()
    {
        Shown<AnalogDateController> shown;
        forgetStored();
        P::setIsLoaded(false);
        RedrawLog log;
        shown.page->showYearButton()->click();
        shown.showAgain();
        // Restored before the checks, because a failing QCOMPARE returns at once and would skip
        // it, leaving the flag off.
        P::setIsLoaded(true);
        // One redraw from the click on the year switch and three from the new appearance make
        // four.
        QCOMPARE(log.names, QStringList(4, date));
        QVERIFY(!P::dateShowYear());
        QVERIFY(stored().isEmpty());
    }
};

TEMPELO_TEST_MAIN(TestAnalogDateController)

} // namespace tst_AnalogDateController

#include "tst_AnalogDateController.moc"
