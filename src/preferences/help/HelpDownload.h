#pragma once

#include <QByteArray>
#include <QObject>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// One download of a small file the help site serves. Replies are untrusted:
// a transfer that stalls times out, and one that grows past its cap is cut
// off and counts as failed.
class HelpDownload : public QObject
{
    Q_OBJECT
public:
    HelpDownload(const QUrl &url, qint64 maxBytes, QObject *parent = nullptr);

    // Starts nothing when the address is not a valid URL; false then.
    bool start();

signals:
    // Once per started download; `data` is empty when it failed.
    void finished(bool ok, const QByteArray &data);

private:
    void complete();

    QUrl m_url;
    qint64 m_maxBytes;
    QNetworkAccessManager *m_network = nullptr;
    QNetworkReply *m_reply = nullptr;
    QByteArray m_data;
    bool m_tooLarge = false;
};
