/*
 * Fetches the help archive into memory, then hands the bytes to a HelpArchiveInstall job that
 * writes them to disk, unpacks them and removes the archive file. Control runs from
 * downloadLastVersionInfo through installDownloaded to the job's finished handler, while the
 * version text waits in m_version until the install has succeeded. An object serves one started
 * download, since m_downloadTask stays set afterwards.
 */
#include "preferences/help/HelpAutoUpdate.h"

#include "core/WebAddresses.h"
#include "platform/FileWriter.h"
#include "platform/UserDefaults.h"
#include "platform/Download.h"
#include "storage/HelpArchive.h"
#include "storage/HelpArchiveInstall.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <memory>

namespace {
constexpr qint64 maxArchiveBytes = 64 * 1024 * 1024;
}

HelpAutoUpdate::HelpAutoUpdate(const QString &dataFolder, QObject *parent)
    : QObject(parent)
    , m_helpUrl(WebAddresses::helpArchive())
    , m_dataFolder(dataFolder)
{
}

QString HelpAutoUpdate::archivePath() const
{
    return QDir(m_dataFolder).filePath(QStringLiteral("HoroluxHelp/help.zip"));
}

bool HelpAutoUpdate::downloadLastVersionInfo(const QString &version)
{
    if (m_downloadTask)
        return false;
    m_version = version;
    m_downloadTask = new Download(m_helpUrl, maxArchiveBytes, this);
    connect(m_downloadTask, &Download::finished, this, &HelpAutoUpdate::installDownloaded);
    if (m_downloadTask->start())
        return true;
    // Nothing was started, so the pointer is cleared and a later call may try again.
    delete m_downloadTask;
    m_downloadTask = nullptr;
    return false;
}

void HelpAutoUpdate::installDownloaded(bool ok, const QByteArray &data)
{
    if (!ok) {
        emit finished(false);
        return;
    }
    // Written and unpacked off the GUI thread: an archive may be large.
    const QString path = archivePath();
    const QString dataFolder = m_dataFolder;
    // Shared, because the job's function sets it and the finished handler reads it after this
    // method has returned.
    auto removed = std::make_shared<std::atomic_bool>(false);
    m_install = new HelpArchiveInstall(
        [path, dataFolder, data, removed](const std::atomic_bool &cancel) {
            // Written whole over any archive an earlier run left behind.
            bool installed = bool(FileWriter::write(path, data));
            // A failed write skips the unpacking, but the removal below still runs.
            installed = installed && HelpArchive::install(path, dataFolder, &cancel);
            *removed = !QFileInfo::exists(path) || QFile::remove(path);
            return installed;
        },
        this);
    connect(m_install, &HelpArchiveInstall::finished, this, [this, removed](bool installed) {
        m_install->deleteLater();
        m_install = nullptr;
        if (installed) {
            UserDefaults::standard().setString(QStringLiteral("LastHelpVersion"), m_version);
            UserDefaults::standard().synchronize();
        }
        // A leftover archive is only logged: finished still reports the pages as installed.
        if (!installed || !*removed)
            qWarning().noquote() << "Error. Help arhive coudn't be unarchived, or archive coudn't be removed.";
        emit finished(installed);
    });
}
