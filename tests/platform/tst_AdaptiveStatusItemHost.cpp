#include "FakeStatusItemHost.h"
#include "TestMain.h"

#include "platform/AdaptiveStatusItemHost.h"

#include <QPointer>
#include <QSignalSpy>

namespace tst_AdaptiveStatusItemHost {

using Item = StatusItemHost::Item;

namespace {
// Hosts made for the switch, by place, so a test can see which one lives.
struct Places
{
    QList<QPointer<FakeStatusItemHost>> made;
    QList<bool> inTray;

    AdaptiveStatusItemHost::Factory factory()
    {
        return [this](bool tray) {
            auto host = std::make_unique<FakeStatusItemHost>();
            made << host.get();
            inTray << tray;
            return host;
        };
    }
    FakeStatusItemHost *current() const { return made.isEmpty() ? nullptr : made.last().data(); }
};

QImage imageOf(const QIcon &icon)
{
    return icon.pixmap(16, 16).toImage();
}

QIcon filled(Qt::GlobalColor colour)
{
    QPixmap p(16, 16);
    p.fill(colour);
    return QIcon(p);
}
} // namespace

class TestAdaptiveStatusItemHost : public QObject
{
    Q_OBJECT

private slots:
    // Items made in the strip move to the tray and back, each with its own
    // image, tooltip and action, and the old place is gone first.
    void itemsMoveWithTheirState()
    {
        Places places;
        AdaptiveStatusItemHost host(false, places.factory());
        QSignalSpy moved(&host, &StatusItemHost::itemsMoved);
        QList<QRect> clicks;
        host.setItem(Item::Menu, filled(Qt::red), "Menu", [&](const QRect &r) { clicks << r; });
        host.setItem(Item::Alarms, filled(Qt::blue), "Alarms", {});
        host.setItem(Item::Menu, filled(Qt::green), "Menu again", [&](const QRect &r) { clicks << r; });
        QCOMPARE(places.inTray, QList<bool>{false});

        QPointer<FakeStatusItemHost> strip = places.current();
        host.setTrayPresent(true);
        QVERIFY(!strip);
        QCOMPARE(places.inTray, (QList<bool>{false, true}));
        QVERIFY(host.inTray());
        QCOMPARE(moved.count(), 1);
        FakeStatusItemHost *tray = places.current();
        QCOMPARE(tray->items.keys(), (QList<int>{int(Item::Menu), int(Item::Alarms)}));
        QCOMPARE(tray->items[int(Item::Menu)].toolTip, QStringLiteral("Menu again"));
        QCOMPARE(imageOf(tray->items[int(Item::Menu)].icon), imageOf(filled(Qt::green)));
        QCOMPARE(host.anchorRect(Item::Alarms), tray->anchorRect(Item::Alarms));
        tray->click(Item::Menu);
        QCOMPARE(clicks, QList<QRect>{tray->anchorRect(Item::Menu)});

        // A removed item does not come back with the next move.
        host.removeItem(Item::Alarms);
        QVERIFY(!host.hasItem(Item::Alarms));
        host.setTrayPresent(false);
        QCOMPARE(places.current()->items.keys(), QList<int>{int(Item::Menu)});
        QCOMPARE(moved.count(), 2);

        // Where they already are, nothing moves.
        host.setTrayPresent(false);
        QCOMPARE(places.made.size(), 3);
        QCOMPARE(moved.count(), 2);
    }

    // A panel that restarts (gone, back within the settling time) moves
    // nothing; a lasting change moves once after it.
    void presenceSettlesBeforeAMove()
    {
        Places places;
        AdaptiveStatusItemHost host(true, places.factory());
        QSignalSpy moved(&host, &StatusItemHost::itemsMoved);
        host.setItem(Item::Menu, filled(Qt::red), "Menu", {});
        host.trayPresenceChanged(false);
        host.trayPresenceChanged(true);
        QTest::qWait(AdaptiveStatusItemHost::settleMilliseconds * 2);
        QCOMPARE(moved.count(), 0);
        QCOMPARE(places.made.size(), 1);

        host.trayPresenceChanged(false);
        QVERIFY(host.inTray());
        QTRY_COMPARE(moved.count(), 1);
        QVERIFY(!host.inTray());
        QVERIFY(places.current()->hasItem(Item::Menu));
    }
};

TEMPELO_TEST_MAIN(TestAdaptiveStatusItemHost)

} // namespace tst_AdaptiveStatusItemHost

#include "tst_AdaptiveStatusItemHost.moc"
