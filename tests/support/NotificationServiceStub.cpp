/*
 * Each stub holds its own bus connection from constructor to destructor, through which Qt delivers
 * callers' messages to the slots.
 */
#include "NotificationServiceStub.h"

namespace tempelo_test {

NotificationServiceStub::NotificationServiceStub(const QString &address, bool answers) : m_answers(answers)
{
    // connectToBus returns the existing connection for a name already in use, so the count keeps
    // stubs apart.
    static int made = 0;
    m_connection = QStringLiteral("notification-service-stub-%1").arg(++made);
    QDBusConnection bus = QDBusConnection::connectToBus(address, m_connection);
    // The object is exported before the name is taken, so a caller who sees the name finds it
    // there.
    m_registered = bus.isConnected()
                   && bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), this,
                                         QDBusConnection::ExportAllSlots)
                   && bus.registerService(QStringLiteral("org.freedesktop.Notifications"));
}

NotificationServiceStub::~NotificationServiceStub()
{
    QDBusConnection bus(m_connection);
    bus.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
    bus.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
    QDBusConnection::disconnectFromBus(m_connection);
}

uint NotificationServiceStub::Notify(const QString &, uint, const QString &, const QString &summary,
                                     const QString &body, const QStringList &, const QVariantMap &, int)
{
    summaries << summary;
    bodies << body;
    if (!m_answers) {
        // Qt now sends no reply itself, and the 0 returned below goes nowhere.
        setDelayedReply(true);
        m_unanswered << message();
        return 0;
    }
    // Counted after the append, so the first id is 1.
    return uint(summaries.size());
}

} // namespace tempelo_test
