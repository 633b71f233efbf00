#pragma once

// Runs the built program from a test. It inherits the test's isolated HOME
// and XDG folders (TestMain.h), so seeding and reading its defaults file here
// is what it reads and writes there. Runs left over by a failed case are
// killed before the next one starts.

#include "platform/UserDefaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QThread>
#include <QUrl>
#include <QtTest>

#include <algorithm>
#include <csignal>
#include <memory>
#include <vector>

// A helper's failed check ends the test case too.
#define CHECKED(call)                                                                                      \
    do {                                                                                                   \
        call;                                                                                              \
        if (QTest::currentTestFailed())                                                                    \
            return;                                                                                        \
    } while (false)

namespace tempelo_test {

inline QString programPath()
{
    return QStringLiteral(TEMPELO_BIN_DIR "/Tempelo_PRO");
}

// Writes the program's defaults file afresh: `extra` over a last version that
// needs neither a settings wipe nor the what's-new pages.
inline bool seedDefaults(const QJsonObject &extra = {})
{
    // The test's own defaults, changed while it measured in process, are
    // written now: their deferred write would otherwise land over the seed
    // while the program, slow to start on a busy machine, had not read it.
    UserDefaults::standard().flush();
    QJsonObject values{{"LastAppVersion", "2.4"}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        values.insert(it.key(), it.value());
    const QString path = UserDefaults::standardFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(QJsonDocument(values).toJson()) > 0;
}

// The defaults file as the program left it; a missing file gives a null document.
inline QJsonDocument storedDefaultsDocument(QJsonParseError *error = nullptr)
{
    QFile f(UserDefaults::standardFilePath());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll(), error);
}

inline QJsonObject storedDefaults()
{
    return storedDefaultsDocument().object();
}

// Starts the built program in `program`, its error output on the test's
// unless the test reads it.
inline void startProgram(QProcess &program, QProcess::ProcessChannelMode channels = QProcess::ForwardedErrorChannel)
{
    program.setProcessChannelMode(channels);
    // The program's web site is an empty folder here: a run never goes online.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("TEMPELO_URL_BASE")))
        env.insert(QStringLiteral("TEMPELO_URL_BASE"),
                   QUrl::fromLocalFile(QDir::home().filePath(QStringLiteral("site"))).toString());
    program.setProcessEnvironment(env);
    // A crash's core lands beside the run's other files, kept when it fails.
    program.setWorkingDirectory(QDir::tempPath());
    program.start(programPath(), {});
    QVERIFY2(program.waitForStarted(5000), qPrintable(program.errorString()));
}

// How long a quit may take. Built with the address sanitizer, the program
// looks through its whole heap for leaks on the way out.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr int quitMsec = 30000;
#else
inline constexpr int quitMsec = 5000;
#endif

// A deadline for what a walk-through waits for, from what it takes on an
// idle machine with a plain build: stretched for a sanitized build, which
// runs the program several times slower, and for the load of the moment
// (the suite's tests side by side, other builds), up to four times. A
// deadline only bounds a wait for an event; it never stands for one.
inline int stretched(int milliseconds)
{
#if defined(__SANITIZE_ADDRESS__)
    constexpr double sanitized = 3;
#else
    constexpr double sanitized = 1;
#endif
    double load = 0;
    QFile loadavg(QStringLiteral("/proc/loadavg"));
    if (loadavg.open(QIODevice::ReadOnly))
        load = loadavg.readAll().split(' ').value(0).toDouble();
    const double busy = std::clamp(load / std::max(1, QThread::idealThreadCount()), 1.0, 4.0);
    return int(milliseconds * sanitized * busy);
}

// The CPU time a process spends from its making on, all its threads, from
// the scheduler's own accounts: a share of a core measured so holds on a
// loaded machine, where what a piece of work takes in wall time does not,
// and the clock ticks of /proc/PID/stat miss short bursts. A thread that
// ends meanwhile takes its time along (an idle pool thread, mostly).
class CpuTime
{
public:
    explicit CpuTime(qint64 pid) : m_pid(pid), m_start(threads(pid)) {}

    // Nanoseconds spent since.
    qint64 spent() const
    {
        qint64 sum = 0;
        const QHash<QString, qint64> now = threads(m_pid);
        for (auto it = now.begin(); it != now.end(); ++it)
            sum += it.value() - m_start.value(it.key(), 0);
        return sum;
    }

private:
    static QHash<QString, qint64> threads(qint64 pid)
    {
        QHash<QString, qint64> ns;
        const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
        for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile stat(tasks.filePath(task + QStringLiteral("/schedstat")));
            if (stat.open(QIODevice::ReadOnly))
                ns.insert(task, stat.readAll().split(' ').value(0).toLongLong());
        }
        return ns;
    }

    qint64 m_pid;
    QHash<QString, qint64> m_start;
};

// Sends `signal` and waits for the end; a signal the program handles must end
// it cleanly, SIGKILL only ends it.
inline void quit(QProcess &program, int signal = SIGTERM)
{
    QCOMPARE(::kill(pid_t(program.processId()), signal), 0);
    QVERIFY(program.waitForFinished(quitMsec));
    if (signal != SIGKILL) {
        // What the run said last tells a crash from a refusal; a run whose
        // output the test reads itself has kept it there.
        const auto lastWords = [&program] { return QString::fromLocal8Bit(program.readAll().right(4000)); };
        // A crash's exit code is the signal that ended it.
        QVERIFY2(program.exitStatus() == QProcess::NormalExit,
                 qPrintable(QStringLiteral("ended by signal %1; it said last:\n%2")
                                .arg(program.exitCode())
                                .arg(lastWords())));
        QVERIFY2(program.exitCode() == 0,
                 qPrintable(QStringLiteral("exit code %1; it said last:\n%2").arg(program.exitCode()).arg(lastWords())));
    }
}

// The runs of the program one test case started; call killAll() from the
// test's cleanup().
class ProgramRuns
{
public:
    ProgramRuns() = default;
    ProgramRuns(const ProgramRuns &) = delete;
    ProgramRuns &operator=(const ProgramRuns &) = delete;
    ~ProgramRuns() { killAll(); }

    // A new, started run; a run that did not start fails the case.
    QProcess &start(QProcess::ProcessChannelMode channels = QProcess::ForwardedErrorChannel)
    {
        m_runs.push_back(std::make_unique<QProcess>());
        startProgram(*m_runs.back(), channels);
        return *m_runs.back();
    }

    void killAll()
    {
        for (const std::unique_ptr<QProcess> &run : m_runs) {
            if (run->state() != QProcess::NotRunning) {
                run->kill();
                run->waitForFinished(3000);
            }
        }
        m_runs.clear();
    }

private:
    std::vector<std::unique_ptr<QProcess>> m_runs;
};

} // namespace tempelo_test
