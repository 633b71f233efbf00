/*
 * Downloads the site's version text and, if it counts as new, starts a HelpAutoUpdate with it. The
 * text is compared with the stored LastHelpVersion, which HelpAutoUpdate writes only after a
 * successful install, so a failed one leaves the text new for the next check. finished comes at
 * once when there is nothing to fetch, else when the archive update ends.
 */
#include "preferences/help/VersionHelpUpdate.h"

#include "core/WebAddresses.h"
#include "platform/UserDefaults.h"
#include "preferences/help/HelpAutoUpdate.h"
#include "platform/Download.h"

namespace {
constexpr qint64 maxVersionBytes = 256;
}

VersionHelpUpdate::VersionHelpUpdate(const QString &dataFolder, QObject *parent)
    : QObject(parent)
    , m_helpUrl(WebAddresses::helpArchive())
    , m_helpVersionURL(WebAddresses::helpVersionFile())
    , m_dataFolder(dataFolder)
{
}

bool VersionHelpUpdate::isNewVersion(const QString &siteText, const QString &lastSeen)
{
    // Only a difference counts, not the order: with "5" stored, "4" is new as well.
    return !siteText.isEmpty() && siteText.size() <= maxVersionBytes && siteText != lastSeen;
}

bool VersionHelpUpdate::downloadLastVersionInfo()
{
    if (m_downloadTask)
        return false;
    m_downloadTask = new Download(m_helpVersionURL, maxVersionBytes, this);
    connect(m_downloadTask, &Download::finished, this, &VersionHelpUpdate::checkVersion);
    if (m_downloadTask->start())
        return true;
    delete m_downloadTask;
    m_downloadTask = nullptr;
    return false;
}

void VersionHelpUpdate::checkVersion(bool ok, const QByteArray &data)
{
    const QString text = QString::fromUtf8(data);
    const QString lastSeen = UserDefaults::standard().stringForKey(QStringLiteral("LastHelpVersion"));
    if (!ok || !isNewVersion(text, lastSeen)) {
        emit finished();
        return;
    }
    m_archiveUpdate = new HelpAutoUpdate(m_dataFolder, this);
    connect(m_archiveUpdate, &HelpAutoUpdate::finished, this, &VersionHelpUpdate::finished);
    // No archive download began, so its finished signal will not come and this one is sent
    // instead.
    if (!m_archiveUpdate->downloadLastVersionInfo(text))
        emit finished();
}
