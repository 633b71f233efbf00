#pragma once

// Stands in for the desktop's notification service on a session bus of the
// test's own (see PrivateSessionBus): it records what it is asked to show,
// or, told not to answer, keeps the caller waiting for good.

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

namespace tempelo_test {

class NotificationServiceStub : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    // Connects to the bus at address under a name of its own; registered()
    // tells whether it took the service's name.
    explicit NotificationServiceStub(const QString &address, bool answers = true);
    ~NotificationServiceStub() override;

    bool registered() const { return m_registered; }

    QStringList summaries;
    QStringList bodies;
    // The ids the program took back, in order; Notify's id is the count of
    // notices shown so far.
    QList<uint> closed;

public slots:
    uint Notify(const QString &appName, uint replacesId, const QString &icon, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints, int timeout);
    QStringList GetCapabilities() { return {QStringLiteral("body")}; }
    void CloseNotification(uint id) { closed << id; }

private:
    QString m_connection;
    bool m_answers;
    bool m_registered = false;
    QList<QDBusMessage> m_unanswered;
};

} // namespace tempelo_test
