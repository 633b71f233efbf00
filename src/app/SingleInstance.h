#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

class QLockFile;
class QSocketNotifier;

// One running program per set of files: the first start holds a lock in the
// folder of those files and listens on a local socket named after the user
// and that folder (a plain Unix socket, so no network library comes in); a later start, from this session or any other of the same
// home, finds the lock, asks the first to come forward and steps back. Only
// processes of the same user are heard or asked. A folder where no lock can
// be made (read-only, a full disk) is no sign of another program: the socket
// alone decides then, and the user is told what is not kept there and why.
// The lock is tried again every ObjectDatabase::retryInterval, as the
// database tries its file; once it is made the notice is withdrawn. A folder
// in a home whose name cannot be read back is not touched at all: the home's
// own notice says what that costs.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    // `folder` holds the files one program at a time may use; it defaults
    // to the data folder and is created when missing.
    explicit SingleInstance(const QString &folder = QString(), QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when this process is the first and now listens; false when another
    // instance runs (it has been asked to activate).
    bool claim();

signals:
    // A later start asked this instance to come forward.
    void activationRequested();

private:
    // Listens on the socket name; false when another process does already.
    bool listen();
    void tellNothingIsKept() const;
    QString noticeKey() const;
    // One more try of the lock; the notice goes once it is made.
    void retryLock();
    bool askRunningInstance();
    void acceptCallers();
    static bool peerIsThisUser(int socket);

    QString m_folder;
    QString m_socketName;
    std::unique_ptr<QLockFile> m_lock;
    int m_listening = -1;
    QSocketNotifier *m_callers = nullptr;
    QTimer m_retry;
};
