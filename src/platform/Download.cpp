#include "platform/Download.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

namespace {
constexpr int transferTimeoutMs = 30000;
// The whole transfer: the largest archive at a slow line's pace.
constexpr int transferDeadlineMs = 10 * 60 * 1000;
// What the fetch program is given past its own deadline before it is killed.
constexpr int fetchExitGraceMs = 2000;
const QString kFetchName = QStringLiteral("tempelo-fetch");
// What tempelo-fetch exits with when the answer outgrew its cap.
constexpr int tooLargeExitCode = 3;
} // namespace

Download::Download(const QUrl &url, qint64 maxBytes, QObject *parent)
    : QObject(parent)
    , m_url(url)
    , m_maxBytes(maxBytes)
{
}

Download::~Download()
{
    if (m_process) {
        m_process->disconnect(this);
        m_process->kill();
        m_process->waitForFinished(1000);
    }
}

QString Download::fetchProgram(const QString &programFolder)
{
    const QDir folder(programFolder);
    for (const QString &relative : {kFetchName, QStringLiteral("../libexec/tempelo/") + kFetchName,
                                    QStringLiteral("../bin/") + kFetchName}) {
        const QFileInfo info(QDir::cleanPath(folder.absoluteFilePath(relative)));
        if (info.isFile() && info.isExecutable())
            return info.absoluteFilePath();
    }
    return {};
}

bool Download::start()
{
    if (m_process || !m_url.isValid() || m_url.isRelative())
        return false;
    m_process = new QProcess(this);
    m_errorText.clear();
    m_wasTooLarge = false;
    connect(m_process, &QProcess::readyReadStandardError, this, [this] {
        // The fetch program tells its failure in a line; a flood is cut.
        m_errors = (m_errors + m_process->readAllStandardError()).right(512);
    });
    connect(m_process, &QProcess::readyReadStandardOutput, this, [this] {
        if (m_tooLarge)
            return;
        m_data += m_process->readAllStandardOutput();
        if (m_data.size() > m_maxBytes) {
            m_tooLarge = true;
            m_data.clear();
            m_process->kill();
        }
    });
    connect(m_process, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) {
        if (!m_tooLarge)
            m_data += m_process->readAllStandardOutput();
        complete(!m_tooLarge && status == QProcess::NormalExit && exitCode == 0 && m_data.size() <= m_maxBytes);
    });
    // Queued: a program that cannot start says so inside start().
    connect(
        m_process, &QProcess::errorOccurred, this,
        [this](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                complete(false);
        },
        Qt::QueuedConnection);
    const QString program = fetchProgram(QCoreApplication::applicationDirPath());
    if (program.isEmpty()) {
        qWarning().noquote() << "Download: no" << kFetchName << "beside the program";
        // Told later, as any other failed download is.
        QTimer::singleShot(0, this, [this] { complete(false); });
        return true;
    }
    const int deadline = m_deadlineMs > 0 ? m_deadlineMs : transferDeadlineMs;
    m_process->start(program, {QString::fromUtf8(m_url.toEncoded()), QString::number(m_maxBytes),
                               QString::number(m_stallMs > 0 ? m_stallMs : transferTimeoutMs),
                               QString::number(deadline)});
    // Should the fetch program itself hang, the deadline still holds.
    QTimer::singleShot(deadline + fetchExitGraceMs, m_process, [process = m_process] { process->kill(); });
    return true;
}

void Download::complete(bool ok)
{
    QProcess *process = m_process;
    if (!process)
        return;
    process->disconnect(this);
    m_errors += process->readAllStandardError();
    const bool tooLarge = m_tooLarge
                          || (process->exitStatus() == QProcess::NormalExit && process->exitCode() == tooLargeExitCode);
    process->deleteLater();
    m_process = nullptr;
    const QByteArray data = ok ? m_data : QByteArray();
    m_wasTooLarge = !ok && tooLarge;
    m_errorText = ok || m_wasTooLarge ? QString() : QString::fromUtf8(m_errors.trimmed().split('\n').last()).trimmed();
    m_data.clear();
    m_errors.clear();
    m_tooLarge = false;
    emit finished(ok, data);
}
