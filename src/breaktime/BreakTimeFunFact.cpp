#include "breaktime/BreakTimeFunFact.h"

#include <QDebug>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>

BreakTimeFunFact::BreakTimeFunFact(QObject *parent) : QObject(parent)
{
    m_timeout.setSingleShot(true);
    m_timeout.setInterval(defaultTimeoutMsec);
    connect(&m_timeout, &QTimer::timeout, this, [this] {
        m_timedOut = true;
        if (m_reply)
            m_reply->abort();
    });
}

BreakTimeFunFact::~BreakTimeFunFact()
{
    abort();
}

void BreakTimeFunFact::request(const QUrl &url)
{
    abort();
    m_body.clear();
    m_timedOut = false;
    m_tooLarge = false;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    m_reply = m_manager.get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, &BreakTimeFunFact::readSome);
    connect(m_reply, &QNetworkReply::finished, this, &BreakTimeFunFact::finish);
    m_timeout.start();
}

void BreakTimeFunFact::abort()
{
    m_timeout.stop();
    if (!m_reply)
        return;
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

void BreakTimeFunFact::take(QNetworkReply *reply)
{
    // One byte past the cap is enough to know the answer is too large.
    m_body += reply->read(maximumBytes + 1 - m_body.size());
    if (m_body.size() > maximumBytes)
        m_tooLarge = true;
}

void BreakTimeFunFact::readSome()
{
    if (!m_reply)
        return;
    take(m_reply);
    if (m_tooLarge)
        m_reply->abort();
}

void BreakTimeFunFact::finish()
{
    m_timeout.stop();
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    if (!reply)
        return;
    reply->deleteLater();
    if (m_tooLarge) {
        qWarning() << "Fun fact dropped: the answer is larger than" << maximumBytes << "bytes";
        return;
    }
    if (m_timedOut) {
        emit answered(timedOutText());
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        emit answered(reply->errorString());
        return;
    }
    take(reply);
    if (m_tooLarge) {
        qWarning() << "Fun fact dropped: the answer is larger than" << maximumBytes << "bytes";
        return;
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(m_body);
    if (utf8.hasError()) {
        qWarning() << "Fun fact dropped: the answer is not UTF-8";
        return;
    }
    emit answered(text);
}
