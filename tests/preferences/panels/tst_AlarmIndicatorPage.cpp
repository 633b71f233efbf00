/*
 * Shows one AlarmIndicatorPage per clock type, works its controls and compares the live settings
 * and posted notifications with what that type alone should give. The data function pairs a type
 * name with the redraw expected from it, and the fixture turns the name into the page's
 * descriptor. The live settings are shared by the whole process, so they are reset before each row
 * and prepared before the log starts listening.
 */
#include "ClockTypePagesFixture.h"

#include "preferences/panels/AlarmIndicatorPage.h"
#include "ui/buttons/RoundCheckBoxButton.h"
#include "ui/controls/colour/RoundColorWell.h"
#include "ui/controls/text/UnifiedTextField.h"

namespace tst_AlarmIndicatorPage {

using namespace clock_type_pages_test;
using panel_test::NotificationLog;

class TestAlarmIndicatorPage : public QObject
{
    Q_OBJECT
private slots:
    void init() { resetEveryType(); }

    // Each type's page reads and writes its own type's indicator, whose
    // change posts that type's alarm redraw; every other type's stays put.
    // (The hybrid alarm page is of another kind: colour and font.)
    void writesItsOwnTypesIndicator_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("redraw");
        QTest::newRow("analog") << "analog" << QString(notificationRedrawAlarms938457);
        QTest::newRow("digital") << "digital" << QString(notificationDigitalRedrawAlarms938457);
        QTest::newRow("bend") << "bend" << QString(notificationBendRedrawAlarms938457);
        QTest::newRow("fantasy-minutes") << "fantasy-minutes" << QString(notificationFanatsyMsRedrawAlarms938457);
        QTest::newRow("fantasy-seconds") << "fantasy-seconds" << QString(notificationFanatssySsRedrawAlarms938457);
    }
    void writesItsOwnTypesIndicator()
    {
        QFETCH(QString, type);
        QFETCH(QString, redraw);
        const AlarmIndicatorDescriptor d = alarmIndicator(typeNamed(type));
        LiveSettings &live = ClockTypeSettings::live(d.type);
        // With the flag off in each type that has one, a write to the wrong type leaves a true
        // that the last loop finds. A negative index means the type has no such setting.
        for (const tempelo_test::ClockTypeCase &t : tempelo_test::clockTypes())
            if (const int show = t.live().indexOfKey(QStringLiteral("alarmsShow")); show >= 0)
                t.live().setFlag(show, false);
        live.setColour(d.color, Qt::darkYellow);
        AlarmIndicatorPage page(d);
        NotificationLog log;

        page.show();
        QVERIFY(!page.showButton()->isChecked());
        QVERIFY(page.infoLabel()->isHidden());
        QCOMPARE(page.infoLabel()->text(), d.info);
        QVERIFY(!page.color()->isEnabled() && !page.colorLabel()->isEnabled());
        QCOMPARE(page.color()->color(), QColor(Qt::darkYellow));
        QCOMPARE(log.names(), QStringList()); // showing only reads

        page.showButton()->click();
        QCOMPARE(live.flag(d.show), true);
        QVERIFY(!page.infoLabel()->isHidden());
        QVERIFY(page.color()->isEnabled() && page.colorLabel()->isEnabled());
        page.color()->setColor(Qt::green);
        // The new colour reaches the settings through the well's action, sent here by hand in
        // place of a user's pick.
        emit page.color()->actionSent();
        QCOMPARE(live.colour(d.color), QColor(Qt::green));
        // One redraw from the click and one from the colour. Comparing the whole list also rules
        // out posts under other names.
        QCOMPARE(log.names(), (QStringList{redraw, redraw}));

        for (const tempelo_test::ClockTypeCase &t : tempelo_test::clockTypes())
            if (const int show = t.live().indexOfKey(QStringLiteral("alarmsShow")); show >= 0 && t.type != d.type)
                QVERIFY2(!t.live().flag(show), t.name);
    }
};

TEMPELO_TEST_MAIN(TestAlarmIndicatorPage)

} // namespace tst_AlarmIndicatorPage

#include "tst_AlarmIndicatorPage.moc"
