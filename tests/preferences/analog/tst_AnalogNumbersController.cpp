/*
 * Drives the numerals page of the analog settings and checks it against the live settings, the
 * stored values and the redraw log. Most cases follow one path: put the settings in a known state,
 * work a control or show the page, then compare what was written, posted or displayed. The order
 * matters in the cases that count effects: stored values are forgotten and the log is opened just
 * before the step under test, so earlier writes do not count. The size cases guard the numeric
 * limit that keeps the clock face's division valid.
 */
#include "AnalogPageFixture.h"

#include "preferences/analog/AnalogNumbersController.h"
#include "ui/buttons/CustomPopoverWithButtons.h"
#include "ui/buttons/PopButton.h"
#include "ui/buttons/PopUpBorderedButton.h"
#include "ui/buttons/RoundCheckBoxButton.h"
#include "ui/controls/sliders/Slider.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tst_AnalogNumbersController {

using namespace analog_page_test;

class TestAnalogNumbersController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initProgram(); }
    // Runs before each case, so a case may rely on the starting settings. For example, the
    // numerals start switched on, which is why a single click on the show button turns them off.
    void init() { resetSettings(); }

    void fontListIsTheNumeralsList()
    {
        AnalogNumbersController page;
        const QStringList fonts = AnalogNumbersController::availableFonts.split('|');
        // The count pins the list: adding or dropping a face means changing this number and the
        // row count in everyFontRowIsOneLine.
        QCOMPARE(fonts.size(), 25);
        QVERIFY(fonts.contains("Wedgie-Regular"));
        QCOMPARE(page.fontButton()->buttonTitles(), AnalogNumbersController::availableFonts);
        QCOMPARE(page.typeButton()->buttonTitles(), QString("Arab|Roman"));
    }

    // A long face name shortened for its row ("Tex Gyre Heros Bold Ita...")
    // ran onto a second line over the next row: every row of the list draws
    // its title on one line, within the row.
    void everyFontRowIsOneLine()
    {
        AnalogNumbersController page;
        const QList<PopButton *> rows = page.fontButton()->popupViewWithButtons()->rows();
        QCOMPARE(rows.size(), 25);
        bool sawShortened = false;
        for (PopButton *row : rows) {
            // Remembers whether at least one title was cut. Without such a row the case would pass
            // without having tested shortened names at all.
            sawShortened = sawShortened || row->title().endsWith(QLatin1String("..."));
            // With a clear background and black text, any pixel with alpha above zero in the
            // rendered image belongs to something drawn in the row, not to its fill.
            row->setBackgroundColor(Qt::transparent);
            row->setTextColor(Qt::black);
            QImage drawn(row->size(), QImage::Format_ARGB32_Premultiplied);
            drawn.fill(Qt::transparent);
            // Passing DrawChildren alone leaves out the default DrawWindowBackground flag, so the
            // window background is not painted over the transparent image.
            row->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
            // Start values are reversed on purpose: if no pixel is inked, bottom stays at -1 below
            // top, and the check that bottom is at least top reports a blank row.
            int top = drawn.height(), bottom = -1;
            for (int y = 0; y < drawn.height(); ++y)
                for (int x = 0; x < drawn.width(); ++x)
                    if (qAlpha(drawn.pixel(x, y)) > 0) {
                        top = std::min(top, y);
                        bottom = std::max(bottom, y);
                    }
            // The font is looked up by the full title, because a shortened title ending in dots no
            // longer names the face.
            const qreal line = QFontMetricsF(PopButton::rowFont(row->fullTitle())).height();
            QVERIFY2(bottom >= top, qPrintable(row->title()));
            // Ink of one line (a face may reach a little past its stated
            // height) is clear of the row's edges, where the clipped ink of
            // a second line would show.
            QVERIFY2(bottom - top + 1 < 1.5 * line && top > 0 && bottom < drawn.height() - 1,
                     qPrintable(QStringLiteral("%1: ink from %2 to %3, a line is %4")
                                    .arg(row->title())
                                    .arg(top)
                                    .arg(bottom)
                                    .arg(line)));
        }
        QVERIFY(sawShortened);
    }

    // Each control, worked as the user does, writes its setting, which posts
    // the numerals' redraw once and saves.
    void controlWritesItsSetting_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        // The control column is a small command: the word before the colon selects the control and
        // the rest is its argument. Slider arguments are in tenths of a point, so "size:125" must
        // store 12.5.
        QTest::newRow("numerals off") << "show" << "numbersShow" << QVariant(false);
        QTest::newRow("colour") << "colour" << "numbersColor" << QVariant(QColor(Qt::red));
        QTest::newRow("Roman") << "type:Roman" << "numbersType" << QVariant(1);
        QTest::newRow("font Wedgie") << "font:Wedgie-Regular" << "numbersFont" << QVariant("Wedgie-Regular");
        QTest::newRow("font Impact") << "font:Impact" << "numbersFont" << QVariant("Impact");
        QTest::newRow("size 25") << "size:250" << "numbersSize" << QVariant(25.0);
        QTest::newRow("size 12.5") << "size:125" << "numbersSize" << QVariant(12.5);
    }
    void controlWritesItsSetting()
    {
        QFETCH(QString, control);
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        Shown<AnalogNumbersController> shown;
        AnalogNumbersController *page = shown.page;
        // Comes after the page is shown and before the log is opened, so whatever showing the page
        // did cannot satisfy the checks below.
        forgetStored();
        RedrawLog log;
        // Gives "Wedgie-Regular" for "font:Wedgie-Regular", and an empty string for "show" and
        // "colour", whose branches do not use it.
        const QString argument = control.section(':', 1);
        if (control == "show")
            page->showButton()->click();
        else if (control == "colour")
            pickColour(page->colorButton(), value.value<QColor>());
        else if (control.startsWith("type"))
            QVERIFY(pick(page->typeButton(), argument));
        else if (control.startsWith("font"))
            QVERIFY(pick(page->fontButton(), argument));
        else
            page->sizeSlider()->setValue(argument.toInt());
        // Comparing with a one-element list checks both the name and the count: a second redraw,
        // or one for another part of the face, fails here.
        QCOMPARE(log.names, QStringList{numbers});
        QCOMPARE(liveValue(key), value);
        QVERIFY(savedAsLive(key));
    }

    // "Arab" stores 0 and every other title 1.
    void typeTitleGivesCode_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("code");
        QTest::newRow("Arab") << "Arab" << 0;
        QTest::newRow("Roman") << "Roman" << 1;
        // The lower-case spelling shows that the match is case-sensitive: "arab" is not "Arab", so
        // it falls to 1.
        QTest::newRow("other") << "arab" << 1;
    }
    void typeTitleGivesCode()
    {
        QFETCH(QString, title);
        QFETCH(int, code);
        AnalogNumbersController page;
        // Starts from the opposite code, so the case cannot pass when the action writes nothing:
        // for "Arab" the setting is 1 before and must be 0 after.
        P::setNumbersType(1 - code);
        page.typeButton()->setTitle(title);
        // Setting the title and calling the action directly skips the popup, which makes it
        // possible to try a title that is not in the list.
        page.changeNumbersTypeAction();
        QCOMPARE(P::numbersType(), code);
    }

    // Showing the page reads every value, writes and posts nothing.
    void appearanceOnlyReads_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("font");
        QTest::addColumn<double>("size");
        QTest::addColumn<QString>("typeTitle");
        QTest::addColumn<int>("sliderValue");
        // The slider column is ten times the size: 32.0 gives 320 and 36.5 gives 365. A huge size
        // stops at the slider's top of 400, and a NaN ends at the same 320 as the default.
        QTest::newRow("defaults") << 0 << "HelveticaNeue-Thin" << 32.0 << "Arab" << 320;
        QTest::newRow("Roman, unlisted font") << 1 << "NoSuchFont" << 36.5 << "Roman" << 365;
        QTest::newRow("stray type code draws Roman") << 4 << "Impact" << 10.0 << "Roman" << 100;
        QTest::newRow("size beyond the range") << 0 << "Impact" << 1e300 << "Arab" << 400;
        QTest::newRow("size not a number") << 0 << "Impact" << std::numeric_limits<double>::quiet_NaN() << "Arab"
                                           << 320;
    }
    void appearanceOnlyReads()
    {
        QFETCH(int, type);
        QFETCH(QString, font);
        QFETCH(double, size);
        QFETCH(QString, typeTitle);
        QFETCH(int, sliderValue);
        Shown<AnalogNumbersController> shown;
        AnalogNumbersController *page = shown.page;
        // The settings change while the page is hidden, so the values compared below must have
        // been read by the second show.
        page->hide();
        P::setNumbersType(type);
        P::setNumbersFont(font);
        P::setNumbersSize(size);
        P::setNumbersColor(Qt::darkGreen);
        // Follows the setters, since their own writes would otherwise appear as something the page
        // stored or posted.
        forgetStored();
        RedrawLog log;
        page->show();
        QCOMPARE(page->typeButton()->title(), typeTitle);
        QCOMPARE(page->fontButton()->title(), font);
        QCOMPARE(page->sizeSlider()->value(), sliderValue);
        QCOMPARE(page->colorButton()->color(), QColor(Qt::darkGreen));
        QVERIFY(log.names.isEmpty());
        QVERIFY(stored().isEmpty());
        // A font missing from the list must survive being displayed; the page may not replace it
        // with a listed one.
        QCOMPARE(P::numbersFont(), font);
    }

    void numeralsOffGreysTheirControls()
    {
        Shown<AnalogNumbersController> shown;
        AnalogNumbersController *page = shown.page;
        const QList<QWidget *> dependent = page->dependentControls();
        QCOMPARE(dependent.size(), 8);
        QVERIFY(dependent.contains(page->typeButton()) && dependent.contains(page->fontButton()));
        page->showButton()->click();
        QVERIFY(!P::numbersShow());
        for (QWidget *w : dependent)
            QVERIFY(!w->isEnabled());
        // The switch itself must stay usable, or the numerals could not be turned on again from
        // this page.
        QVERIFY(page->showButton()->isEnabled());

        // The way back goes through the setting and a fresh show instead of a click, so enabling
        // is also checked when the page reads its values.
        page->hide();
        P::setNumbersShow(true);
        page->show();
        QVERIFY(page->showButton()->isChecked());
        for (QWidget *w : dependent)
            QVERIFY(w->isEnabled());
    }

    // The face divides by 50 - size: however the size control is driven, the
    // stored size stays at the setting's bound, below 50.
    void sizeNeverReachesFifty_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("to the end") << "end";
        QTest::newRow("page steps past the end") << "pages";
        QTest::newRow("value far beyond") << "beyond";
    }
    void sizeNeverReachesFifty()
    {
        QFETCH(QString, how);
        Shown<AnalogNumbersController> shown;
        Slider *slider = shown.page->sizeSlider();
        if (how == "end") {
            slider->triggerAction(QAbstractSlider::SliderToMaximum);
        } else if (how == "pages") {
            for (int i = 0; i < 20; ++i)
                slider->triggerAction(QAbstractSlider::SliderPageStepAdd);
        } else {
            // This is the slider position for a size of exactly 50, the value at which the divisor
            // 50 - size would be zero.
            slider->setValue(50 * AnalogNumbersController::sizeStepsPerPoint);
        }
        // The bound comes from the setting's own definition and is then checked against 50, so
        // raising the maximum to 50 or more fails here even if slider and setting still agree.
        const double bound = P::live().setting(P::NumbersSize).maximum;
        QVERIFY(bound < 50);
        QCOMPARE(P::numbersSize(), bound);
        QCOMPARE(stored().value("numbersSize").toDouble(), bound);
    }

    // A stored size at the face's pole reads back within the bound, and the
    // page shows it there.
    void storedSizeNearFiftyReadsWithinBound()
    {
        // Writes the stored map directly, bypassing the setter, so loadFromDefaults has to apply
        // the bound. Unbounded, 49.99 would leave a divisor of only 0.01.
        UserDefaults::standard().setObject("TPAnalogPreferences", QVariantMap{{"numbersSize", 49.99}});
        P::loadFromDefaults();
        QVERIFY(P::numbersSize() < 50);
        Shown<AnalogNumbersController> shown;
        QCOMPARE(shown.page->sizeSlider()->value(), shown.page->sizeSlider()->maximum());
    }
};

TEMPELO_TEST_MAIN(TestAnalogNumbersController)

} // namespace tst_AnalogNumbersController

#include "tst_AnalogNumbersController.moc"
