/*
 * Runs a table of user actions on the border, alarm and time pages and checks the setting written,
 * the redraw posted and whether a save followed. A table row pairs a page maker with an action on
 * that page and the expected key, value and redraw, so one test body serves them all. Separate
 * tests cover the missing radius, the greyed time background well and the reading of values on
 * show. There is no init(): each test resets the shared settings itself before it builds a page.
 */
#include "HybridPageFixture.h"

#include "core/Globals.h"
#include "preferences/hybrid/HybridAlarmController.h"
#include "preferences/hybrid/HybridBorderController.h"
#include "preferences/hybrid/HybridTimeController.h"
#include "ui/buttons/RoundCheckBoxButton.h"
#include "ui/controls/sliders/Slider.h"
#include "ui/controls/text/UnifiedTextField.h"

#include <functional>
#include <memory>
#include <vector>

namespace tst_HybridPartPanels {

using namespace hybrid_page_test;

namespace {

using Action = std::function<bool(QWidget *)>;

// One user action on one page, the setting it writes and the part redrawn.
struct PanelCase
{
    const char *name;
    // Builds a fresh page for each data row; the caller owns it.
    std::function<QWidget *()> make;
    // False when the action could not be carried out, which fails the test before the resulting
    // value is compared.
    Action act;
    const char *key;
    QVariant value;
    QString redraw;
};

template <class Page> std::function<QWidget *()> maker()
{
    return [] { return new Page; };
}

// Page must be named by the caller, as it cannot be deduced from a lambda. The cast is unchecked,
// so a row's action has to be paired with a maker of that page or of a class derived from it.
template <class Page> Action on(std::function<bool(Page *)> act)
{
    return [act](QWidget *page) { return act(static_cast<Page *>(page)); };
}

Action rowColour(int setting)
{
    return on<SettingRowsPage>([setting](SettingRowsPage *p) {
        takeColour(p->colourWell(setting), Qt::green);
        return true;
    });
}

// The font name is kept as a bare pointer, so it must live as long as the table, as a string
// literal does.
Action rowFont(int setting, const char *font)
{
    return on<SettingRowsPage>(
        [setting, font](SettingRowsPage *p) { return pick(p->fontButton(setting), QString::fromLatin1(font)); });
}

// A click toggles, so a row using this expects the opposite of the state after a reset: both such
// rows expect true and need the switch to start off.
Action rowSwitch(int setting)
{
    return on<SettingRowsPage>([setting](SettingRowsPage *p) {
        p->switchButton(setting)->click();
        return true;
    });
}

// Built on the first call and then kept, so the index a data row carries means the same case in
// the test body, and references into the table stay valid.
const std::vector<PanelCase> &panelCases()
{
    using Border = HybridBorderController;
    using Alarm = HybridAlarmController;
    using Time = HybridTimeController;
    // Wrapped as a QColor first: a variant made from the bare Qt::green would hold the enum and
    // not equal a stored colour.
    const QVariant green = QColor(Qt::green);
    static const std::vector<PanelCase> cases{
        {"border width 5.5", maker<Border>(), on<Border>([](Border *p) {
             // The slider counts in tenths: 55 is stored as 5.5.
             p->widthSlider()->setValue(55);
             return true;
         }),
         "borderWidth", 5.5, backgroundRedraw},
        {"border colour", maker<Border>(), on<Border>([](Border *p) {
             takeColour(p->colorButton(), Qt::green);
             return true;
         }),
         "borderColor", green, backgroundRedraw},
        {"alarm colour", maker<Alarm>(), rowColour(H::AlarmColor), "alarmColor", green, alarmRedraw},
        // Posted under the alarm line's name, never the date's.
        {"alarm font", maker<Alarm>(), rowFont(H::AlarmFont, "Xirod-Regular"), "alarmFont",
         QStringLiteral("Xirod-Regular"), alarmRedraw},
        {"time colour", maker<Time>(), rowColour(H::TimeColor), "timeColor", green, timeRedraw},
        {"time font", maker<Time>(), rowFont(H::TimeFont, "Impact"), "timeFont", QStringLiteral("Impact"),
         timeRedraw},
        {"short time", maker<Time>(), rowSwitch(H::TimeShortFormat), "timeShortFormat", true, timeRedraw},
        {"week days", maker<Time>(), rowColour(H::TimeDaysColor), "timeDaysColor", green, timeRedraw},
        {"weekend", maker<Time>(), rowColour(H::TimeWeekendDaysColor), "timeWeekendDaysColor", green, timeRedraw},
        {"today's marker", maker<Time>(), rowColour(H::TimeArrowColor), "timeArrowColor", green, timeRedraw},
        {"time background on", maker<Time>(), rowSwitch(H::TimeBackgroundIsEnabled), "timeBackgroundIsEnabled", true,
         timeRedraw},
        {"time background colour", maker<Time>(), rowColour(H::TimeTimeBackgroundColor), "timeTimeBackgroundColor",
         green, timeRedraw},
    };
    return cases;
}

} // namespace

class TestHybridPartPanels : public QObject
{
    Q_OBJECT
private slots:
    // Each control writes one setting; its row posts the part's redraw and
    // saves while the settings are loaded, and only then.
    void controlWritesPostsAndSaves_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("loaded");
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
        resetHybridSettings(loaded);
        const QString key = QString::fromLatin1(c.key);
        // If the setting already held the expected value, a control that wrote nothing would pass.
        QVERIFY(liveValue(key) != c.value);
        std::unique_ptr<QWidget> page(c.make());
        page->resize(860, 330);
        page->show();
        // Showing a page can itself write: the time page stores its background switch once and
        // posts a redraw. Forgetting the save and starting the log only now leaves the action's
        // own effects to be compared.
        forgetSavedHybridSettings();
        NotificationLog log;

        QVERIFY(c.act(page.get()));

        QCOMPARE(liveValue(key), c.value);
        // Exactly one entry, loaded or not; only the save depends on loading.
        QCOMPARE(redraws(log), QStringList{c.redraw});
        if (loaded)
            QCOMPARE(savedHybridSettings().value(key), storedForm(key));
        else
            QVERIFY(savedHybridSettings().isEmpty());
    }

    // The face is round: the border page offers a colour and a width, and
    // neither shows nor writes a radius.
    void borderHasNoRadius()
    {
        resetHybridSettings();
        H::setBorderRadius(40);
        Shown<HybridBorderController> shown;
        QVERIFY(!shown.page->hasRadius());
        QVERIFY(shown.page->radiusSlider()->isHidden());
        QVERIFY(shown.page->widthSlider()->isVisible());
        // The radius handler is called directly, since its slider is hidden. The stored 40 must
        // survive both this call and the width change, where 30 on the slider becomes 3.0.
        shown.page->changeRadiusValue();
        shown.page->widthSlider()->setValue(30);
        QCOMPARE(H::borderRadius(), 40.0);
        QCOMPARE(H::borderWidth(), 3.0);
    }

    // Each showing of the time page writes the background switch back once
    // (one time redraw, one save) and greys the colour well, its caption
    // dimmed, exactly while the switch is off; the switch brings them back.
    void timeBackgroundSwitchGreysItsWell_data()
    {
        QTest::addColumn<bool>("on");
        QTest::newRow("off") << false;
        QTest::newRow("on") << true;
    }
    void timeBackgroundSwitchGreysItsWell()
    {
        QFETCH(bool, on);
        resetHybridSettings();
        H::setTimeBackgroundIsEnabled(on);
        // Cleared after the setter and before the page is shown, so a save or redraw seen below
        // comes from the showing.
        forgetSavedHybridSettings();
        NotificationLog log;

        Shown<HybridTimeController> shown;

        SettingRowsPage *page = shown.page;
        QCOMPARE(redraws(log), QStringList{timeRedraw});
        QCOMPARE(savedHybridSettings().value(QStringLiteral("timeBackgroundIsEnabled")), QVariant(on));
        QCOMPARE(page->switchButton(H::TimeBackgroundIsEnabled)->isChecked(), on);
        QCOMPARE(page->colourWell(H::TimeTimeBackgroundColor)->isEnabled(), on);
        QCOMPARE(captionDimmed(page, H::TimeTimeBackgroundColor), !on);
        // Nothing else greys with it.
        QVERIFY(page->colourWell(H::TimeArrowColor)->isEnabled());

        // The click inverts the state, so the expectations swap: a row that began on now has the
        // well disabled and its caption dimmed.
        page->switchButton(H::TimeBackgroundIsEnabled)->click();
        QCOMPARE(H::timeBackgroundIsEnabled(), !on);
        QCOMPARE(page->colourWell(H::TimeTimeBackgroundColor)->isEnabled(), !on);
        QCOMPARE(captionDimmed(page, H::TimeTimeBackgroundColor), on);
    }

    // Showing the pages reads every value again, a font outside the
    // pop-up's list as its title.
    void appearanceShowsTheLiveValues()
    {
        resetHybridSettings();
        H::setAlarmColor(Qt::cyan);
        H::setAlarmFont(QStringLiteral("DS-DIGITAL"));
        H::setTimeFont(QStringLiteral("Wallpoet"));
        H::setTimeShortFormat(true);
        H::setTimeWeekendDaysColor(Qt::blue);
        Shown<HybridAlarmController> alarm;
        Shown<HybridTimeController> time;
        QCOMPARE(alarm.page->colourWell(H::AlarmColor)->color(), QColor(Qt::cyan));
        QCOMPARE(alarm.page->fontButton(H::AlarmFont)->title(), QStringLiteral("DS-DIGITAL"));
        QCOMPARE(time.page->fontButton(H::TimeFont)->title(), QStringLiteral("Wallpoet"));
        QVERIFY(time.page->switchButton(H::TimeShortFormat)->isChecked());
        QCOMPARE(time.page->colourWell(H::TimeWeekendDaysColor)->color(), QColor(Qt::blue));
        QCOMPARE(alarm.page->fontButton(H::AlarmFont)->items(), clockFontNames.split(QLatin1Char('|')));

        // A name no installed font answers: the face falls back, the page
        // shows the name as it is stored.
        time.page->hide();
        // Changed while the page is hidden, so the page has to show the new name once it appears
        // again.
        H::setTimeFont(QStringLiteral("GoneFont"));
        time.page->show();
        QCOMPARE(time.page->fontButton(H::TimeFont)->title(), QStringLiteral("GoneFont"));
        QCOMPARE(time.page->fontButton(H::TimeFont)->faceText(), QStringLiteral("GoneFont"));
        // Showing must not write a substitute font back over the stored name.
        QCOMPARE(H::timeFont(), QStringLiteral("GoneFont"));
    }
};

TEMPELO_TEST_MAIN(TestHybridPartPanels)

} // namespace tst_HybridPartPanels

#include "tst_HybridPartPanels.moc"
