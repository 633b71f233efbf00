#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

class Download;
class HelpAutoUpdate;

// The launch's look at the help site: downloads the version text and, when
// it differs from the last version installed ("LastHelpVersion"), starts one
// archive download. The text is compared whole and exactly, line breaks
// included; an empty or oversized text is no version.
class VersionHelpUpdate : public QObject
{
    Q_OBJECT
public:
    explicit VersionHelpUpdate(const QString &dataFolder, QObject *parent = nullptr);

    const QUrl &helpUrl() const { return m_helpUrl; }
    const QUrl &helpVersionURL() const { return m_helpVersionURL; }

    static bool isNewVersion(const QString &siteText, const QString &lastSeen);

    // False when no download could start (the address is not a valid URL).
    bool downloadLastVersionInfo();

signals:
    // After the check, and after the archive download it started, if any.
    void finished();

private:
    void checkVersion(bool ok, const QByteArray &data);

    QUrl m_helpUrl;
    QUrl m_helpVersionURL;
    QString m_dataFolder;
    Download *m_downloadTask = nullptr;
    HelpAutoUpdate *m_archiveUpdate = nullptr;
};
