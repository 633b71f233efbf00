/*
 * Posts part numbers under a PartTabView's selection name and checks which tab comes to the front
 * and what the afterSelect hook saw. The Fixture supplies the descriptor and records the hook's
 * calls. A test builds the view from that descriptor and then hands its address back to the
 * Fixture, which must happen before the first valid post because the hook reads it. The view
 * listens from construction until it is deleted, shown or not.
 */
#include "TestMain.h"

#include "../panels/PanelFixture.h"
#include "preferences/clocksettings/PartTabView.h"

#include <QLabel>

namespace tst_PartTabView {

using namespace panel_test;

namespace {

const QString selection = QStringLiteral("testPartTabSelection");

// Four parts over three tabs: parts 2 and 3 share "shared", whose page
// follows them through the hook; the maker of "empty" makes nothing.
struct Fixture
{
    // Both lists grow by one entry per hook call: the part, and the tab in front at that moment.
    // The second list is what proves the order of the two steps.
    QList<int> hooked;
    QStringList selectedWhenHooked;
    PartTabView *view = nullptr;

    PartTabView::Descriptor descriptor()
    {
        PartTabView::Descriptor d;
        d.rows = {
            {QStringLiteral("first"), [] { return new QLabel(QStringLiteral("first page")); }},
            {QStringLiteral("empty"), []() -> QWidget * { return nullptr; }},
            {QStringLiteral("shared"), [] { return new QLabel(QStringLiteral("shared page")); }},
        };
        // The position in this list is the part number: 0 gives "first", 1 "empty", 2 and 3
        // "shared".
        d.partTabs = {QStringLiteral("first"), QStringLiteral("empty"), QStringLiteral("shared"),
                      QStringLiteral("shared")};
        d.selectionName = selection;
        d.initialTab = QStringLiteral("empty");
        // The hook captures this Fixture by address, so the Fixture must outlive the view and stay
        // where it is.
        d.afterSelect = [this](int part) {
            hooked << part;
            selectedWhenHooked << view->selectedIdentifier();
        };
        return d;
    }
};

void postPart(const QVariant &part)
{
    NotificationCenter::defaultCenter().post(selection, part);
}

} // namespace

class TestPartTabView : public QObject
{
    Q_OBJECT
private slots:
    void startsOnTheInitialTabWithEveryPage()
    {
        Fixture f;
        PartTabView view(f.descriptor());
        f.view = &view;
        QCOMPARE(view.selectedIdentifier(), QStringLiteral("empty"));
        QCOMPARE(view.descriptor().tabIdentifiers(), (QStringList{"first", "empty", "shared"}));
        QCOMPARE(view.count(), 3);
        // A maker that makes nothing leaves an empty page in the tab's place.
        const QWidget *empty = view.page(QStringLiteral("empty"));
        QVERIFY(empty);
        QCOMPARE(view.indexOf(const_cast<QWidget *>(empty)), 1);
        QVERIFY(empty->findChildren<QWidget *>().isEmpty());
        QCOMPARE(qobject_cast<QLabel *>(view.page(QStringLiteral("shared")))->text(), QStringLiteral("shared page"));
        // An unknown identifier gives null, while "empty" above has a page with nothing in it.
        QVERIFY(!view.page(QStringLiteral("missing")));
        QCOMPARE(view.descriptor().tabForPart(4), QString());
        QCOMPARE(view.descriptor().tabForPart(-1), QString());
        // Opening on the initial tab must not run the hook, which would follow a view pointer that
        // is still null.
        QVERIFY(f.hooked.isEmpty());
    }

    void partSelectsItsTabThenRunsTheHook_data()
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<QString>("tab");
        QTest::newRow("first") << 0 << "first";
        // This tab is already in front at the start, so the row also shows that the hook runs
        // without a tab change.
        QTest::newRow("page that made nothing") << 1 << "empty";
        QTest::newRow("shared, one part") << 2 << "shared";
        QTest::newRow("shared, the other") << 3 << "shared";
    }
    void partSelectsItsTabThenRunsTheHook()
    {
        QFETCH(int, part);
        QFETCH(QString, tab);
        Fixture f;
        PartTabView view(f.descriptor());
        f.view = &view;
        postPart(part);
        QCOMPARE(view.selectedIdentifier(), tab);
        QCOMPARE(view.descriptor().tabForPart(part), tab);
        QCOMPARE(f.hooked, QList<int>{part});
        // If the hook ran before the switch, part 0 would record "empty", the initial tab, instead
        // of "first".
        QCOMPARE(f.selectedWhenHooked, QStringList{tab});
    }

    // The second part of a shared tab reaches the hook with the tab already in front.
    void hookRunsAgainOnTheTabInFront()
    {
        Fixture f;
        PartTabView view(f.descriptor());
        f.view = &view;
        postPart(2);
        postPart(3);
        postPart(3);
        QCOMPARE(f.hooked, (QList<int>{2, 3, 3}));
        QCOMPARE(view.selectedIdentifier(), QStringLiteral("shared"));
    }

    void objectOutsideThePartsChangesNothing_data()
    {
        QTest::addColumn<QVariant>("object");
        QTest::newRow("one past the last") << QVariant(4);
        QTest::newRow("negative") << QVariant(-1);
        // QVariant would convert "2" to 2, 2.5 to a whole number and an empty object to 0, so
        // testing the converted number is not enough. The empty one would even name "first",
        // already in front, and only the hook list would show it.
        QTest::newRow("string") << QVariant("2");
        QTest::newRow("fraction") << QVariant(2.5);
        QTest::newRow("none") << QVariant();
    }
    void objectOutsideThePartsChangesNothing()
    {
        QFETCH(QVariant, object);
        Fixture f;
        PartTabView view(f.descriptor());
        f.view = &view;
        // Selecting a tab directly does not run the hook, so the list is still empty when the
        // object is posted.
        view.selectTab(QStringLiteral("first"));
        postPart(object);
        QCOMPARE(view.selectedIdentifier(), QStringLiteral("first"));
        QVERIFY(f.hooked.isEmpty());
    }

    void followsWhileHiddenAndStopsWithItsEnd()
    {
        const int before = NotificationCenter::defaultCenter().observerCount(selection);
        Fixture f;
        auto *view = new PartTabView(f.descriptor());
        f.view = view;
        QVERIFY(!view->isVisible());
        postPart(0);
        QCOMPARE(view->selectedIdentifier(), QStringLiteral("first"));
        QCOMPARE(NotificationCenter::defaultCenter().observerCount(selection), before + 1);
        // The deleted view must have left the notification centre: if it still observed, part 2
        // would be added after the 0.
        delete view;
        QCOMPARE(NotificationCenter::defaultCenter().observerCount(selection), before);
        postPart(2);
        QCOMPARE(f.hooked, QList<int>{0});
    }
};

TEMPELO_TEST_MAIN(TestPartTabView)

} // namespace tst_PartTabView

#include "tst_PartTabView.moc"
