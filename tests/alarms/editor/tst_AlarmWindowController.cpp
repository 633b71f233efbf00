#include "TestMain.h"
#include "KeyboardSteps.h"
#include "LargePicture.h"

#include "../../platform/FakeSpeech.h"
#include "../AlarmsFixture.h"
#include "../ringing/RingingFakes.h"
#include "alarms/sound/Ringtones.h"
#include "alarms/calendar/CalendarCell.h"
#include "alarms/calendar/CalendarView.h"
#include "alarms/editor/AlarmWindowController.h"
#include "alarms/editor/CustomAlarmTextField.h"
#include "alarms/editor/FirstAlarmView.h"
#include "alarms/editor/SecondAlarmView.h"
#include "alarms/editor/ThirdAlarmView.h"
#include "alarms/editor/UnifiedAlarmLabel.h"
#include "alarms/pictures/AddImageRoundControl.h"
#include "alarms/sounds/AlarmCustomSoundTable.h"
#include "alarms/sounds/CustomSound.h"
#include "core/Globals.h"
#include "core/Notifications.h"
#include "platform/DecoderMessage.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "ui/Popover.h"
#include "ui/buttons/BorderedButton.h"
#include "ui/buttons/LightButton.h"
#include "ui/buttons/NavigationButton.h"
#include "ui/buttons/PlayButton.h"
#include "ui/buttons/PopUpBorderedButton.h"
#include "ui/controls/navigation/SegmentedView.h"
#include "ui/controls/sliders/DoubleSlider.h"
#include "ui/controls/sliders/Slider.h"
#include "ui/controls/steppers/CircleStepper.h"
#include "ui/controls/steppers/StepperView.h"
#include "ui/controls/views/FilledView.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTableView>
#include <QTimeEdit>

namespace tst_AlarmWindowController {

// Ringtone files (empty: the players are fakes) and a sound of the user's own
// beside the alarm world; the editor opens on it.
struct EditorWorld
{
    EditorWorld()
    {
        for (const QString &name : Ringtones::names()) {
            QFile f(QDir(dir.path()).filePath(Ringtones::fileNameFor(name)));
            f.open(QIODevice::WriteOnly);
        }
        QFile user(userSound());
        user.open(QIODevice::WriteOnly);
        Ringtones::setSearchFolder(dir.path());
        AlarmWindowController::setCommitErrorPresenter([this](QWidget *, const QString &m) { errors << m; });
        isEditingAlarm = false;
        editingAlarmUuid.clear();
    }
    ~EditorWorld()
    {
        if (alarmEditorWindowController)
            delete alarmEditorWindowController.data();
        AlarmWindowController::setCommitErrorPresenter({});
        Ringtones::setSearchFolder(QString());
        speaker().setDelegate(nullptr);
        isEditingAlarm = false;
    }
    QString userSound() const { return QDir(dir.path()).filePath(QStringLiteral("Birds.wav")); }

    // Opens the editor as the alarm list does and waits for the dials.
    AlarmWindowController *open(const QString &editUuid = QString())
    {
        isEditingAlarm = !editUuid.isEmpty();
        editingAlarmUuid = editUuid;
        AlarmWindowController *editor = AlarmWindowController::open(nullptr);
        // An alarm opened for editing gets its time on the dials once the
        // window is up, the hour last; a busy machine may take a while.
        QSignalSpy dialled(editor->alarmTimeHourStepper(), &CircleStepper::actionSent);
        QTest::qWait(40);
        if (isEditingAlarm && dialled.isEmpty())
            dialled.wait(10000);
        return editor;
    }
    static void next(AlarmWindowController *e)
    {
        e->selectNextTab();
        QTest::qWait(1);
    }

    QTemporaryDir dir;
    AlarmsFixture alarms;
    RingClock ringClock;
    FakePlayers players{ringClock, 30};
    FakeSpeech speech;
    QStringList errors;
};

class TestAlarmWindowController : public QObject
{
    Q_OBJECT

private slots:
    // A new alarm starts five minutes from now, past midnight too; a second
    // request while the editor is open opens no second one.
    void newAlarmStartsFiveMinutesAhead_data()
    {
        QTest::addColumn<QTime>("now");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::newRow("morning") << QTime(10, 0) << 10 << 5;
        QTest::newRow("wraps past midnight") << QTime(23, 57) << 0 << 2;
    }
    void newAlarmStartsFiveMinutesAhead()
    {
        QFETCH(QTime, now);
        QFETCH(int, hour);
        QFETCH(int, minute);
        EditorWorld w;
        w.alarms.clock.setWall(QDateTime(AlarmsFixture::start().date(), now, QTimeZone::utc()));
        AlarmWindowController *editor = w.open();
        QCOMPARE(editor->alarmTimeHourStepper()->integerValue(), hour);
        QCOMPARE(editor->alarmTimeMinuteStepper()->integerValue(), minute);
        // Two digits each, as the dials show a time.
        QCOMPARE(editor->alarmTimeHourStepper()->valueText(), QString::asprintf("%02d", hour));
        QCOMPARE(editor->alarmTimeMinuteStepper()->valueText(), QString::asprintf("%02d", minute));
        QCOMPARE(intermediateAlarm.alarmTimeHour, hour);
        QCOMPARE(intermediateAlarm.alarmTimeMinute, minute);
        QCOMPARE(alarmEditorWindowController.data(), editor);
        QCOMPARE(AlarmWindowController::open(nullptr), editor);
        QCOMPARE(editor->currentPage(), 0);
        QVERIFY(editor->previousButton()->isHidden());
        QCOMPARE(editor->view2()->soundNameButton()->title(), Ringtones::names().value(0));
    }

    // Tab goes only to controls the user sees, on each page and in the
    // custom-sound panel over the sound page: never to one of a page slid
    // out of sight, nor to one under the panel.
    void tabMeetsOnlyControlsInSight_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("soundsPanel");
        QTest::newRow("first page") << 0 << false;
        QTest::newRow("sound page") << 1 << false;
        QTest::newRow("overview") << 2 << false;
        QTest::newRow("custom sounds over the sound page") << 1 << true;
    }
    void tabMeetsOnlyControlsInSight()
    {
        QFETCH(int, page);
        QFETCH(bool, soundsPanel);
        EditorWorld w;
        AlarmWindowController *editor = w.open();
        tempelo_test::showActive(editor);
        for (int step = 0; step < page; ++step)
            w.next(editor);
        QTRY_VERIFY(!editor->isSliding());
        QCOMPARE(editor->currentPage(), page);
        QWidget *within = editor;
        if (soundsPanel) {
            AlarmCustomSoundTable *sounds = editor->soundTable();
            sounds->showSoundsTable();
            QTRY_VERIFY(!sounds->isSliding());
            within = sounds->soundTableView();
        }
        QSet<QWidget *> met;
        for (int press = 0; press < 40; ++press) {
            QTest::keyClick(editor->windowHandle(), Qt::Key_Tab);
            QWidget *focus = QApplication::focusWidget();
            QVERIFY(focus);
            const QByteArray name = QByteArray(focus->metaObject()->className()) + " " + focus->objectName().toUtf8();
            QVERIFY2(focus == within || within->isAncestorOf(focus), name.constData());
            // Some of it lies inside every view around it.
            QRect area(focus->mapTo(editor, QPoint(0, 0)), focus->size());
            for (QWidget *view = focus->parentWidget(); view && view != editor; view = view->parentWidget())
                area &= QRect(view->mapTo(editor, QPoint(0, 0)), view->size());
            QVERIFY2(focus->isVisible() && !area.isEmpty(), name.constData());
            met.insert(focus);
        }
        QVERIFY(met.size() > 1);
    }

    // Next is refused while an entry is wrong; the message goes as soon as
    // the entry is mended.
    void entryErrors()
    {
        EditorWorld w;
        AlarmWindowController *editor = w.open();
        FirstAlarmView *page = editor->view1();

        page->weekDaysButton()->setSelectedItems({});
        page->repeatTime()->setTitle(QStringLiteral("Weekly"));
        page->repeatTimeAction();
        QCOMPARE(editor->errorText(), QStringLiteral("Please select at least one day."));
        EditorWorld::next(editor);
        EditorWorld::next(editor);
        QCOMPARE(editor->currentPage(), 0);
        page->weekDaysButton()->setSelectedItems({QStringLiteral("Fr")});
        page->weekDaysSelectionChangeAction();
        QCOMPARE(editor->errorText(), QString());

        // Specific date today, a minute ago (now is 10:00).
        page->repeatTime()->setTitle(QStringLiteral("Specific date"));
        page->repeatTimeAction();
        editor->alarmTimeHourStepper()->setNewValue(9);
        editor->alarmTimeMinuteStepper()->setNewValue(59);
        QCOMPARE(editor->errorText(), QStringLiteral("You cannot set an alarm in the past."));
        EditorWorld::next(editor);
        QCOMPARE(editor->currentPage(), 0);
        editor->alarmTimeHourStepper()->setNewValue(10);
        editor->alarmTimeMinuteStepper()->setNewValue(1);
        QCOMPARE(editor->errorText(), QString());

        // Switching to daily clears an error at once.
        page->repeatTime()->setTitle(QStringLiteral("Weekly"));
        page->weekDaysButton()->setSelectedItems({});
        page->repeatTimeAction();
        QVERIFY(!editor->errorText().isEmpty());
        QVERIFY(page->weekDaysButton()->isVisibleTo(page));
        page->repeatTime()->setTitle(QStringLiteral("Daily"));
        page->repeatTimeAction();
        QCOMPARE(editor->errorText(), QString());
        QVERIFY(!page->weekDaysButton()->isVisibleTo(page));

        // An interval of no length would never ring.
        page->repeatTime()->setTitle(QStringLiteral("Specific interval"));
        page->specificIntervalPicker()->setTime(QTime(0, 0));
        page->repeatTimeAction();
        QVERIFY(!editor->errorText().isEmpty());
        EditorWorld::next(editor);
        QCOMPARE(editor->currentPage(), 0);
    }

    // The specific date is the picked day at the dial time, or the next day
    // when that moment has passed; it is written whatever the mode.
    void specificDateRule_data()
    {
        QTest::addColumn<QString>("repeat");
        QTest::addColumn<int>("hour");
        QTest::addColumn<QDateTime>("expected");
        const QDate today = AlarmsFixture::start().date();
        QTest::newRow("later today") << "Specific date" << 11 << QDateTime(today, QTime(11, 0), QTimeZone::utc());
        QTest::newRow("passed: tomorrow, other mode")
            << "Daily" << 9 << QDateTime(today.addDays(1), QTime(9, 0), QTimeZone::utc());
    }
    void specificDateRule()
    {
        QFETCH(QString, repeat);
        QFETCH(int, hour);
        QFETCH(QDateTime, expected);
        EditorWorld w;
        AlarmWindowController *editor = w.open();
        editor->view1()->repeatTime()->setTitle(repeat);
        editor->view1()->repeatTimeAction();
        editor->alarmTimeHourStepper()->setNewValue(hour);
        editor->alarmTimeMinuteStepper()->setNewValue(0);
        EditorWorld::next(editor);
        QCOMPARE(editor->currentPage(), 1);
        QVERIFY(intermediateAlarm.specificDate);
        QCOMPARE(intermediateAlarm.specificDate->toUTC(), expected);
    }

    // The calendar hands over the day's midnight in UTC: east and west of UTC
    // the alarm lands on the day clicked.
    void calendarPickKeepsTheDay_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("west") << QByteArray("America/Los_Angeles");
        QTest::newRow("east") << QByteArray("Asia/Tokyo");
        QTest::newRow("UTC") << QByteArray("UTC");
    }
    void calendarPickKeepsTheDay()
    {
        QFETCH(QByteArray, zone);
        EditorWorld w;
        const QTimeZone local(zone);
        QVERIFY(local.isValid());
        AlarmCalendar::install(AlarmCalendar(local, QLocale(QLocale::English, QLocale::UnitedStates)));
        AlarmWindowController *editor = w.open();
        FirstAlarmView *page = editor->view1();
        page->repeatTime()->setTitle(QStringLiteral("Specific date"));
        page->repeatTimeAction();
        page->didSelectDate(QDateTime(QDate(2025, 12, 25), QTime(0, 0), QTimeZone::utc()));
        QCOMPARE(page->specificDatePicker()->date(), QDate(2025, 12, 25));
        editor->alarmTimeHourStepper()->setNewValue(7);
        editor->alarmTimeMinuteStepper()->setNewValue(30);
        QCOMPARE(editor->errorText(), QString());
        EditorWorld::next(editor);
        QVERIFY(intermediateAlarm.specificDate);
        const QDateTime stored = intermediateAlarm.specificDate->toTimeZone(local);
        QCOMPARE(stored.date(), QDate(2025, 12, 25));
        QCOMPARE(stored.time(), QTime(7, 30));
        // An empty cell hands over nothing: the day stays.
        page->didSelectDate(std::nullopt);
        QCOMPARE(page->specificDatePicker()->date(), QDate(2025, 12, 25));
    }

    // Space on the Calendar button opens the calendar with the keys in it
    // and its day marked; Right and Return pick the next day, and the focus
    // comes back to the button. Opened by the mouse it marks no day, and Esc
    // closes it with the date as it was.
    void calendarByKeys()
    {
        EditorWorld w;
        AlarmWindowController *editor = w.open();
        QVERIFY(QTest::qWaitForWindowActive(editor));
        FirstAlarmView *page = editor->view1();
        page->repeatTime()->setTitle(QStringLiteral("Specific date"));
        page->repeatTimeAction();
        page->didSelectDate(QDateTime(QDate(2025, 12, 24), QTime(0, 0), QTimeZone::utc()));
        const auto marksADay = [page] {
            for (const auto &row : page->calendar()->dayCells())
                for (const CalendarCell *cell : row)
                    if (page->calendar()->marksKeyboardDay(cell))
                        return true;
            return false;
        };

        LightButton *button = page->specificDateOpenCalendarButton();
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Space);
        QVERIFY(page->calendarPopover()->isShown());
        QTRY_VERIFY(page->calendar()->hasFocus());
        QVERIFY(marksADay());
        QTest::keyClick(page->calendar(), Qt::Key_Right);
        QTest::keyClick(page->calendar(), Qt::Key_Return);
        QVERIFY(!page->calendarPopover()->isShown());
        QCOMPARE(page->specificDatePicker()->date(), QDate(2025, 12, 25));
        QTRY_VERIFY(button->hasFocus());

        editor->setFocus();
        page->openCalendarToSelectASpecificDate();
        QTRY_VERIFY(page->calendar()->hasFocus());
        QVERIFY(!marksADay());
        QTest::keyClick(page->calendar(), Qt::Key_Escape);
        QVERIFY(!page->calendarPopover()->isShown());
        QCOMPARE(page->specificDatePicker()->date(), QDate(2025, 12, 25));
    }

    // The interval field reads what is typed into it: the part the click
    // lands in is typed over, not typed in front of.
    void intervalFieldReadsWhatIsTyped_data()
    {
        QTest::addColumn<int>("clickX");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QTime>("interval");
        QTest::newRow("two minutes, click before the hour") << 2 << "0:02" << QTime(0, 2);
        QTest::newRow("hours and minutes, click before the hour") << 2 << "2:30" << QTime(2, 30);
        QTest::newRow("minutes only, click after the text") << 200 << "45" << QTime(1, 45);
    }
    void intervalFieldReadsWhatIsTyped()
    {
        QFETCH(int, clickX);
        QFETCH(QString, typed);
        QFETCH(QTime, interval);
        EditorWorld w;
        AlarmWindowController *editor = w.open();
        FirstAlarmView *page = editor->view1();
        page->repeatTime()->setTitle(QStringLiteral("Specific interval"));
        page->repeatTimeAction();
        QTimeEdit *field = page->specificIntervalPicker();
        QVERIFY(field->isVisible());
        field->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(field->window()));
        QCOMPARE(field->time(), QTime(1, 0));
        auto *text = field->findChild<QLineEdit *>();
        QVERIFY(text);
        QTest::mouseClick(text, Qt::LeftButton, {}, QPoint(std::min(clickX, text->width() - 2), text->height() / 2));
        QCoreApplication::processEvents();
        QVERIFY(field->hasFocus());
        QTest::keyClicks(field, typed);
        QTest::keyClick(field, Qt::Key_Tab);
        QCOMPARE(field->time(), interval);
    }

    // The overview reads the pages as they are when the user comes forward.
    void overviewTexts_data()
    {
        QTest::addColumn<QString>("repeat");
        QTest::addColumn<int>("hour");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one time, passed") << "One time" << 6 << "Tomorrow";
        QTest::newRow("one time, ahead") << "One time" << 11 << "Today";
        QTest::newRow("daily") << "Daily" << 6 << "Daily";
        QTest::newRow("weekly") << "Weekly" << 6 << "Mo, Fr";
        QTest::newRow("monthly") << "Monthly" << 6 << "Monthly on 15";
        QTest::newRow("interval") << "Specific interval" << 6 << "Every 1 hour 5 minutes";
    }
    void overviewTexts()
    {
        QFETCH(QString, repeat);
        QFETCH(int, hour);
        QFETCH(QString, expected);
        EditorWorld w;
        AlarmWindowController *editor = w.open();
        FirstAlarmView *page = editor->view1();
        page->weekDaysButton()->setSelectedItems({QStringLiteral("Fr"), QStringLiteral("Mo")});
        page->monthDayButton()->setTitle(QStringLiteral("15"));
        page->specificIntervalPicker()->setTime(QTime(1, 5));
        page->repeatTime()->setTitle(repeat);
        page->repeatTimeAction();
        editor->alarmTimeHourStepper()->setNewValue(hour);
        editor->alarmTimeMinuteStepper()->setNewValue(0);
        EditorWorld::next(editor);
        EditorWorld::next(editor);
        QCOMPARE(editor->currentPage(), 2);
        QCOMPARE(editor->view3()->overviewRepeat()->text(), expected);
        QCOMPARE(editor->view3()->overviewName()->text(), QStringLiteral("My alarm"));
        QCOMPARE(editor->view3()->overviewAlertType()->text(), QStringLiteral("Sound"));
        // No picture: the clock icon at the alarm time.
        QCOMPARE(editor->view3()->overViewImageDescription()->pixmap().size(), QSize(106, 106));
        QCOMPARE(editor->nextButton()->title(), QStringLiteral("Set"));

        // Back on the sound page "Set" is "Next" again; a changed alert type
        // shows when coming forward.
        editor->selectPreviousTab();
        QCOMPARE(editor->currentPage(), 1);
        QCOMPARE(editor->nextButton()->title(), QStringLiteral("Next"));
        editor->view2()->alarmTypeButton()->setTitle(QStringLiteral("Voice message"));
        editor->view2()->changeAlarmType();
        EditorWorld::next(editor);
        QCOMPARE(editor->view3()->overviewAlertType()->text(), QStringLiteral("Voice message"));
    }

    // Set stores a new alarm with what the pages hold.
    void setStoresANewAlarm()
    {
        EditorWorld w;
        AlarmWindowController *editor = w.open();
        QPointer<AlarmWindowController> guard(editor);
        editor->view1()->alarmNameTextField()->setText(QStringLiteral("Tea"));
        editor->alarmTimeHourStepper()->setNewValue(16);
        editor->alarmTimeMinuteStepper()->setNewValue(30);
        EditorWorld::next(editor);
        editor->view2()->volumeSlider()->setValue(40);
        editor->view2()->voiceTextFiled()->setText(QStringLiteral("Tea time"));
        EditorWorld::next(editor);
        editor->view3()->stopAfterStepper()->setIntegerValue(120);
        editor->view3()->closeWindowsAfterStopStateButton()->setChecked(true);
        w.alarms.clock.setWall(AlarmsFixture::start().addSecs(42));
        EditorWorld::next(editor);
        QTRY_VERIFY(!guard);
        QVERIFY(!alarmEditorWindowController);
        QCOMPARE(allAlarms.size(), 1);
        const AlarmObject a = allAlarms.first();
        QCOMPARE(a.name, QStringLiteral("Tea"));
        QCOMPARE(a.alarmTimeHour, 16);
        QCOMPARE(a.alarmTimeMinute, 30);
        QCOMPARE(a.repeatInterval, QStringLiteral("One time"));
        QCOMPARE(a.soundType, 0);
        QCOMPARE(a.soundName, Ringtones::names().value(0));
        QCOMPARE(a.soundPath, QStringLiteral("nil"));
        QCOMPARE(a.volume, 40.0f);
        QVERIFY(a.progressiveVolumeState);
        QCOMPARE(a.voiceMessage, QStringLiteral("Tea time"));
        QCOMPARE(a.stopAfterSeconds, 120);
        QVERIFY(a.closeWindowAfterStop);
        QVERIFY(a.isEnabled);
        QCOMPARE(a.settingDate.toUTC(), AlarmsFixture::start());
        QVERIFY(w.alarms.stored(a.uuid));
        // The next editor starts from a clean record.
        QVERIFY(intermediateAlarm.uuid != a.uuid);
        QVERIFY(w.errors.isEmpty());
    }

    // An edit lands on the same alarm, switched on; closing without Set
    // leaves the alarm as it was.
    void editingAnAlarm()
    {
        EditorWorld w;
        AlarmObject stored = AlarmsFixture::alarm(QStringLiteral("Gym"), 7, 15, QStringLiteral("Weekly"));
        stored.weekDaysToRepeat = QStringLiteral("Mo|Fr");
        stored.isEnabled = false;
        stored.soundName = QStringLiteral("Birds");
        stored.soundPath = w.userSound();
        stored.customSoundIntervalStart = 5;
        stored.customSoundIntervalEnd = 10;
        stored.stopAfterSeconds = 90;
        stored = w.alarms.add(stored);

        AlarmWindowController *editor = w.open(stored.uuid);
        QPointer<AlarmWindowController> guard(editor);
        QCOMPARE(editor->alarmTimeHourStepper()->integerValue(), 7);
        QCOMPARE(editor->alarmTimeMinuteStepper()->integerValue(), 15);
        QCOMPARE(editor->view1()->alarmNameTextField()->text(), QStringLiteral("Gym"));
        QCOMPARE(editor->view1()->selectedWeekDays(), (QStringList{"Mo", "Fr"}));
        QCOMPARE(editor->view2()->soundNameButton()->title(), QStringLiteral("Birds"));
        QCOMPARE(editor->view2()->soundNameButton()->buttonTitles().split('|').value(1), QStringLiteral("Birds"));
        QVERIFY(editor->view2()->soundIntervalView()->isVisibleTo(editor->view2()));
        QCOMPARE(editor->view2()->customSoundInterval()->firstValue(), 5.0);
        QCOMPARE(editor->view2()->customSoundInterval()->secondValue(), 10.0);
        QCOMPARE(editor->view3()->stopAfterStepper()->integerValue(), 90);
        editor->close();
        QTRY_VERIFY(!guard);
        QCOMPARE(allAlarms, QList<AlarmObject>{stored});

        editor = w.open(stored.uuid);
        guard = editor;
        editor->view1()->alarmNameTextField()->setText(QStringLiteral("Gym, later"));
        editor->alarmTimeHourStepper()->setNewValue(8);
        for (int i = 0; i < 3; ++i)
            EditorWorld::next(editor);
        QTRY_VERIFY(!guard);
        QCOMPARE(allAlarms.size(), 1);
        const AlarmObject a = allAlarms.first();
        QCOMPARE(a.uuid, stored.uuid);
        QCOMPARE(a.name, QStringLiteral("Gym, later"));
        QCOMPARE(a.alarmTimeHour, 8);
        QCOMPARE(a.alarmTimeMinute, 15);
        QCOMPARE(a.weekDaysToRepeat, QStringLiteral("Mo|Fr"));
        QCOMPARE(a.soundPath, w.userSound());
        QCOMPARE(a.customSoundIntervalEnd, 10.0f);
        QCOMPARE(a.stopAfterSeconds, 90);
        QVERIFY(a.isEnabled);
    }

    // An alarm's own picture, read off the interface thread, reaches the
    // summary when it comes (an empty frame until then), and the alarm set
    // keeps it: the summary asking while it is read must not put the
    // default picture in its place.
    void summaryShowsThePictureOnceRead()
    {
        EditorWorld w;
        QVERIFY(QDir().mkpath(applicationSupportPath()));
        const QString file = QStringLiteral("customSummary.png");
        const QString path = applicationSupportPath() + QLatin1Char('/') + file;
        QVERIFY(tempelo_test::writeVastPng(path, 3000, 2000));
        const auto removed = qScopeGuard([&path] { QFile::remove(path); });
        AlarmObject stored = AlarmsFixture::alarm(QStringLiteral("Pictured"), 7, 15);
        stored.imageName = file;
        stored = w.alarms.add(stored);

        AlarmWindowController *editor = w.open(stored.uuid);
        QPointer<AlarmWindowController> guard(editor);
        AddImageRoundControl *picker = editor->view1()->alarmImage();
        QCOMPARE(picker->imageName(), file);
        EditorWorld::next(editor);
        EditorWorld::next(editor);
        QCOMPARE(editor->currentPage(), 2);
        QLabel *summary = editor->view3()->overViewImageDescription();
        QTRY_VERIFY_WITH_TIMEOUT(!summary->pixmap().isNull(), 20000);
        QVERIFY(!picker->shownImage().isNull());
        QCOMPARE(summary->pixmap().size(), picker->shownImage().size());
        QCOMPARE(picker->imageName(), file);
        EditorWorld::next(editor);
        QTRY_VERIFY(!guard);
        QCOMPARE(allAlarms.size(), 1);
        QCOMPARE(allAlarms.first().imageName, file);
    }

    // A stored time the dials cannot hold opens as the nearest one they can,
    // and Set stores that, never the impossible one.
    void impossibleStoredTime_data()
    {
        QTest::addColumn<int>("storedHour");
        QTest::addColumn<int>("storedMinute");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::newRow("hour 99") << 99 << 0 << 23 << 0;
        QTest::newRow("hour 24, minute 60") << 24 << 60 << 23 << 59;
        QTest::newRow("negative") << -7 << -1 << 0 << 0;
    }
    void impossibleStoredTime()
    {
        QFETCH(int, storedHour);
        QFETCH(int, storedMinute);
        QFETCH(int, hour);
        QFETCH(int, minute);
        EditorWorld w;
        const AlarmObject stored =
            w.alarms.add(AlarmsFixture::alarm(QStringLiteral("Odd"), storedHour, storedMinute));
        AlarmWindowController *editor = w.open(stored.uuid);
        QPointer<AlarmWindowController> guard(editor);
        QCOMPARE(editor->alarmTimeHourStepper()->integerValue(), hour);
        QCOMPARE(editor->alarmTimeMinuteStepper()->integerValue(), minute);
        for (int i = 0; i < 3; ++i)
            EditorWorld::next(editor);
        QTRY_VERIFY(!guard);
        const std::optional<AlarmObject> saved = w.alarms.stored(stored.uuid);
        QVERIFY(saved);
        QCOMPARE(saved->alarmTimeHour, hour);
        QCOMPARE(saved->alarmTimeMinute, minute);
        QVERIFY(saved->hasValidTime());
    }

    // A save the database refuses keeps the editor open as typed and says
    // why in plain words, without the database's own text; Set again, once
    // the database takes writes, stores what was typed. A new alarm and an
    // edited one alike, whether another program holds the file or the disk
    // is full.
    void refusedSaveKeepsTheEditorForATry_data()
    {
        QTest::addColumn<bool>("editing");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<QString>("reason");
        const QString busy = QStringLiteral("the database is busy; try again");
        const QString full = QStringLiteral("the disk is full");
        QTest::newRow("new alarm, file locked by another connection") << false << true << busy;
        QTest::newRow("edited alarm, file locked by another connection") << true << true << busy;
        QTest::newRow("new alarm, disk full") << false << false << full;
        QTest::newRow("edited alarm, disk full") << true << false << full;
    }
    void refusedSaveKeepsTheEditorForATry()
    {
        QFETCH(bool, editing);
        QFETCH(bool, locked);
        QFETCH(QString, reason);
        EditorWorld w;
        QString uuid;
        if (editing)
            uuid = w.alarms.add(AlarmsFixture::alarm(QStringLiteral("Gym"), 7, 15)).uuid;
        AlarmWindowController *editor = w.open(uuid);
        QPointer<AlarmWindowController> guard(editor);
        editor->view1()->alarmNameTextField()->setText(QStringLiteral("Wake up"));
        editor->alarmTimeHourStepper()->setNewValue(6);
        editor->alarmTimeMinuteStepper()->setNewValue(45);
        EditorWorld::next(editor);
        // Long enough to need pages the full disk does not have, short
        // enough to be stored whole.
        const QString voice = QStringLiteral("Rise ") + QString(9000, u'z');
        editor->view2()->voiceTextFiled()->setText(voice);
        EditorWorld::next(editor);
        editor->view3()->stopAfterStepper()->setIntegerValue(75);

        // A second connection to the same file holds it as a backup tool or
        // an SQLite browser would; no wait on our side, so the refusal is
        // quick.
        const QString holderName = QStringLiteral("refusedSaveKeepsTheEditorForATry-holder");
        {
            QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), holderName);
            holder.setDatabaseName(w.alarms.db.databaseName());
            QVERIFY(holder.open());
            QSqlQuery(w.alarms.db).exec(QStringLiteral("PRAGMA busy_timeout = 0"));
            if (locked)
                QVERIFY(QSqlQuery(holder).exec(QStringLiteral("BEGIN EXCLUSIVE")));
            else
                w.alarms.fillDisk();

            EditorWorld::next(editor);
            QTRY_COMPARE(w.errors.size(), 1);
            QCOMPARE(w.errors.first(), QStringLiteral("The alarm could not be saved: ") + reason);
            QVERIFY(guard);
            QVERIFY(editor->isVisible());
            QCOMPARE(alarmEditorWindowController.data(), editor);
            QCOMPARE(editor->currentPage(), 2);
            QCOMPARE(editor->nextButton()->title(), QStringLiteral("Set"));
            QCOMPARE(editor->view1()->alarmNameTextField()->text(), QStringLiteral("Wake up"));
            QCOMPARE(editor->alarmTimeHourStepper()->integerValue(), 6);
            QCOMPARE(editor->alarmTimeMinuteStepper()->integerValue(), 45);
            QCOMPARE(editor->view2()->voiceTextFiled()->text(), voice);
            QCOMPARE(editor->view3()->stopAfterStepper()->integerValue(), 75);
            if (editing) {
                QCOMPARE(allAlarms.size(), 1);
                QCOMPARE(allAlarms.first().name, QStringLiteral("Gym"));
            } else {
                QVERIFY(allAlarms.isEmpty());
            }

            if (locked)
                QVERIFY(QSqlQuery(holder).exec(QStringLiteral("ROLLBACK")));
            else
                QVERIFY(QSqlQuery(w.alarms.db).exec(QStringLiteral("PRAGMA max_page_count = 1000000")));
            holder.close();
        }
        QSqlDatabase::removeDatabase(holderName);

        EditorWorld::next(editor);
        QTRY_VERIFY(!guard);
        QCOMPARE(w.errors.size(), 1);
        QCOMPARE(allAlarms.size(), 1);
        const AlarmObject a = allAlarms.first();
        if (editing)
            QCOMPARE(a.uuid, uuid);
        QCOMPARE(a.name, QStringLiteral("Wake up"));
        QCOMPARE(a.alarmTimeHour, 6);
        QCOMPARE(a.alarmTimeMinute, 45);
        QCOMPARE(a.voiceMessage, voice);
        QCOMPARE(a.stopAfterSeconds, 75);
        const std::optional<AlarmObject> stored = w.alarms.stored(a.uuid);
        QVERIFY(stored);
        QCOMPARE(stored->name, QStringLiteral("Wake up"));
        QCOMPARE(stored->voiceMessage, voice);
    }

    // An alarm removed while its editor is open does not come back on Set;
    // the editor says so and stays until the user closes it.
    void removedWhileEditingStaysRemoved()
    {
        EditorWorld w;
        const AlarmObject stored = w.alarms.add(AlarmsFixture::alarm(QStringLiteral("Gone"), 7, 0));
        AlarmWindowController *editor = w.open(stored.uuid);
        QPointer<AlarmWindowController> guard(editor);
        QVERIFY(AlarmsController::removeAlarm(stored.uuid));
        for (int i = 0; i < 3; ++i)
            EditorWorld::next(editor);
        QCOMPARE(w.errors.size(), 1);
        QVERIFY(guard);
        editor->close();
        QTRY_VERIFY(!guard);
        QVERIFY(allAlarms.isEmpty());
        QVERIFY(!w.alarms.stored(stored.uuid));
        QCOMPARE(w.errors.size(), 1);
    }

    // Where the groups of the sound page go for each alert type and sound.
    void soundPageLayout_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("custom");
        QTest::addColumn<int>("volumeY");
        QTest::addColumn<int>("voiceY");      // -1: hidden
        QTest::addColumn<int>("intervalY");   // -1: hidden
        QTest::addColumn<bool>("soundRow");
        QTest::newRow("sound, ringtone") << "Sound" << false << 126 << -1 << -1 << true;
        QTest::newRow("sound, custom") << "Sound" << true << 79 << -1 << 146 << true;
        QTest::newRow("voice, ringtone") << "Voice message" << false << 88 << 148 << -1 << false;
        QTest::newRow("voice, custom") << "Voice message" << true << 88 << 148 << -1 << false;
        QTest::newRow("both, ringtone") << "Sound & Voice" << false << 62 << 118 << -1 << true;
        QTest::newRow("both, custom") << "Sound & Voice" << true << 18 << 79 << 151 << true;
    }
    void soundPageLayout()
    {
        QFETCH(QString, type);
        QFETCH(bool, custom);
        QFETCH(int, volumeY);
        QFETCH(int, voiceY);
        QFETCH(int, intervalY);
        QFETCH(bool, soundRow);
        EditorWorld w;
        SecondAlarmView page;
        page.initValues();
        if (custom)
            page.customSoundSelected({QStringLiteral("Birds"), w.userSound()});
        page.alarmTypeButton()->setTitle(type);
        page.changeAlarmType();
        const auto at = [&page](QWidget *group, int y) {
            if (y < 0)
                return !group->isVisibleTo(&page);
            return group->isVisibleTo(&page) && group->y() == SecondAlarmView::topForY(y);
        };
        QVERIFY(at(page.volumeView(), volumeY));
        QVERIFY(at(page.voiceView(), voiceY));
        QVERIFY(at(page.soundIntervalView(), intervalY));
        QCOMPARE(page.soundNameButton()->isVisibleTo(&page), soundRow);
        QCOMPARE(page.playSoundButton()->isVisibleTo(&page), soundRow);
    }

    // A chosen custom sound comes right after "Custom", selected, with the
    // whole file as its stretch once the player knows its length.
    void customSoundChosen()
    {
        EditorWorld w;
        QList<RingingAlarm::Player *> made;
        RingingAlarm::setPlayerFactory([&made, &w]() -> std::unique_ptr<RingingAlarm::Player> {
            auto p = std::make_unique<FakePlayer>(&w.ringClock, 0);   // length not known yet
            made.append(p.get());
            return p;
        });
        AlarmWindowController *editor = w.open();
        SecondAlarmView &page = *editor->view2();
        NotificationCenter::defaultCenter().post(QString(TPalarmCustomSoundIsSelected),
                                                 QVariant::fromValue(CustomSound{QStringLiteral("Birds"), w.userSound()}));
        QStringList titles = SecondAlarmView::defaultRingtonesTitles().split('|');
        titles.insert(1, QStringLiteral("Birds"));
        QCOMPARE(page.soundNameButton()->buttonTitles(), titles.join('|'));
        QCOMPARE(page.soundNameButton()->title(), QStringLiteral("Birds"));
        QCOMPARE(intermediateAlarm.soundPath, w.userSound());
        const double before = page.customSoundInterval()->maxValue();
        QVERIFY(!made.isEmpty());
        QCOMPARE(page.customSoundInterval()->maxValue(), before);
        made.last()->durationKnown(42.5);
        QCOMPARE(page.customSoundInterval()->maxValue(), 42.5);
        QCOMPARE(page.customSoundInterval()->firstValue(), 0.0);
        QCOMPARE(page.customSoundInterval()->secondValue(), 42.5);
        page.saveCurrentValuesToAuxAlarm();
        QCOMPARE(intermediateAlarm.soundName, QStringLiteral("Birds"));
        QCOMPARE(intermediateAlarm.soundPath, w.userSound());
        // A file that cannot be read changes nothing but the title.
        page.customSoundSelected({QStringLiteral("Gone"), w.dir.filePath(QStringLiteral("gone.wav"))});
        QCOMPARE(page.customSoundInterval()->maxValue(), 42.5);
        delete editor;
        RingingAlarm::setPlayerFactory({});
    }

    // A sound is the user's by its file, not by its name: one named like a
    // shipped ringtone (or like "Custom") shows under a title of its own,
    // with its stretch, and is saved with its path; a ringtone's row keeps
    // "nil". Stored rows and sounds chosen from the list alike.
    void soundKindFollowsTheFile_data()
    {
        QTest::addColumn<bool>("chosen");        // from the list, or a stored row
        QTest::addColumn<QString>("soundName");
        QTest::addColumn<bool>("userFile");
        QTest::addColumn<QString>("title");
        QTest::newRow("stored ringtone") << false << "Bell" << false << "Bell";
        QTest::newRow("stored user sound") << false << "Birds" << true << "Birds";
        QTest::newRow("stored user sound named Bell") << false << "Bell" << true << "Bell (2)";
        QTest::newRow("stored user sound named Custom") << false << "Custom" << true << "Custom (2)";
        QTest::newRow("stored user sound listed apart") << false << "Bell (2)" << true << "Bell (2)";
        QTest::newRow("stored with no sound chosen") << false << "Custom" << false << "Alarm Clock";
        QTest::newRow("chosen user sound named Phone") << true << "Phone" << true << "Phone (2)";
        QTest::newRow("chosen user sound") << true << "Birds" << true << "Birds";
    }
    void soundKindFollowsTheFile()
    {
        QFETCH(bool, chosen);
        QFETCH(QString, soundName);
        QFETCH(bool, userFile);
        QFETCH(QString, title);
        EditorWorld w;
        SecondAlarmView page;
        page.initValues();
        const QString path = userFile ? w.userSound() : QStringLiteral("nil");
        if (chosen) {
            page.customSoundSelected({soundName, path});
        } else {
            AlarmObject a = AlarmsFixture::alarm(QStringLiteral("wake"), 7, 0);
            a.soundName = soundName;
            a.soundPath = path;
            page.loadAlarm(a);
        }
        QCOMPARE(page.soundNameButton()->title(), title);
        QCOMPARE(page.soundNameButton()->buttonTitles().split('|').count(title), 1);
        QCOMPARE(page.soundIntervalView()->isVisibleTo(&page), userFile);
        page.saveCurrentValuesToAuxAlarm();
        QCOMPARE(intermediateAlarm.soundName, title);
        QCOMPARE(intermediateAlarm.soundPath, path);
        // What was saved rings the same file again.
        RingingAlarm ringing(intermediateAlarm);
        ringing.runAlarm();
        QCOMPARE(ringing.soundFile(), userFile ? w.userSound() : Ringtones::fileFor(title));
    }

    // "Custom" is a way to the list of the user's sounds, not a sound: a list
    // that goes with nothing chosen (Esc, Cancel; Select is off with no row
    // lit)
    // leaves the sound chosen before, and Set stores that sound, never the
    // placeholder of an empty choice. Return on the lit row chooses it as
    // Select does.
    void soundListClosedWithoutChoice_data()
    {
        QTest::addColumn<bool>("userSoundBefore");   // else the ringtone Bell
        QTest::addColumn<QString>("closing");
        QTest::addColumn<bool>("chosen");            // Birds from the list
        QTest::newRow("Esc, ringtone before") << false << "Esc" << false;
        QTest::newRow("Cancel, ringtone before") << false << "Cancel" << false;
        QTest::newRow("Select with no row lit, ringtone before") << false << "Select" << false;
        QTest::newRow("Esc, user sound before") << true << "Esc" << false;
        QTest::newRow("Return on the lit row") << false << "Return" << true;
    }
    void soundListClosedWithoutChoice()
    {
        QFETCH(bool, userSoundBefore);
        QFETCH(QString, closing);
        QFETCH(bool, chosen);
        EditorWorld w;
        UserDefaults::standard().setObject(CustomSound::defaultsKey(),
                                           CustomSound::archive({CustomSound{QStringLiteral("Birds"), w.userSound()}}));
        const auto forget = qScopeGuard([] { UserDefaults::standard().removeObject(CustomSound::defaultsKey()); });
        AlarmWindowController *editor = w.open();
        QPointer<AlarmWindowController> guard(editor);
        tempelo_test::showActive(editor);
        EditorWorld::next(editor);
        QTRY_VERIFY(!editor->isSliding());
        SecondAlarmView &page = *editor->view2();
        PopUpBorderedButton *chooser = page.soundNameButton();
        const QString before = userSoundBefore ? QStringLiteral("Birds") : QStringLiteral("Bell");
        if (userSoundBefore) {
            page.customSoundSelected({QStringLiteral("Birds"), w.userSound()});
        } else {
            chooser->setTitle(before);
            page.changeSoundNameAction();
        }
        QCOMPARE(chooser->title(), before);

        chooser->setTitle(QStringLiteral("Custom"));
        page.changeSoundNameAction();
        AlarmCustomSoundTable *list = editor->soundTable();
        QTRY_VERIFY(list->isVisible() && !list->isSliding());
        QTRY_VERIFY(list->isAncestorOf(QApplication::focusWidget()));
        if (closing == QLatin1String("Esc")) {
            QTest::keyClick(editor->windowHandle(), Qt::Key_Escape);
        } else if (closing == QLatin1String("Cancel")) {
            list->cancelButton()->click();
        } else if (closing == QLatin1String("Select")) {
            // Off with no row lit: it closes nothing, and Esc leaves.
            list->selectRow(-1);
            QVERIFY(!list->selectButton()->isEnabled());
            list->selectButton()->click();
            QVERIFY(list->isVisible() && !list->isSliding());
            QTest::keyClick(editor->windowHandle(), Qt::Key_Escape);
        } else {
            list->soundsTable()->setFocus(Qt::TabFocusReason);
            list->selectRow(0);
            QTest::keyClick(editor->windowHandle(), Qt::Key_Return);
        }
        const QString now = chosen ? QStringLiteral("Birds") : before;
        QCOMPARE(chooser->title(), now);
        QTRY_VERIFY(list->isHidden());
        QCOMPARE(page.soundIntervalView()->isVisibleTo(&page), now == QLatin1String("Birds"));

        EditorWorld::next(editor);
        EditorWorld::next(editor);
        QTRY_VERIFY(!guard);
        QCOMPARE(allAlarms.size(), 1);
        QCOMPARE(allAlarms.first().soundName, now);
        QCOMPARE(allAlarms.first().soundPath, now == QLatin1String("Birds") ? w.userSound() : QStringLiteral("nil"));
    }

    // Previews: a custom stretch plays from its start and stops within a
    // second of its end; the voice preview stops the sound; the slider sets
    // a playing preview's loudness at once.
    void previews()
    {
        EditorWorld w;
        SecondAlarmView page;
        page.initValues();
        page.customSoundSelected({QStringLiteral("Birds"), w.userSound()});
        page.customSoundInterval()->setFirstValue(5);
        page.customSoundInterval()->setSecondValue(10);
        page.playADemoOfCurrentSong();
        RingingAlarm::Player *sound = page.testSound();
        QVERIFY(sound && sound->isPlaying());
        QCOMPARE(sound->position(), 5.0);
        QCOMPARE(page.playSoundButton()->type(), MediaButtonType::stop);
        QVERIFY(page.isCheckingSound());
        page.volumeSlider()->setValue(30);
        QCOMPARE(sound->volume(), 0.3);
        QCOMPARE(page.volumeValueIndicatorLabel()->text(), QStringLiteral("30"));
        for (int second = 1; second <= 5; ++second) {
            w.ringClock.advance(1000);
            page.checkSoundState();
            QCOMPARE(sound->isPlaying(), second < 5);
        }
        QCOMPARE(page.playSoundButton()->type(), MediaButtonType::play);
        QVERIFY(!page.isCheckingSound());

        page.playADemoOfCurrentSong();
        QVERIFY(page.testSound()->isPlaying());
        page.voiceTextFiled()->setText(QStringLiteral("Wake up"));
        page.playADemoOfCurrentVoiceMessage();
        QVERIFY(!page.testSound()->isPlaying());
        QCOMPARE(w.speech.spoken.size(), 1);
        QCOMPARE(page.playVoiceButton()->type(), MediaButtonType::stop);
        page.playADemoOfCurrentVoiceMessage();
        QCOMPARE(page.playVoiceButton()->type(), MediaButtonType::play);
        // An empty message is not spoken.
        page.voiceTextFiled()->clear();
        page.playADemoOfCurrentVoiceMessage();
        QCOMPARE(w.speech.spoken.size(), 1);
    }

    // A preview whose sound fails puts its button back on Play and says why,
    // in the words the import and the ringing window use: the decoder's
    // failure as the decoder's, a file's as the file's; the next preview
    // that plays says nothing.
    void previewThatFailsSaysWhy_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("told");
        QTest::newRow("decoder died") << "the sound's decoder stopped"
                                      << "The sound could not be played: the program's sound decoder failed.";
        QTest::newRow("file refused") << "no sound could be decoded from it"
                                      << "The sound could not be played: this file is not a sound that can be "
                                         "played.";
        QTest::newRow("playlist refused")
            << QStringLiteral("no sound could be decoded from it: %1").arg(QLatin1String(DecoderMessage::namesOtherFiles))
            << "The sound could not be played: this file names other files or web addresses, which are not played.";
    }
    void previewThatFailsSaysWhy()
    {
        QFETCH(QString, failure);
        QFETCH(QString, told);
        EditorWorld w;
        // Something in it: an empty file is no sound, whatever the decoder says.
        QFile sound(w.userSound());
        QVERIFY(sound.open(QIODevice::WriteOnly) && sound.write("#EXTM3U\nhttp://example.org/a.mp3\n") > 0);
        sound.close();
        SecondAlarmView page;
        page.initValues();
        page.customSoundSelected({QStringLiteral("Birds"), w.userSound()});
        page.playADemoOfCurrentSong();
        QCOMPARE(page.playSoundButton()->type(), MediaButtonType::stop);
        w.players.last()->fail(failure);
        QCOMPARE(page.playSoundButton()->type(), MediaButtonType::play);
        QVERIFY(!page.isCheckingSound());
        QCOMPARE(page.playSoundButton()->toolTip(), told);
        page.playADemoOfCurrentSong();
        QCOMPARE(page.playSoundButton()->type(), MediaButtonType::stop);
        QVERIFY(page.playSoundButton()->toolTip().isEmpty());
    }

    // The chooser lists "Custom" then every shipped ringtone.
    void ringtoneTitles()
    {
        const QStringList titles = SecondAlarmView::defaultRingtonesTitles().split('|');
        QCOMPARE(titles.value(0), QStringLiteral("Custom"));
        QCOMPARE(titles.mid(1), Ringtones::names());
        QVERIFY(Ringtones::isShippedSound(Ringtones::names().value(0), QStringLiteral("nil")));
        QVERIFY(!Ringtones::isShippedSound(QStringLiteral("Custom"), QStringLiteral("nil")));
    }
};

TEMPELO_TEST_MAIN(TestAlarmWindowController)

} // namespace tst_AlarmWindowController

#include "tst_AlarmWindowController.moc"
