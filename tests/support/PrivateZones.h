#pragma once

// A zone folder of the test's own, compiled by zic from zone lines: the
// zones it holds are found only through TZDIR or by their path, as on a
// system that keeps its zones elsewhere.

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

namespace tempelo_test {

class PrivateZones
{
public:
    static QString compiler()
    {
        return QStandardPaths::findExecutable(
            QStringLiteral("zic"), {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin"), QStringLiteral("/sbin")});
    }

    QString folder() const { return m_dir.path(); }
    QString file(const QString &name) const { return m_dir.filePath(name); }

    // Compiles the lines ("Zone Test/Zone 5:45 - +0545"), replacing the
    // zones they name; false when zic is missing or fails.
    bool compile(const QByteArray &lines) const
    {
        const QString zic = compiler();
        QFile source(m_dir.filePath(QStringLiteral(".rules")));
        if (zic.isEmpty() || !source.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        source.write(lines + '\n');
        source.close();
        QProcess run;
        run.start(zic, {QStringLiteral("-d"), m_dir.path(), source.fileName()});
        return run.waitForFinished(60000) && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0;
    }

private:
    QTemporaryDir m_dir;
};

} // namespace tempelo_test
