#include "platform/WebBrowser.h"

#include "platform/DesktopEntries.h"

bool WebBrowser::isInstalled()
{
    return isInstalledIn(DesktopEntries::applicationFolders());
}

bool WebBrowser::isInstalledIn(const QStringList &applicationFolders)
{
    if (!qEnvironmentVariableIsEmpty("BROWSER"))
        return true;
    for (const DesktopEntries::Entry &entry : DesktopEntries::scan(applicationFolders)) {
        if (!entry.hidden
            && (entry.mimeTypes.contains(QStringLiteral("x-scheme-handler/https"))
                || entry.mimeTypes.contains(QStringLiteral("x-scheme-handler/http"))))
            return true;
    }
    return false;
}
