/*
 * Tests what a StatusAlarms list displays and what its controls change. Alarms go in through the
 * fixture and reach the list when it is next shown, so a test that needs rows adds its alarm
 * before show(). A click on a row is then followed into the stored alarm, allAlarms, the timer and
 * the row's own look.
 */
#include "TestMain.h"

#include "AlarmsFixture.h"

#include "alarms/AlarmCellView.h"
#include "alarms/AlarmPictureView.h"
#include "alarms/AlarmRowsView.h"
#include "alarms/RoundCheckBoxAlarmButton.h"
#include "alarms/RoundCheckBoxStatusAlarmButton.h"
#include "alarms/StatusAlarms.h"
#include "ui/controls/ViewAlpha.h"

#include <QLabel>

namespace tst_StatusAlarms {

class TestStatusAlarms : public QObject
{
    Q_OBJECT
    std::unique_ptr<AlarmsFixture> m_fixture;

private slots:
    // Qt Test runs init() and cleanup() around each test function, also after a failed check, so
    // alarms added by one test do not reach the next.
    void init() { m_fixture = std::make_unique<AlarmsFixture>(); }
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
        list.hide();
        list.show();
        QVERIFY(list.noAlarmsLabel()->isHidden());
        QCOMPARE(list.tableView()->count(), 1);
        AlarmCellView *row = list.tableView()->cell(0);
        // Hour 7 and minute 5 are both padded to two digits.
        QCOMPARE(row->alarmTime()->text(), QStringLiteral("07:05"));
        QCOMPARE(row->alarmName()->text(), QStringLiteral("Wake"));
        QCOMPARE(row->alarmRepeat()->text(), QStringLiteral("Every day"));
        QCOMPARE(row->alarmName()->palette().color(QPalette::WindowText), QColor::fromRgbF(0.03f, 0.03f, 0.03f));
    }

    void switchOffStoresAndGreysTheRow()
    {
        m_fixture->add(AlarmsFixture::alarm(QStringLiteral("Wake"), 11, 0));
        StatusAlarms list;
        list.show();
        AlarmCellView *row = list.tableView()->cell(0);
        // Taken before the click, as the stored alarm and its timer are looked up by it
        // afterwards.
        const QString uuid = allAlarms.at(0).uuid;
        QTest::mouseClick(row->alarmStateButton(), Qt::LeftButton);
        QVERIFY(!m_fixture->stored(uuid)->isEnabled);
        QVERIFY(!allAlarms.at(0).isEnabled);
        QVERIFY(!AlarmsController::timerFor(uuid));
        // The list does not rebuild itself: the same row turns grey.
        QCOMPARE(list.tableView()->cell(0), row);
        QCOMPARE(row->alarmName()->palette().color(QPalette::WindowText),
                 RoundCheckBoxStatusAlarmButton::systemDarkGray());
        QCOMPARE(row->alarmImageDescription()->alpha()->target(), 0.6);
    }

    void openAlarmsCallsTheOpener()
    {
        // Declared before the list, whose opener holds a reference to it.
        int opened = 0;
        StatusAlarms list([&] { ++opened; });
        list.openAlarms();
        QCOMPARE(opened, 1);
    }
};

TEMPELO_TEST_MAIN(TestStatusAlarms)

} // namespace tst_StatusAlarms

#include "tst_StatusAlarms.moc"
