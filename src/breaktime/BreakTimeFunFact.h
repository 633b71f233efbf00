#pragma once

#include "platform/Download.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>


// Fetches one fun fact for the break screen. The answer comes from a public
// web service and is not trusted: it must arrive in time, stay small and be
// well-formed UTF-8, and it is only ever shown as plain text. An answer that
// fails those tests changes nothing; a transport or HTTP error is told as
// its description. The request runs in the tempelo-fetch process, as every
// download does.
class BreakTimeFunFact : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 maximumBytes = 1024;
    static constexpr int defaultTimeoutMsec = 15000;

    explicit BreakTimeFunFact(QObject *parent = nullptr);
    ~BreakTimeFunFact() override;

    // Starts the request; one at a time, a new one replaces the last.
    void request(const QUrl &url);
    // Drops the request under way; nothing is told about it.
    void abort();
    bool isRunning() const { return m_download != nullptr; }
    void setTimeout(int msec) { m_timeout.setInterval(msec); }

    static QString noConnectionText() { return QStringLiteral("No internet conexion"); }
    static QString timedOutText() { return QStringLiteral("The request timed out."); }

signals:
    // The text to show: the fact, or what went wrong.
    void answered(const QString &text);

private:
    void finish(bool ok, const QByteArray &body);

    QPointer<Download> m_download;
    QTimer m_timeout;
};
