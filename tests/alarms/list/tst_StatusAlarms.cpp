#include "TestMain.h"

#include "../AlarmsFixture.h"

#include "alarms/list/AlarmCellView.h"
#include "alarms/list/AlarmPictureView.h"
#include "alarms/list/AlarmRowsView.h"
#include "alarms/list/RoundCheckBoxAlarmButton.h"
#include "alarms/list/RoundCheckBoxStatusAlarmButton.h"
#include "alarms/list/StatusAlarms.h"
#include "ui/buttons/ButtonSupport.h"
#include "ui/buttons/SampleTextButton.h"
#include "ui/controls/ViewAlpha.h"

#include <QLabel>

namespace tst_StatusAlarms {

class TestStatusAlarms : public QObject
{
    Q_OBJECT
    std::unique_ptr<AlarmsFixture> m_fixture;

private slots:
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
        QCOMPARE(row->alarmTime()->text(), QStringLiteral("07:05"));
        QCOMPARE(row->alarmName()->text(), QStringLiteral("Wake"));
        QCOMPARE(row->alarmRepeat()->text(), QStringLiteral("Every day"));
        QCOMPARE(row->alarmName()->palette().color(QPalette::WindowText), QColor::fromRgbF(0.03f, 0.03f, 0.03f));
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
        const QFontMetricsF metrics(ButtonSupport::systemFont(link->fontSize()));
        QVERIFY2(link->width() >= metrics.horizontalAdvance(link->title()),
                 qPrintable(QStringLiteral("%1 wide for %2").arg(link->width()).arg(metrics.horizontalAdvance(link->title()))));
        QVERIFY2(link->height() >= metrics.height(), qPrintable(QString::number(link->height())));
        QVERIFY(list.rect().contains(link->geometry()));
    }

    void switchOffStoresAndGreysTheRow()
    {
        m_fixture->add(AlarmsFixture::alarm(QStringLiteral("Wake"), 11, 0));
        StatusAlarms list;
        list.show();
        AlarmCellView *row = list.tableView()->cell(0);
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
        int opened = 0;
        StatusAlarms list([&] { ++opened; });
        list.openAlarms();
        QCOMPARE(opened, 1);
    }
};

TEMPELO_TEST_MAIN(TestStatusAlarms)

} // namespace tst_StatusAlarms

#include "tst_StatusAlarms.moc"
