/*
 * Checks the bend border, ticks, date, hand and alarms panels, mostly from one table of user
 * actions. Each table entry says how to build a page, how to work one control, and which setting,
 * value and redraw must result; the first test runs each entry with the settings loaded and not
 * loaded. The second test goes the other way: it changes settings behind hidden pages, shows them
 * and expects the controls to follow without a post or a save. All pages share the static bend
 * settings, and there is no init(), so tests that depend on the values reset them before building
 * a page.
 */
#include "ClockTypes.h"
#include "BendPageFixture.h"

#include "preferences/bend/BendAlarmsController.h"
#include "preferences/bend/BendBorderController.h"
#include "preferences/bend/BendDateController.h"
#include "preferences/bend/BendHandController.h"
#include "preferences/bend/BendTicksAndNumbersController.h"
#include "ui/buttons/RoundCheckBoxButton.h"
#include "ui/controls/sliders/Slider.h"
#include "ui/controls/text/UnifiedTextField.h"

#include <QButtonGroup>

#include <functional>
#include <memory>
#include <vector>

namespace tst_BendPartPanels {

using namespace bend_page_test;

namespace {

using Action = std::function<bool(QWidget *)>;

// One user action on one page, the setting it writes and the part redrawn
// (none for the hands, whose view reads them every frame).
struct PanelCase
{
    // Becomes the start of the data row's name, so it should be unique within the table.
    const char *name;
    // Returns a new page without a parent; the caller owns it and must delete it.
    std::function<QWidget *()> make;
    // Works the control; false when the control could not be worked.
    Action act;
    // Names the setting both for reading the live value and for looking it up in the saved
    // dictionary, so it must match the stored key exactly.
    const char *key;
    // The live value expected after the action. It has to differ from the default, which the test
    // checks first, or a control that writes nothing would pass.
    QVariant value;
    // Left empty, it demands that none of the four bend redraws is posted, rather than skipping
    // the check.
    QString redraw;
    // What else the action shows on the page; none: nothing.
    Action shows;
};

// Returns a factory and not a page, because the table is built once while the pages must be built
// after each row's reset.
template <class Page> std::function<QWidget *()> maker()
{
    return [] { return new Page; };
}

// The hand is captured by value, since the factory is called long after this function has
// returned.
std::function<QWidget *()> handMaker(BendHandController::Hand hand)
{
    return [hand] { return new BendHandController(hand); };
}

// Lets a case be written against its real page type while the table stores plain QWidget actions.
// The cast is unchecked, so Page must be the type built by the same entry's maker or one of its
// bases, as SettingRowsPage is for the row helpers.
template <class Page> Action on(std::function<bool(Page *)> act)
{
    return [act](QWidget *page) { return act(static_cast<Page *>(page)); };
}

// Straight to the well: the colour panel itself may send a colour in two
// steps (its colour, then its alpha).
bool takeGreen(RoundColorWell *well)
{
    // The signal carries no colour, so the well must already hold green when it is emitted.
    well->setColor(Qt::green);
    emit well->actionSent();
    return true;
}

Action rowColour(int setting)
{
    return on<SettingRowsPage>([setting](SettingRowsPage *p) { return takeGreen(p->colourWell(setting)); });
}

// A click toggles, so an entry expecting false relies on the switch being on by default.
Action rowSwitch(int setting)
{
    return on<SettingRowsPage>([setting](SettingRowsPage *p) {
        p->switchButton(setting)->click();
        return true;
    });
}

// For rows where the slider's whole number is the setting itself: 31 on the date size slider must
// be stored as 31.0.
Action rowSlider(int setting, int value)
{
    return on<SettingRowsPage>([setting, value](SettingRowsPage *p) {
        p->slider(setting)->setValue(value);
        return true;
    });
}

// Every control and caption is enabled exactly as listed.
bool enabledAs(const QList<QWidget *> &on, const QList<QWidget *> &off)
{
    // A null pointer fails in either list, so a control the page does not have is never mistaken
    // for a greyed one.
    for (QWidget *w : on)
        if (!w || !w->isEnabled())
            return false;
    for (QWidget *w : off)
        if (!w || w->isEnabled())
            return false;
    return true;
}

// The ticks' colour and style rows: the well, both radios, the style
// caption and the two radio captions, and the well's caption.
QList<QWidget *> ticksControls(SettingRowsPage *p)
{
    QList<QWidget *> controls{p->colourWell(B::TicksColor), p->captionOf(B::TicksColor),
                              p->captionOf(B::TicksStyle), p->captionOf(B::TicksStyle, 0),
                              p->captionOf(B::TicksStyle, 1)};
    // The radios come from the button group itself, so one added to the group is covered without a
    // change here.
    for (QAbstractButton *radio : p->choice(B::TicksStyle)->buttons())
        controls.append(radio);
    return controls;
}

QList<QWidget *> numbersControls(SettingRowsPage *p)
{
    return {p->colourWell(B::NumbersColor), p->captionOf(B::NumbersColor)};
}

// Takes the setting numbers as arguments so that the hours and minutes page and the seconds page
// can share it.
QList<QWidget *> handControls(SettingRowsPage *p, int color, int width)
{
    return {p->colourWell(color), p->captionOf(color), p->slider(width), p->captionOf(width)};
}

// The table is a function-local static, built on the first call. The data function passes only an
// index and the test looks the entry up again, so both must see the same order.
const std::vector<PanelCase> &panelCases()
{
    using Border = BendBorderController;
    using Ticks = BendTicksAndNumbersController;
    using Date = BendDateController;
    using Alarms = BendAlarmsController;
    using Hand = BendHandController::Hand;
    const QVariant green = QColor(Qt::green);
    static const std::vector<PanelCase> cases{
        {"border width 5.5", maker<Border>(), on<Border>([](Border *p) {
             // This slider counts in tenths: position 55 must be stored as a width of 5.5.
             p->widthSlider()->setValue(55);
             return true;
         }),
         "borderWidth", 5.5, backgroundRedraw, {}},
        {"border colour", maker<Border>(), on<Border>([](Border *p) { return takeGreen(p->colorButton()); }),
         "borderColor", green, backgroundRedraw, {}},
        {"dots", maker<Ticks>(), on<Ticks>([](Ticks *p) {
             // Button ids in the group are the style codes, so clicking button 1 must store 1.
             p->choice(B::TicksStyle)->button(1)->click();
             return true;
         }),
         "ticksStyle", 1, ticksRedraw, {}},
        {"ticks off", maker<Ticks>(), rowSwitch(B::TicksIsEnabled), "ticksIsEnabled", false, ticksRedraw,
         on<Ticks>([](Ticks *p) { return enabledAs(numbersControls(p), ticksControls(p)); })},
        {"ticks colour", maker<Ticks>(), rowColour(B::TicksColor), "ticksColor", green, ticksRedraw, {}},
        {"numbers off", maker<Ticks>(), rowSwitch(B::NumbersShow), "numbersShow", false, ticksRedraw,
         on<Ticks>([](Ticks *p) { return enabledAs(ticksControls(p), numbersControls(p)); })},
        {"numbers colour", maker<Ticks>(), rowColour(B::NumbersColor), "numbersColor", green, ticksRedraw, {}},
        {"day off", maker<Date>(), on<Date>([](Date *p) {
             p->rowSwitch(B::DateShowDay)->click();
             return true;
         }),
         "dateShowDay", false, dateRedraw, on<Date>([](Date *p) {
             // Only the day's colour greys. Its switch has to stay enabled, or the day could not
             // be turned on again, and the month and year wells must not be affected.
             return enabledAs({p->colourWell(B::DateMonthColor), p->colourWell(B::DateYearColor),
                               p->rowSwitch(B::DateShowDay)},
                              {p->colourWell(B::DateDayColor)});
         })},
        {"year off", maker<Date>(), on<Date>([](Date *p) {
             p->rowSwitch(B::DateShowYear)->click();
             return true;
         }),
         "dateShowYear", false, dateRedraw, {}},
        {"month colour", maker<Date>(), rowColour(B::DateMonthColor), "dateMonthColor", green, dateRedraw, {}},
        {"date size", maker<Date>(), rowSlider(B::DateSize, 31), "dateSize", 31.0, dateRedraw, {}},
        {"date font", maker<Date>(), on<Date>([](Date *p) {
             // Passes on the result of pick(), so a font that cannot be chosen fails the action
             // itself and not a later comparison.
             return pick(p->fontButton(B::DateFont), QStringLiteral("Xirod-Regular"));
         }),
         "dateFont", QStringLiteral("Xirod-Regular"), dateRedraw, {}},
        {"hands width", handMaker(Hand::HoursAndMinutes), rowSlider(B::HoursAndMinutesWidth, 75),
         "hoursAndMinutesWidth", 75.0, {}, {}},
        {"hands hidden", handMaker(Hand::HoursAndMinutes), rowSwitch(B::HoursAndMinutesShow), "hoursAndMinutesShow",
         false, {}, on<SettingRowsPage>([](SettingRowsPage *p) {
             // Hiding the hours and minutes greys their colour and width along with both captions.
             return enabledAs({}, handControls(p, B::HoursAndMinutesColor, B::HoursAndMinutesWidth));
         })},
        {"hands colour", handMaker(Hand::HoursAndMinutes), rowColour(B::HoursAndMinutesColor), "hoursAndMinutesColor",
         green, {}, {}},
        {"seconds hidden", handMaker(Hand::Seconds), rowSwitch(B::SecondsShow), "secondsShow", false, {},
         on<SettingRowsPage>([](SettingRowsPage *p) {
             // Unlike the hours and minutes, hiding the seconds must leave their colour and width
             // controls enabled. Bringing the two pages into line would break this case.
             return enabledAs(handControls(p, B::SecondsColor, B::SecondsWidth), {});
         })},
        {"seconds colour", handMaker(Hand::Seconds), rowColour(B::SecondsColor), "secondsColor", green, {}, {}},
        {"seconds width", handMaker(Hand::Seconds), rowSlider(B::SecondsWidth, 120), "secondsWidth", 120.0, {}, {}},
        {"alarms off", maker<Alarms>(), on<Alarms>([](Alarms *p) {
             p->showButton()->click();
             return true;
         }),
         "alarmsShow", false, alarmsRedraw, on<Alarms>([](Alarms *p) {
             // isHidden() reads the label's own hidden state, so it does not depend on whether the
             // window around it is on screen.
             return p->infoLabel()->isHidden() && !p->color()->isEnabled() && !p->colorLabel()->isEnabled();
         })},
        {"alarms colour", maker<Alarms>(), on<Alarms>([](Alarms *p) { return takeGreen(p->color()); }), "alarmsColor",
         green, alarmsRedraw, {}},
    };
    return cases;
}

// Reads a setting by its key text, so a table entry needs no getter of its own.
QVariant liveValue(const QString &key)
{
    return tempelo_test::valueOfKey(B::live(), key);
}

// What is saved may have another form than the live value, so the saved entry is compared with
// this and not with the value in the table.
QVariant storedForm(const QString &key)
{
    return tempelo_test::storedFormOfKey(B::live(), key);
}

} // namespace

class TestBendPartPanels : public QObject
{
    Q_OBJECT
private slots:
    // Each control writes one setting; its row posts the part's redraw (the
    // hands' post none) and saves while the settings are loaded, and only
    // then.
    void controlWritesPostsAndSaves_data()
    {
        // An index is passed instead of the entry, as the entry holds std::function members that
        // are not meant for a QTest column.
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("loaded");
        for (size_t i = 0; i < panelCases().size(); ++i) {
            // Each entry gives two rows, for example "dots, loaded" and "dots, not loaded".
            QTest::addRow("%s, loaded", panelCases()[i].name) << int(i) << true;
            QTest::addRow("%s, not loaded", panelCases()[i].name) << int(i) << false;
        }
    }
    void controlWritesPostsAndSaves()
    {
        QFETCH(int, index);
        QFETCH(bool, loaded);
        const PanelCase &c = panelCases()[size_t(index)];
        // The reset comes before the page is built, so the page starts from the defaults and the
        // loaded flag is already in place when its control writes.
        resetBendSettings(loaded);
        const QString key = QString::fromLatin1(c.key);
        // Guards the table itself: if the default already equals the expected value, the entry
        // proves nothing and fails here.
        QVERIFY(liveValue(key) != c.value);
        std::unique_ptr<QWidget> page(c.make());
        page->resize(860, 330);
        page->show();
        // Clearing the saved settings and starting the log only after show() leaves just the
        // action's own effects to be seen.
        forgetSavedBendSettings();
        NotificationLog log;

        QVERIFY(c.act(page.get()));

        QCOMPARE(liveValue(key), c.value);
        // Compares whole lists, so a redraw posted twice or for another part fails as well.
        // redraws() drops other notification names, which are therefore allowed.
        QCOMPARE(redraws(log), c.redraw.isEmpty() ? QStringList() : QStringList{c.redraw});
        // While loaded, only this key is looked at; while not loaded, the whole saved dictionary
        // must be empty.
        if (loaded)
            QCOMPARE(savedBendSettings().value(key), storedForm(key));
        else
            QVERIFY(savedBendSettings().isEmpty());
        if (c.shows)
            QVERIFY(c.shows(page.get()));
    }

    // Showing a page reads every value again, greys what the stored
    // switches say, and writes nothing: opening a panel posts nothing.
    void appearanceShowsTheLiveValues_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("radio");
        QTest::newRow("dots") << 1 << 1;
        QTest::newRow("lines") << 0 << 0;
        QTest::newRow("a stray code shows lines") << 5 << 0;
    }
    void appearanceShowsTheLiveValues()
    {
        QFETCH(int, style);
        QFETCH(int, radio);
        resetBendSettings();
        Shown<BendTicksAndNumbersController> ticks;
        Shown<BendDateController> date;
        Shown<BendHandController> hands; // the hours and minutes
        Shown<BendAlarmsController> alarms;
        // The pages are hidden before the settings change, so correct controls later on prove that
        // showing reads the values again. The explicit list type is needed because the four
        // pointers have different classes.
        for (QWidget *page : std::initializer_list<QWidget *>{ticks.page, date.page, hands.page, alarms.page})
            page->hide();
        // Written as a raw code so that 5, which is neither lines (0) nor dots (1), can be stored.
        // The page must then check radio 0 and leave radio 1 unchecked.
        B::live().setCode(B::TicksStyle, style);
        B::setTicksIsEnabled(false);
        B::setTicksColor(Qt::cyan);
        // The numbers stay on while the ticks go off, so the check below can tell the two groups
        // apart.
        B::setNumbersShow(true);
        B::setDateShowMonth(false);
        B::setDateSize(26);
        B::setDateFont(QStringLiteral("Impact"));
        B::setHoursAndMinutesShow(false);
        B::setHoursAndMinutesWidth(64);
        B::setAlarmsShow(false);
        // The settings are loaded, so the setters above may have saved and posted; both traces are
        // dropped before the pages are shown.
        forgetSavedBendSettings();
        NotificationLog log;

        for (QWidget *page : std::initializer_list<QWidget *>{ticks.page, date.page, hands.page, alarms.page})
            page->show();

        SettingRowsPage *t = ticks.page;
        QVERIFY(t->choice(B::TicksStyle)->button(radio)->isChecked());
        // With two radios, 1 - radio is the other one: for the stray code radio is 0, so button 1
        // must be off.
        QVERIFY(!t->choice(B::TicksStyle)->button(1 - radio)->isChecked());
        QVERIFY(!t->switchButton(B::TicksIsEnabled)->isChecked());
        QCOMPARE(t->colourWell(B::TicksColor)->color(), QColor(Qt::cyan));
        QVERIFY(enabledAs(numbersControls(t), ticksControls(t)));
        SettingRowsPage *d = date.page;
        // Day on and month off together show that each switch is read from its own setting. The
        // month's switch stays enabled while its colour greys.
        QVERIFY(d->rowSwitch(B::DateShowDay)->isChecked() && !d->rowSwitch(B::DateShowMonth)->isChecked());
        QVERIFY(enabledAs({d->colourWell(B::DateDayColor), d->rowSwitch(B::DateShowMonth)},
                          {d->colourWell(B::DateMonthColor)}));
        QCOMPARE(d->slider(B::DateSize)->value(), 26);
        QCOMPARE(d->fontButton(B::DateFont)->title(), QStringLiteral("Impact"));
        QVERIFY(!hands.page->switchButton(B::HoursAndMinutesShow)->isChecked());
        QCOMPARE(hands.page->slider(B::HoursAndMinutesWidth)->value(), 64);
        QVERIFY(enabledAs({}, handControls(hands.page, B::HoursAndMinutesColor, B::HoursAndMinutesWidth)));
        QVERIFY(alarms.page->infoLabel()->isHidden() && !alarms.page->color()->isEnabled());

        // Looks at every name in the log and not just the bend redraws, so a post of any kind
        // while the pages are shown fails.
        QCOMPARE(log.names(), QStringList());
        QVERIFY(savedBendSettings().isEmpty());
    }

    // The date offers the 21 date fonts in their order; the sliders span
    // the defaults.
    void fontListAndRanges()
    {
        BendDateController date;
        // Joined into one string, a single comparison covers the names, their number and their
        // order. The page is never shown, so the list must be filled by the constructor.
        QCOMPARE(date.fontButton(B::DateFont)->items().join(QLatin1Char('|')),
                 QStringLiteral("AvenirNext-UltraLight|AvenirNext-Regular|BurnstownDam-Regular|Copperplate|Dotness|"
                                "DS-Digital|HelveticaNeue|HelveticaNeue-Thin|HemiHeadRg-BoldItalic|Herculanum|Impact|"
                                "MisterVampire|PrinceValiant|Raanana|RaananaBold|Starlight|Wallpoet|Webdings|"
                                "Wednesday|Xirod-Regular|ZeroHour-Regular"));
        const Slider *size = date.slider(B::DateSize);
        // Only asks that 20 lies within the range, so the ends of the slider may move without
        // breaking the test.
        QVERIFY(size->minimum() <= 20 && 20 <= size->maximum());
        for (BendHandController::Hand hand : {BendHandController::Hand::HoursAndMinutes, BendHandController::Hand::Seconds}) {
            BendHandController page(hand);
            const int width = hand == BendHandController::Hand::Seconds ? B::SecondsWidth : B::HoursAndMinutesWidth;
            // Both 20 and 50 must fit on each hand's width slider; a wider range passes too.
            QVERIFY(page.slider(width)->minimum() <= 20 && 50 <= page.slider(width)->maximum());
        }
    }
};

TEMPELO_TEST_MAIN(TestBendPartPanels)

} // namespace tst_BendPartPanels

#include "tst_BendPartPanels.moc"
