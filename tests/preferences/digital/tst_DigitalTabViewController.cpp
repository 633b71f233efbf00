/*
 * Posts part numbers under the digital sketch's selection notification and checks which tab comes
 * to the front, first with hand-made posts and then with mouse presses on a real sketch. The tab
 * controller and the sketch are never handed to each other: the default notification center is
 * their only link, with the part number as the posted object. The tab controller therefore has to
 * exist before anything is posted.
 */
#include "TestMain.h"

#include "../panels/PanelFixture.h"
#include "ButtonEvents.h"
#include "core/ClockIdentifiers.h"
#include "core/ClockNotifications.h"
#include "preferences/digital/DigitalSketchController.h"
#include "preferences/digital/DigitalTabViewController.h"

namespace tst_DigitalTabViewController {

using namespace panel_test;

namespace {

const QString selectionName = QString(notificationDigitalSketchChangeSelection631654);

void postPart(const QVariant &part)
{
    NotificationCenter::defaultCenter().post(selectionName, part);
}

// In part number order, 0 for the border to 4 for the alarms. The order counts, because the whole
// list is compared with the descriptor's.
const QStringList digitalTabs{"digitalBorder", "digitalDate", "digitalTime", "digitalBackground", "digitalAlarms"};

} // namespace

class TestDigitalTabViewController : public QObject
{
    Q_OBJECT
private slots:
    void startsOnTheBorderWithEveryTab()
    {
        DigitalTabViewController tabs;
        QCOMPARE(tabs.selectedIdentifier(), QStringLiteral("digitalBorder"));
        QCOMPARE(tabs.descriptor().tabIdentifiers(), digitalTabs);
        for (const QString &identifier : digitalTabs)
            QVERIFY2(tabs.page(identifier), qPrintable(identifier));
        QCOMPARE(tabs.objectName(), QStringLiteral("digitalPanels"));
    }

    void partSelectsItsTab_data()
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<QString>("tab");
        QTest::newRow("border") << rawNumber(DigitalItems::border) << "digitalBorder";
        QTest::newRow("date") << rawNumber(DigitalItems::date) << "digitalDate";
        QTest::newRow("time") << rawNumber(DigitalItems::time) << "digitalTime";
        QTest::newRow("background") << rawNumber(DigitalItems::background) << "digitalBackground";
        QTest::newRow("alarms") << rawNumber(DigitalItems::alarms) << "digitalAlarms";
    }
    void partSelectsItsTab()
    {
        QFETCH(int, part);
        QFETCH(QString, tab);
        DigitalTabViewController tabs;
        // From another tab, so a part that changed nothing cannot pass.
        tabs.selectTab(part == 1 ? QStringLiteral("digitalTime") : QStringLiteral("digitalDate"));
        // The post is delivered before it returns, so the selected tab can be read on the next
        // line without running the event loop.
        postPart(part);
        QCOMPARE(tabs.selectedIdentifier(), tab);
        QCOMPARE(tabs.descriptor().tabForPart(part), tab);
    }

    // A click on the sketch reaches the tabs during its post, before the
    // sketch takes the new selection; the selected part posts nothing.
    void clickOnTheSketchShowsThePartsTab_data()
    {
        // The border has no row: a new sketch starts with it selected, so pressing it would post
        // nothing.
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<int>("part");
        QTest::addColumn<QString>("tab");
        QTest::newRow("time") << QPointF(150, 210) << 2 << "digitalTime";
        QTest::newRow("background") << QPointF(100, 240) << 3 << "digitalBackground";
        QTest::newRow("bell") << QPointF(30, 190) << 4 << "digitalAlarms";
    }
    void clickOnTheSketchShowsThePartsTab()
    {
        QFETCH(QPointF, point);
        QFETCH(int, part);
        QFETCH(QString, tab);
        DigitalTabViewController tabs;
        DigitalSketchController sketch;
        sketch.resize(260, 260);
        QStringList shownDuringPost;
        QList<int> selectedDuringPost;
        QObject watcher;
        // Added once the tabs exist, so that they have already switched when this observer notes
        // the front tab. The lists it fills by reference are declared before the watcher and
        // outlive it.
        NotificationCenter::defaultCenter().addObserver(&watcher, selectionName, [&](const Notification &) {
            shownDuringPost << tabs.selectedIdentifier();
            selectedDuringPost << sketch.lastSelectedItem();
        });
        NotificationLog log;
        // Mapped after the resize, since the transform fits the artwork to the widget's current
        // size.
        const QPointF at = sketch.canvasToWidget().map(point);

        // The press alone selects; no release is sent. For the time row the watcher sees
        // digitalTime in front while the sketch still reports 0, the border, and only after the
        // post does the sketch report 2.
        button_events::mouse(&sketch, QEvent::MouseButtonPress, at);
        QCOMPARE(log.objects(selectionName), QVariantList{part});
        QCOMPARE(shownDuringPost, QStringList{tab});
        QCOMPARE(selectedDuringPost, QList<int>{rawNumber(DigitalItems::border)});
        QCOMPARE(sketch.lastSelectedItem(), part);

        // Again on the selected part: no post, the tab stays.
        button_events::mouse(&sketch, QEvent::MouseButtonPress, at);
        QCOMPARE(log.count(selectionName), 1);
        QCOMPARE(tabs.selectedIdentifier(), tab);
    }
};

TEMPELO_TEST_MAIN(TestDigitalTabViewController)

} // namespace tst_DigitalTabViewController

#include "tst_DigitalTabViewController.moc"
