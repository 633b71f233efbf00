/*
 * Posts part numbers under the sketch's selection notification and checks which tab the bend tab
 * view then shows and which page that tab holds. The numbers come either straight from postPart or
 * from a mouse press on a real BendSketchController, so both the receiving side and the whole path
 * from click to tab are covered. A part number serves as the index into bendTabs and as a
 * BendItems value, and the tests rely on the two agreeing. Results are compared right after the
 * post with no wait, so delivery has to be synchronous.
 */
#include "TestMain.h"

#include "../panels/PanelFixture.h"
#include "ButtonEvents.h"
#include "core/ClockIdentifiers.h"
#include "core/ClockNotifications.h"
#include "preferences/bend/BendAlarmsController.h"
#include "preferences/bend/BendBackgroundController.h"
#include "preferences/bend/BendBorderController.h"
#include "preferences/bend/BendDateController.h"
#include "preferences/bend/BendHandController.h"
#include "preferences/bend/BendSketchController.h"
#include "preferences/bend/BendTabViewController.h"
#include "preferences/bend/BendTicksAndNumbersController.h"

namespace tst_BendTabViewController {

using namespace panel_test;

namespace {

const QString selectionName = QString(notificationBendSketchChangeSelection08743658793);

void postPart(const QVariant &part)
{
    NotificationCenter::defaultCenter().post(selectionName, part);
}

// Indexed by part number, so the order must follow the BendItems values. The order is also
// compared with the tab view's own list of identifiers.
const QStringList bendTabs{"bendBorder",  "bendTicks",      "bendDate",  "bendHoursAndMinutes",
                           "bendSeconds", "bendBackground", "bendAlarms"};

// The page each tab holds: its class, and for the two hands which one.
bool holdsItsPage(BendTabViewController &tabs, int part)
{
    // The index must be within 0-6, since at() does not accept a position outside the list.
    QWidget *page = tabs.page(bendTabs.at(part));
    // Both hands share one controller class, so the cast alone can't tell them apart and the hand
    // is compared as well. A page of another class casts to null and gives false.
    const auto hand = [page](BendHandController::Hand which) {
        auto *h = qobject_cast<BendHandController *>(page);
        return h && h->hand() == which;
    };
    // In the plain cases the cast pointer becomes the result: null, and so false, when the tab
    // holds a page of another class.
    switch (static_cast<BendItems>(part)) {
    case BendItems::border:
        return qobject_cast<BendBorderController *>(page);
    case BendItems::ticks:
        return qobject_cast<BendTicksAndNumbersController *>(page);
    case BendItems::date:
        return qobject_cast<BendDateController *>(page);
    case BendItems::hoursAndMinutes:
        return hand(BendHandController::Hand::HoursAndMinutes);
    case BendItems::seconds:
        return hand(BendHandController::Hand::Seconds);
    case BendItems::background:
        return qobject_cast<BendBackgroundController *>(page);
    case BendItems::alarms:
        return qobject_cast<BendAlarmsController *>(page);
    }
    return false;
}

} // namespace

class TestBendTabViewController : public QObject
{
    Q_OBJECT
private slots:
    void startsOnTheBorderWithEveryTab()
    {
        BendTabViewController tabs;
        QCOMPARE(tabs.selectedIdentifier(), QStringLiteral("bendBorder"));
        QCOMPARE(tabs.descriptor().tabIdentifiers(), bendTabs);
        QCOMPARE(tabs.objectName(), QStringLiteral("bendPanels"));
    }

    // Parts 0-6 select the seven tabs, each with its part's page.
    void partSelectsItsTab_data()
    {
        QTest::addColumn<int>("part");
        // One row per part, named after its tab, so a new BendItems value also needs an entry in
        // bendTabs.
        for (int part = 0; part < enumCount<BendItems>; ++part)
            QTest::newRow(qPrintable(bendTabs.at(part))) << part;
    }
    void partSelectsItsTab()
    {
        QFETCH(int, part);
        BendTabViewController tabs;
        // From another tab, so a part that changed nothing cannot pass.
        tabs.selectTab(part == 1 ? QStringLiteral("bendDate") : QStringLiteral("bendTicks"));
        postPart(part);
        QCOMPARE(tabs.selectedIdentifier(), bendTabs.at(part));
        QVERIFY(holdsItsPage(tabs, part));
    }

    void otherObjectsChangeNothing_data()
    {
        QTest::addColumn<QVariant>("object");
        // The parts end at 6, so 7 is the first number past them.
        QTest::newRow("past the parts") << QVariant(7);
        QTest::newRow("negative") << QVariant(-1);
    }
    void otherObjectsChangeNothing()
    {
        QFETCH(QVariant, object);
        BendTabViewController tabs;
        // The date tab is not the one the view starts on, so a fall back to the border tab would
        // show up as a change.
        tabs.selectTab(QStringLiteral("bendDate"));
        postPart(object);
        QCOMPARE(tabs.selectedIdentifier(), QStringLiteral("bendDate"));
    }

    // A click on the sketch reaches the tabs during its post, before the
    // sketch takes the new selection; the selected part posts nothing.
    void clickOnTheSketchShowsThePartsTab_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<int>("part");
        QTest::newRow("ticks") << QPointF(184.5, 350) << rawNumber(BendItems::ticks);
        QTest::newRow("seconds") << QPointF(185, 60) << rawNumber(BendItems::seconds);
        QTest::newRow("bell") << QPointF(83, 187) << rawNumber(BendItems::alarms);
    }
    void clickOnTheSketchShowsThePartsTab()
    {
        QFETCH(QPointF, point);
        QFETCH(int, part);
        BendTabViewController tabs;
        BendSketchController sketch;
        // Sized before the point is mapped, so that the mapping and the press refer to the same
        // widget geometry.
        sketch.resize(260, 260);
        QStringList shownDuringPost;
        QList<int> selectedDuringPost;
        QObject watcher;
        // Records both sides in the middle of the post. It is added after the tabs are built,
        // because the tab is expected to have switched by the time this runs.
        NotificationCenter::defaultCenter().addObserver(&watcher, selectionName, [&](const Notification &) {
            shownDuringPost << tabs.selectedIdentifier();
            selectedDuringPost << sketch.lastSelectedItem();
        });
        NotificationLog log;
        const QPointF at = sketch.canvasToWidget().map(point);

        // A press with no release is enough to select. For the ticks row the log then holds 1, the
        // tab seen during the post is bendTicks, and the sketch still reports the border at that
        // moment.
        button_events::mouse(&sketch, QEvent::MouseButtonPress, at);
        QCOMPARE(log.objects(selectionName), QVariantList{part});
        QCOMPARE(shownDuringPost, QStringList{bendTabs.at(part)});
        QCOMPARE(selectedDuringPost, QList<int>{rawNumber(BendItems::border)});
        QCOMPARE(sketch.lastSelectedItem(), part);

        // The part is selected by now, so the count stays at 1 instead of rising to 2.
        button_events::mouse(&sketch, QEvent::MouseButtonPress, at);
        QCOMPARE(log.count(selectionName), 1);
        QCOMPARE(tabs.selectedIdentifier(), bendTabs.at(part));
    }
};

TEMPELO_TEST_MAIN(TestBendTabViewController)

} // namespace tst_BendTabViewController

#include "tst_BendTabViewController.moc"
