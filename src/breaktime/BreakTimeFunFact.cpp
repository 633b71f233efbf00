/*
 * Runs one download at a time under a single-shot timer and turns its end into at most one
 * answered() text. request() starts both; whichever ends first, timer or download, stops the other
 * and clears m_download.
 */
#include "breaktime/BreakTimeFunFact.h"

#include "platform/Download.h"

#include <QDebug>
#include <QStringDecoder>

namespace {
// The fetch program's own watch runs past ours, so a slow answer is told as
// timed out by us rather than as its cancelled transfer.
constexpr int funFactFetchGraceMs = 2000;
} // namespace

BreakTimeFunFact::BreakTimeFunFact(QObject *parent) : QObject(parent)
{
    m_timeout.setSingleShot(true);
    m_timeout.setInterval(defaultTimeoutMsec);
    connect(&m_timeout, &QTimer::timeout, this, [this] {
        if (!m_download)
            return;
        abort();
        emit answered(timedOutText());
    });
}

BreakTimeFunFact::~BreakTimeFunFact()
{
    abort();
}

void BreakTimeFunFact::request(const QUrl &url)
{
    abort();
    auto *download = new Download(url, maximumBytes, this);
    // With the default timeout both limits come to 15000 + 2000 = 17000 ms.
    download->setStallTimeout(m_timeout.interval() + funFactFetchGraceMs);
    download->setDeadline(m_timeout.interval() + funFactFetchGraceMs);
    connect(download, &Download::finished, this, &BreakTimeFunFact::finish);
    // On a failed start m_download is still null, so isRunning() is false while answered() is
    // emitted, before request() returns.
    if (!download->start()) {
        delete download;
        emit answered(noConnectionText());
        return;
    }
    m_download = download;
    m_timeout.start();
}

void BreakTimeFunFact::abort()
{
    m_timeout.stop();
    if (!m_download)
        return;
    Download *download = m_download;
    m_download = nullptr;
    // Cut off first, so that a signal sent during the deletion cannot reach finish().
    download->disconnect(this);
    // Its end takes the fetch process with it.
    delete download;
}

void BreakTimeFunFact::finish(bool ok, const QByteArray &body)
{
    m_timeout.stop();
    Download *download = m_download;
    m_download = nullptr;
    if (!download)
        return;
    // Deferred because the download is still emitting finished(), and its error details are read
    // below.
    download->deleteLater();
    if (!ok) {
        if (download->wasTooLarge()) {
            qWarning() << "Fun fact dropped: the answer is larger than" << maximumBytes << "bytes";
            return;
        }
        const QString why = download->errorText();
        emit answered(why.isEmpty() ? noConnectionText() : why);
        return;
    }
    // Stateless makes a character cut short at the end of the body an error instead of input held
    // for a next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(body);
    if (utf8.hasError()) {
        qWarning() << "Fun fact dropped: the answer is not UTF-8";
        return;
    }
    emit answered(text);
}
