#include "TestMain.h"
#include "ProgramProcess.h"
#include "SmallDisk.h"

#include "app/SingleInstance.h"
#include "platform/UserNotifications.h"
#include "storage/ObjectDatabase.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSignalSpy>

#include <QCryptographicHash>

#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tst_SingleInstance {

namespace {
// A session's runtime folder as the session manager makes it: the user's alone.
QByteArray runtimeFolder(const QString &name)
{
    const QString path = tempelo_test::homeDir() + QLatin1Char('/') + name;
    QDir().mkpath(path);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path.toUtf8();
}

// Another user's program for `folder`, as far as the name it listens on:
// a child process of that user that listens until it is let go. It takes
// no calls, so with this user's number it is a program that holds the name
// and never answers.
class OtherUsersProgram
{
public:
    OtherUsersProgram(const QString &folder, uid_t uid)
    {
        const QByteArray key = QCryptographicHash::hash(QFileInfo(folder).canonicalFilePath().toUtf8(),
                                                        QCryptographicHash::Sha256)
                                   .toHex()
                                   .left(32);
        const QByteArray name = "Tempelo_PRO-" + QByteArray::number(uid) + '-' + key;
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path + 1, name.constData(), size_t(name.size()));
        const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + size_t(name.size()));
        int ready[2];
        if (::pipe(ready) != 0 || ::pipe(m_release) != 0)
            return;
        m_child = ::fork();
        if (m_child == 0) {
            // Only calls that are safe after a fork. The child keeps no
            // write end of the pipe it waits on, so its closing lets it go.
            ::close(m_release[1]);
            ::close(ready[0]);
            const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
            const bool becameUser = uid == ::getuid() || (::setgid(uid) == 0 && ::setuid(uid) == 0);
            const bool listening = becameUser && socket >= 0
                                   && ::bind(socket, reinterpret_cast<const sockaddr *>(&address), length) == 0
                                   && ::listen(socket, 8) == 0;
            const char byte = listening ? 1 : 0;
            [[maybe_unused]] auto n = ::write(ready[1], &byte, 1);
            char ignored;
            [[maybe_unused]] auto m = ::read(m_release[0], &ignored, 1);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(m_release[0]);
        char byte = 0;
        m_listening = m_child > 0 && ::read(ready[0], &byte, 1) == 1 && byte == 1;
        ::close(ready[0]);
    }
    ~OtherUsersProgram()
    {
        ::close(m_release[1]);
        if (m_child > 0)
            ::waitpid(m_child, nullptr, 0);
    }
    OtherUsersProgram(const OtherUsersProgram &) = delete;
    OtherUsersProgram &operator=(const OtherUsersProgram &) = delete;

    bool isListening() const { return m_listening; }
    pid_t pid() const { return m_child; }

private:
    int m_release[2] = {-1, -1};
    pid_t m_child = -1;
    bool m_listening = false;
};
} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { qputenv("XDG_RUNTIME_DIR", runtimeFolder(QStringLiteral("runtime"))); }

    // Sessions of one home share its files whatever their runtime folders: a
    // later start there steps back and brings the first forward.
    void oneProgramPerHome_data()
    {
        QTest::addColumn<QString>("secondRuntime");
        QTest::newRow("same session") << QStringLiteral("runtime");
        QTest::newRow("another session") << QStringLiteral("runtime-other");
    }
    void oneProgramPerHome()
    {
        QFETCH(QString, secondRuntime);
        SingleInstance first;
        QVERIFY(first.claim());
        QSignalSpy activations(&first, &SingleInstance::activationRequested);
        qputenv("XDG_RUNTIME_DIR", runtimeFolder(secondRuntime));
        SingleInstance second;
        QVERIFY(!second.claim());
        QTRY_COMPARE(activations.count(), 1);
    }

    // Files elsewhere are another program's: it runs beside the first, and a
    // later start for them asks it, not the first.
    void filesElsewhereHaveTheirOwnProgram()
    {
        SingleInstance first;
        QVERIFY(first.claim());
        QSignalSpy firstAsked(&first, &SingleInstance::activationRequested);
        const QString elsewhere = tempelo_test::homeDir() + QStringLiteral("/elsewhere");
        SingleInstance other(elsewhere);
        QVERIFY(other.claim());
        QSignalSpy otherAsked(&other, &SingleInstance::activationRequested);
        SingleInstance later(elsewhere);
        QVERIFY(!later.claim());
        QTRY_COMPARE(otherAsked.count(), 1);
        QCOMPARE(firstAsked.count(), 0);
    }

    // A folder that cannot hold the lock (read-only, a full disk, a file in
    // its place) is no other program: this one runs and tells the user once
    // that nothing will be saved; a later start still finds it and steps back.
    void aFolderThatCannotHoldTheLockIsNoOtherProgram_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("a file in its place") << false;
        QTest::newRow("read-only") << true;
    }
    void aFolderThatCannotHoldTheLockIsNoOtherProgram()
    {
        QFETCH(bool, readOnly);
        const QString folder = tempelo_test::homeDir() + QStringLiteral("/unwritable-") + QTest::currentDataTag();
        if (readOnly) {
            if (::geteuid() == 0)
                QSKIP("every folder is writable to root");
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        } else {
            QFile file(folder);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QStringList told;
        UserNotifications::setSender([&told](const QString &title, const QString &) {
            told << title;
            return true;
        });
        SingleInstance first(folder);
        QVERIFY(first.claim());
        QCOMPARE(told.size(), 1);
        QSignalSpy activations(&first, &SingleInstance::activationRequested);
        SingleInstance later(folder);
        QVERIFY(!later.claim());
        QTRY_COMPARE(activations.count(), 1);
        QCOMPARE(told.size(), 1);
        UserNotifications::setSender({});
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // A data folder on a full disk at start: the program runs and says what
    // is not kept there and why, naming no settings (they have a folder of
    // their own, which tells of itself). Once there is room the lock is made
    // and the notice goes, within the retry the database makes of its file.
    void aFullDataFolderIsToldUntilItTakesFilesAgain()
    {
        const QString folder = tempelo_test::homeDir() + QStringLiteral("/full-data");
        tempelo_test::SmallDisk disk(folder);
        if (!disk.isMounted())
            QSKIP("no disk of the test's own can be mounted here");
        QVERIFY(disk.fill());
        QStringList told;
        QStringList withdrawn;
        UserNotifications::setSender(
            [&told](const QString &title, const QString &text) {
                told << title + QStringLiteral(": ") + text;
                return true;
            },
            [&withdrawn](const QString &title, const QString &) { withdrawn << title; });
        {
            SingleInstance first(folder);
            QVERIFY(first.claim());
            QCOMPARE(told.size(), 1);
            QVERIFY2(told.first().contains(folder) && told.first().contains(QStringLiteral("the disk is full"))
                         && told.first().contains(QStringLiteral("themes, alarms"))
                         && !told.first().contains(QStringLiteral("settings"), Qt::CaseInsensitive),
                     qPrintable(told.first()));
            QVERIFY(withdrawn.isEmpty());

            disk.free();
            QTRY_COMPARE_WITH_TIMEOUT(withdrawn.size(), 1, 5 * ObjectDatabase::retryInterval);
            QVERIFY(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("Tempelo_PRO.lock"))));
            // Held now: a later start for the folder steps back at once.
            SingleInstance later(folder);
            QVERIFY(!later.claim());
        }
        UserNotifications::setSender({});
        QCOMPARE(told.size(), 1);
    }

    // Another user's program runs on these files (root's, started with the
    // user's home): its lock is not taken, and the start says whose it is.
    // Once that program has ended, its lock is a leftover like any other.
    void anotherUsersRunningProgramKeepsItsLock()
    {
        if (::geteuid() != 0)
            QSKIP("only root can act as another user here");
        const QString folder = tempelo_test::homeDir() + QStringLiteral("/shared-data");
        QVERIFY(QDir().mkpath(folder));
        const QString lock = folder + QStringLiteral("/Tempelo_PRO.lock");
        {
            QFile file(lock);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("4242\nTempelo_PRO\n");
        }
        QCOMPARE(::chown(QFile::encodeName(lock).constData(), 65534, 65534), 0);
        {
            OtherUsersProgram other(folder, 65534);
            QVERIFY(other.isListening());
            SingleInstance refused(folder);
            QVERIFY(!refused.claim());
            QVERIFY2(refused.refusal().contains(QStringLiteral("runs on the files in")), qPrintable(refused.refusal()));
            QVERIFY(QFileInfo::exists(lock));
        }
        SingleInstance first(folder);
        QVERIFY(first.claim());
        QVERIFY(first.refusal().isEmpty());
        QCOMPARE(QFileInfo(lock).ownerId(), ::getuid());
    }

    // Whatever of this user's holds the name without answering (a stopped
    // program, a listener that takes no calls, one whose queue is full) is
    // no program that came forward: the start says so, with the process id
    // where the kernel tells it, after a short wait and never for good.
    void aNameHolderThatDoesNotAnswerIsSaid_data()
    {
        QTest::addColumn<int>("waiting");
        QTest::addColumn<bool>("pidKnown");
        QTest::newRow("takes no calls") << 0 << true;
        QTest::newRow("its queue full") << 16 << false;
    }
    void aNameHolderThatDoesNotAnswerIsSaid()
    {
        QFETCH(int, waiting);
        QFETCH(bool, pidKnown);
        const QString folder = tempelo_test::homeDir() + QStringLiteral("/silent-") + QTest::currentDataTag();
        QVERIFY(QDir().mkpath(folder));
        OtherUsersProgram holder(folder, ::getuid());
        QVERIFY(holder.isListening());
        QList<int> queued;
        const auto closeQueued = qScopeGuard([&queued] {
            for (const int socket : queued)
                ::close(socket);
        });
        if (waiting > 0) {
            const QByteArray key = QCryptographicHash::hash(QFileInfo(folder).canonicalFilePath().toUtf8(),
                                                            QCryptographicHash::Sha256)
                                       .toHex()
                                       .left(32);
            const QByteArray name = "Tempelo_PRO-" + QByteArray::number(::getuid()) + '-' + key;
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::memcpy(address.sun_path + 1, name.constData(), size_t(name.size()));
            const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + size_t(name.size()));
            for (int i = 0; i < waiting; ++i) {
                const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
                queued << socket;
                ::connect(socket, reinterpret_cast<const sockaddr *>(&address), length);
            }
        }
        QElapsedTimer took;
        took.start();
        SingleInstance later(folder);
        QVERIFY(!later.claim());
        QVERIFY(took.elapsed() < tempelo_test::stretched(SingleInstance::answerWaitMs + 3000));
        const QString refusal = later.refusal();
        QVERIFY2(refusal.contains(QStringLiteral("does not answer")), qPrintable(refusal));
        QCOMPARE(refusal.contains(QStringLiteral("(process %1)").arg(holder.pid())), pidKnown);
        QVERIFY(!later.refusalIsShownByEarlierStart());
    }

    // A start that could not run (a folder of files where its lock belongs)
    // waits on its notice: a later start is told its reason, not taken for
    // a program that came forward, and the waiting one hears the call, to
    // bring its notice forward.
    void aStartThatCouldNotRunAnswersWithItsReason()
    {
        const QString folder = tempelo_test::homeDir() + QStringLiteral("/refused");
        const QString mine = folder + QStringLiteral("/Tempelo_PRO.lock/mine.txt");
        QVERIFY(QDir().mkpath(QFileInfo(mine).absolutePath()));
        {
            QFile file(mine);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        SingleInstance refused(folder);
        QVERIFY(!refused.claim());
        QVERIFY(!refused.refusal().isEmpty());
        QSignalSpy calls(&refused, &SingleInstance::activationRequested);
        SingleInstance later(folder);
        QVERIFY(!later.claim());
        QCOMPARE(later.refusal(), refused.refusal());
        QVERIFY(later.refusalIsShownByEarlierStart());
        QTRY_COMPARE(calls.count(), 1);
        QVERIFY(QFileInfo::exists(mine));
    }

    // The guard ends with its program: the next start is the first again.
    void anEndedProgramLeavesTheGuardFree()
    {
        {
            SingleInstance ended;
            QVERIFY(ended.claim());
        }
        SingleInstance next;
        QVERIFY(next.claim());
    }
};

TEMPELO_TEST_MAIN(TestSingleInstance)

} // namespace tst_SingleInstance

#include "tst_SingleInstance.moc"
