/*
 * Posts notifications by name and records which observers hear them, in what order and until when.
 * Each test has a centre of its own, and its callbacks write to local variables that are compared
 * right after post returns, so delivery has to happen within the call, without an event loop. An
 * observer is tied to a QObject, whose destruction ends it.
 */
#include "TestMain.h"

#include "platform/NotificationCenter.h"

namespace tst_NotificationCenter {

class TestNotificationCenter : public QObject
{
    Q_OBJECT
private slots:
    void deliversInRegistrationOrderWithObject()
    {
        NotificationCenter center;
        QObject a, b;
        QStringList seen;
        // b registers before a although a is declared first, so the order seen can only come from
        // registration.
        center.addObserver(&b, "n1", [&](const Notification &n) { seen << "b:" + n.object.toString(); });
        center.addObserver(&a, "n1", [&](const Notification &n) { seen << "a:" + n.object.toString(); });
        center.addObserver(&a, "other", [&](const Notification &) { seen << "other"; });
        center.post("n1", QStringLiteral("x"));
        // The inner parentheses keep the macro from splitting the list at its comma.
        QCOMPARE(seen, (QStringList{"b:x", "a:x"}));
    }

    void namesAreExact()
    {
        NotificationCenter center;
        QObject o;
        int hits = 0;
        center.addObserver(&o, "notificationRedrawAnalogTicks", [&](const Notification &) { ++hits; });
        center.post("notificationredrawanalogticks");
        // Differs only by the trailing space: names are not trimmed, nor is case folded above.
        center.post("notificationRedrawAnalogTicks ");
        QCOMPARE(hits, 0);
        center.post("notificationRedrawAnalogTicks");
        QCOMPARE(hits, 1);
    }

    void emptyNameObservesEverything()
    {
        NotificationCenter center;
        QObject o;
        QStringList seen;
        center.addObserver(&o, QString(), [&](const Notification &n) { seen << n.name; });
        center.post("a");
        center.post("b");
        QCOMPARE(seen, (QStringList{"a", "b"}));
    }

    void observerEndsWithItsObject()
    {
        NotificationCenter center;
        int hits = 0;
        {
            QObject o;
            center.addObserver(&o, "n", [&](const Notification &) { ++hits; });
            QCOMPARE(center.observerCount("n"), 1);
        }
        // No removeObserver call was made; the end of the object's scope alone brings the count
        // from 1 to 0.
        QCOMPARE(center.observerCount("n"), 0);
        center.post("n");
        QCOMPARE(hits, 0);
    }

    void removalDuringDeliveryIsHonoured()
    {
        NotificationCenter center;
        // On the heap, so that the first callback can delete it in the middle of a delivery. It
        // must register second: its turn is then still to come when it goes, and a callback run
        // from a list copied beforehand would show up as a hit.
        auto *second = new QObject;
        QObject first;
        int secondHits = 0;
        center.addObserver(&first, "n", [&](const Notification &) { delete second; });
        center.addObserver(second, "n", [&](const Notification &) { ++secondHits; });
        center.post("n");
        QCOMPARE(secondHits, 0);
        QCOMPARE(center.observerCount("n"), 1);
    }

    void removeByNameKeepsOthers()
    {
        NotificationCenter center;
        QObject o;
        int a = 0, b = 0;
        center.addObserver(&o, "a", [&](const Notification &) { ++a; });
        center.addObserver(&o, "b", [&](const Notification &) { ++b; });
        // Removal takes object and name together: the same object still hears "b".
        center.removeObserver(&o, "a");
        center.post("a");
        center.post("b");
        QCOMPARE(a, 0);
        QCOMPARE(b, 1);
    }
};

TEMPELO_TEST_MAIN(TestNotificationCenter)

} // namespace tst_NotificationCenter

#include "tst_NotificationCenter.moc"
