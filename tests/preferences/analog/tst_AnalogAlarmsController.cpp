/*
 * Works the analog alarms page with clicks, colour picks and hide/show, then compares the control
 * states, the live settings, the redraw names posted and the stored dictionary. initProgram points
 * the defaults at the test's own file, and resetSettings empties them before each case and data
 * row. In the cases that write, the page is shown first, then the stored dictionary is dropped and
 * the log started, so the checks see only what the gesture caused.
 */
#include "AnalogPageFixture.h"

#include "preferences/analog/AnalogAlarmsController.h"
#include "ui/buttons/RoundCheckBoxButton.h"
#include "ui/controls/text/UnifiedTextField.h"

namespace tst_AnalogAlarmsController {

using namespace analog_page_test;

class TestAnalogAlarmsController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initProgram(); }
    void init() { resetSettings(); }

    // Off hides the explanation and greys the colour, then stores and posts;
    // on brings them back.
    void switchingTheIndicator()
    {
        Shown<AnalogAlarmsController> shown;
        AnalogAlarmsController *page = shown.page;
        QVERIFY(!page->infoLabel()->isHidden());
        forgetStored();
        RedrawLog log;
        page->showButton()->click();
        QVERIFY(page->infoLabel()->isHidden());
        QVERIFY(!page->color()->isEnabled());
        QVERIFY(!page->colorLabel()->isEnabled());
        QCOMPARE(P::alarmsShow(), false);
        QCOMPARE(log.names, QStringList{alarms});
        QVERIFY(savedAsLive("alarmsShow"));

        page->showButton()->click();
        QVERIFY(!page->infoLabel()->isHidden());
        QVERIFY(page->color()->isEnabled() && page->colorLabel()->isEnabled());
        QCOMPARE(P::alarmsShow(), true);
        // The log runs on from the first click, so the second click may add exactly one more name.
        QCOMPARE(log.names, (QStringList{alarms, alarms}));
    }

    void colourWritesItsSetting()
    {
        Shown<AnalogAlarmsController> shown;
        forgetStored();
        RedrawLog log;
        pickColour(shown.page->color(), QColor(Qt::green));
        QCOMPARE(P::alarmsColor(), QColor(Qt::green));
        QCOMPARE(log.names, QStringList{alarms});
        QVERIFY(savedAsLive("alarmsColor"));
    }

    // Showing the page reads the settings changed meanwhile and writes nothing.
    void appearanceOnlyReads_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::newRow("indicator on") << true;
        QTest::newRow("indicator off") << false;
    }
    void appearanceOnlyReads()
    {
        QFETCH(bool, shown);
        Shown<AnalogAlarmsController> host;
        AnalogAlarmsController *page = host.page;
        page->hide();
        P::setAlarmsShow(shown);
        // Both setters run while the page is hidden and before the log starts, so neither their
        // posts nor what they save can be mistaken for the page's own.
        P::setAlarmsColor(Qt::darkYellow);
        forgetStored();
        RedrawLog log;
        page->show();
        QCOMPARE(page->showButton()->isChecked(), shown);
        QCOMPARE(page->color()->color(), QColor(Qt::darkYellow));
        QCOMPARE(page->infoLabel()->isHidden(), !shown);
        QCOMPARE(page->color()->isEnabled(), shown);
        QCOMPARE(page->colorLabel()->isEnabled(), shown);
        // The switch stays enabled in both rows, or an indicator turned off could not be turned on
        // again.
        QVERIFY(page->showButton()->isEnabled());
        QVERIFY(log.names.isEmpty());
        QVERIFY(stored().isEmpty());
    }
};

TEMPELO_TEST_MAIN(TestAnalogAlarmsController)

} // namespace tst_AnalogAlarmsController

#include "tst_AnalogAlarmsController.moc"
