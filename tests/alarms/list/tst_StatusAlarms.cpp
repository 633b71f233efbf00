/*
 * Checks the list of alarms in the tray popover against a data file that each test gets fresh from
 * the fixture. A test puts alarms in through the fixture, shows a StatusAlarms and reads the
 * labels, colours and sizes of its rows. The list takes in changes made elsewhere only when it is
 * shown, so tests hide and show it again to see them. Besides the widgets, tests look at state
 * shared with the rest of the program: allAlarms, hasActiveAlarms, the timers of AlarmsController
 * and the stored rows.
 */
#include "TestMain.h"
#include "DataFileLock.h"

#include "../AlarmsFixture.h"

#include "alarms/list/AlarmCellView.h"
#include "alarms/list/AlarmPictureView.h"
#include "alarms/list/AlarmRowsView.h"
#include "alarms/list/RoundCheckBoxAlarmButton.h"
#include "alarms/list/RoundCheckBoxStatusAlarmButton.h"
#include "alarms/list/StatusAlarms.h"
#include "core/ActiveAlarms.h"
#include "storage/ObjectDatabase.h"
#include "ui/buttons/ButtonSupport.h"
#include "ui/buttons/SampleTextButton.h"
#include "ui/controls/ViewAlpha.h"

#include <QLabel>

namespace tst_StatusAlarms {

// Qt Test runs each private slot as a test, and one with a partner ending in _data once for every
// row that partner adds. Q_OBJECT in a source file is why the .moc file is included at the end.
class TestStatusAlarms : public QObject
{
    Q_OBJECT
    std::unique_ptr<AlarmsFixture> m_fixture;

private slots:
    // Runs before every test and every data row, so no alarm carries over from one row to the
    // next.
    void init() { m_fixture = std::make_unique<AlarmsFixture>(); }
    // Destroys the old fixture before init() makes the next one; the assignment there alone would
    // build the new one while the old still existed.
    void cleanup() { m_fixture.reset(); }

    void emptyListShowsOnlyTheHint()
    {
        StatusAlarms list;
        list.show();
        QVERIFY(list.noAlarmsLabel()->isVisible());
        QVERIFY(list.tableView()->isHidden());
        // An alarm added elsewhere shows at the next showing, not before.
        m_fixture->add(AlarmsFixture::alarm(QStringLiteral("Wake"), 7, 5));
        QVERIFY(list.noAlarmsLabel()->isVisible());
        // show() on a visible widget does nothing, so the list has to be hidden first to be shown
        // anew.
        list.hide();
        list.show();
        QVERIFY(list.noAlarmsLabel()->isHidden());
        QCOMPARE(list.tableView()->count(), 1);
        AlarmCellView *row = list.tableView()->cell(0);
        QCOMPARE(row->alarmTime()->text(), QStringLiteral("07:05"));
        QCOMPARE(row->alarmName()->text(), QStringLiteral("Wake"));
        QCOMPARE(row->alarmRepeat()->text(), QStringLiteral("Every day"));
        QCOMPARE(row->alarmName()->palette().color(QPalette::WindowText), QColor::fromRgbF(0.03f, 0.03f, 0.03f));
    }

    // While another program holds the data file so that nothing of it could
    // be read, the popover says the alarms wait for the file rather than
    // that there are none; once the file is free, it says what it holds.
    void emptyListWhileTheDataFileIsHeldSaysWhy()
    {
        const QString path = m_fixture->db.databaseName();
        QProcess holder;
        // The lock must be held before the connection opens, or the file would be read at once and
        // nothing would wait.
        QVERIFY(tempelo_test::holdLock(holder, path, "EXCLUSIVE"));
        const QString connection = QStringLiteral("held-alarms-popover");
        QSqlDatabase db = ObjectDatabase::openDatabase(connection, path);
        QVERIFY(ObjectDatabase::isWaitingToRead());
        {
            StatusAlarms list;
            list.show();
            QVERIFY(list.noAlarmsLabel()->isVisible());
            QVERIFY2(list.noAlarmsLabel()->text().contains("waiting for the data file"),
                     qPrintable(list.noAlarmsLabel()->text()));

            QVERIFY(tempelo_test::letGo(holder));
            // The release is noticed some time later, so this polls for up to 20 seconds before
            // the list is shown again.
            QTRY_VERIFY_WITH_TIMEOUT(!ObjectDatabase::isWaiting(connection), 20000);
            list.hide();
            list.show();
            QCOMPARE(list.noAlarmsLabel()->text(), QStringLiteral("No alarms"));
        }
        db.close();
        // Qt wants no QSqlDatabase handle left on a connection when it is removed, so the local
        // one is emptied first.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connection);
    }

    // A stored time that is no time of day (a damaged row) reads as not set:
    // no raw numbers, no "Today", no timer; a repeat text that does not
    // depend on the time stays. Now is 10:00.
    void storedTimeOutOfRange_data()
    {
        QTest::addColumn<QString>("repeat");
        QTest::addColumn<qint64>("hour");
        QTest::addColumn<qint64>("minute");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("repeatText");
        QTest::addColumn<bool>("scheduled");
        QTest::newRow("hour 99, minute -5") << "One time" << qint64(99) << qint64(-5) << "--:--" << "No time" << false;
        QTest::newRow("hour 24") << "Daily" << qint64(24) << qint64(0) << "--:--" << "Every day" << false;
        // The hour is valid here, so the minute alone must make the time unset.
        QTest::newRow("minute 60") << "Weekly" << qint64(7) << qint64(60) << "--:--" << "Mo" << false;
        QTest::newRow("hour -1") << "Monthly" << qint64(-1) << qint64(0) << "--:--" << "Monthly on 5" << false;
        // 2^40 cut to 32 bits is 0, a valid hour: narrowing before the range check would show
        // 00:00 and set a timer.
        QTest::newRow("hour past any int") << "Daily" << (qint64(1) << 40) << qint64(0) << "--:--" << "Every day"
                                           << false;
        QTest::newRow("an interval needs no time") << "Specific interval" << qint64(99) << qint64(0) << "--:--"
                                                   << "Every 30 minutes" << true;
        // With now at 10:00, 23:59 is still ahead and reads "Today", while 00:00 has passed and
        // reads "Tomorrow".
        QTest::newRow("last minute of the day") << "One time" << qint64(23) << qint64(59) << "23:59" << "Today" << true;
        QTest::newRow("midnight") << "One time" << qint64(0) << qint64(0) << "00:00" << "Tomorrow" << true;
    }
    void storedTimeOutOfRange()
    {
        QFETCH(QString, repeat);
        QFETCH(qint64, hour);
        QFETCH(qint64, minute);
        QFETCH(QString, time);
        QFETCH(QString, repeatText);
        QFETCH(bool, scheduled);
        AlarmObject a = AlarmsFixture::alarm(QStringLiteral("Odd"), 0, 0, repeat);
        a.alarmTimeHour = hour;
        a.alarmTimeMinute = minute;
        // Set for every row, though each repeat kind shows only its own: "Mo" for Weekly, 5 for
        // Monthly, 30 for the interval.
        a.weekDaysToRepeat = QStringLiteral("Mo");
        a.monthDayToRepeat = 5;
        a.specificIntervalMinute = 30;
        a.settingDate = AlarmsFixture::start().addSecs(-60);
        m_fixture->add(a);
        StatusAlarms list;
        list.show();
        AlarmCellView *row = list.tableView()->cell(0);
        QVERIFY(row);
        QCOMPARE(row->alarmTime()->text(), time);
        QCOMPARE(row->alarmRepeat()->text(), repeatText);
        QCOMPARE(bool(AlarmsController::timerFor(a.uuid)), scheduled);
        // The fixture holds this one alarm, so the global flag must agree with its timer.
        QCOMPARE(hasActiveAlarms, scheduled);
    }

    // The tray's link under the list has room for its whole title on one
    // line, at the popover's sizes for no, one and three alarms.
    void openAlarmsLinkIsWhole_data()
    {
        QTest::addColumn<int>("alarms");
        QTest::addColumn<int>("height");
        QTest::newRow("none") << 0 << 136;
        QTest::newRow("one") << 1 << 136;
        QTest::newRow("three") << 3 << 256;
    }
    void openAlarmsLinkIsWhole()
    {
        QFETCH(int, alarms);
        QFETCH(int, height);
        for (int i = 0; i < alarms; ++i)
            m_fixture->add(AlarmsFixture::alarm(QStringLiteral("Wake %1").arg(i), 7, i));
        StatusAlarms list;
        list.resize(349, height);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        auto *link = list.findChild<SampleTextButton *>(QStringLiteral("openAlarms"));
        QVERIFY(link && link->isVisible());
        // Measured in the font the button names for itself, so the needed width follows a change
        // of its size or title.
        const QFontMetricsF metrics(ButtonSupport::systemFont(link->fontSize()));
        QVERIFY2(link->width() >= metrics.horizontalAdvance(link->title()),
                 qPrintable(QStringLiteral("%1 wide for %2").arg(link->width()).arg(metrics.horizontalAdvance(link->title()))));
        QVERIFY2(link->height() >= metrics.height(), qPrintable(QString::number(link->height())));
        // geometry() is relative to the link's parent, so this comparison counts on the link lying
        // directly in the list.
        QVERIFY(list.rect().contains(link->geometry()));
    }

    void switchOffStoresAndGreysTheRow()
    {
        // 11:00 is still ahead of the fixture's 10:00.
        m_fixture->add(AlarmsFixture::alarm(QStringLiteral("Wake"), 11, 0));
        StatusAlarms list;
        list.show();
        AlarmCellView *row = list.tableView()->cell(0);
        const QString uuid = allAlarms.at(0).uuid;
        QTest::mouseClick(row->alarmStateButton(), Qt::LeftButton);
        // Switching off has to reach three places: the stored row, the alarm in memory and its
        // timer.
        QVERIFY(!m_fixture->stored(uuid)->isEnabled);
        QVERIFY(!allAlarms.at(0).isEnabled);
        QVERIFY(!AlarmsController::timerFor(uuid));
        // The list does not rebuild itself: the same row turns grey.
        QCOMPARE(list.tableView()->cell(0), row);
        QCOMPARE(row->alarmName()->palette().color(QPalette::WindowText),
                 RoundCheckBoxStatusAlarmButton::systemDarkGray());
        // Only the target is compared, as the fade towards 0.6 may still be running right after
        // the click.
        QCOMPARE(row->alarmImageDescription()->alpha()->target(), 0.6);

        // Rebuilt as the popover shows again, the row stays dimmed.
        list.hide();
        list.show();
        // Fetched again because the rebuild may have replaced the cell the old pointer named.
        row = list.tableView()->cell(0);
        QVERIFY(!row->alarmStateButton()->isChecked());
        QCOMPARE(row->alarmImageDescription()->alpha()->target(), 0.6);
        // A row built for a disabled alarm starts at 0.6 instead of fading down to it, so the
        // current value is checked too.
        QCOMPARE(row->alarmImageDescription()->alpha()->current(), 0.6);
    }

    void openAlarmsCallsTheOpener()
    {
        int opened = 0;
        // The opener captures the counter by reference, so the counter is declared first and
        // outlives the list.
        StatusAlarms list([&] { ++opened; });
        list.openAlarms();
        QCOMPARE(opened, 1);
    }
};

TEMPELO_TEST_MAIN(TestStatusAlarms)

} // namespace tst_StatusAlarms

#include "tst_StatusAlarms.moc"
