/*
 * Runs the step-by-step break-time wizard against fixture applications, a settings file of the
 * test's own and, where the cycle is restarted, a fake timer scheduler. The wizard shows its own
 * proposals and stores a checked exception at once, but the schedule only when the finish button
 * is pressed; skipping stores just that the wizard was seen. Either way it slides out, tells its
 * delegate and deletes itself, so most cases hold it in a QPointer. The options are static and the
 * store is shared, so init puts both back to the defaults before each case.
 */
#include "FakeOneShots.h"
#include "FileFixtures.h"
#include "FocusMarks.h"
#include "KeyboardSteps.h"
#include "TestMain.h"
#include "TextContrast.h"
#include "ThemeResource.h"

#include "breaktime/BreakTimeMechanism.h"
#include "breaktime/BreakTimeOptions.h"
#include "breaktime/settings/BreakTimeStepByStepSettingsController.h"
#include "breaktime/settings/BreakTimeStepByStepSettingsControllerProtocol.h"
#include "breaktime/settings/InstalledApplicationTableCellView.h"
#include "breaktime/settings/InstalledAppsTableView.h"
#include "core/LaunchDefaults.h"
#include "platform/UserDefaults.h"
#include "ui/buttons/LightButtonStandard.h"
#include "ui/buttons/RoundCheckBoxButton.h"
#include "ui/controls/navigation/SegmentedView.h"
#include "ui/controls/navigation/SegmentedViewCell.h"
#include "ui/controls/sliders/Slider.h"
#include "ui/controls/steppers/StepperView.h"
#include "ui/controls/text/UnifiedTextField.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/theme/InterfaceThemes.h"

#include <QAbstractButton>
#include <QPointer>
#include <QStackedWidget>

namespace tst_BreakTimeStepByStepSettingsController {

namespace {

using Wizard = BreakTimeStepByStepSettingsController;

// The page as the wizard sees it: counts the closes and notes what the
// options held at the time.
class FakePage : public BreakTimeStepByStepSettingsControllerProtocol
{
public:
    // Copies the state during the call, because later checks could not tell whether a value was
    // stored before the page was told or only afterwards.
    void stepByStepSettingsDidClose() override
    {
        ++closes;
        configuredAtClose = BreakTimeOptions::userDidConfigureBreakTime;
        storedAtClose = UserDefaults::standard().persistentDomain();
    }
    int closes = 0;
    bool configuredAtClose = false;
    QVariantMap storedAtClose;
};

// The extra lines follow the name within the same group, so "NoDisplay=true\n" turns an ordinary
// application into a hidden one.
QByteArray desktopEntry(const char *name, const char *extra = "")
{
    return QByteArray("[Desktop Entry]\nType=Application\nExec=true\nName=") + name + "\n" + extra;
}

} // namespace

class TestBreakTimeStepByStepSettingsController : public QObject
{
    Q_OBJECT

    UserDefaults &store() { return UserDefaults::standard(); }

    // A wizard on screen, as the page presents it.
    QPointer<Wizard> present(FakePage &page)
    {
        // Made without a parent, since the wizard deletes itself after closing. The caller gets a
        // QPointer so that it can see this happen.
        auto *wizard = new Wizard;
        wizard->setDelegate(&page);
        wizard->show();
        return wizard;
    }

    // A wizard that did not close is taken down by the test.
    void dispose(QPointer<Wizard> &wizard) { delete wizard.data(); }

    // The slide out is over and the wizard has deleted itself.
    static bool closedAndGone(const QPointer<Wizard> &wizard)
    {
        // Runs the event loop while it waits, which the slide and the deletion need; it gives up
        // after three seconds.
        return QTest::qWaitFor([&] { return wizard.isNull(); }, 3000);
    }

    // The position in allUserApps is also the row in the table. An identifier that was not
    // gathered gives -1.
    static int rowOf(const Wizard *wizard, const QString &id)
    {
        const QList<InstalledApplicationInfo> &apps = wizard->allUserApps();
        for (int i = 0; i < apps.size(); ++i) {
            if (apps[i].bundeleIdentifier == id)
                return i;
        }
        return -1;
    }

    // Clicks the row's box, so it toggles: a second call with the same identifier takes the check
    // off again. A failed check here ends only this helper, and the calling case goes on.
    static void check(Wizard *wizard, const QString &id)
    {
        InstalledApplicationTableCellView *cell = wizard->userInstalledAppsTable()->checkCell(rowOf(wizard, id));
        QVERIFY2(cell, qPrintable(id));
        cell->appStateButton()->click();
    }

private slots:
    void initTestCase()
    {
        initThemeResource();
        // The store is moved to a file in the test's home before the defaults are registered, so
        // they land in the store the cases use.
        UserDefaults::resetStandard(tempelo_test::homeDir() + QStringLiteral("/wizard.json"));
        registerDefaultSettings();
        // Installed applications come from these entries only.
        const QString apps = tempelo_test::homeDir() + QStringLiteral("/fixture/applications/");
        tempelo_test::writeFile(apps + QStringLiteral("zoom.desktop"), desktopEntry("Zoom"));
        tempelo_test::writeFile(apps + QStringLiteral("org.example.Movie.desktop"), desktopEntry("iMovie"));
        tempelo_test::writeFile(apps + QStringLiteral("atlas.desktop"), desktopEntry("Atlas"));
        // This name is one the wizard leaves out, and the next entry is hidden by NoDisplay. That
        // leaves Atlas, Zoom and iMovie of the five.
        tempelo_test::writeFile(apps + QStringLiteral("term.desktop"), desktopEntry("terminal"));
        tempelo_test::writeFile(apps + QStringLiteral("helper.desktop"), desktopEntry("Helper", "NoDisplay=true\n"));
        // Entries are looked up in the applications folder below each XDG data directory, hence
        // the path without its last part. Pointing the user's own data folder at nothing keeps the
        // applications of the machine out of the list.
        qputenv("XDG_DATA_DIRS", (tempelo_test::homeDir() + QStringLiteral("/fixture")).toUtf8());
        qputenv("XDG_DATA_HOME", (tempelo_test::homeDir() + QStringLiteral("/nothing")).toUtf8());
    }

    // Runs before every case. The colours are restored because one case loads other themes, and
    // the options are loaded after the store is emptied, so that the static values go back to the
    // registered defaults too.
    void init()
    {
        InterfaceColors::restoreDefaults();
        store().removePersistentDomain();
        BreakTimeOptions::loadBreakTimeOptions();
    }

    // Each step's button leads to the next step and to no other; the last
    // step has only the finish button, and skip is at hand on every step.
    void stepNavigation_data()
    {
        // The step to start from; the case walks there with the buttons of the steps before it.
        QTest::addColumn<int>("from");
        QTest::newRow("welcome to durations") << 0;
        QTest::newRow("durations to schedule") << 1;
        QTest::newRow("schedule to exceptions") << 2;
        QTest::newRow("exceptions to enforcing") << 3;
    }
    void stepNavigation()
    {
        QFETCH(int, from);
        FakePage page;
        QPointer<Wizard> wizard = present(page);
        QCOMPARE(wizard->stepTabView()->count(), Wizard::stepCount);
        QCOMPARE(wizard->stepTabView()->currentIndex(), 0);
        // Emits the buttons' own signal instead of clicking, so the walk depends on neither layout
        // nor focus.
        for (int i = 0; i < from; ++i)
            emit wizard->nextButton(i)->actionSent();
        QCOMPARE(wizard->stepTabView()->currentIndex(), from);
        QWidget *step = wizard->stepTabView()->currentWidget();
        // Visibility is asked relative to the current step, so a button that belongs to another
        // page of the stack does not count.
        QVERIFY(wizard->nextButton(from)->isVisibleTo(step));
        QVERIFY(!wizard->startUsingBreaktimeButton()->isVisibleTo(step));
        QVERIFY(wizard->skipButton()->isVisible());

        emit wizard->nextButton(from)->actionSent();
        QCOMPARE(wizard->stepTabView()->currentIndex(), from + 1);
        QVERIFY(wizard->skipButton()->isVisible());
        // Only the last data row gets here: from step 3 the press leads to step 4, the enforcing
        // step, which offers no next button and shows the finish button instead.
        if (from + 1 == Wizard::stepCount - 1) {
            QVERIFY(wizard->startUsingBreaktimeButton()->isVisible());
            QCOMPARE(wizard->nextButton(from + 1), nullptr);
        }
        QCOMPARE(page.closes, 0);
        // Nothing closed this wizard, so it did not delete itself.
        dispose(wizard);
    }

    // Gone through by the keys, each step opens with the keyboard on its
    // first control, and the user sees where: the step looks different with
    // the focus taken away.
    void eachStepOpensWithAVisibleFocus()
    {
        FakePage page;
        QPointer<Wizard> wizard = present(page);
        wizard->resize(820, 620);
        tempelo_test::showActive(wizard);
        // The first step's button gets the focus by hand; from there on the keys and the wizard
        // move it.
        wizard->nextButton(0)->setFocus(Qt::TabFocusReason);
        for (int step = 1; step < Wizard::stepCount; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            // Waits for the switch instead of expecting it at once, as the button may act on the
            // key with a delay.
            QTRY_COMPARE(wizard->stepTabView()->currentIndex(), step);
            QWidget *shown = wizard->stepTabView()->currentWidget();
            QWidget *focus = QApplication::focusWidget();
            // The focus must be inside the step now shown. Left on the button of the step before,
            // it would sit on a hidden page.
            QVERIFY2(focus && shown->isAncestorOf(focus), qPrintable(QString::number(step)));
            QCoreApplication::processEvents();
            // Two pictures of the same step, with and without the focus, show what the focus alone
            // changes. The events are processed before each so that pending repaints are in it.
            const QImage focused = wizard->grab().toImage();
            focus->clearFocus();
            QCoreApplication::processEvents();
            const QImage unfocused = wizard->grab().toImage();
            const tempelo_test::MarkMeasure mark = tempelo_test::measureMark(unfocused, focused, focused.rect());
            // More than 20 changed pixels are asked for, so that a stray difference of a few
            // pixels does not pass for a focus mark.
            QVERIFY2(mark.changed > 20, qPrintable(QStringLiteral("step %1, the focus on %2: %3 pixels")
                                                       .arg(step)
                                                       .arg(focus->metaObject()->className())
                                                       .arg(mark.changed)));
            // Puts back the focus taken away for the second picture, then moves it to this step's
            // next button, which the Space at the top of the loop presses. The last step has no
            // such button.
            focus->setFocus(Qt::TabFocusReason);
            if (step < Wizard::stepCount - 1)
                wizard->nextButton(step)->setFocus(Qt::TabFocusReason);
        }
        dispose(wizard);
    }

    // The wizard proposes its own schedule, whatever is stored.
    void proposalsIgnoreTheStoredOptions()
    {
        // Each stored value differs from what the wizard should propose, for instance 30 minutes
        // against 54, so a control filled from the store would show.
        store().setInteger(QStringLiteral("BTTimeBetweenBreaks"), 30);
        store().setInteger(QStringLiteral("BTLenghtOfBreak"), 7);
        store().setString(QStringLiteral("BTActiveDays"), QStringLiteral("Sa|Su"));
        store().setInteger(QStringLiteral("BTProgramBeginTimeHour"), 6);
        store().setBool(QStringLiteral("BTEnforceBreakTime"), true);
        FakePage page;
        QPointer<Wizard> wizard = present(page);
        // The options do hold the stored 30, so the 54 on the slider is the wizard's own proposal
        // and not a sign that nothing was loaded.
        QCOMPARE(BreakTimeOptions::timeBetweenBreaks, 30); // loaded on the way in
        QCOMPARE(wizard->timeBetweenBrakesSlider()->value(), 54);
        QCOMPARE(wizard->lenghtOfBreakSlider()->value(), 2);
        QCOMPARE(wizard->timeBetweenBrakesValueLabel()->text(), QStringLiteral("54"));
        QCOMPARE(wizard->lenghtOfBreakValueLabel()->text(), QStringLiteral("2"));
        QCOMPARE(wizard->activeDaysSegment()->selectedItemsAsString(), QStringLiteral("Mo|Tu|We|Th|Fr"));
        QCOMPARE(wizard->programBeginHour()->integerValue(), 9);
        QCOMPARE(wizard->programBeginMinute()->integerValue(), 0);
        QCOMPARE(wizard->programEndHour()->integerValue(), 17);
        QCOMPARE(wizard->programEndMinute()->integerValue(), 0);
        QVERIFY(!wizard->enforceBreakButton()->isChecked());
        dispose(wizard);
    }

    // The list is read when the wizard is first shown, sorted upper case
    // first, without excluded names and entries hidden from menus; the space
    // bar works in it.
    void applicationsAreGatheredOnFirstShow()
    {
        auto *wizard = new Wizard;
        // Before the first show neither the list nor the table has anything in it.
        QVERIFY(wizard->allUserApps().isEmpty());
        QCOMPARE(wizard->userInstalledAppsTable()->count(), 0);
        QCOMPARE(wizard->userInstalledAppsTable()->myDelegate(), wizard);
        wizard->show();
        QStringList names;
        for (const InstalledApplicationInfo &app : wizard->allUserApps())
            names << app.appName;
        // Upper case sorts before lower case by character code, so iMovie comes after Zoom.
        QCOMPARE(names, (QStringList{QStringLiteral("Atlas"), QStringLiteral("Zoom"), QStringLiteral("iMovie")}));
        QCOMPARE(wizard->userInstalledAppsTable()->count(), 3);
        QCOMPARE(wizard->userInstalledAppsTable()->checkCell(1)->textField()->text(), QStringLiteral("Zoom"));
        // Shown again, it does not read the entries again.
        wizard->hide();
        tempelo_test::writeFile(tempelo_test::homeDir() + QStringLiteral("/fixture/applications/late.desktop"),
                                desktopEntry("Late"));
        wizard->show();
        // Still three although a fourth entry now lies in the folder, which shows that the second
        // show did not gather again.
        QCOMPARE(wizard->allUserApps().size(), 3);
        // The folder is shared by all cases, so a wizard made later would list this entry too.
        QFile::remove(tempelo_test::homeDir() + QStringLiteral("/fixture/applications/late.desktop"));
        delete wizard;
    }

    // Finishing stores every value shown, in force at once, and turns the
    // reminder on; the exceptions checked on the way are kept as checked.
    void finishStoresTheSchedule_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("pickDays");
        QTest::addColumn<QStringList>("pickedDays");
        QTest::addColumn<QList<int>>("times");
        QTest::addColumn<bool>("always");
        QTest::addColumn<bool>("enforce");
        QTest::addColumn<QString>("days");
        QTest::newRow("untouched") << -1 << -1 << false << QStringList{} << QList<int>{} << false << false
                                   << QStringLiteral("Mo|Tu|We|Th|Fr");
        QTest::newRow("8:30 to 16:45, days in week order")
            << 30 << 5 << true << QStringList{QStringLiteral("Fr"), QStringLiteral("Mo")} << QList<int>{8, 30, 16, 45} << false
            << true << QStringLiteral("Mo|Fr");
        QTest::newRow("no day, always on") << 90 << 1 << true << QStringList{} << QList<int>{} << true << false << QString();
    }
    // Sets only the controls the row asks for, then finishes. For the others the wizard's
    // proposals must be stored: 54 and 2 minutes, 9:00 to 17:00.
    void finishStoresTheSchedule()
    {
        QFETCH(int, interval);
        QFETCH(int, length);
        QFETCH(bool, pickDays);
        QFETCH(QStringList, pickedDays);
        QFETCH(QList<int>, times);
        QFETCH(bool, always);
        QFETCH(bool, enforce);
        QFETCH(QString, days);
        // Takes the place of the mechanism's timers, so the wait armed at the end can be read
        // instead of sat through. It has to be there before finishing, which is what arms it.
        FakeOneShots timers(&BreakTimeMechanism::setScheduler);
        FakePage page;
        QPointer<Wizard> wizard = present(page);
        if (interval >= 0)
            wizard->timeBetweenBrakesSlider()->setValue(interval);
        if (length >= 0)
            wizard->lenghtOfBreakSlider()->setValue(length);
        if (pickDays)
            wizard->activeDaysSegment()->setSelectedItems(pickedDays);
        if (!times.isEmpty()) {
            wizard->programBeginHour()->setIntegerValue(times[0]);
            wizard->programBeginMinute()->setIntegerValue(times[1]);
            wizard->programEndHour()->setIntegerValue(times[2]);
            wizard->programEndMinute()->setIntegerValue(times[3]);
        }
        if (always)
            wizard->keepEnabledBreakTimeAlwaysButton()->click();
        if (enforce)
            wizard->enforceBreakButton()->click();
        // Checked, checked and unchecked again, zoom.desktop drops out and atlas.desktop alone
        // remains to be stored.
        check(wizard, QStringLiteral("zoom.desktop"));
        check(wizard, QStringLiteral("atlas.desktop"));
        check(wizard, QStringLiteral("zoom.desktop")); // and off again

        emit wizard->startUsingBreaktimeButton()->actionSent();
        // In force before the wizard has slid out.
        QVERIFY(!wizard.isNull());
        QVERIFY(BreakTimeOptions::enableBreakTime);
        // The page is told only after the slide, although the options are already in force.
        QCOMPARE(page.closes, 0);
        QVERIFY(closedAndGone(wizard));
        QCOMPARE(page.closes, 1);

        const int wantInterval = interval >= 0 ? interval : 54;
        // Holds the expected value of every key that finishing has to leave behind.
        const QVariantMap want{
            {QStringLiteral("BTUserDidConfiguredBreakTime"), true},
            {QStringLiteral("BTEnableBreakTime"), true},
            {QStringLiteral("BTTimeBetweenBreaks"), wantInterval},
            {QStringLiteral("BTLenghtOfBreak"), length >= 0 ? length : 2},
            {QStringLiteral("BTenableBreakTimeAlways"), always},
            {QStringLiteral("BTActiveDays"), days},
            {QStringLiteral("BTProgramBeginTimeHour"), times.isEmpty() ? 9 : times[0]},
            {QStringLiteral("BTProgramBeginTimeMinute"), times.isEmpty() ? 0 : times[1]},
            {QStringLiteral("BTProgramEndTimeHour"), times.isEmpty() ? 17 : times[2]},
            {QStringLiteral("BTProgramEndTimeMinute"), times.isEmpty() ? 0 : times[3]},
            {QStringLiteral("BTEnforceBreakTime"), enforce},
            {QStringLiteral("BTActiveAppsIDs"), QVariantList{QStringLiteral("atlas.desktop")}},
        };
        // Each key is compared twice: as it stood when the page was told, and as it stands now.
        // The first shows that everything was stored before the close, the second that nothing was
        // changed afterwards.
        for (auto it = want.begin(); it != want.end(); ++it) {
            QCOMPARE(page.storedAtClose.value(it.key()), it.value());
            QCOMPARE(store().object(it.key()), it.value());
        }
        // The options say the same, as read back by a fresh load.
        const int liveInterval = BreakTimeOptions::timeBetweenBreaks;
        const QString liveDays = BreakTimeOptions::activeDays;
        BreakTimeOptions::loadBreakTimeOptions();
        QCOMPARE(liveInterval, BreakTimeOptions::timeBetweenBreaks);
        QCOMPARE(liveDays, BreakTimeOptions::activeDays);
        QCOMPARE(BreakTimeOptions::activeAppsIDs(), QStringList{QStringLiteral("atlas.desktop")});

        // Re-armed with the new interval, the warning taken off.
        QCOMPARE(timers.liveCount(), 1);
        // In milliseconds: for 54 minutes, 54 * 60 - 120 = 3120 seconds, so 3120000. The lower
        // bound of 60 seconds matters only for intervals below three minutes, which no row here
        // uses.
        QCOMPARE(timers.liveWait(), std::max(wantInterval * 60 - 120, 60) * 1000);
        // The one live timer is for the warning ahead of the break, not for the break itself.
        QCOMPARE(BreakTimeMechanism::pending(), BreakTimeMechanism::Pending::prepareForBreak);
    }

    // Skipping stores that the wizard was seen and nothing else; checked
    // exceptions stay, the cycle restarts on the options as they were.
    void skipStoresOneKey()
    {
        // Every stored value differs from what the wizard shows.
        store().setBool(QStringLiteral("BTEnableBreakTime"), true);
        store().setInteger(QStringLiteral("BTTimeBetweenBreaks"), 30);
        store().setInteger(QStringLiteral("BTLenghtOfBreak"), 7);
        store().setBool(QStringLiteral("BTenableBreakTimeAlways"), true);
        store().setString(QStringLiteral("BTActiveDays"), QStringLiteral("Sa|Su"));
        store().setInteger(QStringLiteral("BTProgramBeginTimeHour"), 6);
        store().setInteger(QStringLiteral("BTProgramBeginTimeMinute"), 15);
        store().setInteger(QStringLiteral("BTProgramEndTimeHour"), 20);
        store().setInteger(QStringLiteral("BTProgramEndTimeMinute"), 40);
        store().setBool(QStringLiteral("BTEnforceBreakTime"), true);
        // The wizard loads the options too, but here the stored values are in force before it even
        // exists.
        BreakTimeOptions::loadBreakTimeOptions();
        FakeOneShots timers(&BreakTimeMechanism::setScheduler);
        FakePage page;
        QPointer<Wizard> wizard = present(page);
        check(wizard, QStringLiteral("zoom.desktop"));
        check(wizard, QStringLiteral("org.example.Movie.desktop"));
        // Moves a slider and goes one step on, so there is something unsaved that skipping has to
        // drop.
        wizard->timeBetweenBrakesSlider()->setValue(100);
        emit wizard->nextButton(0)->actionSent();
        // Taken after the two boxes were checked, because a check is stored at once. From here on
        // skipping may add just the one key.
        const QVariantMap before = store().persistentDomain();

        emit wizard->skipButton()->actionSent();
        QVERIFY(closedAndGone(wizard));
        QCOMPARE(page.closes, 1);
        QVERIFY(page.configuredAtClose);
        QVariantMap want = before;
        want.insert(QStringLiteral("BTUserDidConfiguredBreakTime"), true);
        // Compares the whole store and not single keys, so any further key written by skipping
        // would fail the case.
        QCOMPARE(store().persistentDomain(), want);
        // The exceptions stand in the order they were checked, not in the order of the list, where
        // Zoom and iMovie are followed by nothing else.
        QCOMPARE(BreakTimeOptions::activeAppsIDs(),
                 (QStringList{QStringLiteral("zoom.desktop"), QStringLiteral("org.example.Movie.desktop")}));
        QCOMPARE(BreakTimeOptions::timeBetweenBreaks, 30);
        QVERIFY(BreakTimeOptions::enforceBreakTime);
        QCOMPARE(timers.liveCount(), 1);
        // The wait follows the stored 30 minutes, 30 * 60 - 120 = 1680 seconds, and not the 100 on
        // the slider.
        QCOMPARE(timers.liveWait(), (30 * 60 - 120) * 1000);
    }

    // A second press while the wizard slides out neither stores again nor
    // closes twice.
    void closesOnce_data()
    {
        QTest::addColumn<bool>("finishFirst");
        QTest::addColumn<bool>("finishSecond");
        QTest::newRow("finish, finish") << true << true;
        QTest::newRow("finish, skip") << true << false;
        QTest::newRow("skip, finish") << false << true;
    }
    // Presses twice in a row without waiting for the slide. The wizard still exists at the second
    // press, which therefore reaches it and must be ignored.
    void closesOnce()
    {
        QFETCH(bool, finishFirst);
        QFETCH(bool, finishSecond);
        FakeOneShots timers(&BreakTimeMechanism::setScheduler);
        FakePage page;
        QPointer<Wizard> wizard = present(page);
        auto press = [&](bool finish) {
            emit(finish ? wizard->startUsingBreaktimeButton() : wizard->skipButton())->actionSent();
        };
        press(finishFirst);
        // Moved between the presses, so that a second finish which stored again would leave 10
        // behind.
        wizard->timeBetweenBrakesSlider()->setValue(10);
        press(finishSecond);
        QVERIFY(closedAndGone(wizard));
        // Leaves time for a late second close before the closes are counted.
        QTest::qWait(50);
        QCOMPARE(page.closes, 1);
        // The first press alone decides: finishing turns the reminder on, while skipping leaves it
        // off, as it is by default.
        QCOMPARE(BreakTimeOptions::enableBreakTime, finishFirst);
        // After a finish the proposed 54 is stored. After a skip nothing is stored for this key,
        // so the registered default of 24 shows through.
        QCOMPARE(store().integerForKey(QStringLiteral("BTTimeBetweenBreaks")), finishFirst ? 54 : 24);
    }

    // The unit word follows the break length.
    void lengthUnitWord_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("word");
        QTest::newRow("1") << 1 << QStringLiteral("minute");
        QTest::newRow("2") << 2 << QStringLiteral("minutes");
        QTest::newRow("15") << 15 << QStringLiteral("minutes");
    }
    void lengthUnitWord()
    {
        QFETCH(int, length);
        QFETCH(QString, word);
        // Can live on the stack because this case neither finishes nor skips, and only closing
        // makes the wizard delete itself.
        Wizard wizard;
        wizard.show();
        // Sets another value first so that the next line is a real change. The slider already
        // proposes 2, and setting 2 again might not update the labels.
        wizard.lenghtOfBreakSlider()->setValue(length == 1 ? 3 : 1);
        wizard.lenghtOfBreakSlider()->setValue(length);
        QCOMPARE(wizard.lenghtOfBreakValueLabel()->text(), QString::number(length));
        QCOMPARE(wizard.lenghtOfBreakMinLabel()->text(), word);
        wizard.timeBetweenBrakesSlider()->setValue(77);
        QCOMPARE(wizard.timeBetweenBrakesValueLabel()->text(), QStringLiteral("77"));
    }

    // The always-on switch takes the days, hours and their captions out of
    // play, and gives them back.
    void alwaysOnSwitchDisablesTheSchedule()
    {
        Wizard wizard;
        wizard.show();
        // Everything the switch governs, captions included; the sliders for the interval and the
        // length are not part of it.
        const QList<QWidget *> schedule{wizard.activeDaysLabel(),    wizard.programBeginLabel(),
                                        wizard.programEndLabel(),    wizard.activeDaysSegment(),
                                        wizard.programBeginHour(),   wizard.programBeginMinute(),
                                        wizard.programEndHour(),     wizard.programEndMinute()};
        // Compares each widget with the wanted state, so allEnabled(false) means that all of them
        // are disabled, not merely that one is.
        auto allEnabled = [&](bool on) {
            return std::all_of(schedule.begin(), schedule.end(), [on](QWidget *w) { return w->isEnabled() == on; });
        };
        QVERIFY(allEnabled(true));
        wizard.keepEnabledBreakTimeAlwaysButton()->click();
        QVERIFY(wizard.keepEnabledBreakTimeAlwaysButton()->isChecked());
        QVERIFY(allEnabled(false));
        // The interval counts with or without a schedule, so its slider must stay usable.
        QVERIFY(wizard.timeBetweenBrakesSlider()->isEnabled());
        wizard.keepEnabledBreakTimeAlwaysButton()->click();
        QVERIFY(allEnabled(true));
    }

    // The days on the schedule step, in every style: a chosen day's fill
    // stands out from the wizard's panel and from a day not chosen as a mark
    // does (3 : 1), and every day's title reads on its own fill (4.5 : 1).
    void daySegmentsRead_data()
    {
        QTest::addColumn<QString>("style");
        for (const char *style : {"Daylight", "Default", "Midnight"})
            QTest::newRow(style) << QString::fromLatin1(style);
    }
    void daySegmentsRead()
    {
        QFETCH(QString, style);
        // The theme has to be loaded before the wizard is made, so that it is built in these
        // colours; init restores the defaults for the next case.
        InterfaceColors::loadThemeWithDictionary(loadInterfaceThemes().value(style).toMap());
        Wizard wizard;
        wizard.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wizard));
        // Two presses lead from the welcome step over the durations to the schedule.
        for (int i = 0; i < 2; ++i)
            emit wizard.nextButton(i)->actionSent();
        SegmentedView *days = wizard.activeDaysSegment();
        QVERIFY(days->isVisible());
        // Mo to Fr chosen, Sa and Su not; each fill at the end of its fade.
        const QList<SegmentedViewCell *> cells = days->cellsInOrder();
        QCOMPARE(cells.size(), 7);
        QImage picture;
        // Takes two pictures 50 ms apart and calls the fade over once they are equal. The second
        // one stays in picture and is what all the measurements below are made on.
        const auto settled = [&] {
            const QImage before = wizard.grab().toImage();
            QTest::qWait(50);
            picture = wizard.grab().toImage();
            return picture == before;
        };
        QTRY_VERIFY_WITH_TIMEOUT(settled(), 30000);
        const QRect whole(days->mapTo(&wizard, QPoint(0, 0)), days->size());
        // Sampled six pixels to the left of the segments at half their height, where nothing but
        // the panel is painted.
        const QColor panel = picture.pixelColor(whole.left() - 6, whole.center().y());
        // The last cell is Su, which the wizard does not propose, so its fill stands for every day
        // not chosen.
        const QColor notChosen = tempelo_test::commonestColour(
            picture, QRect(cells.last()->mapTo(&wizard, QPoint(0, 0)), cells.last()->size()));
        for (SegmentedViewCell *cell : cells) {
            const QRect area(cell->mapTo(&wizard, QPoint(0, 0)), cell->size());
            // The fill covers more of the cell than the letters of its title do, so the commonest
            // colour is the fill.
            const QColor fill = tempelo_test::commonestColour(picture, area);
            const QString where =
                QStringLiteral("%1 %2 on %3").arg(cell->title(), fill.name(QColor::HexRgb), panel.name(QColor::HexRgb));
            QCOMPARE(cell->isSelected(), cell->title() != QLatin1String("Sa") && cell->title() != QLatin1String("Su"));
            QVERIFY2(tempelo_test::contrastIn(picture, area) >= 4.5, qPrintable(where + QStringLiteral(": title")));
            // Only chosen days have to stand out; a day not chosen may blend into the panel as
            // long as its title can be read.
            if (cell->isSelected()) {
                QVERIFY2(contrastRatio(fill, panel) >= 3.0, qPrintable(where));
                QVERIFY2(contrastRatio(fill, notChosen) >= 3.0, qPrintable(where + QStringLiteral(" beside a day not chosen")));
            }
        }
    }
};

TEMPELO_TEST_MAIN(TestBreakTimeStepByStepSettingsController)

} // namespace tst_BreakTimeStepByStepSettingsController

#include "tst_BreakTimeStepByStepSettingsController.moc"
