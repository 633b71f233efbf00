/*
 * Drives a settings page through its buttons and labels and checks what comes out: stored
 * defaults, program commands, quote timers, spoken lines, notifications and the page's own look.
 * Before a test runs, the stored defaults are emptied and fresh fakes for the quote timers and the
 * speech are put in; the test then builds a page over them. The program's command hooks write into
 * a shared list, which the tests compare whole, so an extra command fails as surely as a missing
 * one. Two tests drop the fake speech and let real sound run into a private sound server, watching
 * the event loop with timers meanwhile.
 */
#include "FakeTimers.h"
#include "ProgramProcess.h"
#include "PulseNullSink.h"
#include "TestMain.h"
#include "TextContrast.h"
#include "../../core/FakeQuoteTimers.h"
#include "../../platform/FakeSpeech.h"

#include "core/LaunchDefaults.h"
#include "platform/LoginItem.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "preferences/settings/SettingsViewController.h"
#include "ui/ProgressIndicator.h"
#include "ui/buttons/PlayButton.h"
#include "ui/buttons/PopUpBorderedButton.h"
#include "ui/buttons/RoundCheckBoxButton.h"
#include "ui/controls/text/UnifiedTextField.h"
#include "ui/controls/text/UnifiedTextFieldInformative.h"
#include "ui/theme/Ink.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/theme/InterfaceThemes.h"
#include "ui/windows/AppCommands.h"
#include "ui/windows/AppWindows.h"
#include "ui/windows/WindowPlacement.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTimer>

#include <memory>

namespace tst_SettingsViewController {

namespace {

using Page = SettingsViewController;

// Asked for afresh at each use, so no reference taken before initTestCase calls resetStandard is
// kept.
UserDefaults &defaults()
{
    return UserDefaults::standard();
}

// The map's keys are the hours as decimal text, "0" to "23". An absent hour also reads as false
// through toBool, so a test that cares whether the hours were written has to check the map's size
// too.
QVariantMap storedQuietTimes()
{
    return defaults().dictionaryForKey(QStringLiteral("QuietTimesState"));
}

// Lets the data tables name a button by text, since the page itself exists only once the test body
// runs. The names must match the tables letter for letter, odd spellings included; an unknown one
// gives a null pointer. The buttons belong to the page passed in and go with it.
QAbstractButton *switchNamed(const Page &page, const QString &name)
{
    const QHash<QString, QAbstractButton *> switches{
        {"generalHideDockIconButton", page.generalHideDockIconButton()},
        {"generalRunOnStartupButton", page.generalRunOnStartupButton()},
        {"genealShowAlarmsOnStaturBarButton", page.genealShowAlarmsOnStaturBarButton()},
        {"generalBlackAndWhiteIconButton", page.generalBlackAndWhiteIconButton()},
        {"generalShowTextUndeIconButton", page.generalShowTextUndeIconButton()},
        {"generalKeepClockOnAllSpaces", page.generalKeepClockOnAllSpaces()},
        {"showInfoTipsButton", page.showInfoTipsButton()},
        {"quotesEnableButton", page.quotesEnableButton()},
        {"quotesEnableNotificationsButton", page.quotesEnableNotificationsButton()},
        {"enableQuietHoursButton", page.enableQuietHoursButton()},
    };
    return switches.value(name);
}

// Collects what quiet hours switch on and off together: four group boxes, 24 hour boxes and the
// caption. firstRunQuietHoursAndStyle pins the total at 29, which keeps the loops over this list
// from passing on a short or empty one.
QList<QWidget *> quietHourControls(const Page &page)
{
    QList<QWidget *> controls{page.quietHoursMixMorningButton(), page.quietHoursMixDayButton(),
                              page.quietHoursMixEveningButton(), page.quietHoursMixNightButton()};
    // An hour box's tag is the hour itself, 0 to 23.
    for (int hour = 0; hour < 24; ++hour)
        controls << page.getHourButtonWithTag(hour);
    // The caption is picked out by its tag among all the container's descendants, as findChildren
    // searches the whole tree below it.
    for (QWidget *view : page.quietHoursHContainer()->findChildren<QWidget *>()) {
        if (Page::tagOf(view) == Page::captionTag)
            controls << view;
    }
    return controls;
}

} // namespace

// Qt Test calls initTestCase and cleanupTestCase once, and init and cleanup around each data row,
// so rows of one test do not see each other's stored values, commands or timers. Colours, the
// autostart folder and the current clock window lie outside that reset; tests that change them put
// them back themselves.
class TestSettingsViewController : public QObject
{
    Q_OBJECT

    QStringList m_commands;
    // Made anew for each row, so the counts of armed and live timers start from nothing.
    std::unique_ptr<FakeQuoteTimers> m_quoteTimers;
    // Null while a test uses the real speech, so cleanup must look before it touches the fake.
    std::unique_ptr<FakeSpeech> m_speech;

    // Values are read as the page comes into view, so what a test wants the page to start from
    // must be in the defaults before this call. The caller owns the page, which is destroyed when
    // the test's pointer goes.
    std::unique_ptr<Page> shownPage()
    {
        auto page = std::make_unique<Page>();
        page->resize(860, 640);
        page->show();
        return page;
    }

private slots:
    void initTestCase()
    {
        // The store is pointed at a file in the test's home before the default settings are
        // registered and before a page can read or write anything.
        UserDefaults::resetStandard(tempelo_test::homeDir() + QStringLiteral("/settings-page.json"));
        registerDefaultSettings();
        // The hooks record instead of acting. A bool goes through arg as a number, so turning the
        // alarms icon off is noted as "alarms 0" and showing the taskbar entry as "dock 1".
        AppCommands &commands = AppCommands::shared();
        commands.showHelp = [this] { m_commands << QStringLiteral("help"); };
        commands.setDockIconVisible = [this](bool on) { m_commands << QStringLiteral("dock %1").arg(on); };
        commands.placeAlarmsStatusItem = [this](bool on) { m_commands << QStringLiteral("alarms %1").arg(on); };
        commands.updateStatusItemImages = [this] { m_commands << QStringLiteral("images"); };
    }
    // The hooks capture this object, so they must be gone before it is destroyed.
    void cleanupTestCase() { AppCommands::shared().clear(); }
    void init()
    {
        // Takes away stored values only; the settings registered in initTestCase are not
        // registered again here, and firstRunStates counts on them still answering.
        defaults().removePersistentDomain();
        m_commands.clear();
        m_quoteTimers = std::make_unique<FakeQuoteTimers>();
        m_speech = std::make_unique<FakeSpeech>();
        // An entry left by an earlier test would make the start at login switch meet a file it did
        // not write. With no such file the call merely returns false, which is of no interest
        // here.
        QFile::remove(LoginItem::autostartEntryPath(LoginItem::helperIdentifier()));
    }
    void cleanup()
    {
        // Some tests finish with a line still being spoken, voiceListIsTheEnginesOwn for one. It
        // is ended while the fake still exists, before the fake is taken away.
        if (m_speech && m_speech->live())
            m_speech->live()->end(false);
        m_speech.reset();
        m_quoteTimers.reset();
    }

    // The states follow the outlets, not the row names: "taskbar entry shown" expects false
    // because the button is the one that hides the entry.
    void firstRunStates_data()
    {
        QTest::addColumn<QString>("outlet");
        QTest::addColumn<bool>("on");
        QTest::newRow("taskbar entry shown") << "generalHideDockIconButton" << false;
        QTest::newRow("start at login") << "generalRunOnStartupButton" << false;
        QTest::newRow("alarms icon") << "genealShowAlarmsOnStaturBarButton" << true;
        QTest::newRow("black and white") << "generalBlackAndWhiteIconButton" << false;
        QTest::newRow("labels") << "generalShowTextUndeIconButton" << true;
        QTest::newRow("all workspaces") << "generalKeepClockOnAllSpaces" << false;
        QTest::newRow("tips") << "showInfoTipsButton" << true;
        QTest::newRow("quotes") << "quotesEnableButton" << false;
        QTest::newRow("quote notification") << "quotesEnableNotificationsButton" << false;
        QTest::newRow("quiet hours") << "enableQuietHoursButton" << false;
    }
    void firstRunStates()
    {
        QFETCH(QString, outlet);
        QFETCH(bool, on);
        const auto page = shownPage();
        QAbstractButton *button = switchNamed(*page, outlet);
        QVERIFY(button);
        QCOMPARE(button->isChecked(), on);
    }

    // Quiet hours start off: every hour, group and the caption unchecked and greyed.
    void firstRunQuietHoursAndStyle()
    {
        const auto page = shownPage();
        const QList<QWidget *> controls = quietHourControls(*page);
        // Checked before the loop, which would otherwise pass without testing anything if no
        // controls were found.
        QCOMPARE(controls.size(), 4 + 24 + 1);
        for (QWidget *control : controls) {
            QVERIFY(!control->isEnabled());
            // The caption is in the list too, and has no checked state to test; the cast leaves
            // out whatever is not a button.
            if (auto *box = qobject_cast<QAbstractButton *>(control))
                QVERIFY(!box->isChecked());
        }
        QCOMPARE(page->generalInterfaceStyle()->title(), QStringLiteral("Default"));
        QVERIFY(page->quotesMultilineLabelWithQuote()->text().startsWith(QLatin1Char('"')));
        QCOMPARE(page->quotesPlayTestButton()->type(), MediaButtonType::play);
    }

    // A value changed elsewhere shows the next time the page comes into view.
    void valuesAreReadAgainOnEveryAppearance()
    {
        const auto page = shownPage();
        // Hidden before the values change, so the next show is a true appearance; showing a page
        // that is already visible would do nothing.
        page->hide();
        defaults().setBool(QStringLiteral("BlackAndWhiteStatusIcon"), true);
        // This key works the opposite way to its name: false checks the hide switch, as the check
        // below the show confirms.
        defaults().setBool(QStringLiteral("DockIconIsHidden"), false);
        page->show();
        QVERIFY(page->generalBlackAndWhiteIconButton()->isChecked());
        QVERIFY(page->generalHideDockIconButton()->isChecked());
    }

    // A menu row and its tab share one index. Two different rows are chosen, so a tab that merely
    // happened to be in front cannot satisfy both checks.
    void menuRowSelectsTheTab()
    {
        const auto page = shownPage();
        page->verticalMenuView()->selectRow(2);
        QCOMPARE(page->settingsTabs()->currentIndex(), 2);
        page->verticalMenuView()->selectRow(1);
        QCOMPARE(page->settingsTabs()->currentIndex(), 1);
    }

    // The keys are the stored spellings and must stay as they are, since a tidied one would name a
    // different setting. An empty command list is a demand in itself: that click may not call any
    // of the hooks.
    void switchesStoreAndTakeEffect_data()
    {
        QTest::addColumn<QString>("outlet");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("commands");
        QTest::newRow("alarms icon off") << "genealShowAlarmsOnStaturBarButton" << "PlaceAlarmsIconOnStatusBar"
                                         << QStringList{"alarms 0"};
        QTest::newRow("black and white") << "generalBlackAndWhiteIconButton" << "BlackAndWhiteStatusIcon"
                                         << QStringList{"images"};
        QTest::newRow("labels off") << "generalShowTextUndeIconButton" << "ShowTextUnedrIcons" << QStringList{};
        QTest::newRow("all workspaces") << "generalKeepClockOnAllSpaces" << "KeepClockFaceOnAllSpaces"
                                        << QStringList{};
        QTest::newRow("tips off") << "showInfoTipsButton" << "DisplayInfoTipsInApplication" << QStringList{};
        QTest::newRow("notification") << "quotesEnableNotificationsButton"
                                      << "AplicationDeliverNotificationsWithQuoteText" << QStringList{};
    }
    void switchesStoreAndTakeEffect()
    {
        QFETCH(QString, outlet);
        QFETCH(QString, key);
        QFETCH(QStringList, commands);
        const auto page = shownPage();
        QAbstractButton *button = switchNamed(*page, outlet);
        // Taken from the button rather than the table, so the same body serves switches that start
        // on and those that start off: the alarms icon starts checked, and one click must store
        // false.
        const bool before = button->isChecked();
        int labelPosts = 0;
        QObject watcher;
        // Observed in every row, though the count is checked just for the labels switch.
        NotificationCenter::defaultCenter().addObserver(
            &watcher, QString::fromUtf8(InterfaceColorNotification::labelsVisibility),
            [&labelPosts](const Notification &) { ++labelPosts; });
        button->click();
        QCOMPARE(defaults().boolForKey(key), !before);
        // The value must really have been written, not just answered from the registered settings.
        QVERIFY(defaults().hasPersistentValue(key));
        QCOMPARE(m_commands, commands);
        // The labels switch has no hook among the commands; its effect shows in the interface
        // colours and in one notification. A second post for the same click would fail here.
        if (key == QLatin1String("ShowTextUnedrIcons")) {
            QCOMPARE(InterfaceColors::showPrincipalMenuLabels(), !before);
            QCOMPARE(labelPosts, 1);
        }
    }

    // Off and on again, the switch takes the clock off every workspace and
    // puts it back; the start-up's "on" does not linger.
    void allWorkspacesSwitchReachesTheClock()
    {
        // Stored before the page appears, so the switch starts checked and the first click turns
        // it off.
        defaults().setBool(QStringLiteral("KeepClockFaceOnAllSpaces"), true);
        auto *clock = new QWidget(nullptr, Qt::Window);
        // The page is handed no window by this test; making it the current clock window is the
        // link through which the switch can reach it.
        setCurrentClockWindow(clock);
        setJoinsAllSpaces(clock);
        const auto page = shownPage();
        QAbstractButton *button = switchNamed(*page, QStringLiteral("generalKeepClockOnAllSpaces"));
        QVERIFY(button->isChecked());
        button->click();
        QVERIFY(!joinsAllSpaces(clock));
        button->click();
        QVERIFY(joinsAllSpaces(clock));
        // Cleared so that a later test's click on this switch does not reach this window.
        setCurrentClockWindow(nullptr);
    }

    // The switch and its caption rest for 0.8 s; the setting is stored at once
    // and the taskbar changes when the rest is over.
    void dockSwitchRestsThenApplies_data()
    {
        // The stored value has the opposite sense to its key's name, so the row that starts from
        // true is the one that hides the entry: the click stores false and the command is "dock
        // 0". Starting from false, the click stores true and gives "dock 1".
        QTest::addColumn<bool>("storedBefore");
        QTest::newRow("hide the entry") << true;
        QTest::newRow("show it again") << false;
    }
    void dockSwitchRestsThenApplies()
    {
        QFETCH(bool, storedBefore);
        // In place before the page is made and clicked, so the pause is counted in fake time and
        // the test need not wait for it.
        FakeTimers timers;
        defaults().setBool(QStringLiteral("DockIconIsHidden"), storedBefore);
        const auto page = shownPage();
        QAbstractButton *dock = page->generalHideDockIconButton();
        dock->click();
        // The new value is already stored while the command list is still empty; the two are
        // deliberately apart, and both halves are checked before the pause ends.
        QCOMPARE(defaults().boolForKey(QStringLiteral("DockIconIsHidden")), !storedBefore);
        QVERIFY(!dock->isEnabled());
        QVERIFY(!page->hideDockIconLabel()->isEnabled());
        QVERIFY(page->hideDockIconIndicatorSpinner()->isVisible());
        QVERIFY(page->hideDockIconIndicatorSpinner()->isAnimating());
        // Stops one millisecond short of the pause, where nothing may have changed, and then adds
        // the last one. Together the two steps pin the end of the rest exactly.
        timers.advance(Page::dockSwitchPauseMsec - 1);
        QVERIFY(!dock->isEnabled());
        QVERIFY(m_commands.isEmpty());
        timers.advance(1);
        QVERIFY(dock->isEnabled());
        QVERIFY(page->hideDockIconLabel()->isEnabled());
        QVERIFY(!page->hideDockIconIndicatorSpinner()->isVisible());
        QCOMPARE(m_commands, QStringList{QStringLiteral("dock %1").arg(!storedBefore)});
    }

    void startAtLoginWritesAndRemovesTheEntry()
    {
        const auto page = shownPage();
        const QString entry = LoginItem::autostartEntryPath(LoginItem::helperIdentifier());
        // Checked before the first click, because that click creates a file at this path.
        QVERIFY(entry.startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));
        page->generalRunOnStartupButton()->click();
        QVERIFY(QFile::exists(entry));
        QVERIFY(defaults().boolForKey(QStringLiteral("AplicationRunOnLogin")));
        page->generalRunOnStartupButton()->click();
        QVERIFY(!QFile::exists(entry));
        QVERIFY(!defaults().boolForKey(QStringLiteral("AplicationRunOnLogin")));
        // The message under the switch is for a refusal; neither writing nor removing the entry
        // may bring it up when both succeed.
        QVERIFY(!page->runOnStartupMessage()->isVisible());
    }

    // The desktop refuses: the switch goes back, the key keeps its value and
    // the user is told under the switch.
    void refusedStartAtLoginRevertsTheSwitch()
    {
        // A plain file is put where the autostart folder belongs, so no entry can be created
        // inside it. The real folder has to be removed first, since a directory cannot be opened
        // for writing as a file.
        const QString folder = QFileInfo(LoginItem::autostartEntryPath(LoginItem::helperIdentifier())).absolutePath();
        QDir(folder).removeRecursively();
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const auto page = shownPage();
        page->generalRunOnStartupButton()->click();
        QVERIFY(!page->generalRunOnStartupButton()->isChecked());
        QVERIFY(!defaults().boolForKey(QStringLiteral("AplicationRunOnLogin")));
        // Stricter than the line before: reading false would also pass if the switch had stored
        // false, whereas the refused change must leave nothing stored at all.
        QVERIFY(!defaults().hasPersistentValue(QStringLiteral("AplicationRunOnLogin")));
        QVERIFY(page->runOnStartupMessage()->isVisible());
        QVERIFY(!page->runOnStartupMessage()->text().isEmpty());
        // Takes the blocking file away, so that the folder can be made again by later tests.
        QFile::remove(folder);
    }

    void nightGroupSetsSixHours()
    {
        // Quotes have to be on, or changing the quiet hours would have no timer to arm.
        defaults().setBool(QStringLiteral("ApplicationEnableQuotes"), true);
        const auto page = shownPage();
        page->enableQuietHoursButton()->click();
        // Counted after the quiet hours switch is clicked, so a timer armed by that click is not
        // mistaken for one of the six.
        const size_t armedBefore = m_quoteTimers->armed.size();
        page->quietHoursMixNightButton()->click();
        // The group sets its hours one by one and each change arms the quote timer again: six
        // armed in all, yet one live at the end, because each new timer replaces the one before
        // it.
        QCOMPARE(m_quoteTimers->armed.size() - armedBefore, size_t(6));
        QCOMPARE(m_quoteTimers->liveCount(), 1);
        const QVariantMap stored = storedQuietTimes();
        // All 24 hours are written, though the group changed six of them; the loop below then
        // tells the night hours from the others in both the store and the boxes.
        QCOMPARE(stored.size(), 24);
        for (int hour = 0; hour < 24; ++hour) {
            const bool night = Page::nightHours().contains(hour);
            QCOMPARE(stored.value(QString::number(hour)).toBool(), night);
            QCOMPARE(page->getStateForButtonWithTag(hour), night);
        }
        // Group boxes are not recomputed by another group's switch.
        QVERIFY(!page->quietHoursMixMorningButton()->isChecked());
    }

    void groupFollowsItsSixHours()
    {
        const auto page = shownPage();
        page->enableQuietHoursButton()->click();
        QAbstractButton *morning = page->quietHoursMixMorningButton();
        // The group box is tested before each click, so it must stay unchecked with none to five
        // of its hours set and turn on with the sixth.
        for (int hour : Page::morningHours()) {
            QVERIFY(!morning->isChecked());
            page->getHourButtonWithTag(hour)->click();
        }
        QVERIFY(morning->isChecked());
        // Hour 7 was set in the loop, so this click clears it. One missing hour is enough to
        // uncheck the group, while the others keep their value, as hour 10 shows.
        page->getHourButtonWithTag(7)->click();
        QVERIFY(!morning->isChecked());
        QCOMPARE(storedQuietTimes().value(QStringLiteral("7")).toBool(), false);
        QCOMPARE(storedQuietTimes().value(QStringLiteral("10")).toBool(), true);
    }

    void quietHoursOffGreysAndKeepsTheHours()
    {
        const auto page = shownPage();
        page->enableQuietHoursButton()->click();
        page->quietHoursMixDayButton()->click();
        // The whole map is kept for comparison, so an hour changed by switching quiet hours off
        // would be noticed whichever it was.
        const QVariantMap before = storedQuietTimes();
        page->enableQuietHoursButton()->click();
        QVERIFY(!defaults().boolForKey(QStringLiteral("QuietHoursState")));
        // Greyed and unchecked are different things here: the controls go grey, but the day group
        // and its hour 13 stay checked for when quiet hours are switched on again.
        for (QWidget *control : quietHourControls(*page))
            QVERIFY(!control->isEnabled());
        QCOMPARE(storedQuietTimes(), before);
        QVERIFY(page->quietHoursMixDayButton()->isChecked());
        QVERIFY(page->getStateForButtonWithTag(13));
    }

    // Switching quotes off leaves nothing armed for the next hour.
    void quotesSwitchRearmsAtOnce()
    {
        // Quotes start off, so the first click arms and the second disarms. The live count is read
        // beside isArmed because a timer left running would show there even if the controller
        // thought itself idle.
        const auto page = shownPage();
        page->quotesEnableButton()->click();
        QVERIFY(QuotesController::isArmed());
        QCOMPARE(m_quoteTimers->liveCount(), 1);
        page->quotesEnableButton()->click();
        QVERIFY(!QuotesController::isArmed());
        QCOMPARE(m_quoteTimers->liveCount(), 0);
    }

    // Play speaks the shown quote; play again stops it, and every end shows a
    // new quote with the play symbol.
    void previewPlaysAndStops()
    {
        const auto page = shownPage();
        PlayButton *play = page->quotesPlayTestButton();
        // Kept before playing starts, because the end of a line replaces the quote on the label.
        const QString shown = page->quotesMultilineLabelWithQuote()->text();
        play->click();
        QCOMPARE(m_speech->spoken.size(), 1);
        QCOMPARE(m_speech->spoken[0].text, shown);
        QCOMPARE(play->type(), MediaButtonType::stop);
        play->click();
        // Still one spoken line: the second click stopped the first line and did not start
        // another.
        QCOMPARE(m_speech->spoken.size(), 1);
        QCOMPARE(play->type(), MediaButtonType::play);
        QVERIFY(!speaker().isSpeaking());

        play->click();
        QCOMPARE(play->type(), MediaButtonType::stop);
        // This time the line ends on the speech's side, with no click on the button; the play
        // symbol must come back all the same.
        m_speech->live()->end(true);
        QCOMPARE(play->type(), MediaButtonType::play);
        QVERIFY(page->quotesMultilineLabelWithQuote()->text().startsWith(QLatin1Char('"')));
    }

    // The page reaches the sound server only through the program's one sound
    // output, whose thread alone waits on it: with the server frozen, the
    // page opens and its play button speaks and stops at once while the
    // event loop keeps turning; with the server back, the quote is heard.
    void previewWithTheSoundServerFrozen()
    {
        if (!PulseNullSink::available())
            QSKIP("pulseaudio is not installed (scripts/setup.sh installs it)");
        // Without the fake, the page speaks through the program's real sound output. cleanup
        // allows for the pointer being null.
        m_speech.reset();
        PulseNullSink server;
        QVERIFY(server.ready());
        server.freeze();
        // A failed check leaves the function early, so the server is thawed from a guard. Declared
        // after the server, the guard runs before the server is destroyed.
        const auto thaw = qScopeGuard([&] { server.thaw(); });
        // The longest the event loop went without a turn.
        qint64 longestGap = 0;
        // Restarted on each turn of the loop, it returns the milliseconds since the turn before. A
        // click that blocked for 700 ms would show up as a gap of at least 700 on the next turn,
        // against a bound of 500 before stretching.
        QElapsedTimer sinceTurn;
        sinceTurn.start();
        // A zero interval makes the timer fire whenever the loop comes round, so its ticks mark
        // the turns.
        QTimer turns;
        connect(&turns, &QTimer::timeout, this, [&] { longestGap = std::max(longestGap, sinceTurn.restart()); });
        turns.start(0);
        const int bound = tempelo_test::stretched(500);
        // QVERIFY2 returns from the lambda alone and not from the test, which is why the calls are
        // wrapped in CHECKED.
        const auto acted = [&](const QString &what, const std::function<void()> &act) {
            QElapsedTimer took;
            took.start();
            act();
            QVERIFY2(took.elapsed() <= bound, qPrintable(QStringLiteral("%1 took %2 ms").arg(what).arg(took.elapsed())));
        };
        std::unique_ptr<Page> page;
        CHECKED(acted(QStringLiteral("opening the page"), [&] { page = shownPage(); }));
        PlayButton *play = page->quotesPlayTestButton();
        CHECKED(acted(QStringLiteral("play"), [&] { play->click(); }));
        QCOMPARE(play->type(), MediaButtonType::stop);
        // Nothing the program does can be waited for while the server is
        // frozen: a bounded watch, in which the line is made and handed to
        // the output, which the frozen server holds.
        QTest::qWait(tempelo_test::stretched(1500));
        CHECKED(acted(QStringLiteral("stop"), [&] { play->click(); }));
        QCOMPARE(play->type(), MediaButtonType::play);
        QVERIFY(!speaker().isSpeaking());
        // Started again so that a line is waiting when the server comes back; the first one was
        // stopped and must not be heard.
        CHECKED(acted(QStringLiteral("play again"), [&] { play->click(); }));
        QTest::qWait(tempelo_test::stretched(500));
        turns.stop();
        qInfo().noquote() << "the event loop's longest wait with the server frozen:" << longestGap << "ms";
        QVERIFY2(longestGap <= bound, qPrintable(QStringLiteral("%1 ms").arg(longestGap)));

        server.thaw();
        QVERIFY(speaker().isSpeaking());
        // One stream and no more: the line stopped during the freeze does not turn up beside the
        // one still wanted.
        QTRY_VERIFY_WITH_TIMEOUT(server.sinkInputCount() == 1, tempelo_test::stretched(10000));
        // Stopped at the speaker and not with the button, so the button has to follow an end it
        // did not cause.
        speaker().stop();
        QCOMPARE(play->type(), MediaButtonType::play);
        QTRY_COMPARE_WITH_TIMEOUT(server.sinkInputCount(), 0, tempelo_test::stretched(10000));
    }

    // The quote's preview through the real speech into a sound server of
    // the test's own: as each word is heard the spoken part grows in red
    // by that word, from the first word to the last, the opening quotation
    // mark left plain; the end then shows a new quote and the play symbol.
    void quoteGrowsWordByWordAsItIsHeard()
    {
        if (!PulseNullSink::available())
            QSKIP("pulseaudio is not installed (scripts/setup.sh installs it)");
        m_speech.reset();
        PulseNullSink server;
        QVERIFY(server.ready());
        const auto page = shownPage();
        UnifiedTextFieldInformative *quote = page->quotesMultilineLabelWithQuote();
        // Brings the quote's tab to the front; the label's parent is that tab's widget.
        page->settingsTabs()->setCurrentWidget(quote->parentWidget());
        // A fixed sentence in place of whatever quote the page chose, so the words to expect are
        // known.
        const QString shown = QStringLiteral("\"Well begun is half done, said the teacher.\"");
        quote->setText(shown);
        // Every state the label passes through while the quote is spoken.
        static const QRegularExpression red(QStringLiteral("<span style=\"color:#[0-9a-f]{6}\">([^<]*)</span>"));
        QStringList grown;
        QTimer watch;
        // Looks at the label every 2 ms and notes the red text when it differs from the last one
        // noted, so a state that lasts many ticks is listed once.
        connect(&watch, &QTimer::timeout, this, [&] {
            const QRegularExpressionMatch m = red.match(quote->text());
            if (m.hasMatch() && (grown.isEmpty() || grown.last() != m.captured(1)))
                grown << m.captured(1);
        });
        watch.start(2);
        page->quotesPlayTestButton()->click();
        QCOMPARE(page->quotesPlayTestButton()->type(), MediaButtonType::stop);
        QTRY_VERIFY_WITH_TIMEOUT(page->quotesPlayTestButton()->type() == MediaButtonType::play, 30000);
        watch.stop();
        QVERIFY(!quote->text().contains(QLatin1String("<span")));
        // The label no longer holds the test's sentence, which shows that the end put another
        // quote there.
        QVERIFY(quote->text() != shown);

        const QString told = grown.join(QLatin1Char('|'));
        // With nothing recorded, value gives an empty string and this check fails first; last, on
        // the next line, may not be called on an empty list.
        QCOMPARE(grown.value(0), QStringLiteral("Well"));
        QCOMPARE(grown.last(), QStringLiteral("Well begun is half done, said the teacher"));
        // A busy machine may run two reports in one turn: then a state is
        // missed, never out of order, and each ends where a word does.
        QVERIFY2(grown.size() >= 4, qPrintable(told));
        // Each state must begin with the one before it and be longer, so the red part can skip a
        // word but cannot shrink, repeat or jump.
        for (qsizetype i = 0; i < grown.size(); ++i) {
            QVERIFY2(i == 0 || (grown[i].startsWith(grown[i - 1]) && grown[i].size() > grown[i - 1].size()),
                     qPrintable(told));
            // The first character is the opening mark, so the spoken text is compared from index
            // 1. "Well" has 4 letters and the character after it is at 1 + 4 = 5, a space; had the
            // state stopped at "Wel", index 4 would hold a letter and fail.
            QVERIFY2(shown.mid(1).startsWith(grown[i]) && !shown.at(1 + grown[i].size()).isLetter(), qPrintable(told));
        }
    }

    // The voice list is what this machine's engine offers, its default first;
    // a choice becomes the speaker's voice in the identifier form it keeps.
    void voiceListIsTheEnginesOwn()
    {
        // Given to the fake before the page is shown, since the page fills its list from what the
        // engine offers then.
        m_speech->voices = {QStringLiteral("slt"), QStringLiteral("kal"), QStringLiteral("awb")};
        const auto page = shownPage();
        PopUpBorderedButton *voices = page->voicePopUpButton();
        QCOMPARE(voices->items(), m_speech->voices);
        QCOMPARE(voices->title(), QStringLiteral("slt"));
        QVERIFY(voices->isEnabled());
        // The menu is not opened: the title is set as a choice would leave it and the action is
        // called by hand.
        voices->setTitle(QStringLiteral("awb"));
        page->selectAVoiceForQuotesAction(voices);
        // The speaker keeps the name with its prefix, while the engine is handed the bare name, as
        // the spoken line shows below.
        QCOMPARE(speaker().voice(), QString::fromLatin1(Speaker::voicePrefix) + QStringLiteral("awb"));
        page->quotesPlayTestButton()->click();
        QCOMPARE(m_speech->spoken.size(), 1);
        QCOMPARE(m_speech->spoken[0].voiceName, QStringLiteral("awb"));

        // No engine, no voice to offer.
        m_speech->voices.clear();
        // A new page, because the first one filled its list while there were still voices.
        const auto silent = shownPage();
        QVERIFY(silent->voicePopUpButton()->items().isEmpty());
        QVERIFY(!silent->voicePopUpButton()->isEnabled());
    }

    // Choosing the style already in force counts as a choice and is stored and announced like
    // another. An unknown name must do neither.
    void styleChoice_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("applies");
        QTest::newRow("another style") << "Midnight" << true;
        QTest::newRow("the style in force, again") << "Default" << true;
        QTest::newRow("unknown") << "No such style" << false;
    }
    void styleChoice()
    {
        QFETCH(QString, name);
        QFETCH(bool, applies);
        // Makes sure the style exists, so a missing theme file is not taken for a fault in the
        // choice.
        QVERIFY(loadInterfaceThemes().contains(QStringLiteral("Midnight")));
        const auto page = shownPage();
        int posts = 0;
        QObject watcher;
        NotificationCenter::defaultCenter().addObserver(
            &watcher, QString::fromUtf8(InterfaceColorNotification::verticalMenuRedraw),
            [&posts](const Notification &) { ++posts; });
        page->generalInterfaceStyle()->setTitle(name);
        page->applyAStyle(page->generalInterfaceStyle());
        QCOMPARE(defaults().hasPersistentValue(QStringLiteral("PreferencesInterfaceStyle")), applies);
        if (applies)
            QCOMPARE(defaults().stringForKey(QStringLiteral("PreferencesInterfaceStyle")), name);
        // Asks whether the redraw was announced at all, not how often.
        QCOMPARE(posts > 0, applies);
        // The colours belong to the whole program and init does not reset them, so a style left in
        // force would carry over into later tests.
        InterfaceColors::restoreDefaults();
    }

    // A theme saved while the page shows (from the interface colours window
    // beside it) is listed among the styles at once, the chosen style kept;
    // not only once the page is shown again.
    void savedThemeListedAtOnce()
    {
        const auto page = shownPage();
        // Reads the button's titles again at each call, so the checks before and after the save
        // see the list as it stands at that moment.
        const auto listed = [&page] {
            return page->generalInterfaceStyle()->buttonTitles().split(QLatin1Char('|'));
        };
        QVERIFY(listed().contains(QStringLiteral("Midnight")));
        // The name must be absent first, or finding it after the save would prove nothing.
        QVERIFY(!listed().contains(QStringLiteral("Saved at dusk")));
        QVERIFY(InterfaceColors::saveCurrentThemeWithNameWithName(QStringLiteral("Saved at dusk")));
        QVERIFY(page->isVisible());
        QVERIFY(listed().contains(QStringLiteral("Saved at dusk")));
        QVERIFY(listed().contains(QStringLiteral("Midnight")));
        QCOMPARE(page->generalInterfaceStyle()->title(), QStringLiteral("Default"));
    }

    // The words spoken so far grow in red: a red that reads on the page in
    // every style, as the page shows it.
    void spokenWordsRead_data()
    {
        QTest::addColumn<QString>("style");
        for (const char *style : {"Daylight", "Default", "Midnight"})
            QTest::newRow(style) << QString::fromLatin1(style);
    }
    void spokenWordsRead()
    {
        QFETCH(QString, style);
        QVERIFY(loadInterfaceThemes().contains(style));
        // Set before the style is applied, so the colours are restored even when a check below
        // fails.
        const auto restore = qScopeGuard([] { InterfaceColors::restoreDefaults(); });
        // The style is applied from this key, so it has to be stored first, and both come before
        // the page is made so that it is built in the style's colours.
        defaults().setString(QString::fromLatin1(interfaceStyleDefaultsKey), style);
        QVERIFY(applySelectedInterfaceTheme());
        const auto page = shownPage();
        // On the ground the preferences window paints beneath it.
        page->setAutoFillBackground(true);
        QPalette ground = page->palette();
        ground.setColor(QPalette::Window, Ink::groundUnder(page.get()));
        page->setPalette(ground);
        UnifiedTextFieldInformative *quote = page->quotesMultilineLabelWithQuote();
        page->settingsTabs()->setCurrentWidget(quote->parentWidget());
        QTRY_VERIFY(quote->isVisible());
        // No opening mark: every glyph painted is a spoken one.
        const QString text = QStringLiteral(" Tempus fugit");
        // Reports a spoken range straight to the page, with no speech running. The text is 13
        // characters long and the range covers them all; the leading space stands where a quote
        // has its opening mark, which would stay plain.
        page->speechSynthesizer(0, int(text.size()), text);
        const QImage picture = page->grab().toImage();
        const qreal ratio = picture.devicePixelRatio();
        // The picture is in device pixels and the label's place in logical ones. At a ratio of 2,
        // a label at (10, 20) sized 300 by 40 is looked for at (20, 40) sized 600 by 80.
        const QRect area(quote->mapTo(page.get(), QPoint(0, 0)) * ratio, quote->size() * ratio);
        const double contrast = tempelo_test::contrastIn(picture, area);
        QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1 : 1").arg(contrast, 0, 'f', 2)));
    }

    // The page's help goes out through the command hook, and one request must give exactly one
    // command.
    void helpAsksTheProgram()
    {
        const auto page = shownPage();
        page->showHelp();
        QCOMPARE(m_commands, QStringList{QStringLiteral("help")});
    }
};

TEMPELO_TEST_MAIN(TestSettingsViewController)

} // namespace tst_SettingsViewController

#include "tst_SettingsViewController.moc"
