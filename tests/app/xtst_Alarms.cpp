#include "TestMain.h"
#include "PictureChanges.h"
#include "PulseNullSink.h"
#include "PreferencesSteps.h"
#include "X11Process.h"

#include "alarms/AlarmObject.h"
#include "alarms/ringing/RingingAlarm.h"
#include "alarms/ringing/RingingAlarmWindow.h"
#include "alarms/sound/Ringtones.h"
#include "alarms/editor/CustomAlarmTextField.h"
#include "alarms/editor/AlarmWindowController.h"
#include "alarms/editor/FirstAlarmView.h"
#include "alarms/editor/SecondAlarmView.h"
#include "alarms/sounds/AlarmCustomSoundTable.h"
#include "ui/controls/views/FilledView.h"
#include "ui/buttons/BorderedButton.h"
#include "ui/buttons/CustomPopoverWithButtons.h"
#include "ui/buttons/NavigationButton.h"
#include "ui/buttons/PopButton.h"
#include "ui/buttons/PopUpBorderedButton.h"
#include "ui/controls/navigation/SegmentedView.h"
#include "ui/controls/navigation/SegmentedViewCell.h"
#include "ui/controls/steppers/CircleStepper.h"
#include "ui/buttons/LightButton.h"
#include "app/CustomAppMenu.h"
#include "platform/DataFolder.h"
#include "preferences/PreferencesScenes.h"
#include "preferences/PreferencesWindowContent.h"
#include "preferences/alarms/AlarmTableViewController.h"
#include "preferences/menu/AlarmsMenuItem.h"
#include "preferences/menu/PrincipalMenuController.h"
#include "storage/ObjectDatabase.h"
#include "ui/buttons/AddButton.h"
#include "ui/controls/navigation/CustomMenuItem.h"

#include <QDataStream>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QTemporaryDir>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <cmath>
#include <memory>

namespace xtst_Alarms {

using tempelo_test::centreIn;
using tempelo_test::click;
using tempelo_test::geometryOf;
using tempelo_test::grabChangedAndSettled;
using tempelo_test::grabOf;
using tempelo_test::openPreferences;
using tempelo_test::quit;
using tempelo_test::runTool;
using tempelo_test::seedDefaults;
using tempelo_test::stretched;
using tempelo_test::windowOfSize;
using tempelo_test::windowsNamed;

// Alarms in the real program on an X server: one set through the alarm
// editor (its three pages, a weekly repeat with no day refused, a sound file
// of the user's own added and chosen) for the next whole minute at least 70 s
// away rings on its second in a window of its own, is switched off as it
// rings and stays off after a restart.
class TestAlarms : public QObject
{
    Q_OBJECT

    QProcess m_wm;
    tempelo_test::ProgramRuns m_programs;

    struct Places
    {
        QPoint alarmsItem;
        QPoint addButton;
        QRect addButtonArea;
        // In the ringing window.
        QPoint ringingStop;
        QRect ringingStopArea;
        // In the editor's window.
        QRect pagesArea;
        // The pages but the name field's rows, where its cursor blinks.
        QRect pagesBelowName;
        QPoint nameField;
        QPoint repeatButton;
        QPoint repeatTopLeft;
        QPoint mondaySegment;
        QPoint nextButton;
        QRect errorLine;
        QPoint soundButton;
        QPoint soundTopLeft;
        QRect soundPanelArea;
        QPoint addSoundButton;
        QPoint firstSoundRow;
        QRect firstSoundRowArea;
        QPoint selectSoundButton;
        QRect hourDial, minuteDial;
        QPoint hourUp, hourDown;
        QPoint minuteUp, minuteDown;
        // From the top left of a chooser to one of its list's rows, the list
        // opened on the current title.
        QPoint weeklyRowFromOneTime;
        QPoint oneTimeRowFromWeekly;
        QPoint customRowFromFirstRingtone;
    };

    static QRect areaIn(QWidget *widget, QWidget *content)
    {
        return widget ? QRect(widget->mapTo(content, QPoint(0, 0)), widget->size()) : QRect();
    }

    // From the chooser's top left to the row titled `row` of its open list.
    static QPoint rowOffset(PopUpBorderedButton *chooser, const QString &current, const QString &row)
    {
        chooser->setTitle(current);
        QTest::mouseClick(chooser, Qt::LeftButton);
        QCoreApplication::processEvents();
        QPoint offset;
        if (CustomPopoverWithButtons *list = chooser->popupViewWithButtons()) {
            for (PopButton *button : list->rows()) {
                if (button->title() == row)
                    // The list opens under the chooser. Measured within the
                    // two widgets, not on the screen: the window manager may
                    // not have placed this window yet, and a screen
                    // position taken meanwhile is wrong.
                    offset = QPoint(0, chooser->height()) + button->mapTo(list, button->rect().center());
            }
            list->hide();
        }
        return offset;
    }

    static void measureEditor(Places &places)
    {
        AlarmWindowController editor(nullptr);
        editor.show();
        QCoreApplication::processEvents();
        FirstAlarmView *page1 = editor.view1();
        places.pagesArea = areaIn(page1->parentWidget(), &editor);
        const QRect name = areaIn(page1->alarmNameTextField(), &editor);
        places.pagesBelowName =
            QRect(QPoint(places.pagesArea.left(), name.bottom() + 1), places.pagesArea.bottomRight());
        places.nameField = centreIn(page1->alarmNameTextField(), &editor);
        places.repeatButton = centreIn(page1->repeatTime(), &editor);
        places.repeatTopLeft = page1->repeatTime()->mapTo(&editor, QPoint(0, 0));
        places.weeklyRowFromOneTime = rowOffset(page1->repeatTime(), "One time", "Weekly");
        places.oneTimeRowFromWeekly = rowOffset(page1->repeatTime(), "Weekly", "One time");
        page1->repeatTime()->setTitle("Weekly");
        page1->repeatTimeAction();
        if (SegmentedViewCell *monday = page1->weekDaysButton()->cell("Mo"))
            places.mondaySegment = centreIn(monday, &editor);
        places.nextButton = centreIn(editor.nextButton(), &editor);
        places.errorLine = QRect(editor.timeErrorLabel()->mapTo(&editor, QPoint(0, 0)), editor.timeErrorLabel()->size());
        const auto dial = [&editor](CircleStepper *d, QRect &area, QPoint &up, QPoint &down) {
            area = areaIn(d, &editor);
            up = d->mapTo(&editor, d->upArrowFrame().center().toPoint());
            down = d->mapTo(&editor, d->downArrowFrame().center().toPoint());
        };
        dial(editor.alarmTimeHourStepper(), places.hourDial, places.hourUp, places.hourDown);
        dial(editor.alarmTimeMinuteStepper(), places.minuteDial, places.minuteUp, places.minuteDown);

        page1->repeatTime()->setTitle("One time");
        page1->repeatTimeAction();
        editor.selectNextTab();
        SecondAlarmView *page2 = editor.view2();
        // Measured where the page comes to rest.
        QTRY_COMPARE_WITH_TIMEOUT(page2->pos(), QPoint(0, 0), stretched(10000));
        places.soundButton = centreIn(page2->soundNameButton(), &editor);
        places.soundTopLeft = page2->soundNameButton()->mapTo(&editor, QPoint(0, 0));
        places.customRowFromFirstRingtone =
            rowOffset(page2->soundNameButton(), Ringtones::names().value(0), QStringLiteral("Custom"));
        AlarmCustomSoundTable *sounds = editor.soundTable();
        sounds->showSoundsTable();
        QTRY_VERIFY_WITH_TIMEOUT(!sounds->isSliding() && sounds->panelY() == AlarmCustomSoundTable::shownY,
                                 stretched(10000));
        places.soundPanelArea = areaIn(sounds->soundTableView(), &editor);
        places.addSoundButton = centreIn(sounds->addButton(), &editor);
        places.selectSoundButton = centreIn(sounds->selectButton(), &editor);
        QTableView *table = sounds->soundsTable();
        const QRect firstRow(0, 0, table->viewport()->width(), table->verticalHeader()->defaultSectionSize());
        places.firstSoundRow = table->viewport()->mapTo(&editor, firstRow.center());
        places.firstSoundRowArea = QRect(table->viewport()->mapTo(&editor, firstRow.topLeft()), firstRow.size());
    }

    static Places measure()
    {
        Places places;
        PreferencesScenes::registerScenes();
        PreferencesWindowContent content;
        content.resize(PreferencesWindowContent::preferredSize);
        content.show();
        QCoreApplication::processEvents();
        auto *menu = content.findChild<PrincipalMenuController *>();
        if (!menu)
            return places;
        places.alarmsItem = centreIn(menu->alarms(), &content);
        QTest::mouseClick(menu->alarms(), Qt::LeftButton);
        QCoreApplication::processEvents();
        auto *page = content.findChild<AlarmTableViewController *>();
        if (!page)
            return places;
        places.addButton = centreIn(page->addAlarmButton(), &content);
        places.addButtonArea = areaIn(page->addAlarmButton(), &content);
        RingingAlarmWindow ringing(nullptr);
        places.ringingStop = centreIn(ringing.stopButton(), &ringing);
        places.ringingStopArea = areaIn(ringing.stopButton(), &ringing);
        measureEditor(places);
        return places;
    }

    // Opens the list of the chooser at `chooser` and clicks its row at `row`;
    // true once the list has closed, as it does when the program has taken
    // the choice.
    static bool chooseFromList(const QPoint &chooser, const QPoint &row)
    {
        QSet<xcb_window_t> before;
        for (const tempelo_test::X11Window &w : tempelo_test::windowTree())
            before.insert(w.id);
        if (!tempelo_test::clickOpening(chooser, row))
            return false;
        QSet<xcb_window_t> list;
        for (const tempelo_test::X11Window &w : tempelo_test::windowTree()) {
            if (w.viewable && !before.contains(w.id) && w.geometry.contains(row))
                list.insert(w.id);
        }
        click(row);
        return tempelo_test::waitUntil(
            [&] {
                const QList<tempelo_test::X11Window> all = tempelo_test::windowTree();
                return std::none_of(all.begin(), all.end(), [&](const tempelo_test::X11Window &w) {
                    return w.viewable && list.contains(w.id);
                });
            },
            stretched(10000));
    }

    // Whether the editor's error line shows anything: pixels there that are
    // not the panel's own colour.
    static bool errorLineShows(const QString &shot, const QRect &line)
    {
        const QImage picture(shot);
        if (picture.isNull())
            return false;
        const QColor panel = picture.pixelColor(line.left() + 2, line.top() + 1);
        int differing = 0;
        for (int y = line.top(); y <= line.bottom(); ++y)
            for (int x = line.left(); x <= line.right(); ++x)
                differing += picture.pixelColor(x, y) != panel;
        return differing > 20;
    }

    // The sound name and path of the stored alarms named `name`.
    static QStringList storedSound(const QString &name)
    {
        QStringList sound;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "alarms-sound");
            db.setDatabaseName(DataFolder::path() + "/" + ObjectDatabase::fileName());
            if (db.open()) {
                QSqlQuery q(db);
                q.prepare("SELECT soundName, soundPath FROM AlarmObject WHERE name = ?");
                q.addBindValue(name);
                if (q.exec() && q.next())
                    sound << q.value(0).toString() << q.value(1).toString();
                db.close();
            }
        }
        QSqlDatabase::removeDatabase("alarms-sound");
        return sound;
    }

    // Grabs `window` until `area` shows other than `shown`, which then gets
    // that grab; false when it did not in time.
    static bool stepShown(const QString &window, const QRect &area, QImage &shown)
    {
        const QImage before = shown;
        shown = tempelo_test::grabUntil(window,
                                        [&](const QImage &now) { return !tempelo_test::alikeIn(now, before, area); });
        return !tempelo_test::alikeIn(shown, before, area);
    }

    // Turns the dial in `area` of the editor to `target` with its arrows,
    // starting from `from`. The pointer on the dial shows the arrows, and each
    // click draws the next number: a click waits for the one before to show,
    // as a user would. False when a step did not show.
    static bool turnDial(const QString &editor, const QPoint &origin, const QRect &area, const QPoint &up,
                         const QPoint &down, int from, int target, int values)
    {
        int steps = ((target - from) % values + values) % values;
        const bool forward = steps <= values / 2;
        if (!forward)
            steps = values - steps;
        QImage shown = grabOf(editor);
        const QPoint middle = origin + area.center();
        runTool("xdotool", {"mousemove", QString::number(middle.x()), QString::number(middle.y())});
        if (!stepShown(editor, area, shown))
            return false;
        for (int i = 0; i < steps; ++i) {
            click(origin + (forward ? up : down));
            if (!stepShown(editor, area, shown))
                return false;
        }
        return true;
    }

    static QString screenshot(const QString &name)
    {
        const QString path = QDir::temp().filePath("tempelo-alarms-" + name + ".png");
        runTool("import", {"-window", "root", path});
        qInfo().noquote() << "screenshot:" << path;
        return path;
    }

    // The enabled flags of the stored alarms named `name`.
    static QList<bool> storedStates(const QString &name)
    {
        QList<bool> states;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "alarms-check");
            db.setDatabaseName(DataFolder::path() + "/" + ObjectDatabase::fileName());
            if (db.open()) {
                QSqlQuery q(db);
                q.prepare("SELECT isEnabled FROM AlarmObject WHERE name = ?");
                q.addBindValue(name);
                if (q.exec()) {
                    while (q.next())
                        states << q.value(0).toBool();
                }
                db.close();
            }
        }
        QSqlDatabase::removeDatabase("alarms-check");
        return states;
    }

private slots:
    void initTestCase() { tempelo_test::startWindowManager(m_wm); }
    void cleanup() { m_programs.killAll(); }
    void cleanupTestCase() { tempelo_test::stopHelper(m_wm); }

    void alarmRingsOnItsSecondAndStaysOffAfterRestart()
    {
        const Places places = measure();
        if (QTest::currentTestFailed())
            return;
        for (const QPoint &p : {places.alarmsItem, places.addButton, places.ringingStop, places.nameField,
                                places.repeatButton, places.mondaySegment, places.nextButton, places.soundButton,
                                places.addSoundButton, places.firstSoundRow, places.selectSoundButton,
                                places.minuteUp, places.weeklyRowFromOneTime, places.oneTimeRowFromWeekly,
                                places.customRowFromFirstRingtone})
            QVERIFY(!p.isNull());
        for (const QRect &r : {places.addButtonArea, places.ringingStopArea, places.pagesArea, places.pagesBelowName,
                               places.soundPanelArea, places.firstSoundRowArea, places.hourDial, places.minuteDial})
            QVERIFY(!r.isEmpty());
        QTemporaryDir sounds;
        const QString tone = sounds.filePath("Chime.wav");
        QVERIFY(PulseNullSink::writeTone(tone, 2.0));

        // Tips would slide over the page.
        QVERIFY(seedDefaults({{"DisplayInfoTipsInApplication", false}}));
        // Heard nowhere; without pulseaudio the alarm still rings, unheard.
        std::unique_ptr<PulseNullSink> sink;
        if (PulseNullSink::available()) {
            sink = std::make_unique<PulseNullSink>();
            QVERIFY(sink->ready());
            sink->setSink(true, 40);
        }
        QProcess &program = m_programs.start(QProcess::MergedChannels);
        QStringList strip;
        QCOMPARE((strip = tempelo_test::windowsOfProgram(program, QStringLiteral("Tempelo PRO items"))).size(), 1);
        QStringList clocks;
        QCOMPARE((clocks = tempelo_test::windowsOfProgram(program, QStringLiteral("Tempelo PRO"))).size(), 1);
        const QRect clockPlace = geometryOf(clocks.first());
        tempelo_test::moveWindow(clocks.first(), QPoint(1920 - clockPlace.width(), 1080 - clockPlace.height()));
        const QString preferences = openPreferences(strip.first());
        QVERIFY(!preferences.isEmpty());
        const QPoint origin = geometryOf(preferences).topLeft();
        // The page it opens on, drawn, against which the alarms page shows.
        QImage page = tempelo_test::drawnAndSettledIn(preferences, QRect());
        QVERIFY(!page.isNull());
        click(origin + places.alarmsItem);
        QVERIFY(grabChangedAndSettled(preferences, page, places.addButtonArea, &page));

        // The editor opens at five minutes from now; not at the turn of a
        // minute, so that the test knows where its dials stand.
        QVERIFY(tempelo_test::waitUntil(
            [] { return QTime::currentTime().second() >= 2 && QTime::currentTime().second() <= 55; }, 60000));
        const QDateTime opened = QDateTime::currentDateTime().addSecs(5 * 60);
        click(origin + places.addButton);
        QStringList editorWindow;
        QTRY_COMPARE_WITH_TIMEOUT((editorWindow = windowsNamed("Alarm")).size(), 1, stretched(5000));
        // Mapped, and where it stays: the clicks that follow reach the fields
        // under them, drawn yet or not; what they do is waited for below.
        const QPoint editor = tempelo_test::clientOrigin(editorWindow.first());

        // Page 1: a name, then weekly with its one preset day taken away is
        // refused; back to one time.
        click(editor + places.nameField);
        // A popup opened while the window manager is still handing the
        // editor the focus closes again at once.
        QVERIFY(tempelo_test::waitUntil(
            [&] { return QString::number(tempelo_test::rootWindowProperty("_NET_ACTIVE_WINDOW")) == editorWindow.first(); },
            stretched(15000)));
        runTool("xdotool", {"type", "--delay", "40", "Tea"});
        const QPoint repeat = editor + places.repeatButton;
        // The list closes as the program takes the choice, and the weekdays
        // show with it: the click on Monday and then on Next follow in order.
        QVERIFY(chooseFromList(repeat, editor + places.repeatTopLeft + places.weeklyRowFromOneTime));
        click(editor + places.mondaySegment);
        click(editor + places.nextButton);
        // A loaded machine may take a while to draw the refusal.
        QVERIFY(tempelo_test::waitUntil(
            [&] { return errorLineShows(screenshot("editor-weekly-without-days"), places.errorLine.translated(editor)); },
            stretched(20000)));
        QVERIFY(chooseFromList(repeat, editor + places.repeatTopLeft + places.oneTimeRowFromWeekly));
        QVERIFY(tempelo_test::waitUntil(
            [&] { return !errorLineShows(screenshot("editor-page-1"), places.errorLine.translated(editor)); },
            stretched(20000)));
        QImage shown = grabOf(editorWindow.first());
        click(editor + places.nextButton);
        // Page 2 slid in and at rest, its chooser where the next click goes.
        QVERIFY(grabChangedAndSettled(editorWindow.first(), shown, places.pagesBelowName, &shown));

        // Page 2: a sound file of the user's own, added through the list,
        // which slides down over the page.
        QVERIFY(chooseFromList(editor + places.soundButton,
                               editor + places.soundTopLeft + places.customRowFromFirstRingtone));
        QVERIFY(grabChangedAndSettled(editorWindow.first(), shown, places.soundPanelArea, &shown));
        click(editor + places.addSoundButton);
        QStringList dialog;
        QTRY_COMPARE_WITH_TIMEOUT((dialog = windowsNamed("Choose a sound")).size(), 1, stretched(5000));
        // The keys go to the dialog's file name, which has the focus in it.
        QVERIFY(tempelo_test::waitUntil([&] { return tempelo_test::focusedWindow() == dialog.first(); },
                                        stretched(10000)));
        runTool("xdotool", {"type", "--delay", "20", tone});
        runTool("xdotool", {"key", "Return"});
        const QString copy = DataFolder::path() + "/Ringtones/Chime.wav";
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(copy), stretched(5000));
        QTRY_VERIFY_WITH_TIMEOUT(windowsNamed("Choose a sound").isEmpty(), stretched(5000));
        // The copy listed once it is complete.
        QVERIFY(grabChangedAndSettled(editorWindow.first(), shown, places.firstSoundRowArea, &shown));
        screenshot("editor-custom-sounds");
        click(editor + places.firstSoundRow);
        QVERIFY(grabChangedAndSettled(editorWindow.first(), shown, places.firstSoundRowArea, &shown));
        click(editor + places.selectSoundButton);
        // The list slid away, back up over the page.
        QVERIFY(grabChangedAndSettled(editorWindow.first(), shown, places.soundPanelArea, &shown));
        screenshot("editor-page-2");
        click(editor + places.nextButton);
        QVERIFY(grabChangedAndSettled(editorWindow.first(), shown, places.pagesArea, &shown));
        screenshot("editor-page-3");

        // The dials, last: the next whole minute at least 70 s away.
        const QDateTime now = QDateTime::currentDateTime();
        QDateTime due = now.addSecs(70);
        due.setTime(QTime(due.time().hour(), due.time().minute()));
        if (due < now.addSecs(70))
            due = due.addSecs(60);
        QVERIFY(turnDial(editorWindow.first(), editor, places.minuteDial, places.minuteUp, places.minuteDown,
                         opened.time().minute(), due.time().minute(), 60));
        QVERIFY(turnDial(editorWindow.first(), editor, places.hourDial, places.hourUp, places.hourDown,
                         opened.time().hour(), due.time().hour(), 24));
        click(editor + places.nextButton);
        QTRY_VERIFY_WITH_TIMEOUT(windowsNamed("Alarm").isEmpty(), stretched(5000));
        QTRY_COMPARE_WITH_TIMEOUT(storedStates("Tea"), QList<bool>{true}, stretched(5000));
        QCOMPARE(storedSound("Tea"), QStringList({"Chime", copy}));
        // The list drawn again where the editor was.
        tempelo_test::settledGrab(preferences);
        screenshot("list");

        // It rings on its second, as the program says: read as it comes.
        QByteArray said;
        QDateTime heard;
        const QDateTime deadline = due.addSecs(5);
        while (!heard.isValid() && QDateTime::currentDateTime() < deadline) {
            program.waitForReadyRead(int(std::max<qint64>(1, QDateTime::currentDateTime().msecsTo(deadline))));
            said += program.readAll();
            if (said.contains("Alarm Tea rings at"))
                heard = QDateTime::currentDateTime();
        }
        QVERIFY2(heard.isValid(), said.constData());
        const qint64 late = due.msecsTo(heard);
        QVERIFY2(late >= 0 && late <= 1000, qPrintable(QString::number(late) + " ms"));

        // A one-time alarm is switched off as it starts ringing; its window
        // rings into the test's own sound server until Stop, and Close takes
        // the window away.
        QTRY_COMPARE_WITH_TIMEOUT(storedStates("Tea"), QList<bool>{false}, stretched(5000));
        QStringList ringingWindow;
        QTRY_COMPARE_WITH_TIMEOUT((ringingWindow = windowsNamed("Tea")).size(), 1, stretched(5000));
        if (sink) {
            QTRY_VERIFY_WITH_TIMEOUT(sink->sinkInputCount() >= 1, stretched(10000));
            QVERIFY(!sink->sinkMuted());
        }
        // Its Stop button drawn; the bell above it keeps swinging.
        QVERIFY(!tempelo_test::drawnAndSettledIn(ringingWindow.first(), places.ringingStopArea).isNull());
        screenshot("ringing");
        const QPoint stop = tempelo_test::clientOrigin(ringingWindow.first()) + places.ringingStop;
        click(stop);
        // The output the user left muted is muted again.
        if (sink) {
            QTRY_VERIFY_WITH_TIMEOUT(sink->sinkMuted(), stretched(5000));
            QCOMPARE(sink->sinkVolume(), 40);
        }
        // The same button, now Close: the window takes the clicks in order,
        // so this one comes after Stop has been taken.
        click(stop);
        QTRY_VERIFY_WITH_TIMEOUT(windowsNamed("Tea").isEmpty(), stretched(5000));
        if (sink)
            QTRY_COMPARE_WITH_TIMEOUT(sink->sinkInputCount(), 0, stretched(10000));
        // The list drawn again where the ringing window was.
        tempelo_test::settledGrab(preferences);
        screenshot("switched-off");
        QCOMPARE(storedStates("Tea"), QList<bool>{false});
        CHECKED(quit(program));
        QProcess &again = m_programs.start();
        QTRY_COMPARE_WITH_TIMEOUT(windowsNamed("Tempelo PRO items").size(), 1, stretched(10000));
        // The alarms are read and scheduled before the strip is mapped; the
        // bound leaves time for what the start defers by a timer, which
        // nothing outside can see the end of.
        QVERIFY(!tempelo_test::waitUntil([] { return storedStates("Tea") != QList<bool>{false}; }, stretched(1500)));
        QCOMPARE(storedStates("Tea"), QList<bool>{false});
        CHECKED(quit(again));
    }
};

TEMPELO_TEST_MAIN(TestAlarms)

} // namespace xtst_Alarms

#include "xtst_Alarms.moc"
