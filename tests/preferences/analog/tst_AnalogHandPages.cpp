/*
 * Runs the hours, minutes and seconds hand pages through the same tests, using a table row that
 * ties each hand to its setting ids, getters and setters. A test makes the page by name, changes
 * either the settings or a control, and compares the other side together with the store and the
 * posts seen by a PostLog. The two motion tests concern the seconds page alone, which has an extra
 * pop-up. The colour panel is shared by the wells, so it is hidden after each test.
 */
#include "TestMain.h"

#include "AnalogHandsFixture.h"
#include "ButtonEvents.h"
#include "core/ClockNotifications.h"
#include "preferences/analog/AnalogHoursHandsController.h"
#include "preferences/analog/AnalogMinutesHandsController.h"
#include "preferences/analog/AnalogSecondsHandsController.h"
#include "ui/buttons/CustomPopoverWithButtons.h"
#include "ui/buttons/PopButton.h"
#include "ui/buttons/PopUpBorderedButton.h"
#include "ui/buttons/RoundCheckBoxButton.h"
#include "ui/controls/colour/RoundColorWell.h"
#include "ui/controls/text/UnifiedTextField.h"

#include <QColorDialog>

#include <memory>

namespace tst_AnalogHandPages {

using namespace hands_test;
using P = AnalogClockPreferences;

namespace {

// The complete list of posts expected from a single write, so a repeated or additional post fails
// the comparison as well.
const QStringList kHandsRedraw{QString(notificationRedrawAanlogHands)};

// One hand page and the settings it edits.
struct HandRow
{
    // The ids name the settings in the store for storedAs, while the function pointers below reach
    // the live values, so a test can check both sides of a write.
    int showId;
    int colorId;
    bool (*show)();
    void (*setShow)(bool);
    QColor (*color)();
    void (*setColor)(const QColor &);
};

// Any string other than "hours" or "minutes" gives the seconds row. makePage falls through in the
// same way, so the two agree on the hand for any name.
HandRow handRow(const QString &hand)
{
    if (hand == QLatin1String("hours"))
        return {P::HandsHoursShow, P::HandsHoursColor, &P::handsHoursShow, &P::setHandsHoursShow, &P::handsHoursColor,
                &P::setHandsHoursColor};
    if (hand == QLatin1String("minutes"))
        return {P::HandsMinutesShow, P::HandsMinutesColor, &P::handsMinutesShow, &P::setHandsMinutesShow,
                &P::handsMinutesColor, &P::setHandsMinutesColor};
    return {P::HandsSecondsShow, P::HandsSecondsColor, &P::handsSecondsShow, &P::setHandsSecondsShow,
            &P::handsSecondsColor, &P::setHandsSecondsColor};
}

// The page has no parent, so the returned pointer owns it and destroys it at the end of the test.
std::unique_ptr<AnalogHandPage> makePage(const QString &hand)
{
    if (hand == QLatin1String("hours"))
        return std::make_unique<AnalogHoursHandsController>();
    if (hand == QLatin1String("minutes"))
        return std::make_unique<AnalogMinutesHandsController>();
    return std::make_unique<AnalogSecondsHandsController>();
}

// The controls that follow the show switch.
QList<QWidget *> dependents(AnalogHandPage *page)
{
    // The hours and minutes pages give two widgets; the cast succeeds for the seconds page alone,
    // which adds its animation label and pop-up to make four.
    QList<QWidget *> list{page->colorButton(), page->colorLabel()};
    if (auto *seconds = qobject_cast<AnalogSecondsHandsController *>(page))
        list << seconds->animationLabel() << seconds->secondsAnimationPopupButton();
    return list;
}

// True when each widget is in the state asked for, so passing false asks that all are disabled,
// not merely that one is. An empty list counts as true.
bool allEnabled(const QList<QWidget *> &widgets, bool on)
{
    for (QWidget *w : widgets)
        if (w->isEnabled() != on)
            return false;
    return true;
}

// Opens the list with a full press and release, then picks the row by a press alone. QVERIFY and
// QFAIL return from this helper and not from the calling test, which carries on with the failure
// already recorded.
void choose(PopUpBorderedButton *button, const QString &title)
{
    button_events::press(button);
    button_events::release(button);
    QVERIFY(button->isListShown());
    for (PopButton *row : button->popupViewWithButtons()->rows()) {
        if (row->fullTitle() == title) {
            button_events::press(row);
            return;
        }
    }
    QFAIL("no such entry");
}

} // namespace

class TestAnalogHandPages : public QObject
{
    Q_OBJECT

    void addHandRows()
    {
        // Being a plain private method and not a slot, this isn't run by Qt Test as a test; the
        // _data functions call it to get one row per hand.
        QTest::addColumn<QString>("hand");
        QTest::newRow("hours") << QStringLiteral("hours");
        QTest::newRow("minutes") << QStringLiteral("minutes");
        QTest::newRow("seconds") << QStringLiteral("seconds");
    }

private slots:
    void init() { resetAnalogSettings(); }
    // Also runs after a failed test, so an open panel isn't carried into the next row.
    void cleanup() { RoundColorWellBase::sharedColorPanel()->hide(); }

    // Each appearance reads show and colour, and stores the show setting again.
    void appearanceReReadsTheSettings_data() { addHandRows(); }
    void appearanceReReadsTheSettings()
    {
        QFETCH(QString, hand);
        const HandRow row = handRow(hand);
        const auto page = makePage(hand);
        // Written after the page was built, so the right values can reach the controls only if
        // show() reads them.
        row.setShow(false);
        row.setColor(QColor(10, 200, 30));
        PostLog log;
        page->show();
        QVERIFY(!page->showButton()->isChecked());
        QCOMPARE(page->colorButton()->color(), QColor(10, 200, 30));
        QVERIFY(allEnabled(dependents(page.get()), false));
        // One post although two values were read: the show setting is stored again, the colour is
        // not.
        QCOMPARE(log.names, kHandsRedraw);

        page->hide();
        row.setShow(true);
        row.setColor(QColor(200, 10, 90));
        // Drops whatever the two setters above posted, leaving the second appearance to be counted
        // by itself.
        log.names.clear();
        page->show();
        QVERIFY(page->showButton()->isChecked());
        QCOMPARE(page->colorButton()->color(), QColor(200, 10, 90));
        QVERIFY(allEnabled(dependents(page.get()), true));
        QCOMPARE(log.names, kHandsRedraw);
    }

    void showSwitchWritesAndGreys_data() { addHandRows(); }
    void showSwitchWritesAndGreys()
    {
        QFETCH(QString, hand);
        const HandRow row = handRow(hand);
        const auto page = makePage(hand);
        page->show();
        PostLog log;
        // The switch is on after the reset, so the first click turns it off and the second turns
        // it on again.
        QTest::mouseClick(page->showButton(), Qt::LeftButton);
        QVERIFY(!row.show());
        QVERIFY(storedAs(row.showId, false));
        // Compared before the second click, which adds a post of its own to the same log.
        QCOMPARE(log.names, kHandsRedraw);
        QVERIFY(allEnabled(dependents(page.get()), false));

        QTest::mouseClick(page->showButton(), Qt::LeftButton);
        QVERIFY(row.show());
        QVERIFY(storedAs(row.showId, true));
        QVERIFY(allEnabled(dependents(page.get()), true));
    }

    void colourWellWritesTheColour_data() { addHandRows(); }
    void colourWellWritesTheColour()
    {
        QFETCH(QString, hand);
        const HandRow row = handRow(hand);
        const auto page = makePage(hand);
        page->show();
        // An active well follows the shared panel, so the colour is set on the panel below and
        // must arrive through the well, as a user's pick would. The log starts after this step and
        // so counts the pick alone.
        page->colorButton()->activate();
        PostLog log;
        const QColor picked(40, 90, 250);
        RoundColorWellBase::sharedColorPanel()->setCurrentColor(picked);
        page->colorButton()->deactivate();
        QCOMPARE(row.color(), picked);
        QVERIFY(storedAs(row.colorId, picked));
        QCOMPARE(log.names, kHandsRedraw);
    }

    void storedMotionShowsItsTitle_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("title");
        // The code is the position in "Ticking|Continuous": 0 and 1. A code outside the list, such
        // as 4, shows the first title.
        QTest::newRow("ticking") << 0 << QStringLiteral("Ticking");
        QTest::newRow("continuous") << 1 << QStringLiteral("Continuous");
        QTest::newRow("unknown code") << 4 << QStringLiteral("Ticking");
    }
    void storedMotionShowsItsTitle()
    {
        QFETCH(int, stored);
        QFETCH(QString, title);
        // Set before the page is shown, since the pop-up takes its title from the setting on
        // appearance.
        P::setHandsSecondAnimation(stored);
        AnalogSecondsHandsController page;
        page.show();
        QCOMPARE(page.secondsAnimationPopupButton()->buttonTitles(), QStringLiteral("Ticking|Continuous"));
        QCOMPARE(page.secondsAnimationPopupButton()->title(), title);
    }

    void choosingMotionStoresItsCode_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<int>("code");
        // Each row starts from the other code, so the choice is a real change and can't pass on
        // the value that was already there.
        QTest::newRow("ticking") << 1 << QStringLiteral("Ticking") << 0;
        QTest::newRow("continuous") << 0 << QStringLiteral("Continuous") << 1;
    }
    void choosingMotionStoresItsCode()
    {
        QFETCH(int, before);
        QFETCH(QString, choice);
        QFETCH(int, code);
        P::setHandsSecondAnimation(before);
        AnalogSecondsHandsController page;
        page.show();
        PostLog log;
        choose(page.secondsAnimationPopupButton(), choice);
        QCOMPARE(P::handsSecondAnimation(), code);
        QVERIFY(storedAs(P::HandsSecondAnimation, code));
        QCOMPARE(log.names, kHandsRedraw);
    }
};

TEMPELO_TEST_MAIN(TestAnalogHandPages)

} // namespace tst_AnalogHandPages

#include "tst_AnalogHandPages.moc"
