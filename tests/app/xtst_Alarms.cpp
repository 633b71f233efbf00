#include "TestMain.h"
#include "PulseNullSink.h"
#include "X11Process.h"

#include "alarms/AlarmCellView.h"
#include "alarms/AlarmObject.h"
#include "alarms/AlarmRowsView.h"
#include "alarms/RingingAlarm.h"
#include "alarms/RingingAlarmWindow.h"
#include "ui/buttons/TPLightButton.h"
#include "alarms/TPRoundCheckBoxAlarmButton.h"
#include "app/CustomAppMenu.h"
#include "platform/DataFolder.h"
#include "preferences/PreferencesScenes.h"
#include "preferences/PreferencesWindowContent.h"
#include "preferences/alarms/TPAlarmTableViewController.h"
#include "preferences/menu/TPAlarmsMenuItem.h"
#include "preferences/menu/TPPricipalMenuController.h"
#include "storage/ObjectDatabase.h"
#include "ui/buttons/TPAddButton.h"
#include "ui/controls/navigation/TPCustomMenuItem.h"

#include <QLabel>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimeEdit>

#include <memory>

using tempelo_test::centreIn;
using tempelo_test::click;
using tempelo_test::geometryOf;
using tempelo_test::quit;
using tempelo_test::runTool;
using tempelo_test::seedDefaults;
using tempelo_test::windowOfSize;
using tempelo_test::windowsNamed;

// Alarms in the real program on an X server: one set through the alarm list
// page for the next whole minute at least 70 s away rings on its second in a
// window of its own, is switched off as it rings and stays off after a
// restart.
class TestAlarms : public QObject
{
    Q_OBJECT

    QProcess m_wm;
    tempelo_test::ProgramRuns m_programs;

    struct Places
    {
        QPoint alarmsItem;
        QPoint addButton;
        QPoint timeField;
        QPoint nameField;
        QPoint setButton;
        QPoint firstRowSwitch;
        QPoint ringingStop;
    };

    static Places measure()
    {
        Places places;
        PreferencesScenes::registerScenes();
        PreferencesWindowContent content;
        content.resize(PreferencesWindowContent::preferredSize);
        content.show();
        QCoreApplication::processEvents();
        auto *menu = content.findChild<TPPricipalMenuController *>();
        if (!menu)
            return places;
        places.alarmsItem = centreIn(menu->alarms(), &content);
        QTest::mouseClick(menu->alarms(), Qt::LeftButton);
        QCoreApplication::processEvents();
        auto *page = content.findChild<TPAlarmTableViewController *>();
        if (!page)
            return places;
        places.addButton = centreIn(page->addAlarmButton(), &content);
        page->addANewAlarmButtonAction();
        QCoreApplication::processEvents();
        // The hour section of the time field, at its left.
        if (QTimeEdit *time = page->quickAlarmTime())
            places.timeField = time->mapTo(&content, QPoint(8, time->height() / 2));
        places.nameField = centreIn(page->quickAlarmName(), &content);
        places.setButton = centreIn(page->quickAlarmForm()->findChild<QWidget *>("quickAlarmSet"), &content);
        // A row shown without storing anything, to find its switch.
        AlarmObject shown;
        page->alarmsTable()->reload(1, [&](AlarmCellView *cell, int) { cell->setAlarm(shown); });
        page->noAlarmsInfoView()->hide();
        page->alarmsTable()->show();
        QTest::qWait(50);
        if (AlarmCellView *cell = page->alarmsTable()->cell(0))
            places.firstRowSwitch = centreIn(cell->alarmStateButton(), &content);
        RingingAlarmWindow ringing(nullptr);
        places.ringingStop = centreIn(ringing.stopButton(), &ringing);
        return places;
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

    // Opens the preferences window from the strip menu, moved to the top left.
    static QString openPreferences(const QString &strip)
    {
        const QString popover = tempelo_test::openStripMenu(geometryOf(strip));
        if (popover.isEmpty())
            return {};
        CustomAppMenu menu;
        click(geometryOf(popover).topLeft() + menu.row("preferencesRow")->geometry().center() + QPoint(1, 1));
        QString preferences;
        for (int i = 0; i < 50 && preferences.isEmpty(); ++i) {
            QTest::qWait(100);
            preferences = windowOfSize("Tempelo PRO", PreferencesWindowContent::preferredSize);
        }
        if (!preferences.isEmpty())
            runTool("xdotool", {"windowmove", preferences, "0", "40"});
        QTest::qWait(600);
        return preferences;
    }

private slots:
    void initTestCase() { tempelo_test::startWindowManager(m_wm); }
    void cleanup() { m_programs.killAll(); }
    void cleanupTestCase() { tempelo_test::stopHelper(m_wm); }

    void alarmRingsOnItsSecondAndStaysOffAfterRestart()
    {
        const Places places = measure();
        QVERIFY(!places.alarmsItem.isNull());
        QVERIFY(!places.addButton.isNull());
        QVERIFY(!places.timeField.isNull());
        QVERIFY(!places.nameField.isNull());
        QVERIFY(!places.setButton.isNull());
        QVERIFY(!places.firstRowSwitch.isNull());
        QVERIFY(!places.ringingStop.isNull());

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
        QTRY_COMPARE_WITH_TIMEOUT((strip = windowsNamed("Tempelo PRO items")).size(), 1, 10000);
        QStringList clocks;
        QTRY_COMPARE_WITH_TIMEOUT((clocks = windowsNamed("Tempelo PRO")).size(), 1, 10000);
        const QRect clockPlace = geometryOf(clocks.first());
        runTool("xdotool", {"windowmove", clocks.first(), QString::number(1920 - clockPlace.width()),
                            QString::number(1080 - clockPlace.height())});
        const QString preferences = openPreferences(strip.first());
        QVERIFY(!preferences.isEmpty());
        const QPoint origin = geometryOf(preferences).topLeft();
        click(origin + places.alarmsItem);
        QTest::qWait(800);
        click(origin + places.addButton);
        QTest::qWait(500);

        // The next whole minute at least 70 s away.
        const QDateTime now = QDateTime::currentDateTime();
        QDateTime due = now.addSecs(70);
        due.setTime(QTime(due.time().hour(), due.time().minute()));
        if (due < now.addSecs(70))
            due = due.addSecs(60);
        click(origin + places.timeField);
        runTool("xdotool", {"key", "ctrl+a"});
        runTool("xdotool", {"type", "--delay", "60", due.time().toString("HH:mm")});
        click(origin + places.nameField);
        runTool("xdotool", {"type", "--delay", "40", "Tea"});
        QTest::qWait(300);
        screenshot("form");
        click(origin + places.setButton);
        QTRY_COMPARE_WITH_TIMEOUT(storedStates("Tea"), QList<bool>{true}, 5000);
        QTest::qWait(500);
        screenshot("list");

        // It rings on its second, as the program says.
        QByteArray said;
        QDateTime heard;
        const QDateTime deadline = due.addSecs(5);
        while (!heard.isValid() && QDateTime::currentDateTime() < deadline) {
            QTest::qWait(20);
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
        QTRY_COMPARE_WITH_TIMEOUT(storedStates("Tea"), QList<bool>{false}, 5000);
        QStringList ringingWindow;
        QTRY_COMPARE_WITH_TIMEOUT((ringingWindow = windowsNamed("Tea")).size(), 1, 5000);
        if (sink) {
            QTRY_VERIFY_WITH_TIMEOUT(sink->sinkInputCount() >= 1, 10000);
            QVERIFY(!sink->sinkMuted());
        }
        QTest::qWait(1200);
        screenshot("ringing");
        const QPoint stop = tempelo_test::clientOrigin(ringingWindow.first()) + places.ringingStop;
        click(stop);
        // The output the user left muted is muted again.
        if (sink) {
            QTRY_VERIFY_WITH_TIMEOUT(sink->sinkMuted(), 5000);
            QCOMPARE(sink->sinkVolume(), 40);
        }
        QTest::qWait(300);
        click(stop);
        QTRY_VERIFY_WITH_TIMEOUT(windowsNamed("Tea").isEmpty(), 5000);
        if (sink)
            QTRY_COMPARE_WITH_TIMEOUT(sink->sinkInputCount(), 0, 10000);
        QTest::qWait(300);
        screenshot("switched-off");
        QCOMPARE(storedStates("Tea"), QList<bool>{false});
        CHECKED(quit(program));
        QProcess &again = m_programs.start();
        QTRY_COMPARE_WITH_TIMEOUT(windowsNamed("Tempelo PRO items").size(), 1, 10000);
        QTest::qWait(1500);
        QCOMPARE(storedStates("Tea"), QList<bool>{false});
        CHECKED(quit(again));
    }
};

TEMPELO_TEST_MAIN(TestAlarms)
#include "xtst_Alarms.moc"
