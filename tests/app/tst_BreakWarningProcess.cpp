/*
 * Runs the program against a private D-Bus session bus and checks that its break warning arrives
 * there once, on time and with the right text. The test starts the bus, claims the notification
 * name on it, seeds the settings, and only then launches the program. Calls to the service land in
 * two lists that the test polls.
 */
#include "TestMain.h"
#include "ProgramProcess.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QElapsedTimer>

namespace tst_BreakWarningProcess {

// Stands in for the desktop's notification service on a bus of the test's own.
class NotificationService : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    QStringList summaries;
    QStringList bodies;

public slots:
    // Both lists grow together, so one index finds a summary and its body. The returned id is the
    // new count: 1 for the first call, never 0.
    uint Notify(const QString &, uint, const QString &, const QString &summary, const QString &body,
                const QStringList &, const QVariantMap &, int)
    {
        summaries << summary;
        bodies << body;
        return uint(summaries.size());
    }
    QStringList GetCapabilities() { return {QStringLiteral("body")}; }
    void CloseNotification(uint) {}
};

class TestBreakWarningProcess : public QObject
{
    Q_OBJECT

    QProcess m_bus;
    tempelo_test::ProgramRuns m_runs;

private slots:
    // Runs even when a check has returned early from the test, so no launched program outlives it.
    void cleanup() { m_runs.killAll(); }
    void cleanupTestCase()
    {
        m_bus.kill();
        m_bus.waitForFinished(3000);
    }

    // Always on, 3 minutes between breaks: the warning comes a minute after
    // the start (3 × 60 − 120 s), through the session's notification service.
    void warnsTwoMinutesAhead()
    {
        // Without forking, the daemon stays this process's child, so killing m_bus ends it; its
        // address comes on standard output.
        m_bus.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address=1"});
        QVERIFY(m_bus.waitForStarted(5000));
        QVERIFY(m_bus.waitForReadyRead(5000));
        const QString address = QString::fromUtf8(m_bus.readLine()).trimmed();
        QVERIFY(!address.isEmpty());
        QDBusConnection bus = QDBusConnection::connectToBus(address, QStringLiteral("notifications"));
        QVERIFY(bus.isConnected());
        NotificationService service;
        QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &service,
                                   QDBusConnection::ExportAllSlots));
        QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.Notifications")));

        QVERIFY(tempelo_test::seedDefaults({{"BTEnableBreakTime", true},
                                            {"BTenableBreakTimeAlways", true},
                                            {"BTTimeBetweenBreaks", 3}}));
        // Set before the launch, because a child process receives its environment when it starts.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QElapsedTimer started;
        started.start();
        m_runs.start();

        // The wait runs the event loop, which delivers the Notify calls; 80 s leaves 20 s beyond
        // the expected 60.
        QTRY_VERIFY_WITH_TIMEOUT(service.summaries.contains(QStringLiteral("2 minutes")), 80000);
        const qint64 after = started.elapsed();
        QVERIFY2(after >= 59000, qPrintable(QString::number(after)));
        const qsizetype i = service.summaries.indexOf(QStringLiteral("2 minutes"));
        QCOMPARE(service.bodies.at(i), QStringLiteral("You have 2 minutes until your next break."));
        QCOMPARE(service.summaries.count(QStringLiteral("2 minutes")), 1);
        QDBusConnection::disconnectFromBus(QStringLiteral("notifications"));
    }
};

TEMPELO_TEST_MAIN(TestBreakWarningProcess)

} // namespace tst_BreakWarningProcess

#include "tst_BreakWarningProcess.moc"
