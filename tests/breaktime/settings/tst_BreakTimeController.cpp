/*
 * Drives the break reminder's settings page through its own widgets and checks what comes of it in
 * the settings store, in the static BreakTimeOptions values and in the timers BreakTimeMechanism
 * arms. A typical test writes keys to the store, builds and shows a page that reads them, operates
 * a control and compares. The store, the options, the page's makers and isBreakScreenShowing are
 * shared by the whole process, so init and cleanup put them back around each run. Where timers
 * matter, a FakeOneShots object stands in as the scheduler, and its place before or after the
 * showing of the page decides which timers are counted.
 */
#include "TestMain.h"

#include "FakeOneShots.h"
#include "KeyboardSteps.h"
#include "breaktime/BreakTimeActiveWindowMainScreen.h"
#include "breaktime/BreakTimeMechanism.h"
#include "breaktime/BreakTimeOptions.h"
#include "breaktime/BreakTimeWindow.h"
#include "breaktime/settings/BreakTimeController.h"
#include "core/Globals.h"
#include "core/LaunchDefaults.h"
#include "core/Notifications.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "ui/buttons/LightButton.h"
#include "ui/buttons/LightButtonStandard.h"
#include "ui/buttons/RadioButton.h"
#include "ui/buttons/RoundCheckBoxButton.h"
#include "ui/controls/navigation/SegmentedView.h"
#include "ui/controls/navigation/SegmentedViewCell.h"
#include "ui/controls/sliders/Slider.h"
#include "ui/controls/steppers/StepperView.h"
#include "ui/controls/text/UnifiedTextField.h"

#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <algorithm>
#include <memory>

namespace tst_BreakTimeController {

namespace {

// Looks the store up at each call instead of holding a reference, so callers get the one that
// initTestCase set up.
UserDefaults &store()
{
    return UserDefaults::standard();
}

// Writes the key alone and leaves the BreakTimeOptions statics as they were. Call it before the
// page is shown, or follow it with loadBreakTimeOptions, or the new value goes unseen.
void storeOption(const QString &key, const QVariant &value)
{
    store().setObject(key, value);
}

// The page shown at the preferences window's size, its options read afresh.
std::unique_ptr<BreakTimeController> shownPage()
{
    // The caller owns the page, which has no parent and goes when the test function returns,
    // before cleanup runs. Timers declared after the page are destroyed before it.
    auto page = std::make_unique<BreakTimeController>();
    page->resize(820, 620);
    page->show();
    return page;
}

void clickCell(SegmentedView *segment, const QString &title)
{
    SegmentedViewCell *cell = segment->cell(title);
    // On failure QVERIFY2 returns from this helper only: the test is marked as failed, but its
    // function carries on after the call.
    QVERIFY2(cell, qPrintable(title));
    QTest::mouseClick(cell, Qt::LeftButton, {}, cell->rect().center());
}

QList<BreakTimeWindow *> breakWindows()
{
    QList<BreakTimeWindow *> windows;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        // A closed window can stay among the top-level widgets until its deferred deletion has
        // run, so hidden ones are left out of the count.
        if (auto *window = qobject_cast<BreakTimeWindow *>(w); window && window->isVisible())
            windows << window;
    }
    return windows;
}

} // namespace

// Qt Test runs the private slots as tests, calls init and cleanup around each data row, and takes
// the rows of a test from the slot of the same name ending in _data.
class TestBreakTimeController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Runs once, before the first test. The defaults are registered here and not again in
        // init, so they have to outlast the emptying of the store there: several tests store no
        // days and still expect Mo to Fr.
        UserDefaults::resetStandard(tempelo_test::homeDir() + QStringLiteral("/page.json"));
        registerDefaultSettings();
    }
    void init()
    {
        store().removePersistentDomain();
        // A page that is not configured hides its controls behind the wizard, so tests start from
        // a configured one and the wizard test stores false itself.
        storeOption(QStringLiteral("BTUserDidConfiguredBreakTime"), true);
        storeOption(QStringLiteral("BTEnableBreakTime"), true);
        // An empty maker does not mean no wizard: wizardTakesTheKeyboardEachTime sets none and
        // still gets one from the page.
        BreakTimeController::setWizardMaker({});
        BreakTimeController::setExceptionsSectionMaker({});
        isBreakScreenShowing = false;
    }
    void cleanup()
    {
        // The maker is static, while the lambdas the tests install capture their locals by
        // reference. It has to be dropped before another page could call it, also when a failed
        // check has left the test early.
        BreakTimeController::setWizardMaker({});
        for (BreakTimeWindow *window : breakWindows()) {
            // The break is ended before its window closes. breakWindows returns a list of its own,
            // so closing windows inside the loop does not disturb the iteration.
            window->content()->endFromOutside();
            window->close();
        }
        // Deletions asked for with deleteLater wait for an event loop that may not run between
        // tests. Delivering them here keeps one test's windows out of the next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Set last, so that the next test starts from false whatever the ending of a break did to
        // the flag.
        isBreakScreenShowing = false;
    }

    // Every control stores its option and key at once; only the enable
    // switch and the sliders start the work interval again.
    void controlWritesThrough_data()
    {
        // Values are compared as text, so a stored bool reads "true" and a stored number 45 reads
        // "45". The rearms column says whether the change must arm one timer or none.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("rearms");
        QTest::newRow("enable switch") << "enable" << "BTEnableBreakTime" << "true" << true;
        QTest::newRow("interval slider") << "interval" << "BTTimeBetweenBreaks" << "45" << true;
        QTest::newRow("length slider") << "length" << "BTLenghtOfBreak" << "12" << true;
        QTest::newRow("enforce switch") << "enforce" << "BTEnforceBreakTime" << "true" << false;
        QTest::newRow("always switch") << "always" << "BTenableBreakTimeAlways" << "true" << false;
        // Clicking Sa adds it to the default Mo to Fr, and the stored text joins the days with a
        // bar.
        QTest::newRow("days segment") << "days" << "BTActiveDays" << "Mo|Tu|We|Th|Fr|Sa" << false;
        // The four stepper rows expect the value one step from the default: up for the begin hour
        // and both minutes, down for the end hour, which is why that one ends at 16.
        QTest::newRow("begin hour") << "beginHour" << "BTProgramBeginTimeHour" << "10" << false;
        QTest::newRow("begin minute") << "beginMinute" << "BTProgramBeginTimeMinute" << "1" << false;
        QTest::newRow("end hour") << "endHour" << "BTProgramEndTimeHour" << "16" << false;
        QTest::newRow("end minute") << "endMinute" << "BTProgramEndTimeMinute" << "1" << false;
        QTest::newRow("random background") << "random" << "BTAppearenceUseRandomBackground" << "true" << false;
        QTest::newRow("content radio") << "funFact" << "BTAppearenceInfoContent" << "2" << false;
    }
    void controlWritesThrough()
    {
        QFETCH(QString, control);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(bool, rearms);
        // The enable row turns the reminder on; every other row needs it on
        // for a re-arm to show.
        storeOption(QStringLiteral("BTEnableBreakTime"), control != QLatin1String("enable"));
        // The page is shown before the fake scheduler goes in, so the timers counted at the end
        // come from the control and not from the showing.
        auto page = shownPage();
        FakeOneShots timers(&BreakTimeMechanism::setScheduler);

        // A control name that matches no branch operates nothing, so a new row in the data needs
        // its own branch here.
        if (control == QLatin1String("enable"))
            page->enableBreakTimeButton()->click();
        else if (control == QLatin1String("interval"))
            page->timeBetweenBreaksSlider()->setValue(45);
        else if (control == QLatin1String("length"))
            page->lenghtOfBreakSlider()->setValue(12);
        else if (control == QLatin1String("enforce"))
            page->enforceBreakStateButton()->click();
        else if (control == QLatin1String("always"))
            page->keepBreakTimeEnabledAlwaysButton()->click();
        else if (control == QLatin1String("days"))
            clickCell(page->activeDaysSegment(), QStringLiteral("Sa"));
        else if (control == QLatin1String("beginHour"))
            page->programBeginHourStepper()->actionUp();
        else if (control == QLatin1String("beginMinute"))
            page->programBeginMinuteStepper()->actionUp();
        else if (control == QLatin1String("endHour"))
            page->programEndHourStepper()->actionDown();
        else if (control == QLatin1String("endMinute"))
            page->programEndMinuteStepper()->actionUp();
        else if (control == QLatin1String("random"))
            page->useRandomBackgroundButton()->click();
        else if (control == QLatin1String("funFact"))
            page->showFunFactsButton()->click();

        QCOMPARE(store().object(key).toString(), stored);
        // The option moved with the key: reading the store back changes nothing.
        const bool enabled = BreakTimeOptions::enableBreakTime;
        const QString days = BreakTimeOptions::activeDays;
        // Copies are taken first because loading overwrites the statics. If a control had changed
        // only the key, loading would bring in a different value and the comparison with the copy
        // would fail.
        const int interval = BreakTimeOptions::timeBetweenBreaks, length = BreakTimeOptions::lengthOfBreak,
                  beginHour = BreakTimeOptions::programBeginTimeHour, content = BreakTimeOptions::infoContent;
        BreakTimeOptions::loadBreakTimeOptions();
        QCOMPARE(BreakTimeOptions::enableBreakTime, enabled);
        QCOMPARE(BreakTimeOptions::activeDays, days);
        QCOMPARE(BreakTimeOptions::timeBetweenBreaks, interval);
        QCOMPARE(BreakTimeOptions::lengthOfBreak, length);
        QCOMPARE(BreakTimeOptions::programBeginTimeHour, beginHour);
        QCOMPARE(BreakTimeOptions::infoContent, content);

        QCOMPARE(int(timers.armed.size()), rearms ? 1 : 0);
    }

    // The page starts with the reminder on. The first click turns it off, which shows the hint and
    // leaves no timer pending; the second turns it on, which hides the hint and leaves one.
    void enableSwitchShowsHintOnlyWhileOff()
    {
        auto page = shownPage();
        // isHidden asks about the widget's own state. isVisible would also be false for a view
        // inside a section that is not in front, and would say nothing about the hint.
        QVERIFY(page->rememberToEnableView()->isHidden());
        FakeOneShots timers(&BreakTimeMechanism::setScheduler);
        page->enableBreakTimeButton()->click();
        QVERIFY(!page->rememberToEnableView()->isHidden());
        QCOMPARE(timers.liveCount(), 0); // re-armed with the reminder off: nothing pending
        page->enableBreakTimeButton()->click();
        QVERIFY(page->rememberToEnableView()->isHidden());
        QCOMPARE(timers.liveCount(), 1);
    }

    void controlsShowStoredOptions()
    {
        storeOption(QStringLiteral("BTTimeBetweenBreaks"), 50);
        storeOption(QStringLiteral("BTLenghtOfBreak"), 7);
        storeOption(QStringLiteral("BTProgramBeginTimeHour"), 8);
        storeOption(QStringLiteral("BTProgramEndTimeMinute"), 45);
        storeOption(QStringLiteral("BTEnforceBreakTime"), true);
        storeOption(QStringLiteral("BTAppearenceUseRandomBackground"), true);
        // Here the fake scheduler goes in before the page is built, so a slider that armed a timer
        // while being filled from the store would show in the count at the end.
        FakeOneShots timers(&BreakTimeMechanism::setScheduler);
        auto page = shownPage();
        QCOMPARE(page->timeBetweenBreaksSlider()->value(), 50);
        QCOMPARE(page->timeBetweenBreaksTextField()->text(), QStringLiteral("50"));
        QCOMPARE(page->lenghtOfBreakSlider()->value(), 7);
        QCOMPARE(page->lenghtOfBreaksTextField()->text(), QStringLiteral("7"));
        QCOMPARE(page->programBeginHourStepper()->integerValue(), 8);
        QCOMPARE(page->programEndMinuteStepper()->integerValue(), 45);
        QVERIFY(page->enforceBreakStateButton()->isChecked());
        QVERIFY(page->useRandomBackgroundButton()->isChecked());
        // No days were stored in this test, so this selection comes from the defaults.
        QCOMPARE(page->activeDaysSegment()->selectedItems(),
                 QStringList({"Mo", "Tu", "We", "Th", "Fr"}));
        // Showing values is no change of them.
        QCOMPARE(int(timers.armed.size()), 0);
    }

    // A stored number the page cannot show is taken as the page shows it:
    // by the store, by the work interval armed and by the break the preview
    // opens, which count the minutes the page says.
    void damagedOptionsReadAsShown_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("shown");
        // Out-of-range numbers go to the nearest limit: a length of 999 becomes 30 and 0 becomes
        // 1, an interval of -5 becomes 3 and 999 becomes 120, hour 30 becomes 23 and minute 75
        // becomes 59.
        QTest::newRow("length 999") << "BTLenghtOfBreak" << 999 << 30;
        QTest::newRow("length 240") << "BTLenghtOfBreak" << 240 << 30;
        QTest::newRow("length 0") << "BTLenghtOfBreak" << 0 << 1;
        QTest::newRow("interval -5") << "BTTimeBetweenBreaks" << -5 << 3;
        QTest::newRow("interval 999") << "BTTimeBetweenBreaks" << 999 << 120;
        QTest::newRow("begin hour 30") << "BTProgramBeginTimeHour" << 30 << 23;
        QTest::newRow("end minute 75") << "BTProgramEndTimeMinute" << 75 << 59;
    }
    void damagedOptionsReadAsShown()
    {
        QFETCH(QString, key);
        QFETCH(int, stored);
        QFETCH(int, shown);
        storeOption(key, stored);
        FakeOneShots timers(&BreakTimeMechanism::setScheduler);
        auto page = shownPage();
        // The four controls are read for each row and the key picks the one that counts. A row
        // with a key missing from this map would compare against 0, the value QMap returns for an
        // unknown key.
        const QMap<QString, int> onPage{
            {QStringLiteral("BTLenghtOfBreak"), page->lenghtOfBreakSlider()->value()},
            {QStringLiteral("BTTimeBetweenBreaks"), page->timeBetweenBreaksSlider()->value()},
            {QStringLiteral("BTProgramBeginTimeHour"), page->programBeginHourStepper()->integerValue()},
            {QStringLiteral("BTProgramEndTimeMinute"), page->programEndMinuteStepper()->integerValue()},
        };
        QCOMPARE(onPage.value(key), shown);
        // Showing the page is enough to write the corrected number back; no control has been
        // touched yet.
        QCOMPARE(int(store().integerForKey(key)), shown);

        const int interval = page->timeBetweenBreaksSlider()->value();
        QCOMPARE(page->timeBetweenBreaksTextField()->text(), QString::number(interval));
        BreakTimeMechanism::armBreakTimer();
        // The wait is in milliseconds and starts the warning ahead of the break. An interval of
        // 120 gives 7200 seconds less warningSeconds; a short one such as 3 gives 180 less
        // warningSeconds, but never under minimumWorkSeconds.
        QCOMPARE(timers.liveWait(), std::max(interval * 60 - BreakTimeMechanism::warningSeconds,
                                             BreakTimeMechanism::minimumWorkSeconds) * 1000);

        const int length = page->lenghtOfBreakSlider()->value();
        QCOMPARE(page->lenghtOfBreaksTextField()->text(), QString::number(length));
        QCOMPARE(page->lenghtOfBreakMinutesLabel()->text(), BreakTimeController::unitWordForLength(length));
        page->previewBreakTime();
        const QList<BreakTimeWindow *> windows = breakWindows();
        QCOMPARE(windows.size(), 1);
        // The minutes are padded to two digits, so a length of 1 must read 01:00 and a length of
        // 30 must read 30:00.
        QCOMPARE(windows.first()->content()->remaingTimeLabel()->text(),
                 QStringLiteral("%1:00").arg(length, 2, 10, QLatin1Char('0')));
    }

    void unitWord_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("word");
        QTest::newRow("0") << 0 << "minutes";
        QTest::newRow("1") << 1 << "minute";
        QTest::newRow("2") << 2 << "minutes";
    }
    void unitWord()
    {
        QFETCH(int, minutes);
        QFETCH(QString, word);
        QCOMPARE(BreakTimeController::unitWordForLength(minutes), word);
        // A length of 0 can be asked of the function but not shown: the page would raise it to 1
        // and say "minute", so that row ends here.
        if (minutes < BreakTimeController::lengthMinimum)
            return;
        // On the page: when shown, and after every move of the slider.
        FakeOneShots timers(&BreakTimeMechanism::setScheduler);
        storeOption(QStringLiteral("BTLenghtOfBreak"), minutes);
        auto page = shownPage();
        QCOMPARE(page->lenghtOfBreakMinutesLabel()->text(), word);
        // The slider moves across the border between singular and plural, from 1 to 2 or from 2 to
        // 1, so a label that did not follow would keep the wrong word.
        page->lenghtOfBreakSlider()->setValue(minutes == 1 ? 2 : 1);
        QCOMPARE(page->lenghtOfBreakMinutesLabel()->text(), BreakTimeController::unitWordForLength(minutes == 1 ? 2 : 1));
    }

    void daysAreStoredInWeekOrder()
    {
        // An empty text stored under the key is a choice of no days, and must not be taken for a
        // missing key, which would bring back Mo to Fr.
        storeOption(QStringLiteral("BTActiveDays"), QString());
        auto page = shownPage();
        SegmentedView *days = page->activeDaysSegment();
        QCOMPARE(days->items(), QStringList({"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"}));
        QVERIFY(days->selectedItems().isEmpty());
        // Sa is clicked before Mo, yet the stored text has to read Mo|Sa: the order is that of the
        // week and not that of the clicks.
        clickCell(days, QStringLiteral("Sa"));
        clickCell(days, QStringLiteral("Mo"));
        QCOMPARE(store().object(QStringLiteral("BTActiveDays")).toString(), QStringLiteral("Mo|Sa"));
        QCOMPARE(BreakTimeOptions::activeDays, QStringLiteral("Mo|Sa"));
        // A second click on a selected day takes it out again, so after these two the stored text
        // is empty.
        clickCell(days, QStringLiteral("Mo"));
        clickCell(days, QStringLiteral("Sa"));
        QCOMPARE(store().object(QStringLiteral("BTActiveDays")).toString(), QString());

        // No day stays no day the next time the page is shown.
        page->hide();
        page->show();
        QVERIFY(days->selectedItems().isEmpty());
        QVERIFY(!days->cell(QStringLiteral("Mo"))->isSelected());
    }

    void alwaysOnDisablesTheSchedule()
    {
        auto page = shownPage();
        const QList<QWidget *> schedule{page->activeDaysLabel(),          page->activeDaysSegment(),
                                        page->programBeginAtLabel(),      page->programBeginHourStepper(),
                                        page->programBeginMinuteStepper(), page->programEndAtLabel(),
                                        page->programEndHourStepper(),    page->programEndMinuteStepper()};
        // isEnabled is also false when a parent is disabled, so the count holds whether the page
        // disables the widgets one by one or through a container.
        auto enabledCount = [&] {
            return int(std::count_if(schedule.begin(), schedule.end(), [](QWidget *w) { return w->isEnabled(); }));
        };
        QCOMPARE(enabledCount(), 8);
        page->keepBreakTimeEnabledAlwaysButton()->click();
        QCOMPARE(enabledCount(), 0);
        page->keepBreakTimeEnabledAlwaysButton()->click();
        QCOMPARE(enabledCount(), 8);

        // The button was just switched back off, so finding it checked after hiding and showing
        // proves that the page read the store again.
        storeOption(QStringLiteral("BTenableBreakTimeAlways"), true);
        page->hide();
        page->show();
        QVERIFY(page->keepBreakTimeEnabledAlwaysButton()->isChecked());
        QCOMPARE(enabledCount(), 0);
    }

    // The schedule's colons between hours and minutes light whole pixels in
    // their ink: in the labels' weight their dots smear over two pixels each
    // way and read at 3.5 : 1 on screen, where text needs 4.5.
    void scheduleColonsReachTheirInk()
    {
        auto page = shownPage();
        // The labels must belong to the section in front, since the loop below waits for each
        // colon to become visible.
        page->optionsTabView()->setCurrentIndex(BreakTimeController::schedule);
        QList<UnifiedTextField *> colons;
        for (UnifiedTextField *label : page->findChildren<UnifiedTextField *>())
            if (label->text() == QLatin1String(":"))
                colons << label;
        QCOMPARE(colons.size(), 2);
        for (UnifiedTextField *colon : std::as_const(colons)) {
            QTRY_VERIFY(colon->isVisible());
            QImage image(colon->size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            // DrawChildren without DrawWindowBackground keeps the background out of the image, so
            // the alpha measured comes from the ink on the transparent fill.
            colon->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
            int strongest = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    strongest = std::max(strongest, qAlpha(image.pixel(x, y)));
            // Full ink is 255. A dot covering half of a pixel would give about 128, so 250 is
            // reached only where a dot fills at least one pixel almost entirely.
            QVERIFY2(strongest >= 250, qPrintable(QStringLiteral("its dots reach alpha %1 at most").arg(strongest)));
        }
    }

    void contentTypeShown_data()
    {
        QTest::addColumn<int>("storedType");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("storedAfter");
        QTest::newRow("quote") << 0 << "showQuotesButton" << 0;
        QTest::newRow("fun fact") << 2 << "showFunFactsButton" << 2;
        QTest::newRow("unknown 7") << 7 << "showIronjawJokeButton" << 3;
        // Unknown types, above or below the range, become 3. QButtonGroup also uses -1 as the id
        // for no checked button, so this row makes sure that a stored -1 still ends with one
        // checked.
        QTest::newRow("unknown -1") << -1 << "showIronjawJokeButton" << 3;
    }
    void contentTypeShown()
    {
        QFETCH(int, storedType);
        QFETCH(QString, button);
        QFETCH(int, storedAfter);
        storeOption(QStringLiteral("BTAppearenceInfoContent"), storedType);
        auto page = shownPage();
        QAbstractButton *checked = page->contentTypeGroup()->checkedButton();
        QVERIFY(checked);
        QCOMPARE(checked->objectName(), button);
        QCOMPARE(page->contentTypeGroup()->buttons().size(), 4);
        QCOMPARE(int(store().integerForKey(QStringLiteral("BTAppearenceInfoContent"))), storedAfter);
        QCOMPARE(BreakTimeOptions::infoContent, storedAfter);
    }

    void wizardCoversTheUnconfiguredPageOnce()
    {
        storeOption(QStringLiteral("BTUserDidConfiguredBreakTime"), false);
        int made = 0;
        // QPointer turns null by itself once the wizard is destroyed, which a plain pointer would
        // not.
        QPointer<QWidget> wizard;
        BreakTimeController::setWizardMaker([&](BreakTimeController *page) {
            ++made;
            wizard = new QWidget(page);
            return wizard.data();
        });
        auto page = shownPage();
        QCOMPARE(made, 1);
        QVERIFY(page->viewWithControls()->isHidden());
        QVERIFY(page->configurationWasOpened());
        QCOMPARE(page->stepByStepController(), wizard.data());
        QTRY_COMPARE(wizard->geometry(), page->rect());

        // Leaving and coming back, or the wizard button, make no second one.
        page->hide();
        page->show();
        // While a wizard is open the button must keep the one there is; the count of 1 below
        // covers both this call and the showing again.
        page->showBreakTimeWizzard();
        QCOMPARE(made, 1);

        // The wizard configured and closed: the controls come back filled.
        storeOption(QStringLiteral("BTUserDidConfiguredBreakTime"), true);
        storeOption(QStringLiteral("BTTimeBetweenBreaks"), 40);
        // The test plays the wizard's part: it stores the new settings and loads them into the
        // options before it tells the page that the wizard closed.
        BreakTimeOptions::loadBreakTimeOptions();
        FakeOneShots timers(&BreakTimeMechanism::setScheduler);
        wizard->hide();
        wizard->deleteLater();
        // deleteLater has only queued the deletion, so the wizard object still exists while the
        // page handles this call. The page must let go of it here, or the later press of the
        // button would make no second one.
        page->stepByStepSettingsDidClose();
        QVERIFY(!page->viewWithControls()->isHidden());
        QVERIFY(!page->configurationWasOpened());
        QCOMPARE(page->timeBetweenBreaksSlider()->value(), 40);
        QCOMPARE(page->timeBetweenBreaksTextField()->text(), QStringLiteral("40"));
        QCOMPARE(timers.liveCount(), 1);

        // Afterwards the button presents a new one.
        page->showBreakTimeWizzard();
        QCOMPARE(made, 2);
        QVERIFY(page->configurationWasOpened());
    }

    // The wizard opened by Space on Set-up assistant takes the keyboard, and
    // Esc gives it back to that button; twice, in a window with a stop
    // beside the page (the preferences' logo), where the focus must never
    // land.
    void wizardTakesTheKeyboardEachTime()
    {
        FakeOneShots timers(&BreakTimeMechanism::setScheduler);
        QWidget window;
        window.resize(960, 620);
        // When a focused widget is hidden, Qt hands the focus to the next one in the tab order.
        // This button is there as a candidate, to catch a closing wizard that leaves the choice to
        // Qt.
        auto *beside = new QPushButton(QStringLiteral("logo"), &window);
        beside->setGeometry(0, 0, 120, 40);
        auto *page = new BreakTimeController(&window);
        page->setGeometry(140, 0, 820, 620);
        // The window has to be active, since QApplication::focusWidget reports a widget only in
        // the active window.
        tempelo_test::showActive(&window);
        page->viewWillAppear();
        QVERIFY(!page->viewWithControls()->isHidden());
        for (int opening = 1; opening <= 2; ++opening) {
            page->wizardButton()->setFocus(Qt::TabFocusReason);
            QTest::keyClick(page->wizardButton(), Qt::Key_Space);
            QWidget *wizard = page->stepByStepController();
            QVERIFY2(wizard, qPrintable(QStringLiteral("opening %1").arg(opening)));
            QTRY_VERIFY2(wizard->isAncestorOf(QApplication::focusWidget()),
                         qPrintable(QStringLiteral("opening %1: the focus is on %2")
                                        .arg(opening)
                                        .arg(QApplication::focusWidget()
                                                 ? QApplication::focusWidget()->objectName()
                                                 : QStringLiteral("nothing"))));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            // The wizard may be gone from the page or merely hidden; either counts as closed.
            QTRY_VERIFY(!page->stepByStepController() || page->stepByStepController()->isHidden());
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(page->wizardButton()));
        }
    }

    void configuredPageShowsNoWizard()
    {
        int made = 0;
        BreakTimeController::setWizardMaker([&](BreakTimeController *page) {
            // The maker returns a working widget, so a wizard made by mistake would show up in the
            // count instead of failing in some other way.
            ++made;
            return new QWidget(page);
        });
        auto page = shownPage();
        QCOMPARE(made, 0);
        QVERIFY(!page->viewWithControls()->isHidden());
    }

    // The preview is always skippable and leaves enforcement as set.
    void previewOpensOneSkippableBreak()
    {
        // Enforcement is switched on first, because the preview must offer the skip button even
        // then.
        storeOption(QStringLiteral("BTEnforceBreakTime"), true);
        storeOption(QStringLiteral("BTAppearenceInfoContent"), 0);
        FakeOneShots timers(&BreakTimeMechanism::setScheduler);
        auto page = shownPage();
        QVERIFY(page->enforceBreakStateButton()->isChecked());

        page->previewBreakTime();
        QVERIFY(isBreakScreenShowing);
        QList<BreakTimeWindow *> windows = breakWindows();
        QCOMPARE(windows.size(), 1);
        QCOMPARE(windows.first()->content()->closeButton()->title(), QStringLiteral("Skip this break"));
        // Enforcement is checked in the store, in the option and on the button, since a preview
        // that lifted it for a while could leave any one of them changed.
        QVERIFY(store().boolForKey(QStringLiteral("BTEnforceBreakTime")));
        QVERIFY(BreakTimeOptions::enforceBreakTime);
        QVERIFY(page->enforceBreakStateButton()->isChecked());

        // The first break is still showing, so a second request must open nothing. The pointers in
        // windows stay valid for the closing below.
        page->previewBreakTime();
        QCOMPARE(breakWindows().size(), 1);

        windows.first()->content()->CloseBreak();
        QVERIFY(!isBreakScreenShowing);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(breakWindows().size(), 0);
    }

    void previewWhileABreakShowsOpensNone()
    {
        auto page = shownPage();
        // Only the flag is set and no break window exists, so the refusal has to come from the
        // flag itself.
        isBreakScreenShowing = true;
        page->previewBreakTime();
        QCOMPARE(breakWindows().size(), 0);
    }

    void menuSwitchesSectionsAndKeepsThemOnRedraw()
    {
        auto page = shownPage();
        QCOMPARE(page->optionsTabView()->count(), 4);
        QCOMPARE(page->optionsTabView()->currentIndex(), 0);
        // Menu rows and sections share their numbering: row 3 brings up the section with index 3,
        // the last of the four.
        page->verticalMenu()->selectRow(3);
        QCOMPARE(page->optionsTabView()->currentIndex(), 3);
        QVERIFY(page->optionsTabView()->currentWidget()->isAncestorOf(page->exceptionsSection()));
        // The checks follow at once with no events processed in between, so they see what the
        // observers did during the post. A redraw that rebuilt the menu without restoring its row
        // would fall back from 3.
        NotificationCenter::defaultCenter().post(QString(verticalMenuRedrawNotification437));
        QCOMPARE(page->verticalMenu()->selectedRow(), 3);
        QCOMPARE(page->optionsTabView()->currentIndex(), 3);
    }

    void exceptionsSectionComesFromTheMaker()
    {
        QWidget *made = nullptr;
        // The maker has to be in place before the page is constructed: this page is never shown,
        // so its section must already exist after construction.
        BreakTimeController::setExceptionsSectionMaker([&](QWidget *parent) { return made = new QWidget(parent); });
        BreakTimeController page;
        QCOMPARE(page.exceptionsSection(), made);
        // The lambda refers to a local of this test and must not outlive it. If the comparison
        // above fails and returns early, init of the next test clears the maker instead.
        BreakTimeController::setExceptionsSectionMaker({});
    }
};

TEMPELO_TEST_MAIN(TestBreakTimeController)

} // namespace tst_BreakTimeController

#include "tst_BreakTimeController.moc"
