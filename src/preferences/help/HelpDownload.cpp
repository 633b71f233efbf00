/*
 * Downloads one address into memory with Qt's network classes and reports the outcome through
 * finished. After start, each readyRead appends to m_data and checks the cap, and complete judges
 * the result, whether the transfer ended by itself or was aborted.
 */
#include "preferences/help/HelpDownload.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {
constexpr int transferTimeoutMs = 30000;
}

HelpDownload::HelpDownload(const QUrl &url, qint64 maxBytes, QObject *parent)
    : QObject(parent)
    , m_url(url)
    , m_maxBytes(maxBytes)
{
}

bool HelpDownload::start()
{
    if (m_reply || !m_url.isValid() || m_url.isRelative())
        return false;
    m_network = new QNetworkAccessManager(this);
    QNetworkRequest request(m_url);
    request.setTransferTimeout(transferTimeoutMs);
    m_reply = m_network->get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, [this] {
        m_data += m_reply->readAll();
        if (m_data.size() > m_maxBytes) {
            // Set before abort, which can emit finished at once and so run complete inside this
            // call.
            m_tooLarge = true;
            m_reply->abort();
        }
    });
    connect(m_reply, &QNetworkReply::finished, this, &HelpDownload::complete);
    return true;
}

void HelpDownload::complete()
{
    if (!m_tooLarge)
        m_data += m_reply->readAll();
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Status 0 means the reply carried no HTTP status; 204 passes, 304 fails.
    const bool ok = !m_tooLarge && m_data.size() <= m_maxBytes && m_reply->error() == QNetworkReply::NoError
                    && (status == 0 || (status >= 200 && status < 300));
    m_reply->deleteLater();
    m_reply = nullptr;
    emit finished(ok, ok ? m_data : QByteArray());
    m_data.clear();
}
