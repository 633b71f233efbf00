/*
 * Drives the setting pages of both fantasy faces as a user would and checks what each control
 * leaves behind: the stored value, the posted redraw and the saved settings. Most checks come from
 * one table of cases run on each face, where pointers to FantasyVariant members let one row reach
 * a different setting and redraw per face. Pages are opened by posting the face's selection
 * notification to a shown tab view. The faces' live settings are shared, so each test resets them
 * before it builds the tabs.
 */
#include "TestMain.h"

#include "platform/FontResolver.h"

#include "FantasyPageFixture.h"
#include "SettingsPageGestures.h"
#include "preferences/fantasy/FantasyDialPanel.h"
#include "preferences/fantasy/FantasySettingsDescriptors.h"
#include "preferences/fantasy/FantasyTabViewController.h"
#include "preferences/panels/AlarmIndicatorPage.h"
#include "preferences/panels/BackgroundPanel.h"
#include "preferences/panels/BorderPanel.h"
#include "preferences/panels/RecentImagesHost.h"
#include "ui/buttons/BorderedButton.h"
#include "ui/buttons/RoundCheckBoxButton.h"
#include "ui/controls/sliders/Slider.h"
#include "ui/controls/text/UnifiedTextField.h"

#include <QAbstractButton>
#include <QButtonGroup>

#include <functional>
#include <vector>

namespace tst_FantasyPartPanels {

using namespace fantasy_page_test;
using settings_page_test::pick;

namespace {

using Act = std::function<bool(QWidget *page, const FantasyVariant &face)>;

// One user action on one part's page of a face, the setting it writes, the
// redraw it posts, and what else it shows on the page.
struct PanelCase
{
    const char *name;
    FantasyItems part;
    // Returning false fails the row, so an action can check the page as well as change it; the
    // border case does both.
    Act act;
    // The setting written, by the face's role.
    int FantasyVariant::*setting;
    const char *key; // when no role names the setting
    QVariant value;
    // Null in the border and background cases, which then expect the clock type's background
    // redraw.
    QLatin1String FantasyVariant::*redraw;
    Act shows;
    // A flag turned on before the page shows.
    int FantasyVariant::*onFirst = nullptr;
    // The value dial's page, whichever part it is on the face.
    bool valueDial = false;
};

QLatin1String fantasyBackgroundRedraw(const FantasyVariant &face)
{
    return clockTypeRow(face.type).redrawBackground;
}

// Adapts an action written for a concrete page class to the common Act signature. The cast is
// unchecked, so a case's part must lead to a page of that class; the test compares the page's
// object name with the part's tab before it acts.
template <class Page> Act on(std::function<bool(Page *, const FantasyVariant &)> act)
{
    return [act](QWidget *page, const FantasyVariant &face) { return act(static_cast<Page *>(page), face); };
}

// Clicks the button whose id is the code. The same code is the value expected in the table:
// radio(&F::ticksCount, 0) goes with 0.
Act radio(int FantasyVariant::*setting, int code)
{
    return on<SettingRowsPage>([setting, code](SettingRowsPage *p, const FantasyVariant &f) {
        p->choice(f.*setting)->button(code)->click();
        return true;
    });
}

// A click toggles, so this turns the picture off only if it was on. The cases that use it
// therefore name the image flag in onFirst.
Act pictureOff()
{
    return on<FantasyDialPanel>([](FantasyDialPanel *p, const FantasyVariant &) {
        p->pictureSwitch()->click();
        return true;
    });
}

// Fails as soon as one picture control is still enabled; the strip must also be hidden and the
// switch must read off.
Act pictureGreyed()
{
    return on<FantasyDialPanel>([](FantasyDialPanel *p, const FantasyVariant &) {
        for (QWidget *control : p->pictureControls())
            if (control->isEnabled())
                return false;
        return p->recentImagesHost()->isHidden() && !p->pictureSwitch()->isChecked();
    });
}

const std::vector<PanelCase> &panelCases()
{
    using F = FantasyVariant;
    static const std::vector<PanelCase> cases{
        {"dots", FantasyItems::ticks, radio(&F::ticksStyle, 1), &F::ticksStyle, nullptr, 1, &F::ticksRedraw, {}},
        {"60 ticks", FantasyItems::ticks, radio(&F::ticksCount, 1), &F::ticksCount, nullptr, 1, &F::ticksRedraw, {}},
        {"12 ticks", FantasyItems::ticks, radio(&F::ticksCount, 0), &F::ticksCount, nullptr, 0, &F::ticksRedraw, {}},
        {"hours picture off", FantasyItems::hours, pictureOff(), &F::hourImageState, nullptr, false, &F::hoursRedraw,
         pictureGreyed(), &F::hourImageState},
        {"value dial picture off", FantasyItems::seconds, pictureOff(), &F::dialImageState, nullptr, false,
         &F::valueDialRedraw, pictureGreyed(), &F::dialImageState, true},
        {"week days picture off", FantasyItems::weekDays, pictureOff(), &F::weekImageState, nullptr, false,
         &F::weekDaysRedraw, pictureGreyed(), &F::weekImageState},
        {"hours font", FantasyItems::hours,
         on<SettingRowsPage>([](SettingRowsPage *p, const F &f) {
             return pick(p->fontButton(f.hourNumbersFont), QStringLiteral("Johanna"));
         }),
         &F::hourNumbersFont, nullptr, QStringLiteral("Johanna"), &F::hoursRedraw, {}},
        {"alarms off", FantasyItems::alarms,
         on<AlarmIndicatorPage>([](AlarmIndicatorPage *p, const F &) {
             p->showButton()->click();
             return true;
         }),
         &F::alarmsShow, nullptr, false, &F::alarmsRedraw, on<AlarmIndicatorPage>([](AlarmIndicatorPage *p, const F &) {
             return p->infoLabel()->isHidden() && !p->color()->isEnabled() && !p->colorLabel()->isEnabled();
         })},
        {"border width 1.5", FantasyItems::border,
         on<BorderPanel>([](BorderPanel *p, const F &) {
             // The slider counts in tenths of the stored width, so 15 is stored as 1.5.
             p->widthSlider()->setValue(15);
             return p->radiusSlider()->isHidden();
         }),
         nullptr, "border", 1.5, nullptr, {}},
        {"background opacity 35", FantasyItems::background,
         on<BackgroundPanel>([](BackgroundPanel *p, const F &) {
             // The slider works in percent and the setting is a fraction, so 35 is stored as 0.35.
             p->opacityslider()->setValue(35);
             return true;
         }),
         nullptr, "backgroundOpacity", 0.35, nullptr, {}},
    };
    return cases;
}

QVariant liveValue(const FantasyVariant &face, int id)
{
    // Visiting wraps whichever type the live value holds, so one comparison serves flags, codes,
    // numbers and texts.
    return std::visit([](const auto &v) { return QVariant::fromValue(v); }, face.live().value(id));
}

// The case's setting on a face: its role, else its key.
int settingOf(const PanelCase &c, const FantasyVariant &face)
{
    // A role is an index held by the face, so one case can yield a different id on each face; a
    // key is searched for in that face's live settings. The caller accepts only ids of zero or
    // more.
    return c.setting ? face.*(c.setting) : face.live().indexOfKey(QString::fromLatin1(c.key));
}

// Both faces' tab views, shown at the size of the panel area.
struct ShownTabs
{
    FantasyTabViewController tabs;

    explicit ShownTabs(const FantasySettingsVariant &v) : tabs(v)
    {
        tabs.resize(860, 330);
        tabs.show();
    }
    // Selects the part by notification and reads the current page straight after, so the tabs have
    // to switch before post returns.
    QWidget *show(FantasyItems part)
    {
        NotificationCenter::defaultCenter().post(QString(faceOfTabs().selectionName), rawNumber(part));
        return tabs.currentWidget();
    }
    const FantasySettingsVariant &faceOfTabs() const
    {
        // The tabs' object name is the clock type's panel set identifier, so the face is found
        // from the view itself and needs no second copy here.
        return FantasySettingsVariant::of(*clockTypeForPanelSet(tabs.objectName()));
    }
};

} // namespace

class TestFantasyPartPanels : public QObject
{
    Q_OBJECT
private slots:
    // Each control writes one setting of its own face; the setting's row
    // posts the part's redraw once and saves while the settings are loaded.
    void controlWritesPostsAndSaves_data()
    {
        addFaceColumn();
        QTest::addColumn<int>("index");
        for (int face : {fm, fs})
            for (size_t i = 0; i < panelCases().size(); ++i)
                QTest::addRow("%s, %s", face == fm ? "FM" : "FS", panelCases()[i].name) << face << int(i);
    }
    void controlWritesPostsAndSaves()
    {
        QFETCH(int, face);
        QFETCH(int, index);
        const PanelCase &c = panelCases()[size_t(index)];
        const FantasySettingsVariant &v = faceOf(face);
        resetFantasySettings();
        // Set before the tabs exist so that the page opens with its switch on, and before the log
        // starts so that a redraw it may cause is not counted.
        if (c.onFirst)
            v.face.live().setFlag(v.face.*(c.onFirst), true);
        const int id = settingOf(c, v.face);
        QVERIFY(id >= 0);
        // A setting that already held the expected value would pass the later comparison without
        // the control doing anything.
        QVERIFY(liveValue(v.face, id) != c.value);
        ShownTabs shown(v);
        // The value dial's part depends on the face, so the face names it and the part in the
        // table is ignored.
        const FantasyItems part = c.valueDial ? v.valueDialPart : c.part;
        QWidget *page = shown.show(part);
        QCOMPARE(page->objectName(), v.tabForPart(part));
        // Compared again at the end: no action, switching a picture off included, may drop the
        // stored hours picture.
        const QVariant pathBefore = liveValue(v.face, v.face.hourImagePath);
        // Both faces are cleared only now that the page shows: a save made while showing would
        // hide a missing one, and the other face must start empty for the check that nothing was
        // saved there.
        forgetSavedSettings(ClockType::FantasyMinutes);
        forgetSavedSettings(ClockType::FantasySeconds);
        // Created after the page is up, because showing can post redraws of its own (the ticks
        // page posts two) and the count below must be exactly one.
        NotificationLog log;

        QVERIFY(c.act(page, v.face));

        QCOMPARE(liveValue(v.face, id), c.value);
        const QString redraw = c.redraw ? QString(v.face.*(c.redraw)) : QString(fantasyBackgroundRedraw(v.face));
        QCOMPARE(log.count(redraw), 1);
        const QString key = v.face.live().setting(id).key;
        QCOMPARE(savedSettings(v.type()).contains(key), true);
        QVERIFY(savedSettings(v.type() == ClockType::FantasyMinutes ? ClockType::FantasySeconds
                                                                    : ClockType::FantasyMinutes)
                    .isEmpty());
        QCOMPARE(liveValue(v.face, v.face.hourImagePath), pathBefore);
        if (c.shows)
            QVERIFY(c.shows(page, v.face));
    }

    // Showing the ticks page checks the stored choices and stores them again,
    // one ticks redraw each.
    void ticksPageShowsTheStoredChoices_data()
    {
        addFaceColumn();
        QTest::newRow("FM") << fm;
        QTest::newRow("FS") << fs;
    }
    void ticksPageShowsTheStoredChoices()
    {
        QFETCH(int, face);
        const FantasySettingsVariant &v = faceOf(face);
        resetFantasySettings();
        v.face.live().setCode(v.face.ticksStyle, 1);
        v.face.live().setCode(v.face.ticksCount, 2);
        ShownTabs shown(v);
        // Started before the ticks page is selected, unlike in the test above, so that the posts
        // made by showing it are counted: one for the style and one for the count.
        NotificationLog log;
        auto *page = static_cast<SettingRowsPage *>(shown.show(FantasyItems::ticks));
        QVERIFY(page->choice(v.face.ticksStyle)->button(1)->isChecked());
        QVERIFY(page->choice(v.face.ticksCount)->button(2)->isChecked());
        QCOMPARE(log.count(QString(v.face.ticksRedraw)), 2);
    }

    // A settings load while a page shows brings its controls to the loaded
    // values, the greying of the animation colour and of the picture with
    // them; a hidden page follows on its next showing.
    void settingsLoadRefreshesTheShownPage_data()
    {
        addFaceColumn();
        QTest::addColumn<int>("part");
        for (int face : {fm, fs}) {
            const char *name = face == fm ? "FM" : "FS";
            QTest::addRow("%s ticks", name) << face << rawNumber(FantasyItems::ticks);
            QTest::addRow("%s hours", name) << face << rawNumber(FantasyItems::hours);
            QTest::addRow("%s value dial", name) << face << rawNumber(faceOf(face).valueDialPart);
        }
    }
    void settingsLoadRefreshesTheShownPage()
    {
        QFETCH(int, face);
        QFETCH(int, part);
        const FantasySettingsVariant &v = faceOf(face);
        const FantasyVariant &f = v.face;
        resetFantasySettings();
        // Whatever is neither ticks nor hours is taken as the value dial, which holds because the
        // data rows offer just those three parts.
        const int animate = part == rawNumber(FantasyItems::ticks)   ? f.ticksAnimateState
                            : part == rawNumber(FantasyItems::hours) ? f.hoursAnimateState
                                                                      : f.dialAnimationState;
        const int colour = part == rawNumber(FantasyItems::ticks)   ? f.ticksAnimationsColor
                           : part == rawNumber(FantasyItems::hours) ? f.hoursAnimationColor
                                                                     : f.dialAnimationColor;
        f.live().setFlag(animate, false);
        ShownTabs shown(v);
        auto *page = static_cast<SettingRowsPage *>(shown.show(static_cast<FantasyItems>(part)));
        QVERIFY(!page->colourWell(colour)->isEnabled());

        // A theme or a load turns the animation on and posts the load's end.
        f.live().setFlag(animate, true);
        f.live().setColour(colour, Qt::magenta);
        // The same name is posted in the rows of both faces, so the FS pages must follow it too.
        NotificationCenter::defaultCenter().post(QString(notificationFantasyMDefaultsValues78364));
        QVERIFY(page->switchButton(animate)->isChecked());
        QVERIFY(page->colourWell(colour)->isEnabled());
        QVERIFY(page->captionOf(colour)->isEnabled());
        QCOMPARE(page->colourWell(colour)->color(), QColor(Qt::magenta));

        // Hidden, the page waits for its next showing.
        shown.show(FantasyItems::date);
        f.live().setColour(colour, Qt::cyan);
        NotificationCenter::defaultCenter().post(QString(notificationFantasyMDefaultsValues78364));
        // The old colour shows that the load left the hidden page alone; without this check, the
        // cyan found below could have arrived before the page was shown again.
        QCOMPARE(page->colourWell(colour)->color(), QColor(Qt::magenta));
        shown.show(static_cast<FantasyItems>(part));
        QCOMPARE(page->colourWell(colour)->color(), QColor(Qt::cyan));
    }

    // The hours font pop-up lists fonts the face can draw, and shows the
    // stored one, or the face's own while none is stored.
    void hourFontsAreRealAndShown()
    {
        for (const QString &font : FantasySettingsDescriptors::hourNumberFonts())
            QVERIFY2(FontResolver::hasFont(font), qPrintable(font));
        resetFantasySettings();
        const FantasySettingsVariant &v = FantasySettingsVariant::minutes();
        ShownTabs shown(v);
        auto *page = static_cast<SettingRowsPage *>(shown.show(FantasyItems::hours));
        QCOMPARE(page->fontButton(v.face.hourNumbersFont)->title(), QStringLiteral("HelveticaNeue-Light"));
        v.face.live().setText(v.face.hourNumbersFont, QStringLiteral("Copperplate"));
        // The font was written straight to the live settings, so the test announces a load to have
        // the shown page read it.
        NotificationCenter::defaultCenter().post(QString(notificationFantasyMDefaultsValues78364));
        QCOMPARE(page->fontButton(v.face.hourNumbersFont)->title(), QStringLiteral("Copperplate"));
    }
};

TEMPELO_TEST_MAIN(TestFantasyPartPanels)

} // namespace tst_FantasyPartPanels

#include "tst_FantasyPartPanels.moc"
