/*
 * Posts part numbers the way the sketch does and checks which tab the analog tab view then brings
 * to the front. For the three hands it also checks a second notification, which tells the hands
 * page which hand was meant. The checks follow each post directly, with no event loop in between,
 * so both the tab change and the second post must happen while the first is being delivered.
 */
#include "TestMain.h"

#include "../panels/PanelFixture.h"
#include "core/ClockNotifications.h"
#include "preferences/analog/AnalogTabViewController.h"

namespace tst_AnalogTabViewController {

using namespace panel_test;

namespace {

void postPart(const QVariant &part)
{
    NotificationCenter::defaultCenter().post(notificationAnalogSketchChangeSelection11225, part);
}

const QString handsName = QString(notificationAnalogHandsPanelChangeSelection);

} // namespace

class TestAnalogTabViewController : public QObject
{
    Q_OBJECT
private slots:
    void init() { resetAnalogSettings(); }

    void startsOnTheBorderWithEveryTab()
    {
        AnalogTabViewController tabs;
        QCOMPARE(tabs.selectedIdentifier(), QStringLiteral("analogBorder"));
        const QStringList expected{"analogBorder", "analogTicks",      "analogDate",  "analogNumbers",
                                   "analogHands",  "analogBackground", "analogAlarms"};
        // Compares the order as well as the names. There are seven tabs for nine parts, as the
        // three hands share one.
        QCOMPARE(AnalogTabViewController::tabIdentifiers(), expected);
        for (const QString &identifier : expected)
            QVERIFY2(tabs.page(identifier), qPrintable(identifier));
    }

    void partSelectsItsTab_data()
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("hand"); // empty: nothing posted
        QTest::newRow("border") << 0 << "analogBorder" << "";
        QTest::newRow("ticks") << 1 << "analogTicks" << "";
        QTest::newRow("date") << 2 << "analogDate" << "";
        QTest::newRow("numbers") << 3 << "analogNumbers" << "";
        QTest::newRow("hours") << 4 << "analogHands" << "hours";
        QTest::newRow("minutes") << 5 << "analogHands" << "minutes";
        QTest::newRow("seconds") << 6 << "analogHands" << "seconds";
        // Past the hands a part number is no longer a tab position: part 7 opens the tab at index
        // 5, and part 8 the one at index 6.
        QTest::newRow("background") << 7 << "analogBackground" << "";
        QTest::newRow("alarms") << 8 << "analogAlarms" << "";
    }
    void partSelectsItsTab()
    {
        QFETCH(int, part);
        QFETCH(QString, tab);
        QFETCH(QString, hand);
        AnalogTabViewController tabs;
        // Leaves the starting tab, so the border row has to show a real change. The date row
        // covers a part whose tab is already in front.
        tabs.selectTab(QStringLiteral("analogDate"));
        // The hands page hears its hand with the hands tab already in front.
        QString selectedWhenHandPosted;
        QObject watcher;
        NotificationCenter::defaultCenter().addObserver(&watcher, handsName, [&](const Notification &) {
            // Records the tab at the moment of the post; a check made afterwards could not tell
            // which of the two came first.
            selectedWhenHandPosted = tabs.selectedIdentifier();
        });
        NotificationLog log;

        postPart(part);

        QCOMPARE(tabs.selectedIdentifier(), tab);
        QCOMPARE(log.objects(handsName), hand.isEmpty() ? QVariantList() : QVariantList{hand});
        if (!hand.isEmpty())
            QCOMPARE(selectedWhenHandPosted, QStringLiteral("analogHands"));
    }

    // Minutes after hours: the tab stays and the hands page still hears it.
    void handPostedAgainWhileOnTheHandsTab()
    {
        AnalogTabViewController tabs;
        postPart(4);
        // Created after part 4 is posted, so "hours" is not in the log and the list starts with
        // "minutes".
        NotificationLog log;
        postPart(5);
        QCOMPARE(tabs.selectedIdentifier(), QStringLiteral("analogHands"));
        QCOMPARE(log.objects(handsName), QVariantList{"minutes"});
        postPart(5);
        QCOMPARE(log.objects(handsName), (QVariantList{"minutes", "minutes"}));
    }

    void objectOutsideThePartsChangesNothing_data()
    {
        // A plain toInt() would accept some of these: "4" gives 4, 4.5 rounds to 5, and an empty
        // QVariant gives 0, the border. The tab view must refuse them by type as well as by range.
        QTest::addColumn<QVariant>("object");
        QTest::newRow("nine") << QVariant(9);
        QTest::newRow("negative") << QVariant(-1);
        QTest::newRow("string") << QVariant("4");
        QTest::newRow("fraction") << QVariant(4.5);
        QTest::newRow("none") << QVariant();
    }
    void objectOutsideThePartsChangesNothing()
    {
        QFETCH(QVariant, object);
        AnalogTabViewController tabs;
        tabs.selectTab(QStringLiteral("analogTicks"));
        NotificationLog log;
        postPart(object);
        QCOMPARE(tabs.selectedIdentifier(), QStringLiteral("analogTicks"));
        QCOMPARE(log.count(handsName), 0);
    }

    // Also a hidden tab view follows the sketch.
    void followsWhileHidden()
    {
        AnalogTabViewController tabs;
        QVERIFY(!tabs.isVisible());
        postPart(7);
        QCOMPARE(tabs.selectedIdentifier(), QStringLiteral("analogBackground"));
    }
};

TEMPELO_TEST_MAIN(TestAnalogTabViewController)

} // namespace tst_AnalogTabViewController

#include "tst_AnalogTabViewController.moc"
