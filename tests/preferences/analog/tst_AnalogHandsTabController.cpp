/*
 * Checks the tab that brings one hand page to the front when a notification names the hand, with
 * the style grid standing beside it. The notification centre is the sole way these tests switch
 * pages: the posted object is read as a string and picks the item. Coming to the front is an
 * appearance for the page, so it reads its settings and posts a redraw then. The centre is shared
 * by the whole process, so the tab's observation has to end with the tab.
 */
#include "TestMain.h"

#include "AnalogHandsFixture.h"
#include "core/ClockNotifications.h"
#include "preferences/analog/AnalogHandsController.h"
#include "preferences/analog/AnalogHandsTabController.h"
#include "preferences/analog/AnalogHandsType.h"
#include "preferences/analog/AnalogHoursHandsController.h"
#include "preferences/analog/AnalogMinutesHandsController.h"
#include "preferences/analog/AnalogSecondsHandsController.h"
#include "ui/controls/colour/RoundColorWell.h"

#include <memory>

namespace tst_AnalogHandsTabController {

using namespace hands_test;
using P = AnalogClockPreferences;

namespace {

// The hand travels as the object of the post. Taking a QVariant lets the tests also send numbers
// and an empty object.
void postHand(const QVariant &object)
{
    NotificationCenter::defaultCenter().post(QString(notificationAnalogHandsPanelChangeSelection), object);
}

} // namespace

class TestAnalogHandsTabController : public QObject
{
    Q_OBJECT

private slots:
    void init() { resetAnalogSettings(); }

    void startsOnTheEmptyItem()
    {
        AnalogHandsTabController tab;
        QCOMPARE(tab.objectName(), QStringLiteral("analogHands"));
        // "nil" is an ordinary item with an identifier, in front until a hand is posted.
        QCOMPARE(tab.selectedIdentifier(), QStringLiteral("nil"));
        for (const char *id : {"nil", "hours", "minutes", "seconds"})
            QVERIFY(tab.tabViewItem(QString::fromLatin1(id)));
    }

    // Objects posted one after another and the item shown after the last.
    void handNotificationSwitchesThePage_data()
    {
        QTest::addColumn<QVariantList>("objects");
        QTest::addColumn<QString>("shown");
        QTest::newRow("hours") << QVariantList{"hours"} << QStringLiteral("hours");
        QTest::newRow("minutes") << QVariantList{"minutes"} << QStringLiteral("minutes");
        QTest::newRow("seconds") << QVariantList{"seconds"} << QStringLiteral("seconds");
        QTest::newRow("hours then minutes") << QVariantList{"hours", "minutes"} << QStringLiteral("minutes");
        QTest::newRow("same hand again") << QVariantList{"seconds", "seconds"} << QStringLiteral("seconds");
        // The match is exact, including case. A string that is neither "hours" nor "seconds" ends
        // on minutes, and so does the empty one.
        QTest::newRow("other string") << QVariantList{"Hours"} << QStringLiteral("minutes");
        QTest::newRow("empty string") << QVariantList{""} << QStringLiteral("minutes");
        // An object that isn't a string is ignored and the item in front stays: "nil" at the
        // start, or seconds in the last row.
        QTest::newRow("not a string") << QVariantList{4} << QStringLiteral("nil");
        QTest::newRow("missing object") << QVariantList{QVariant()} << QStringLiteral("nil");
        QTest::newRow("not a string after seconds") << QVariantList{"seconds", 5} << QStringLiteral("seconds");
    }
    void handNotificationSwitchesThePage()
    {
        QFETCH(QVariantList, objects);
        QFETCH(QString, shown);
        AnalogHandsTabController tab;
        // The tab is not shown in this test, so the switching must work while it is hidden.
        for (const QVariant &object : objects)
            postHand(object);
        QCOMPARE(tab.selectedIdentifier(), shown);
    }

    // The tab listens while hidden; a hand page re-reads its settings when it
    // comes to the front, and the same hand again shows nothing anew.
    void switchedPageAppearsWithFreshValues()
    {
        AnalogHandsTabController tab;
        tab.resize(860, 330);
        // Posted before the tab is shown, so the hours page is already chosen when the window
        // appears.
        postHand(QStringLiteral("hours"));
        tab.show();
        QVERIFY(tab.hoursPage()->isVisible());

        // Changed while the minutes page is behind, so the colour and greying checked below must
        // come from reading the settings as it comes forward.
        P::setHandsMinutesColor(QColor(1, 2, 250));
        P::setHandsMinutesShow(false);
        // Created after the setters, so the list holds just what the switch causes: the nested
        // redraw first, then the selection post itself.
        PostLog log;
        postHand(QStringLiteral("minutes"));
        QVERIFY(tab.minutesPage()->isVisible());
        QVERIFY(!tab.hoursPage()->isVisible());
        QCOMPARE(tab.minutesPage()->colorButton()->color(), QColor(1, 2, 250));
        QVERIFY(!tab.minutesPage()->colorButton()->isEnabled());
        // The page stored its show setting again while the tab handled the post.
        const QString posted(notificationAnalogHandsPanelChangeSelection);
        QCOMPARE(log.names, (QStringList{QString(notificationRedrawAanlogHands), posted}));

        log.names.clear();
        postHand(QStringLiteral("minutes"));
        QVERIFY(tab.minutesPage()->isVisible());
        // The page was already in front, so it doesn't appear again and no redraw comes before the
        // post.
        QCOMPARE(log.names, QStringList{posted});
    }

    void styleGridSitsBesideTheHandPages()
    {
        P::setHandsStyle(12);
        AnalogHandsTabController tab;
        tab.resize(860, 330);
        tab.show();
        QVERIFY(tab.handsStylePage()->isVisible());
        // Style 12 is framed at cell 6, the upper of the two "Sample_lines" pictures.
        QCOMPARE(tab.handsStylePage()->viewHands()->currentSelection(), 6);
        const QRect style = tab.handsStylePage()->geometry();
        // Measures the container of the hours page, because no hand has been posted and the page
        // itself isn't in front.
        QVERIFY(style.right() < tab.hoursPage()->parentWidget()->geometry().left());
    }

    void observationEndsWithTheTab()
    {
        const QString name(notificationAnalogHandsPanelChangeSelection);
        // Counted relative to what is there already, so other observers of the same name don't
        // disturb the test.
        const int before = NotificationCenter::defaultCenter().observerCount(name);
        // Held by pointer so that the tab can be destroyed in the middle of the test.
        auto tab = std::make_unique<AnalogHandsTabController>();
        QCOMPARE(NotificationCenter::defaultCenter().observerCount(name), before + 1);
        tab.reset();
        QCOMPARE(NotificationCenter::defaultCenter().observerCount(name), before);
        // With the observation ended, this post has no tab to reach; a registration left behind
        // would call into a destroyed object.
        postHand(QStringLiteral("hours"));
    }
};

TEMPELO_TEST_MAIN(TestAnalogHandsTabController)

} // namespace tst_AnalogHandsTabController

#include "tst_AnalogHandsTabController.moc"
