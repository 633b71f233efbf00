#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

class HelpArchiveInstall;
class Download;

// Downloads the help site's archive and installs its pages. The version it
// was started for is recorded under "LastHelpVersion" only once the pages
// are in place, so a failed download or a refused archive is tried again at
// the next launch. The archive is written and unpacked off the GUI thread.
class HelpAutoUpdate : public QObject
{
    Q_OBJECT
public:
    explicit HelpAutoUpdate(const QString &dataFolder, QObject *parent = nullptr);

    const QUrl &helpUrl() const { return m_helpUrl; }
    // Where the download is kept while it is unpacked.
    QString archivePath() const;

    // Starts the download for the given site version text; false when no
    // download could start (the address is not a valid URL).
    bool downloadLastVersionInfo(const QString &version);

signals:
    void finished(bool installed);

private:
    void installDownloaded(bool ok, const QByteArray &data);

    QUrl m_helpUrl;
    QString m_dataFolder;
    QString m_version;
    Download *m_downloadTask = nullptr;
    HelpArchiveInstall *m_install = nullptr;
};
