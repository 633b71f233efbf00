#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <mutex>
#include <thread>

class QLockFile;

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
// The first program answers a later start from a thread of its own, so a
// program busy starting or drawing still says it heard; one that says
// nothing within answerWaitMs (stopped, or anything of the user's that holds
// the name without taking calls) is no program that came forward, and the
// later start says so rather than end as if it had. A start that could not
// run and waits on its notice answers with its reason, and brings that
// notice forward.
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
    // How long a later start waits for the first program's answer.
    static constexpr int answerWaitMs = 2000;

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
    // True when the refusal is that of an earlier start on these files,
    // which could not run either and still shows why: its notice has been
    // brought forward, so this start need not show another.
    bool refusalIsShownByEarlierStart() const { return m_refusalShownElsewhere; }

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
    // What whoever listens on the name said to the call to come forward.
    enum class Answer { Heard, CannotStart, Silent, NobodyOfThisUser };
    // Asks whoever listens on the name to come forward. *listener is its
    // process id when known (else 0), *reason the refusal of a start that
    // could not run.
    Answer askRunningInstance(qint64 *listener, QString *reason);
    // The answering thread: takes the calls until woken to end.
    void answerCallers();
    void answerCaller(int caller);
    // What a later start is told from now on: this start could not run.
    void answerWithRefusal();
    static bool peerIsThisUser(int socket, qint64 *pid = nullptr);

    QString m_folder;
    QString m_folderKey;
    QString m_socketName;
    QString m_refusal;
    std::unique_ptr<QLockFile> m_lock;
    int m_listening = -1;
    // Why the last listen() failed: EADDRINUSE while another holds the name.
    int m_listenError = 0;
    bool m_refusalShownElsewhere = false;
    // Ends the answering thread when written to.
    int m_wake[2] = {-1, -1};
    std::thread m_answering;
    std::mutex m_answerLock;
    QString m_answeredRefusal;
    QTimer m_retry;
};
