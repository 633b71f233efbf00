/*
 * Checks how the panel set controller picks its page and reports changes. Each test sets the
 * global current clock type, builds a controller that starts from it, and posts panel set names
 * through the shared notification centre. The results are read from three places: the shown index,
 * the last remembered name and the recorded analytics events. The first post a controller receives
 * is swallowed, so a test that wants an effect has to post twice.
 */
#include "TestMain.h"

#include "CustomizeFixture.h"
#include "core/TrackingSystem.h"
#include "platform/Analytics.h"
#include "preferences/customize/PanelsTabsController.h"

#include <memory>

namespace tst_PanelsTabsController {

using namespace customize_test;

namespace {

// Collects the changeClock value of each Customize event in recorded order and skips events of
// other names. The order matters to the rows that go back and forth between sets.
QStringList customizeEvents()
{
    QStringList changes;
    for (const QJsonObject &event : Analytics::shared().recordedEvents()) {
        if (event.value("event").toString() != "Customize")
            continue;
        const QJsonObject properties = event.value("properties").toObject();
        // The event must carry changeClock and nothing else. Otherwise the whole result becomes
        // the single entry "malformed", which equals none of the expected lists, so the comparison
        // fails.
        if (properties.keys() != QStringList{"changeClock"})
            return {QStringLiteral("malformed")};
        changes << properties.value("changeClock").toString();
    }
    return changes;
}

// The tests read index and events right after this returns, so they depend on the post being
// delivered synchronously.
void postPanelSet(const QVariant &object)
{
    NotificationCenter::defaultCenter().post(notificationChangeCustomizePanelsSet, object);
}

} // namespace

class TestPanelsTabsController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initProgram(); }

    void init()
    {
        resetProgramState();
        // Each test and data row gets its own events file, so events of one row cannot turn up in
        // the next. A test without rows has no data tag and adds nothing to the name.
        Analytics::resetShared(tempelo_test::homeDir() + "/events-" + QTest::currentTestFunction()
                               + QTest::currentDataTag() + ".jsonl");
        Analytics::shared().start(QStringLiteral("secret"), {Analytics::Service::UsageAnalytics});
    }
    void cleanup() { resetProgramState(); }

    void setsFollowTheClockTypeTable()
    {
        PanelsTabsController panels;
        QCOMPARE(panels.count(), clockTypeCount);
        for (const ClockTypeRow &row : clockTypeTable()) {
            const int i = clockTypeIndex(row.type);
            QCOMPARE(PanelsTabsController::panelSetIdentifierAt(i), QString(row.panelSetIdentifier));
            QCOMPARE(panels.widget(i)->objectName(), QString(row.panelSetIdentifier));
        }
        // A new controller is still waiting for its first notification and remembers no name,
        // although a set is already shown.
        QVERIFY(panels.firstCall());
        QVERIFY(panels.lastTab().isEmpty());
    }

    void startsWithTheCurrentClockTypesSet_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("index");
        for (int i = 0; i < clockTypeCount; ++i)
            QTest::addRow("type %d", i) << i << i;
        // Without a current clock type the controller falls back to the first set.
        QTest::newRow("no clock yet") << clockTypeNone << 0;
    }
    void startsWithTheCurrentClockTypesSet()
    {
        QFETCH(int, type);
        QFETCH(int, index);
        // Has to be set before the controller is built, as nothing later in the test tells the
        // controller about it.
        currentClockType = type;
        PanelsTabsController panels;
        QCOMPARE(panels.currentIndex(), index);
    }

    // It names the set already shown, whatever it says.
    void theFirstNotificationIsIgnoredEntirely()
    {
        currentClockType = clockTypeIndex(ClockType::Digital);
        PanelsTabsController panels;
        postPanelSet(QStringLiteral("bendPanels"));
        QCOMPARE(panels.currentIndex(), 1);
        QVERIFY(!panels.firstCall());
        QVERIFY(panels.lastTab().isEmpty());
        QVERIFY(customizeEvents().isEmpty());
        // The same name again now takes effect. As a repeated name sends no second event, the
        // event here shows that the swallowed post was not remembered either.
        postPanelSet(QStringLiteral("bendPanels"));
        QCOMPARE(panels.currentIndex(), 5);
        QCOMPARE(customizeEvents(), QStringList{"bendPanels"});
    }

    void notificationsAfterTheFirst_data()
    {
        QTest::addColumn<QVariantList>("posts");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("lastTab");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("one change") << QVariantList{"digitalPanels"} << 1 << "digitalPanels"
                                    << QStringList{"digitalPanels"};
        // The event depends on the name differing from the last one: the second post finds
        // hibridPanels already remembered and sends nothing.
        QTest::newRow("same name twice, one event")
            << QVariantList{"hibridPanels", "hibridPanels"} << 4 << "hibridPanels" << QStringList{"hibridPanels"};
        QTest::newRow("back and forth")
            << QVariantList{"analogPanels", "bendPanels", "analogPanels"} << 0 << "analogPanels"
            << QStringList{"analogPanels", "bendPanels", "analogPanels"};
        QTest::newRow("unknown name remembered, nothing sent")
            << QVariantList{"sundialPanels"} << 0 << "sundialPanels" << QStringList{};
        // The unknown name replaces the remembered one, so the second digitalPanels counts as a
        // change again and sends a second event, though the index stayed at 1 throughout.
        QTest::newRow("an unknown name between two equal ones")
            << QVariantList{"digitalPanels", "sundialPanels", "digitalPanels"} << 1 << "digitalPanels"
            << QStringList{"digitalPanels", "digitalPanels"};
        // The number 3 and the empty variant leave the index, the remembered name and the events
        // as the first post set them.
        QTest::newRow("not a text: nothing remembered")
            << QVariantList{"fantasyMinutesPanels", 3, QVariant()} << 3 << "fantasyMinutesPanels"
            << QStringList{"fantasyMinutesPanels"};
        QTest::newRow("a sketch identifier is no panel set")
            << QVariantList{"bendSketch"} << 0 << "bendSketch" << QStringList{};
    }
    void notificationsAfterTheFirst()
    {
        QFETCH(QVariantList, posts);
        QFETCH(int, index);
        QFETCH(QString, lastTab);
        QFETCH(QStringList, events);
        currentClockType = clockTypeIndex(ClockType::Analog);
        PanelsTabsController panels;
        // Uses up the ignored first notification, so that each entry of posts is handled in full.
        postPanelSet(QStringLiteral("analogPanels"));
        for (const QVariant &object : posts)
            postPanelSet(object);
        QCOMPARE(panels.currentIndex(), index);
        QCOMPARE(panels.lastTab(), lastTab);
        QCOMPARE(customizeEvents(), events);
    }

    // Reopening the preferences builds a new controller: its first
    // notification is ignored again.
    void aNewControllerIgnoresItsFirstNotificationAgain()
    {
        currentClockType = clockTypeIndex(ClockType::Analog);
        {
            PanelsTabsController panels;
            postPanelSet(QStringLiteral("analogPanels"));
            postPanelSet(QStringLiteral("digitalPanels"));
        }
        // The first controller is destroyed by now. Were it still observing, the post below would
        // add a bendPanels event to the list.
        PanelsTabsController reopened;
        postPanelSet(QStringLiteral("bendPanels"));
        QCOMPARE(reopened.currentIndex(), 0);
        QCOMPARE(customizeEvents(), QStringList{"digitalPanels"});
    }
};

TEMPELO_TEST_MAIN(TestPanelsTabsController)

} // namespace tst_PanelsTabsController

#include "tst_PanelsTabsController.moc"
