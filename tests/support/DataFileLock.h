#pragma once

// Another program on a SQLite file: python's sqlite3 in a process of its
// own, holding the lock "BEGIN <mode>" takes until let go on its input, or
// for the given seconds. The mode "READ" holds a read transaction: a
// deferred one that has read the schema, as a program browsing the file.

#include <QByteArray>
#include <QProcess>
#include <QString>

namespace tempelo_test {

inline bool holdLock(QProcess &holder, const QString &path, const QString &mode, double seconds = 0)
{
    static const char *const script = R"(
import sqlite3, sys, time
path, mode, hold = sys.argv[1], sys.argv[2], float(sys.argv[3])
c = sqlite3.connect(path, isolation_level=None, timeout=0)
if mode == "READ":
    c.execute("BEGIN")
    c.execute("SELECT count(*) FROM sqlite_master").fetchall()
else:
    c.execute("BEGIN " + mode)
print("locked", flush=True)
if hold > 0:
    time.sleep(hold)
else:
    sys.stdin.readline()
c.execute("ROLLBACK")
)";
    holder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    holder.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"), QString::fromLatin1(script), path, mode, QString::number(seconds)});
    while (holder.state() != QProcess::NotRunning && !holder.canReadLine())
        holder.waitForReadyRead(100);
    return holder.readLine().trimmed() == "locked";
}

inline bool letGo(QProcess &holder)
{
    holder.write("release\n");
    return holder.waitForFinished(30000) && holder.exitCode() == 0;
}

} // namespace tempelo_test
