#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

class QLockFile;
class QSocketNotifier;

// One running program per set of files: the first start listens on a local
// socket named after the user and the folder of those files (a plain Unix
// socket, so no network library comes in) and holds a lock in that folder;
// a later start, from this session or any other of the same home, finds the
// name taken, asks the first to come forward and steps back. Only processes
// of the same user are heard or asked.
//
// The name is taken first: only one process can listen on it, and the kernel
// frees it when that process ends, however it ends. A lock found while this
// start holds the name was therefore left by a program that no longer runs
// (a crash, a power cut that kept the file's name but not its bytes) and is
// taken over, whatever it holds. Only what the program may not replace stops
// it, and then it says why (refusal()): a folder with files in the lock's
// place, or another user's lock that may not be removed or whose program
// still runs on these files.
//
// A folder where no lock can be made (read-only, a full disk) is no sign of
// another program: the user is told what is not kept there and why. The lock
// is tried again every ObjectDatabase::retryInterval, as the database tries
// its file; once it is made the notice is withdrawn. A folder in a home whose
// name cannot be read back is not touched at all: the home's own notice says
// what that costs.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    // How often a start that finds the name taken but nobody of this user
    // answering on it looks again, a tenth of a second apart.
    static constexpr int nameRounds = 5;

    // `folder` holds the files one program at a time may use; it defaults
    // to the data folder and is created when missing.
    explicit SingleInstance(const QString &folder = QString(), QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when this process is the first and now listens; false when another
    // instance runs (it has been asked to activate), or when this one may not
    // run beside what holds the lock (refusal() says why).
    bool claim();
    // Why this program may not run, in the user's words; empty unless
    // claim() refused.
    QString refusal() const { return m_refusal; }

signals:
    // A later start asked this instance to come forward.
    void activationRequested();

private:
    // Listens on the socket name; false when another process does already.
    bool listen();
    // Where the lock stands after one try: made, not makeable in the folder
    // (the program runs without it), or in a place the program must not take.
    enum class LockOutcome { Made, FolderTakesNoFiles, Refused };
    LockOutcome takeLock();
    // Whatever stands where the lock belongs goes (this program holds the
    // name, so it is a leftover): true when nothing stands there now; false
    // when it cannot be removed, with m_refusal set when that stops the
    // program.
    bool removeLeftLock();
    // Another user's program answers on its own name for this folder.
    bool otherUsersProgramAnswers(uint uid) const;
    QString socketNameFor(uint uid) const;
    void tellNothingIsKept() const;
    QString noticeKey() const;
    // One more try of the lock; the notice goes once it is made.
    void retryLock();
    // Asks whoever listens on the name to come forward; true when a
    // program of this user heard it.
    bool askRunningInstance();
    void acceptCallers();
    static bool peerIsThisUser(int socket);

    QString m_folder;
    QString m_folderKey;
    QString m_socketName;
    QString m_refusal;
    std::unique_ptr<QLockFile> m_lock;
    int m_listening = -1;
    // Why the last listen() failed: EADDRINUSE while another holds the name.
    int m_listenError = 0;
    QSocketNotifier *m_callers = nullptr;
    QTimer m_retry;
};
