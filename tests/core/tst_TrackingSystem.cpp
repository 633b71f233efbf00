/*
 * Sends events through the tracking layer and inspects what the analytics object recorded, either
 * in memory or in its log file. Settings and analytics are shared by the whole process, so each
 * test row first replaces both and starts tracking anew. The main concern is the cut of property
 * values to 125 characters as a reader counts them, not as UTF-16 units.
 */
#include "TestMain.h"

#include "core/TrackingSystem.h"
#include "platform/UserDefaults.h"

namespace tst_TrackingSystem {

namespace {
const QString kSecret = QStringLiteral("7c1d4e2f-3a5b-4d6c-8e9f-0a1b2c3d4e5f");
const QString kGrin = QStringLiteral("\U0001F600");
// A family: four people joined by zero-width joiners, one visible character.
const QString kFamily = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466");
} // namespace

class TestTrackingSystem : public QObject
{
    Q_OBJECT

    QString logPath() const
    {
        // Function name and data tag together give each row its own log, so no row reads events
        // left by another.
        return tempelo_test::homeDir() + "/ts/" + QTest::currentTestFunction() + QTest::currentDataTag()
            + ".jsonl";
    }
    void startFresh()
    {
        // The order matters: the secret must be in the fresh settings, and the new analytics
        // object in place, before tracking starts and picks both up.
        UserDefaults::resetStandard(tempelo_test::homeDir() + "/ts/defaults.json");
        UserDefaults::standard().setString(TrackingSystem::appSecretKey, kSecret);
        Analytics::resetShared(logPath());
        TrackingSystem::startTracking();
    }

private slots:
    void startUsesSecretFromSettingsAndBothServices()
    {
        startFresh();
        Analytics &a = Analytics::shared();
        QVERIFY(a.isStarted());
        QVERIFY(a.hasAppSecret());
        QVERIFY(a.usesService(Analytics::Service::UsageAnalytics));
        QVERIFY(a.usesService(Analytics::Service::CrashReports));
        // The secret is sent as a property value on purpose. At 36 characters it is well below the
        // cut, so its absence from the log cannot be due to shortening.
        TrackingSystem::trackEvent("Customize", {{"changeClock", kSecret}});
        QFile log(logPath());
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray bytes = log.readAll();
        // Finding the event name shows that the event was written, which gives the next check its
        // meaning.
        QVERIFY(bytes.contains("Customize"));
        QVERIFY(!bytes.contains(kSecret.toUtf8()));
    }

    void propertyValuesAreCutToUserPerceivedCharacters_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("sent");
        const QString a124(124, 'a');
        const QString a125(125, 'a');
        QTest::newRow("empty") << QString() << QString("nil");
        QTest::newRow("short ascii") << QString("analogPanels") << QString("analogPanels");
        QTest::newRow("exactly 125") << a125 << a125;
        QTest::newRow("126") << a125 + "b" << a125;
        QTest::newRow("300") << QString(300, 'x') << QString(125, 'x');
        // The emoji takes two UTF-16 units, so the kept text has 126 units but 125 characters. A
        // cut by units would split the surrogate pair.
        QTest::newRow("emoji straddling the cut") << a124 + kGrin + "b" << a124 + kGrin;
        QTest::newRow("emoji just past the cut") << a125 + kGrin << a125;
        QTest::newRow("125 emoji") << kGrin.repeated(125) << kGrin.repeated(125);
        QTest::newRow("126 emoji") << kGrin.repeated(126) << kGrin.repeated(125);
        // The family is 11 units long, four pairs and three joiners, yet counts as one character
        // and is kept whole.
        QTest::newRow("joined emoji at the cut") << a124 + kFamily + "b" << a124 + kFamily;
        QTest::newRow("combining accent") << QString("e\u0301").repeated(126) << QString("e\u0301").repeated(125);
    }
    void propertyValuesAreCutToUserPerceivedCharacters()
    {
        QFETCH(QString, value);
        QFETCH(QString, sent);
        startFresh();
        TrackingSystem::trackEvent("Event", {{"key", value}, {"other", "kept"}});
        const QList<QJsonObject> events = Analytics::shared().recordedEvents();
        QCOMPARE(events.size(), 1);
        const QJsonObject props = events.first().value("properties").toObject();
        // QJsonObject returns its keys sorted, so this order does not depend on how the event was
        // built.
        QCOMPARE(props.keys(), QStringList({"key", "other"}));
        QCOMPARE(props.value("key").toString(), sent);
        QCOMPARE(props.value("other").toString(), QString("kept"));
    }

    void eventWithoutPropertiesIsSentByNameAlone()
    {
        startFresh();
        TrackingSystem::trackEvent("DatabaseOpenFailed");
        TrackingSystem::trackEvent("Empty", {});
        const QList<QJsonObject> events = Analytics::shared().recordedEvents();
        QCOMPARE(events.size(), 2);
        QCOMPARE(events[0].value("event").toString(), QString("DatabaseOpenFailed"));
        // Leaving the properties out omits the key altogether, whereas passing an empty set still
        // sends it.
        QVERIFY(!events[0].contains("properties"));
        QVERIFY(events[1].contains("properties"));
    }
};

TEMPELO_TEST_MAIN(TestTrackingSystem)

} // namespace tst_TrackingSystem

#include "tst_TrackingSystem.moc"
