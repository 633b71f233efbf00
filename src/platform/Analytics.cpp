/*
 * Keeps a bounded log of usage events, one JSON object per line. Both trackEvent() overloads end
 * in record(), which builds the entry, adds it to the lines in memory and writes the whole file
 * anew. The earlier log is read once, just before the first event is added. recordedEvents() goes
 * to the file instead, so it also works on a client that was never started.
 */
#include "platform/Analytics.h"

#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/FileWriter.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include <algorithm>

namespace {

std::unique_ptr<Analytics> &sharedInstance()
{
    static std::unique_ptr<Analytics> instance;
    return instance;
}

const QString kHidden = QStringLiteral("<hidden>");

} // namespace

// A capacity of at least 1 keeps the line just added from being dropped at once by the trimming in
// record().
Analytics::Analytics(const QString &logFilePath, int capacity)
    : m_path(logFilePath), m_capacity(std::max(1, capacity))
{
}

QString Analytics::sharedLogFilePath()
{
    return QDir(DataFolder::path()).filePath(QStringLiteral("AnalyticsEvents.jsonl"));
}

Analytics &Analytics::shared()
{
    auto &instance = sharedInstance();
    if (!instance)
        instance = std::make_unique<Analytics>(sharedLogFilePath());
    return *instance;
}

// Destroys the previous shared client, so a reference taken from shared() before this call must
// not be used afterwards.
void Analytics::resetShared(const QString &logFilePath, int capacity)
{
    sharedInstance() = std::make_unique<Analytics>(logFilePath, capacity);
}

void Analytics::start(const QString &appSecret, const QList<Service> &services)
{
    m_secret = appSecret;
    m_services = services;
    m_started = true;
}

void Analytics::trackEvent(const QString &name)
{
    record(name, nullptr);
}

void Analytics::trackEvent(const QString &name, const EventProperties &properties)
{
    record(name, &properties);
}

QString Analytics::withoutSecret(QString text) const
{
    // Replacing an empty string would match between all characters and fill the text with the
    // marker.
    if (!m_secret.isEmpty())
        text.replace(m_secret, kHidden);
    return text;
}

void Analytics::record(const QString &name, const EventProperties *properties)
{
    if (!m_started || !usesService(Service::UsageAnalytics))
        return;
    const Clock::WallTime wall = Clock::current().wallTime();
    QJsonObject entry;
    // Whole milliseconds are kept: 123456789 ns adds 123 ms, written as ".123Z".
    entry.insert(QStringLiteral("time"), QDateTime::fromSecsSinceEpoch(wall.seconds, Qt::UTC)
                                             .addMSecs(wall.nanosecond / 1'000'000)
                                             .toString(Qt::ISODateWithMs));
    entry.insert(QStringLiteral("event"), withoutSecret(name));
    if (properties) {
        QJsonObject props;
        for (auto it = properties->begin(); it != properties->end(); ++it)
            props.insert(withoutSecret(it.key()), withoutSecret(it.value()));
        entry.insert(QStringLiteral("properties"), props);
    }

    // Must come before the push: the rewrite replaces the file, so earlier events not yet in
    // memory would be lost.
    loadExisting();
    m_lines.push_back(QJsonDocument(entry).toJson(QJsonDocument::Compact));
    while (int(m_lines.size()) > m_capacity)
        m_lines.pop_front();
    // Written whole each time: an appended line the disk cut short would
    // leave the log with half an event.
    rewrite();
}

void Analytics::loadExisting()
{
    if (m_loaded)
        return;
    // Set before the file is opened, so a log that does not exist yet is not looked for again at
    // each event.
    m_loaded = true;
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.isEmpty())
            continue;
        m_lines.push_back(line);
        // Trimmed while reading, so even a log longer than the capacity leaves only its newest
        // lines in memory.
        if (int(m_lines.size()) > m_capacity)
            m_lines.pop_front();
    }
}

// After a failed write the lines stay in m_lines, so the next event's rewrite includes them again.
bool Analytics::rewrite()
{
    QByteArray text;
    for (const QByteArray &line : m_lines)
        text += line + '\n';
    return bool(FileWriter::write(m_path, text, QCoreApplication::translate("Analytics", "The usage log")));
}

QList<QJsonObject> Analytics::recordedEvents() const
{
    QList<QJsonObject> events;
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return events;
    while (!file.atEnd()) {
        const QJsonDocument doc = QJsonDocument::fromJson(file.readLine());
        // A line that does not parse gives a null document, which is no object.
        if (doc.isObject())
            events.append(doc.object());
    }
    return events;
}
