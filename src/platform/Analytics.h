#pragma once

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>

#include <deque>
#include <memory>

using EventProperties = QMap<QString, QString>;

// The usage-analytics and crash-report client. Events are recorded only in a
// local log of JSON lines in the data folder that keeps the newest entries;
// nothing leaves the machine. The app secret identifies the program to the
// service; it is held in memory and never written anywhere.
class Analytics
{
public:
    enum class Service { UsageAnalytics, CrashReports };
    static constexpr int defaultCapacity = 500;

    explicit Analytics(const QString &logFilePath, int capacity = defaultCapacity);

    static Analytics &shared();
    // Tests point the shared client at a log of their own.
    static void resetShared(const QString &logFilePath, int capacity = defaultCapacity);
    static QString sharedLogFilePath();

    void start(const QString &appSecret, const QList<Service> &services);
    bool isStarted() const { return m_started; }
    bool hasAppSecret() const { return !m_secret.isEmpty(); }
    bool usesService(Service service) const { return m_services.contains(service); }

    // Ignored until the client is started with usage analytics, as a
    // service client that was never started sends nothing.
    void trackEvent(const QString &name);
    void trackEvent(const QString &name, const EventProperties &properties);

    QString logFilePath() const { return m_path; }
    // The recorded events, oldest first; unreadable lines are skipped.
    QList<QJsonObject> recordedEvents() const;

private:
    void record(const QString &name, const EventProperties *properties);
    QString withoutSecret(QString text) const;
    void loadExisting();
    bool rewrite();

    QString m_path;
    int m_capacity;
    QString m_secret;
    QList<Service> m_services;
    bool m_started = false;
    bool m_loaded = false;
    std::deque<QByteArray> m_lines;
};
