#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

// One named notification as delivered to observers.
struct Notification
{
    QString name;
    QVariant object;
};

// In-process notification center: names are exact strings, delivery is
// synchronous and in registration order. Every observation belongs to a
// QObject and ends when that object is destroyed.
class NotificationCenter : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<void(const Notification &)>;

    static NotificationCenter &defaultCenter();

    NotificationCenter() = default;

    // An empty name observes every notification.
    quint64 addObserver(QObject *observer, const QString &name, Handler handler);
    void removeObserver(QObject *observer);
    void removeObserver(QObject *observer, const QString &name);
    void removeObservation(quint64 token);

    void post(const QString &name, const QVariant &object = {});

    int observerCount(const QString &name) const;

private:
    struct Entry
    {
        quint64 token = 0;
        QPointer<QObject> observer;
        QString name;
        Handler handler;
    };

    void forget(QObject *observer);

    std::vector<Entry> m_entries;
    QHash<QObject *, QMetaObject::Connection> m_watched;
    quint64 m_nextToken = 1;
};
