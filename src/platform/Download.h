#pragma once

#include <QByteArray>
#include <QObject>
#include <QUrl>

class QProcess;

// One download from the web (the help site's files, the break's fun fact).
// Replies are untrusted: a transfer that stalls times out, one that outlasts
// its deadline (ten minutes unless set) or grows past its cap is cut off, and
// each counts as failed. The transfer runs in a short-lived tempelo-fetch
// process, as a background session would, so the network library never
// comes into the clock's own memory.
class Download : public QObject
{
    Q_OBJECT
public:
    Download(const QUrl &url, qint64 maxBytes, QObject *parent = nullptr);
    ~Download() override;

    // The longest the whole transfer may take, however steadily bytes come,
    // and the longest it may stall; set before start().
    void setDeadline(int ms) { m_deadlineMs = ms; }
    void setStallTimeout(int ms) { m_stallMs = ms; }

    // After a failure: what went wrong as the transfer told it ("Connection
    // refused", "… server replied: Not Found"); empty when it said nothing.
    QString errorText() const { return m_errorText; }
    // After a failure: the answer grew past the cap.
    bool wasTooLarge() const { return m_wasTooLarge; }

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
    QByteArray m_errors;
    QString m_errorText;
    bool m_tooLarge = false;
    bool m_wasTooLarge = false;
    int m_deadlineMs = 0;
    int m_stallMs = 0;
};
