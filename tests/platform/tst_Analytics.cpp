/*
 * Checks the usage log that Analytics keeps as lines of JSON: how many events stay, when events
 * are recorded at all, what an event holds, and that the app secret is absent from the log and
 * from Qt's messages. The tests track events, then read them back through recordedEvents() or as
 * the raw file. The log path is made from the test function and data row, so two objects share a
 * log only where one test opens both on it. The fake clock and the message handler are
 * program-wide, so the tests that set them also take them away again.
 */
#include "TestMain.h"

#include "platform/Analytics.h"
#include "platform/Clock.h"

namespace tst_Analytics {

namespace {

const QString kSecret = QStringLiteral("0f3c2a9e-5b7d-4c1e-9a2b-7d6e5f4c3b2a");

// Qt takes a plain function as message handler, which can carry no state, so the list it fills has
// to be reachable from everywhere.
QStringList &capturedMessages()
{
    static QStringList messages;
    return messages;
}

// While this is installed, messages go into the list and are not printed.
void captureMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    capturedMessages().append(message);
}

// A file that cannot be opened reads as empty, so a caller that looks for absent text must first
// check that there is any.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestAnalytics : public QObject
{
    Q_OBJECT
    QString path() const
    {
        return tempelo_test::homeDir() + "/an/" + QTest::currentTestFunction() + QTest::currentDataTag()
            + ".jsonl";
    }

private slots:
    void logKeepsOnlyTheNewestEvents_data()
    {
        QTest::addColumn<int>("alreadyLogged");
        QTest::addColumn<int>("added");
        QTest::addColumn<int>("firstKept");
        QTest::addColumn<int>("lastKept");
        // Capacity 5; events are numbered from 0 across both runs.
        QTest::newRow("under the cap") << 0 << 3 << 0 << 2;
        // Exactly full: five events, 0 to 4, and none dropped yet.
        QTest::newRow("at the cap") << 0 << 5 << 0 << 4;
        QTest::newRow("one over") << 0 << 6 << 1 << 5;
        // Thirteen events are 0 to 12; the last five begin at 13 - 5 = 8.
        QTest::newRow("far over") << 0 << 13 << 8 << 12;
        // Four events from the earlier run and three new ones are 0 to 6; five stay, so 0 and 1 go
        // although the second object never tracked them.
        QTest::newRow("earlier run fills the cap") << 4 << 3 << 2 << 6;
    }
    void logKeepsOnlyTheNewestEvents()
    {
        QFETCH(int, alreadyLogged);
        QFETCH(int, added);
        QFETCH(int, firstKept);
        QFETCH(int, lastKept);
        // Counts on through both runs, so an event's name is its place in the whole sequence.
        int n = 0;
        {
            // The block ends the first object before the second opens the same path, as a program
            // started again would.
            Analytics earlier(path(), 5);
            earlier.start(QString(), {Analytics::Service::UsageAnalytics});
            for (; n < alreadyLogged; ++n)
                earlier.trackEvent(QString::number(n));
        }
        Analytics analytics(path(), 5);
        analytics.start(QString(), {Analytics::Service::UsageAnalytics});
        for (int i = 0; i < added; ++i, ++n)
            analytics.trackEvent(QString::number(n));

        const QList<QJsonObject> events = analytics.recordedEvents();
        QCOMPARE(events.size(), lastKept - firstKept + 1);
        for (int i = 0; i < events.size(); ++i)
            QCOMPARE(events.at(i).value("event").toString(), QString::number(firstKept + i));
        // One line for each event: the file itself is cut to the cap, not just the list handed
        // back.
        QCOMPARE(readAll(path()).count('\n'), events.size());
    }

    void recordsOnlyWhenStartedWithUsageAnalytics_data()
    {
        QTest::addColumn<bool>("started");
        QTest::addColumn<QList<Analytics::Service>>("services");
        QTest::addColumn<int>("recorded");
        using S = Analytics::Service;
        QTest::newRow("never started") << false << QList<S>{} << 0;
        // Being started is not enough: without UsageAnalytics among the services, both events are
        // dropped.
        QTest::newRow("crash reports only") << true << QList<S>{S::CrashReports} << 0;
        QTest::newRow("both services") << true << QList<S>{S::UsageAnalytics, S::CrashReports} << 2;
    }
    void recordsOnlyWhenStartedWithUsageAnalytics()
    {
        QFETCH(bool, started);
        QFETCH(QList<Analytics::Service>, services);
        QFETCH(int, recorded);
        Analytics analytics(path());
        if (started)
            analytics.start(QString(), services);
        analytics.trackEvent("Customize", {{"changeClock", "analogPanels"}});
        analytics.trackEvent("Plain");
        QCOMPARE(analytics.recordedEvents().size(), recorded);
    }

    void eventLineCarriesNameTimeAndProperties()
    {
        // The last argument is in nanoseconds: 250 million of them are the .250 in the time
        // expected below.
        FakeClock clock(QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9), Qt::UTC), 250'000'000);
        Clock::setCurrent(&clock);
        Analytics analytics(path());
        analytics.start(QString(), {Analytics::Service::UsageAnalytics});
        analytics.trackEvent("Customize", {{"changeClock", "bendPanels"}});
        analytics.trackEvent("NoProperties");
        analytics.trackEvent("EmptyProperties", {});
        // Taken away before the checks, since a failing one returns early and the clock is a local
        // that ends with this function.
        Clock::setCurrent(nullptr);

        const QList<QJsonObject> events = analytics.recordedEvents();
        QCOMPARE(events.size(), 3);
        QCOMPARE(events[0].value("time").toString(), QString("2024-03-05T07:08:09.250Z"));
        QCOMPARE(events[0].value("properties").toObject().value("changeClock").toString(), QString("bendPanels"));
        // Properties left out give no key at all, while an empty set that was passed gives an
        // empty object.
        QVERIFY(!events[1].contains("properties"));
        QVERIFY(events[2].value("properties").isObject());
        QVERIFY(events[2].value("properties").toObject().isEmpty());
    }

    void appSecretNeverReachesLogOrConsole()
    {
        capturedMessages().clear();
        // The earlier handler is kept so that it can be put back after both blocks.
        const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
        {
            Analytics analytics(path(), 3);
            analytics.start(kSecret, {Analytics::Service::UsageAnalytics, Analytics::Service::CrashReports});
            QVERIFY(analytics.hasAppSecret());
            // Puts the secret in the event's name, in a property's key and in its value.
            analytics.trackEvent("secret " + kSecret, {{kSecret, "value " + kSecret}});
            for (int i = 0; i < 5; ++i) // forces the capped rewrite as well
                analytics.trackEvent("Event", {{"n", QString::number(i)}});
        }
        {
            // Unwritable log location: the failure message must stay clean too.
            Analytics analytics("/proc/forbidden/log.jsonl");
            analytics.start(kSecret, {Analytics::Service::UsageAnalytics});
            analytics.trackEvent(kSecret);
        }
        // Put back before the checks, so that their own output is not captured.
        qInstallMessageHandler(previous);

        const QByteArray log = readAll(path());
        // An empty log would pass the two checks below without showing anything.
        QVERIFY(!log.isEmpty());
        QVERIFY(!log.contains(kSecret.toUtf8()));
        QVERIFY(!log.contains(kSecret.toUpper().toUtf8()));
        for (const QString &message : capturedMessages())
            QVERIFY2(!message.contains(kSecret, Qt::CaseInsensitive), qPrintable(message));
    }
};

TEMPELO_TEST_MAIN(TestAnalytics)

} // namespace tst_Analytics

#include "tst_Analytics.moc"
