#pragma once

#include <QByteArray>
#include <QObject>
#include <QUrl>

class QProcess;

// One download of a file the help site serves. Replies are untrusted: a
// transfer that stalls times out, one that outlasts its deadline (ten minutes
// unless set) or grows past its cap is cut off, and each counts as failed. The transfer runs in a short-lived tempelo-fetch
// process, as a background session would, so the network and TLS libraries
// never stay in the clock's own memory.
class HelpDownload : public QObject
{
    Q_OBJECT
public:
    HelpDownload(const QUrl &url, qint64 maxBytes, QObject *parent = nullptr);
    ~HelpDownload() override;

    // The longest the whole transfer may take, however steadily bytes come;
    // set before start().
    void setDeadline(int ms) { m_deadlineMs = ms; }

    // Starts nothing when the address is not a valid URL; false then.
    bool start();

    // Where tempelo-fetch lies for a program in `programFolder`: beside it
    // in the build tree, in libexec/tempelo when installed, and in bin/ for
    // the build tree's test programs. Empty when there is none.
    static QString fetchProgram(const QString &programFolder);

signals:
    // Once per started download; `data` is empty when it failed.
    void finished(bool ok, const QByteArray &data);

private:
    void complete(bool ok);

    QUrl m_url;
    qint64 m_maxBytes;
    QProcess *m_process = nullptr;
    QByteArray m_data;
    bool m_tooLarge = false;
    int m_deadlineMs = 0;
};
