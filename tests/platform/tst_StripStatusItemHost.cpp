/*
 * Checks where the strip of buttons lands on the primary screen as items come and go. A table
 * gives runs of add and remove steps; each run is played on a fresh host, with the event loop run
 * after every step, and the strip's visibility, geometry and button anchors are compared with
 * values computed from the number of items present. A second test checks the order of the buttons.
 */
#include "TestMain.h"

#include "platform/StripStatusItemHost.h"

#include <QScreen>

namespace tst_StripStatusItemHost {

using Item = StatusItemHost::Item;

namespace {

// One step of a run: an item put in (true) or taken out (false).
struct Step
{
    Item item;
    bool add;
};
using Steps = QList<Step>;

QString nameOf(Item item)
{
    switch (item) {
    case Item::Menu: return QStringLiteral("menu");
    case Item::WorldClock: return QStringLiteral("world clock");
    case Item::Alarms: return QStringLiteral("alarms");
    }
    // Reached only by a value outside the three cases; with no default in the switch, a compiler
    // can point out an enumerator added later.
    return {};
}

} // namespace

// The strip stands at the top right of the available area, wholly inside it,
// after every item added or removed, also once the event loop has run.
class TestStripStatusItemHost : public QObject
{
    Q_OBJECT

    static QRect area() { return QGuiApplication::primaryScreen()->availableGeometry(); }

    static void settle()
    {
        // Handling one event can post another, so several passes let the strip reach its final
        // place before it is measured.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

private slots:
    void placedInsideAfterEachChange_data()
    {
        QTest::addColumn<Steps>("steps");
        QTest::newRow("one item") << Steps{{Item::Menu, true}};
        QTest::newRow("a second item to the shown strip") << Steps{{Item::Menu, true}, {Item::WorldClock, true}};
        QTest::newRow("all three one by one")
            << Steps{{Item::Alarms, true}, {Item::Menu, true}, {Item::WorldClock, true}};
        QTest::newRow("the middle one removed")
            << Steps{{Item::Menu, true}, {Item::WorldClock, true}, {Item::Alarms, true}, {Item::WorldClock, false}};
        // Passes through zero items after the fourth step, so the strip has to hide and then come
        // back at the right place and size.
        QTest::newRow("emptied and filled again")
            << Steps{{Item::Menu, true}, {Item::Alarms, true}, {Item::Menu, false}, {Item::Alarms, false},
                     {Item::WorldClock, true}, {Item::Menu, true}};
    }
    void placedInsideAfterEachChange()
    {
        QFETCH(Steps, steps);
        StripStatusItemHost host;
        QWidget *strip = host.strip();
        for (const Step &step : steps) {
            if (step.add)
                host.setItem(step.item, QIcon(), nameOf(step.item), [](const QRect &) {});
            else
                host.removeItem(step.item);
            settle();
            const QString what = (step.add ? QStringLiteral("after adding ") : QStringLiteral("after removing "))
                                 + nameOf(step.item);
            int count = 0;
            for (Item item : {Item::Menu, Item::WorldClock, Item::Alarms})
                count += host.hasItem(item);
            QCOMPARE(strip->isVisible(), count > 0);
            // An empty strip has only to be hidden; its geometry goes unchecked and the run
            // continues with the next step.
            if (count == 0)
                continue;
            const int b = StripStatusItemHost::buttonSize;
            // The width is the buttons, 2 pixels between neighbours and 2 at each end: one item
            // gives b + 4, three give 3b + 2 * 2 + 4 = 3b + 8. QRect::right() is the last column
            // inside the area, so 1 is added to get the edge from which the margin is measured.
            const QRect want(area().right() + 1 - StripStatusItemHost::screenMargin - (count * b + (count - 1) * 2 + 4),
                             area().top() + StripStatusItemHost::screenMargin, count * b + (count - 1) * 2 + 4, b + 4);
            QVERIFY2(strip->geometry() == want,
                     qPrintable(what + QStringLiteral(": at %1,%2 %3x%4")
                                           .arg(strip->x()).arg(strip->y()).arg(strip->width()).arg(strip->height())));
            // Every button can be clicked: none is cut by the screen's edge.
            for (Item item : {Item::Menu, Item::WorldClock, Item::Alarms}) {
                if (!host.hasItem(item))
                    continue;
                const QRect anchor = host.anchorRect(item);
                QVERIFY2(anchor.size() == QSize(b, b) && area().contains(anchor), qPrintable(what));
            }
        }
    }

    // The main item is the rightmost button, the alarms item the leftmost.
    void itemsStandRightToLeft()
    {
        StripStatusItemHost host;
        for (Item item : {Item::Menu, Item::WorldClock, Item::Alarms})
            host.setItem(item, QIcon(), nameOf(item), [](const QRect &) {});
        settle();
        QVERIFY(host.anchorRect(Item::Alarms).right() < host.anchorRect(Item::WorldClock).left());
        QVERIFY(host.anchorRect(Item::WorldClock).right() < host.anchorRect(Item::Menu).left());
        // The 2 pixels are the strip's inner margin at its right end.
        QCOMPARE(host.anchorRect(Item::Menu).right(), host.strip()->geometry().right() - 2);
    }
};

TEMPELO_TEST_MAIN(TestStripStatusItemHost)

} // namespace tst_StripStatusItemHost

#include "tst_StripStatusItemHost.moc"
