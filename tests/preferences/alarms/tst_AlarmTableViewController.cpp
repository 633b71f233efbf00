/*
 * Drives the alarms page of the preferences, with a real list and database behind it, and checks
 * that the rows, the stored records, the allAlarms list and the timers agree after each action. An
 * AlarmsFixture supplies the database and is made anew around each case; it can also refuse or
 * count writes. Most cases add alarms, build the page, act through its buttons or methods, and
 * then compare what the page shows with what is stored. Saving a change can rebuild the rows, so
 * cells are looked up again after an action instead of being kept.
 */
#include "TestMain.h"
#include "DataFileLock.h"
#include "KeyboardSteps.h"

#include "../../alarms/AlarmsFixture.h"
#include "../../alarms/ringing/RingingFakes.h"
#include "../../platform/FakeSpeech.h"

#include "alarms/calendar/CalendarView.h"
#include "alarms/editor/AlarmWindowController.h"
#include "alarms/editor/CustomAlarmTextField.h"
#include "alarms/editor/FirstAlarmView.h"
#include "alarms/editor/SecondAlarmView.h"
#include "alarms/list/AlarmCellView.h"
#include "alarms/list/AlarmPictureView.h"
#include "alarms/list/AlarmRowsView.h"
#include "alarms/list/RoundCheckBoxAlarmButton.h"
#include "alarms/pictures/AddImageRoundControl.h"
#include "alarms/sound/Ringtones.h"
#include "alarms/sounds/AlarmCustomSoundTable.h"
#include "core/Notifications.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "storage/ObjectDatabase.h"
#include "preferences/alarms/AlarmTableViewController.h"
#include "ui/Popover.h"
#include "ui/buttons/PopUpBorderedButton.h"
#include "ui/buttons/SampleTextButton.h"
#include "ui/controls/ViewAlpha.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/theme/InterfaceThemes.h"

#include <QLabel>
#include <QPointer>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QLineEdit>
#include <QTimeEdit>

namespace tst_AlarmTableViewController {

class TestAlarmTableViewController : public QObject
{
    Q_OBJECT
    std::unique_ptr<AlarmsFixture> m_fixture;

    // Reads the names off the visible labels, row by row, so it reports what the user sees: an
    // alarm stored without a name comes back as "My alarm".
    QStringList names(AlarmTableViewController &page)
    {
        QStringList result;
        for (AlarmCellView *cell : page.alarmsTable()->cells())
            result << cell->alarmName()->text();
        return result;
    }

    // Three daily alarms later today, shown on a page.
    std::unique_ptr<AlarmTableViewController> pageWithThree()
    {
        // The fixture's clock stands at 10:00, so all three are still to come today and each has a
        // timer that a case can look for.
        m_fixture->add(AlarmsFixture::alarm(QStringLiteral("first"), 11, 0));
        m_fixture->add(AlarmsFixture::alarm(QStringLiteral("second"), 12, 0));
        m_fixture->add(AlarmsFixture::alarm(QStringLiteral("third"), 13, 0));
        // The page is built after the alarms are stored and finds them by itself; the caller owns
        // it, while the fixture it reads from stays with the test class.
        auto page = std::make_unique<AlarmTableViewController>();
        page->resize(560, 420);
        page->show();
        return page;
    }

private slots:
    // QtTest calls init and cleanup around each test function and each of its data rows, so no row
    // sees alarms or broken writes left by another.
    void init() { m_fixture = std::make_unique<AlarmsFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void showsStoredAlarmsInListOrder()
    {
        // The later time is added first on purpose: 23:30 has to stay above 07:05, which shows
        // that the list keeps the order of adding and does not sort by time.
        m_fixture->add(AlarmsFixture::alarm(QStringLiteral("late"), 23, 30));
        m_fixture->add(AlarmsFixture::alarm(QString(), 7, 5));
        AlarmTableViewController page;
        QCOMPARE(names(page), QStringList({"late", "My alarm"}));
        AlarmCellView *second = page.alarmsTable()->cell(1);
        QCOMPARE(second->alarmTime()->text(), QStringLiteral("07:05"));
        QCOMPARE(second->alarmRepeat()->text(), QStringLiteral("Every day"));
        QCOMPARE(second->uuid(), allAlarms.at(1).uuid);
        QVERIFY(second->alarmImageDescription()->isDrawnClock());
        QVERIFY(page.noAlarmsInfoView()->isHidden());

        // An alarm committed elsewhere shows at once.
        m_fixture->add(AlarmsFixture::alarm(QStringLiteral("new"), 8, 0));
        QCOMPARE(names(page), QStringList({"late", "My alarm", "new"}));
    }

    // While another program holds the data file so that nothing of it could
    // be read, the page says the alarms wait for the file rather than that
    // there are none; once the file is free and read, it says what it holds.
    void emptyListWhileTheDataFileIsHeldSaysWhy()
    {
        const QString path = m_fixture->db.databaseName();
        QProcess holder;
        // The lock is held by a separate process and has to be in place before the file is opened
        // below, or the first read would succeed and nothing would be waiting.
        QVERIFY(tempelo_test::holdLock(holder, path, "EXCLUSIVE"));
        const QString connection = QStringLiteral("held-alarms-page");
        QSqlDatabase db = ObjectDatabase::openDatabase(connection, path);
        QVERIFY(ObjectDatabase::isWaitingToRead());
        {
            // The inner block destroys the page before the connection is closed and removed
            // further down.
            AlarmTableViewController page;
            QVERIFY(!page.noAlarmsInfoView()->isHidden());
            QVERIFY2(page.noAlarmsInfoView()->text().contains("waiting for the data file"),
                     qPrintable(page.noAlarmsInfoView()->text()));

            QVERIFY(tempelo_test::letGo(holder));
            // Letting go of the lock is not enough by itself: the waiting connection notices after
            // a while, so the case keeps the event loop running until it does.
            QTRY_VERIFY_WITH_TIMEOUT(!ObjectDatabase::isWaiting(connection), 20000);
            // As the program does once the file turns up: the alarms are read again.
            NotificationCenter::defaultCenter().post(notificationUpdateAllAlarmsTable);
            QCOMPARE(page.noAlarmsInfoView()->text(), QStringLiteral("No alarms yet. Add one with +."));
        }
        db.close();
        // Qt wants no QSqlDatabase object still referring to a connection when it is removed, so
        // the local handle is emptied first.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connection);
    }

    // Now is 10:00:00 on 5 March 2025.
    void repeatTexts_data()
    {
        QTest::addColumn<QString>("repeat");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<QString>("extra");
        QTest::addColumn<QString>("text");
        // The time has to lie after the present minute to count as today: at 10:00:00 an alarm for
        // 10:00 is already tomorrow's, while one for 10:01 is today's.
        QTest::newRow("one time, this minute") << "One time" << 10 << 0 << "" << "Tomorrow";
        QTest::newRow("one time, next minute") << "One time" << 10 << 1 << "" << "Today";
        QTest::newRow("one time, minute before") << "One time" << 9 << 59 << "" << "Tomorrow";
        QTest::newRow("daily") << "Daily" << 8 << 0 << "" << "Every day";
        // The days are stored in one string with bars between them; the text swaps the bars for
        // commas and keeps the letters' case as it is.
        QTest::newRow("weekly, as stored") << "Weekly" << 8 << 0 << "mo|We|fr" << "mo, We, fr";
        QTest::newRow("weekly, no days") << "Weekly" << 8 << 0 << "" << "";
        QTest::newRow("monthly") << "Monthly" << 8 << 0 << "7" << "Monthly on 7";
        QTest::newRow("interval, hours and minutes") << "Specific interval" << 8 << 0 << "1:5" << "Every 1 hour 5 minutes";
        QTest::newRow("interval under an hour") << "Specific interval" << 8 << 0 << "0:30" << "Every 30 minutes";
        QTest::newRow("interval of two minutes") << "Specific interval" << 8 << 0 << "0:2" << "Every 2 minutes";
        QTest::newRow("interval of one minute") << "Specific interval" << 8 << 0 << "0:1" << "Every minute";
        QTest::newRow("interval of whole hours") << "Specific interval" << 8 << 0 << "3:0" << "Every 3 hours";
        QTest::newRow("interval of an hour") << "Specific interval" << 8 << 0 << "1:0" << "Every hour";
    }
    void repeatTexts()
    {
        QFETCH(QString, repeat);
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(QString, extra);
        QFETCH(QString, text);
        // The extra column means something different for each mode: day names for weekly, a day
        // number for monthly, and hours and minutes for an interval, where "1:5" is split at the
        // colon into 1 and 5. For the other modes it is empty.
        AlarmObject a = AlarmsFixture::alarm(QStringLiteral("a"), hour, minute, repeat);
        a.weekDaysToRepeat = repeat == QLatin1String("Weekly") ? extra : QString();
        a.monthDayToRepeat = repeat == QLatin1String("Monthly") ? extra.toInt() : 0;
        if (repeat == QLatin1String("Specific interval")) {
            a.specificIntervalHour = extra.section(':', 0, 0).toInt();
            a.specificIntervalMinute = extra.section(':', 1, 1).toInt();
        }
        // The optional separates two cases: a weekly alarm without days has a text that is empty,
        // while an unknown mode has no text at all.
        QCOMPARE(AlarmCellView::repeatText(a), std::optional<QString>(text));
        // A mode the editor never stores is compared exactly: no text.
        a.repeatInterval = repeat.toLower() + QStringLiteral("!");
        QCOMPARE(AlarmCellView::repeatText(a), std::nullopt);
    }

    void switchOffStoresAndReschedules()
    {
        auto page = pageWithThree();
        const QString uuid = allAlarms.at(1).uuid;
        // Makes sure there is a timer to begin with; otherwise its absence after the click would
        // prove nothing.
        QVERIFY(AlarmsController::timerFor(uuid));
        AlarmCellView *cell = page->alarmsTable()->cell(1);
        QTest::mouseClick(cell->alarmStateButton(), Qt::LeftButton);
        // The change has to reach three places: the stored record, the list in memory and the
        // timers. A record alone would leave the alarm ringing until the next reload.
        QCOMPARE(m_fixture->stored(uuid)->isEnabled, false);
        QCOMPARE(allAlarms.at(1).isEnabled, false);
        QVERIFY(!AlarmsController::timerFor(uuid));
        // The page reloaded from the list: the rebuilt row stays off.
        cell = page->alarmsTable()->cell(1);
        QVERIFY(!cell->alarmStateButton()->isChecked());
        // Its labels are quieter than a switched-on row's.
        const QColor on = page->alarmsTable()->cell(0)->alarmName()->palette().color(QPalette::WindowText);
        QCOMPARE(on, InterfaceColors::alarmTableActiveAlarmLabelsColor());
        QVERIFY(cell->alarmName()->palette().color(QPalette::WindowText) != on);
        // The target is where the picture's fading is heading and the current value is where it
        // stands. Both at 0.6 means that the rebuilt row is dimmed from the start, with no fade
        // still under way.
        QCOMPARE(cell->alarmImageDescription()->alpha()->target(), 0.6);
        QCOMPARE(cell->alarmImageDescription()->alpha()->current(), 0.6);
        QVERIFY(page->errorLabel()->isHidden());

        // Shown again, the page still dims it; switched on, it is whole again.
        page->hide();
        page->show();
        cell = page->alarmsTable()->cell(1);
        QCOMPARE(cell->alarmImageDescription()->alpha()->current(), 0.6);
        // The same switch is clicked a second time, now on the rebuilt cell; the pointer from
        // before the first click may no longer be a live row.
        QTest::mouseClick(cell->alarmStateButton(), Qt::LeftButton);
        QVERIFY(m_fixture->stored(uuid)->isEnabled);
        cell = page->alarmsTable()->cell(1);
        QVERIFY(cell->alarmStateButton()->isChecked());
        QCOMPARE(cell->alarmImageDescription()->alpha()->target(), 1.0);
        QCOMPARE(cell->alarmImageDescription()->alpha()->current(), 1.0);
    }

    // Space on a row's switch stores the change and the list reloads under
    // it: the keyboard stays on the same alarm's switch, so a second Space
    // switches it back and Tab goes on to the next row.
    void switchByKeysKeepsTheKeyboard()
    {
        auto page = pageWithThree();
        tempelo_test::showActive(page.get());
        const QString uuid = allAlarms.at(1).uuid;
        // Focus is given once, before the loop. The second Space works only if the page itself has
        // put the focus on the new row's switch after reloading.
        page->alarmsTable()->cell(1)->alarmStateButton()->setFocus(Qt::TabFocusReason);
        for (const bool on : {false, true}) {
            QTest::keyClick(page->windowHandle(), Qt::Key_Space);
            QCOMPARE(m_fixture->stored(uuid)->isEnabled, on);
            // The cell is asked for again in each pass, so the comparison is with the switch now
            // in the list, not with the one that took the key.
            QCOMPARE(QApplication::focusWidget(), page->alarmsTable()->cell(1)->alarmStateButton());
        }
        QTest::keyClick(page->windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), page->alarmsTable()->cell(2)->alarmStateButton());
    }

    void failedSwitchLeavesEverythingAsItWas()
    {
        auto page = pageWithThree();
        const QString uuid = allAlarms.at(0).uuid;
        // Writes are broken after the three alarms are in, since adding them needs the database to
        // work.
        m_fixture->breakWrites();
        AlarmCellView *cell = page->alarmsTable()->cell(0);
        QTest::mouseClick(cell->alarmStateButton(), Qt::LeftButton);
        // The click had already turned the switch, so the page must turn it back when the save is
        // refused; record, list and timer are checked to be untouched as well.
        QVERIFY(cell->alarmStateButton()->isChecked());
        QCOMPARE(cell->alarmImageDescription()->alpha()->target(), 1.0);
        QVERIFY(m_fixture->stored(uuid)->isEnabled);
        QVERIFY(allAlarms.at(0).isEnabled);
        QVERIFY(AlarmsController::timerFor(uuid));
        QVERIFY(page->errorLabel()->isVisible());
        // The reason in words, not the database's own text.
        QCOMPARE(page->errorLabel()->text(),
                 QStringLiteral("The alarm could not be saved: the database did not take the change"));

        // Writes work again: a later save is kept, and the refusal goes.
        QSqlQuery q(m_fixture->db);
        // Drops the triggers fail_INSERT, fail_UPDATE and fail_DELETE by name, which lets the same
        // database take changes again without a new fixture.
        for (const char *event : {"INSERT", "UPDATE", "DELETE"})
            QVERIFY(q.exec(QStringLiteral("DROP TRIGGER fail_%1").arg(QLatin1String(event))));
        QTest::mouseClick(page->alarmsTable()->cell(0)->alarmStateButton(), Qt::LeftButton);
        QVERIFY(!m_fixture->stored(uuid)->isEnabled);
        QVERIFY(page->errorLabel()->isHidden());
    }

    // Which row is selected after a removal: the one that followed, else the
    // last; none when the list is empty.
    void removeTakesRowAndRecord_data()
    {
        QTest::addColumn<int>("alarms");
        QTest::addColumn<int>("removed");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<int>("selected");
        QTest::newRow("first of three: last selected") << 3 << 0 << QStringList{"second", "third"} << 1;
        QTest::newRow("middle: the follower") << 3 << 1 << QStringList{"first", "third"} << 1;
        QTest::newRow("last: new last") << 3 << 2 << QStringList{"first", "second"} << 1;
        // With nothing left there is no row to select, which selectedRow() reports as -1.
        QTest::newRow("only one: none") << 1 << 0 << QStringList{} << -1;
    }
    void removeTakesRowAndRecord()
    {
        QFETCH(int, alarms);
        QFETCH(int, removed);
        QFETCH(QStringList, left);
        QFETCH(int, selected);
        const QStringList all{"first", "second", "third"};
        for (int i = 0; i < alarms; ++i)
            m_fixture->add(AlarmsFixture::alarm(all.at(i), 11 + i, 0));
        AlarmTableViewController page;
        // The identifier is taken before the removal: afterwards the same index holds the next
        // alarm or lies past the end of the list.
        const QString uuid = allAlarms.at(removed).uuid;
        page.alarmsTable()->selectRow(removed);
        page.removeCurrentSelectedAlarm();
        QCOMPARE(names(page), left);
        QVERIFY(!m_fixture->stored(uuid));
        QVERIFY(!AlarmsController::timerFor(uuid));
        QCOMPARE(page.alarmsTable()->selectedRow(), selected);
        // The notice about an empty list has to be hidden exactly when a row is left, so both
        // directions are checked by one comparison.
        QCOMPARE(page.noAlarmsInfoView()->isHidden(), !left.isEmpty());
    }

    void failedRemoveKeepsRowAndRecord()
    {
        auto page = pageWithThree();
        const QString uuid = allAlarms.at(0).uuid;
        m_fixture->breakWrites();
        page->alarmsTable()->selectRow(0);
        page->removeCurrentSelectedAlarm();
        // The row may go only once the record is gone. With the deletion refused, the row, the
        // list entry, the record and the timer all have to be there still.
        QCOMPARE(names(*page), QStringList({"first", "second", "third"}));
        QCOMPARE(allAlarms.size(), 3);
        QVERIFY(m_fixture->stored(uuid));
        QVERIFY(AlarmsController::timerFor(uuid));
        QVERIFY(page->errorLabel()->isVisible());
    }

    void removeOrEditWithoutSelectionDoesNothing()
    {
        auto page = pageWithThree();
        // Counting starts after the page is set up, so the writes that added the three alarms are
        // not in the number.
        m_fixture->countWrites();
        // The flag is a global that editing sets, so it is put to false first; otherwise a value
        // left from earlier could be taken for the result of the call below.
        isEditingAlarm = false;
        page->removeCurrentSelectedAlarm();
        page->editCurrentSelectedAlarm();
        QCOMPARE(allAlarms.size(), 3);
        QCOMPARE(m_fixture->writes(), 0);
        QVERIFY(!isEditingAlarm);
    }

    // A colour change recolours the rows and their pictures; it stores no
    // alarm and announces no change of the alarms.
    void colourChangeOnlyRecolours()
    {
        auto page = pageWithThree();
        m_fixture->countWrites();
        int tableUpdates = 0;
        QObject observer;
        NotificationCenter::defaultCenter().addObserver(&observer, notificationUpdateAllAlarmsTable,
                                                        [&](const Notification &) { ++tableUpdates; });
        // The colour is shared by the whole program, so the old one is kept here and set again at
        // the end for the cases that follow.
        const QColor before = InterfaceColors::alarmTableActiveAlarmLabelsColor();
        InterfaceColors::setAlarmTableActiveAlarmLabelsColor(Qt::red);
        AlarmCellView *cell = page->alarmsTable()->cell(0);
        QCOMPARE(cell->alarmName()->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(m_fixture->writes(), 0);
        // Zero posts matter because that notification makes the page read the alarms again; a
        // change of colour should repaint the rows there are.
        QCOMPARE(tableUpdates, 0);
        InterfaceColors::setAlarmTableActiveAlarmLabelsColor(before);
    }

    // After the alarm editor was closed with Esc, whatever was open in it or
    // went on around it, Edit, a double click on the row and Return on the
    // lit row open it again for that alarm. The list keeps its lit row while
    // another page shows (where the style is switched), and Edit follows it.
    void editorOpensAgainAfterEsc_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::newRow("nothing open") << "";
        QTest::newRow("custom-sound list open") << "sound list";
        QTest::newRow("calendar open") << "calendar";
        QTest::newRow("picture picker open") << "pictures";
        QTest::newRow("sound preview playing") << "preview";
        QTest::newRow("style switched while open") << "style";
    }
    void editorOpensAgainAfterEsc()
    {
        QFETCH(QString, meanwhile);
        QTemporaryDir sounds;
        // Puts an empty file under each ringtone's file name in a temporary folder, so the editor
        // finds every sound by name whatever is installed on the machine.
        for (const QString &name : Ringtones::names()) {
            QFile f(sounds.filePath(Ringtones::fileNameFor(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        Ringtones::setSearchFolder(sounds.path());
        RingClock clock;
        FakePlayers players{clock};
        FakeSpeech speech;
        AlarmTableViewController::setOpenAlarmEditor([] { AlarmWindowController::open(nullptr); });
        // Runs on every way out, including a failed check. Being declared after the sounds folder,
        // the clock, the players and the speech, it is destroyed before them, so an editor still
        // open is deleted while they exist.
        const auto restore = qScopeGuard([] {
            if (alarmEditorWindowController)
                delete alarmEditorWindowController.data();
            AlarmTableViewController::setOpenAlarmEditor({});
            Ringtones::setSearchFolder(QString());
            isEditingAlarm = false;
            UserDefaults::standard().setString(QString::fromLatin1(interfaceStyleDefaultsKey), QStringLiteral("Default"));
            applySelectedInterfaceTheme();
        });
        // All three ring at 11:00 and differ in name, so the name field in the editor is what
        // tells which alarm was opened.
        for (const char *name : {"first", "second", "third"})
            m_fixture->add(AlarmsFixture::alarm(QLatin1String(name), 11, 0));
        // The stack takes ownership of the widgets added to it, which is why the page and the
        // settings widget are made with new and not deleted here.
        QStackedWidget preferences;
        auto *page = new AlarmTableViewController;
        auto *settings = new QWidget;
        preferences.addWidget(page);
        preferences.addWidget(settings);
        preferences.resize(560, 420);
        tempelo_test::showActive(&preferences);
        AlarmRowsView *rows = page->alarmsTable();
        // Looks the row up at each use, because the list may have been rebuilt since the last
        // click.
        const auto rowCentre = [rows] { return rows->cell(1)->rect().center(); };
        QTest::mouseClick(rows->cell(1), Qt::LeftButton, {}, rowCentre());
        QCOMPARE(rows->selectedRow(), 1);

        // Opens the editor as asked and checks it is the second alarm's.
        QPointer<AlarmWindowController> editor;
        const auto opened = [&editor](const char *how) {
            // The open editor is reached through a global pointer. Keeping it in a QPointer lets
            // the case see later that the window was destroyed, since the pointer then turns null.
            editor = qobject_cast<AlarmWindowController *>(alarmEditorWindowController.data());
            QVERIFY2(editor && editor->isVisible(), how);
            QTRY_COMPARE(editor->view1()->alarmNameTextField()->text(), QStringLiteral("second"));
            QVERIFY(QTest::qWaitForWindowActive(editor));
        };
        QTest::mouseClick(page->editAlarmButton(), Qt::LeftButton);
        opened("Edit");
        // A failed check inside the lambda returns from the lambda alone, so each call that has
        // steps after it is followed by this test; going on would use an editor that may not
        // exist.
        if (QTest::currentTestFailed())
            return;

        // Whatever the first Esc has to close. It stays null when nothing is open, when a preview
        // plays and when the style is switched, and then a single Esc must close the editor.
        QWidget *cover = nullptr;
        if (meanwhile == QLatin1String("sound list")) {
            editor->selectNextTab();
            // The tabs slide into place, so the case waits for the movement to end before it works
            // in the second view.
            QTRY_VERIFY(!editor->isSliding());
            // Setting the title and then calling the action does what choosing the entry from the
            // menu would, without opening the menu.
            editor->view2()->soundNameButton()->setTitle(QStringLiteral("Custom"));
            editor->view2()->changeSoundNameAction();
            cover = editor->soundTable();
            // Esc goes to the widget with the focus, so the list must have taken the focus before
            // the key is sent, or the wrong thing would be closed.
            QTRY_VERIFY(cover->isAncestorOf(QApplication::focusWidget()));
        } else if (meanwhile == QLatin1String("calendar")) {
            FirstAlarmView *first = editor->view1();
            first->repeatTime()->setTitle(QStringLiteral("Specific date"));
            first->repeatTimeAction();
            first->openCalendarToSelectASpecificDate();
            cover = first->calendarPopover();
            // Here too the focus has to arrive first, this time in the calendar itself.
            QTRY_VERIFY(first->calendar()->hasFocus());
        } else if (meanwhile == QLatin1String("pictures")) {
            AddImageRoundControl *picture = editor->view1()->alarmImage();
            picture->setFocus(Qt::TabFocusReason);
            QTest::keyClick(picture, Qt::Key_Space);
            cover = picture->selectIconsPopover();
            QVERIFY(cover && cover->isVisible());
        } else if (meanwhile == QLatin1String("preview")) {
            editor->selectNextTab();
            QTRY_VERIFY(!editor->isSliding());
            editor->view2()->playADemoOfCurrentSong();
            // Checks that the preview really is playing, so that the Esc below meets an editor in
            // the middle of a sound.
            QVERIFY(editor->view2()->testSound() && editor->view2()->testSound()->isPlaying());
        } else if (meanwhile == QLatin1String("style")) {
            // The style is switched on the Settings page, the list out of sight.
            preferences.setCurrentWidget(settings);
            UserDefaults::standard().setString(QString::fromLatin1(interfaceStyleDefaultsKey), QStringLiteral("Midnight"));
            QVERIFY(applySelectedInterfaceTheme());
            preferences.setCurrentWidget(page);
            // Switching pages takes place in the other window, so the editor is made active again
            // before it gets the key.
            editor->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(editor));
        }
        if (cover) {
            // The first Esc closes what is open in the editor, and only that.
            QTest::keyClick(editor->windowHandle(), Qt::Key_Escape);
            QTRY_VERIFY(!cover->isVisible());
            QVERIFY(editor);
        }
        QTest::keyClick(editor->windowHandle(), Qt::Key_Escape);
        // Waits until the window is destroyed, not merely hidden: the pointer stays set as long as
        // the object lives. The global pointer has to be empty too, so that the next opening
        // starts afresh.
        QTRY_VERIFY(!editor);
        QVERIFY(!alarmEditorWindowController);
        preferences.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&preferences));
        // The selection has to outlive the editor and the change of pages, since the Edit button
        // below has no other way to know which alarm is meant.
        QCOMPARE(rows->selectedRow(), 1);

        QVERIFY(page->editAlarmButton()->isEnabled());
        QTest::mouseClick(page->editAlarmButton(), Qt::LeftButton);
        opened("Edit after Esc");
        if (QTest::currentTestFailed())
            return;
        editor->close();
        QTRY_VERIFY(!editor);

        QTest::mouseDClick(rows->cell(1), Qt::LeftButton, {}, rowCentre());
        opened("double click after Esc");
        if (QTest::currentTestFailed())
            return;
        editor->close();
        QTRY_VERIFY(!editor);

        // The keyboard goes to the list as a whole; Return then has to act on its selected row.
        // The editor opened here is left for the guard to delete.
        rows->setFocus(Qt::TabFocusReason);
        QTest::keyClick(rows, Qt::Key_Return);
        opened("Return after Esc");
    }

    // Without an editor installed, add opens the page's small form, whose
    // "Set" stores a one-time alarm and lists it.
    void quickFormAddsAnAlarm()
    {
        AlarmTableViewController page;
        page.show();
        // No editor is installed in this case, and the guard of the editor case clears the one it
        // installed, so add falls back to the small form.
        page.addANewAlarmButtonAction();
        QVERIFY(page.quickAlarmForm()->isVisible());
        page.quickAlarmTime()->setTime(QTime(10, 2));
        page.quickAlarmName()->setText(QStringLiteral("Tea"));
        page.setQuickAlarm();
        QCOMPARE(names(page), QStringList({"Tea"}));
        // The record is read back from the database, not taken from allAlarms, so the hour, minute
        // and mode checked below are those that were really saved.
        const AlarmObject stored = *m_fixture->stored(allAlarms.at(0).uuid);
        QCOMPARE(stored.alarmTimeHour, 10);
        QCOMPARE(stored.alarmTimeMinute, 2);
        QCOMPARE(stored.repeatInterval, QStringLiteral("One time"));
        QVERIFY(AlarmsController::timerFor(stored.uuid));
        // A successful save closes the form, so a second alarm cannot be stored by pressing the
        // same button again.
        QVERIFY(page.quickAlarmForm()->isHidden());
    }
};

TEMPELO_TEST_MAIN(TestAlarmTableViewController)

} // namespace tst_AlarmTableViewController

#include "tst_AlarmTableViewController.moc"
