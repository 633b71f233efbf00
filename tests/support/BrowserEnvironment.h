#pragma once

// The desktop's web browsers as a test sets them, for as long as the object
// lives: application folders of the test's own, holding a browser's desktop
// entry or none, and $BROWSER as given. The environment comes back after.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace tempelo_test {

class BrowserEnvironment
{
public:
    BrowserEnvironment(bool browserEntry, const QByteArray &browserVariable)
        : m_dataDirs(qgetenv("XDG_DATA_DIRS")), m_browser(qgetenv("BROWSER"))
    {
        qputenv("XDG_DATA_DIRS", m_data.path().toUtf8());
        qputenv("BROWSER", browserVariable);
        QDir(m_data.path()).mkpath(QStringLiteral("applications"));
        if (browserEntry) {
            QFile entry(m_data.filePath(QStringLiteral("applications/web.desktop")));
            if (entry.open(QIODevice::WriteOnly))
                entry.write("[Desktop Entry]\nType=Application\nName=Web\nExec=web %u\n"
                            "MimeType=text/html;x-scheme-handler/http;x-scheme-handler/https;\n");
        }
    }
    ~BrowserEnvironment()
    {
        qputenv("XDG_DATA_DIRS", m_dataDirs);
        qputenv("BROWSER", m_browser);
    }
    BrowserEnvironment(const BrowserEnvironment &) = delete;
    BrowserEnvironment &operator=(const BrowserEnvironment &) = delete;

private:
    QTemporaryDir m_data;
    QByteArray m_dataDirs;
    QByteArray m_browser;
};

} // namespace tempelo_test
