/*
 * Tests the border, time, date and alarms pages of the digital settings from one table of cases. A
 * case pairs a page with one user action and with the setting, value and redraw expected from it,
 * and the same test body runs it with the settings loaded and not loaded. Two further tests cover
 * the opposite direction, where live values appear on the pages, and the fonts the pop-ups offer.
 * The pages are reached through their shared bases, SettingRowsPage and BorderPanel, wherever the
 * controls allow it.
 */
#include "ClockTypes.h"
#include "DigitalPageFixture.h"

#include "clocks/digital/DigitalTimeDrawKit.h"
#include "core/Globals.h"
#include "preferences/digital/DigitalAlarmsController.h"
#include "preferences/digital/DigitalBorderController.h"
#include "preferences/digital/DigitalDateController.h"
#include "preferences/digital/DigitalTimeController.h"
#include "ui/buttons/RoundCheckBoxButton.h"
#include "ui/controls/sliders/Slider.h"
#include "ui/controls/text/UnifiedTextField.h"

#include <functional>
#include <memory>
#include <vector>

namespace tst_DigitalPartPanels {

using namespace digital_page_test;

namespace {

using Action = std::function<bool(QWidget *)>;

// One user action on one page, the setting it writes and the part redrawn.
struct PanelCase
{
    // Becomes part of the test row's name, followed by the loaded or not loaded ending.
    const char *name;
    // Makes a new page on each call, and the caller owns it. The test holds it in a unique_ptr, so
    // no page is shared between rows.
    std::function<QWidget *()> make;
    // Works the control; false when the control could not be worked.
    Action act;
    // The setting's name, used both to read the live value and to look up the saved one.
    const char *key;
    // Must differ from the setting's default, or the test stops before acting: a write that
    // changes nothing would prove nothing.
    QVariant value;
    // The only digital redraw the action may post, and it must be posted exactly once.
    QString redraw;
    // What else the action shows on the page; none: nothing.
    Action shows;
};

template <class Page> std::function<QWidget *()> maker()
{
    return [] { return new Page; };
}

// Wraps an action on a concrete page as one that takes any widget. The cast is unchecked, so the
// case's maker must build a Page or a class derived from it.
template <class Page> Action on(std::function<bool(Page *)> act)
{
    return [act](QWidget *page) { return act(static_cast<Page *>(page)); };
}

// Straight to the well: the colour panel itself may send a colour in two
// steps (its colour, then its alpha).
bool takeGreen(RoundColorWell *well)
{
    // The colour is set first and the signal sent after, so the page's handler reads green from
    // the well and runs once.
    well->setColor(Qt::green);
    emit well->actionSent();
    return true;
}

// Returns true even for a disabled button, on which QAbstractButton::click does nothing. Such a
// case fails later, at the check of the live value.
bool click(QAbstractButton *button)
{
    button->click();
    return true;
}

Action rowColour(int setting)
{
    return on<SettingRowsPage>([setting](SettingRowsPage *p) { return takeGreen(p->colourWell(setting)); });
}

// Captures the font name as a bare pointer, so it must outlive the case table. The string literals
// passed below do.
Action rowFont(int setting, const char *font)
{
    return on<SettingRowsPage>([setting, font](SettingRowsPage *p) {
        return pick(p->fontButton(setting), QString::fromLatin1(font));
    });
}

Action rowSwitch(int setting)
{
    return on<SettingRowsPage>([setting](SettingRowsPage *p) { return click(p->switchButton(setting)); });
}

// Takes the slider's getter as a member function pointer, so one helper serves both the width and
// the radius slider.
Action slide(Slider *(BorderPanel::*slider)() const, int value)
{
    return on<BorderPanel>([slider, value](BorderPanel *p) {
        (p->*slider)()->setValue(value);
        return true;
    });
}

// The table is built on the first call, when the redraw names it copies are already initialised,
// and then kept. The references handed out therefore stay valid, and an index means the same case
// throughout the run.
const std::vector<PanelCase> &panelCases()
{
    using Border = DigitalBorderController;
    using Time = DigitalTimeController;
    using Date = DigitalDateController;
    using Alarms = DigitalAlarmsController;
    // Held as a QColor, not as the Qt::green enum value, so it has the type of a colour setting
    // when the variants are compared.
    const QVariant green = QColor(Qt::green);
    // The values are what the setting holds, not what the control shows. The width slider counts
    // in tenths, so 55 gives a border of 5.5, while the radius slider's 20 gives 20.0. A switch
    // case names the state after one click, so it is the opposite of the default: true for the
    // short time, false for the day.
    static const std::vector<PanelCase> cases{
        {"border width 5.5", maker<Border>(), slide(&BorderPanel::widthSlider, 55), "border", 5.5,
         backgroundRedraw, {}},
        {"border radius", maker<Border>(), slide(&BorderPanel::radiusSlider, 20), "borderRadius", 20.0,
         backgroundRedraw, {}},
        {"border colour", maker<Border>(), on<Border>([](Border *p) { return takeGreen(p->colorButton()); }),
         "borderColor", green, backgroundRedraw, {}},
        {"time colour", maker<Time>(), rowColour(D::TimeColor), "timeColor", green, timeRedraw, {}},
        {"time font Johanna", maker<Time>(), rowFont(D::TimeFont, "Johanna"), "timeFont", QStringLiteral("Johanna"),
         timeRedraw, {}},
        {"short time", maker<Time>(), rowSwitch(D::TimeShortFormatState), "timeShortFormatState", true, timeRedraw,
         {}},
        {"AM/PM", maker<Time>(), rowSwitch(D::AmPmTime), "amPmTime", true, timeRedraw, {}},
        {"date colour", maker<Date>(), rowColour(D::DateColor), "dateColor", green, dateRedraw, {}},
        {"weekend colour", maker<Date>(), rowColour(D::WeekDaysColor), "weekDaysColor", green, dateRedraw, {}},
        {"date background", maker<Date>(), rowColour(D::DateBackgroundColor), "dateBackgroundColor", green,
         dateRedraw, {}},
        {"date font", maker<Date>(), rowFont(D::DateFont, "Xirod-Regular"), "dateFont",
         QStringLiteral("Xirod-Regular"), dateRedraw, {}},
        {"day off", maker<Date>(), rowSwitch(D::DateShowDay), "dateShowDay", false, dateRedraw, {}},
        {"month off", maker<Date>(), rowSwitch(D::DateShowMonth), "dateShowMonth", false, dateRedraw, {}},
        {"alarms off", maker<Alarms>(), on<Alarms>([](Alarms *p) { return click(p->showButton()); }), "alarmsShow",
         false, alarmsRedraw, on<Alarms>([](Alarms *p) {
             // isHidden tells whether the label itself was hidden, whereas isVisible would also
             // depend on its parents being shown.
             return p->infoLabel()->isHidden() && !p->color()->isEnabled() && !p->colorLabel()->isEnabled();
         })},
        {"alarms colour", maker<Alarms>(), on<Alarms>([](Alarms *p) { return takeGreen(p->color()); }),
         "alarmsColor", green, alarmsRedraw, {}},
    };
    return cases;
}

QVariant liveValue(const QString &key)
{
    return tempelo_test::valueOfKey(D::live(), key);
}

// The saved dictionary may hold a setting in another form than the live one, so saved values are
// compared with this and not with the case's own value.
QVariant storedForm(const QString &key)
{
    return tempelo_test::storedFormOfKey(D::live(), key);
}

} // namespace

class TestDigitalPartPanels : public QObject
{
    Q_OBJECT
private slots:
    // Each control writes one setting; its row posts the part's redraw and
    // saves while the settings are loaded, and only then.
    void controlWritesPostsAndSaves_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("loaded");
        // Rows carry an index into the table, as a PanelCase holds functions and is not itself a
        // test column. The fifteen cases give thirty rows.
        for (size_t i = 0; i < panelCases().size(); ++i) {
            QTest::addRow("%s, loaded", panelCases()[i].name) << int(i) << true;
            QTest::addRow("%s, not loaded", panelCases()[i].name) << int(i) << false;
        }
    }
    void controlWritesPostsAndSaves()
    {
        QFETCH(int, index);
        QFETCH(bool, loaded);
        const PanelCase &c = panelCases()[size_t(index)];
        // The reset happens here and not in an init slot, because the row decides whether the
        // settings count as loaded.
        resetDigitalSettings(loaded);
        const QString key = QString::fromLatin1(c.key);
        QVERIFY(liveValue(key) != c.value);
        // Built after the reset, so the page starts from the defaults and the action is the first
        // change.
        std::unique_ptr<QWidget> page(c.make());
        page->resize(860, 330);
        page->show();
        // Whatever building and showing the page may have saved or posted is left out: the store
        // is cleared and the log starts only now.
        forgetSavedDigitalSettings();
        NotificationLog log;

        QVERIFY(c.act(page.get()));

        QCOMPARE(liveValue(key), c.value);
        QCOMPARE(redraws(log), QStringList{c.redraw});
        // Without loaded settings the live value and the redraw are still expected, as checked
        // above, but the store must stay empty.
        if (loaded)
            QCOMPARE(savedDigitalSettings().value(key), storedForm(key));
        else
            QVERIFY(savedDigitalSettings().isEmpty());
        // An empty function tests false, so cases with {} in the last place skip this check.
        if (c.shows)
            QVERIFY(c.shows(page.get()));
    }

    // Showing a page reads every value again, a font outside the pop-up's
    // list as the pop-up's title, and writes nothing.
    void appearanceShowsTheLiveValues_data()
    {
        QTest::addColumn<QString>("font");
        QTest::newRow("listed font") << "Impact";
        QTest::newRow("font outside the lists") << "DS-DIGITAL";
    }
    void appearanceShowsTheLiveValues()
    {
        QFETCH(QString, font);
        resetDigitalSettings();
        Shown<DigitalTimeController> time;
        Shown<DigitalDateController> date;
        // Both pages are hidden while the settings change, so the values checked below can only
        // come from being shown again.
        time.page->hide();
        date.page->hide();
        D::setTimeColor(Qt::cyan);
        D::setTimeFont(font);
        D::setTimeShortFormatState(true);
        D::setAmPmTime(true);
        D::setDateColor(Qt::yellow);
        D::setWeekDaysColor(Qt::blue);
        D::setDateBackgroundColor(Qt::darkGreen);
        D::setDateFont(font);
        D::setDateShowDay(false);
        D::setDateShowMonth(false);
        // The setters above ran with loaded settings and may have saved and posted. Clearing the
        // store and starting the log here leaves only what showing the pages does.
        forgetSavedDigitalSettings();
        NotificationLog log;

        time.page->show();
        date.page->show();

        QCOMPARE(time.page->colourWell(D::TimeColor)->color(), QColor(Qt::cyan));
        // For DS-DIGITAL the title must still be the font's name, though the pop-up has no such
        // entry to select.
        QCOMPARE(time.page->fontButton(D::TimeFont)->title(), font);
        QVERIFY(time.page->switchButton(D::TimeShortFormatState)->isChecked());
        QVERIFY(time.page->switchButton(D::AmPmTime)->isChecked());
        QCOMPARE(date.page->colourWell(D::DateColor)->color(), QColor(Qt::yellow));
        QCOMPARE(date.page->colourWell(D::WeekDaysColor)->color(), QColor(Qt::blue));
        QCOMPARE(date.page->colourWell(D::DateBackgroundColor)->color(), QColor(Qt::darkGreen));
        QCOMPARE(date.page->fontButton(D::DateFont)->title(), font);
        QVERIFY(!date.page->switchButton(D::DateShowDay)->isChecked());
        QVERIFY(!date.page->switchButton(D::DateShowMonth)->isChecked());
        // The whole log must be empty, so a control that wrote its value back while being filled
        // would show up here.
        QCOMPARE(log.names(), QStringList());
        QVERIFY(savedDigitalSettings().isEmpty());
    }

    // The time pop-up offers each of the drawing kit's styles once, and each
    // entry draws its own style; the date pop-up offers the clock-text fonts.
    void fontLists()
    {
        DigitalTimeController time;
        QStringList styleFonts;
        for (const DigitalTimeDrawKit::StyleRow &row : DigitalTimeDrawKit::styles())
            styleFonts.append(QString::fromLatin1(row.timeFont));
        QStringList offered = time.fontButton(D::TimeFont)->items();
        QCOMPARE(offered.size(), DigitalTimeDrawKit::styleCount);
        // A round trip: the font gives a style, the style gives its row, and the row must name the
        // same font. An entry that ended up at another font's style would fail.
        for (const QString &font : offered)
            QCOMPARE(QString::fromLatin1(DigitalTimeDrawKit::row(DigitalTimeDrawKit::styleFor(font)).timeFont), font);
        // Both lists are sorted because the pop-up may use another order than the kit. Repeats
        // survive sorting, so a font offered twice in place of a missing one still fails.
        offered.sort();
        styleFonts.sort();
        QCOMPARE(offered, styleFonts);

        DigitalDateController date;
        // The shared font names are one string separated by bars. This comparison is unsorted, so
        // the date pop-up must keep their order too.
        QCOMPARE(date.fontButton(D::DateFont)->items(), clockFontNames.split(QLatin1Char('|')));
        // Fixes the length as well, since the line above would still pass if the shared list
        // itself lost a font.
        QCOMPARE(date.fontButton(D::DateFont)->items().size(), 23);
    }
};

TEMPELO_TEST_MAIN(TestDigitalPartPanels)

} // namespace tst_DigitalPartPanels

#include "tst_DigitalPartPanels.moc"
