/*
 * Turns a link that no browser would take into words for the user. Control runs through open,
 * whose empty result means success; openOrNotify only passes a non-empty one on as a notification.
 * Nothing is remembered here between calls.
 */
#include "platform/WebBrowser.h"

#include "platform/DesktopEntries.h"
#include "platform/UserNotifications.h"

#include <QDesktopServices>

QString WebBrowser::open(const QUrl &url)
{
    // The desktop reports only that it handed the address on: without a
    // browser, xdg-open gives up where no one sees it.
    const bool web = url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http");
    // The order matters: the desktop is asked first, and installed browsers are looked up only for
    // a web address it accepted. A mailto: link therefore counts as opened on the desktop's word
    // alone.
    if (QDesktopServices::openUrl(url) && (!web || isInstalled()))
        return {};
    return missingNote(url);
}

bool WebBrowser::openOrNotify(const QUrl &url)
{
    const QString note = open(url);
    if (note.isEmpty())
        return true;
    UserNotifications::deliver(QStringLiteral("No web browser"), note);
    return false;
}

QString WebBrowser::missingNote(const QUrl &url)
{
    return QStringLiteral("No web browser is installed to open the page. Its address: %1").arg(url.toString());
}

bool WebBrowser::isInstalled()
{
    return isInstalledIn(DesktopEntries::applicationFolders());
}

bool WebBrowser::isInstalledIn(const QStringList &applicationFolders)
{
    if (!qEnvironmentVariableIsEmpty("BROWSER"))
        return true;
    for (const DesktopEntries::Entry &entry : DesktopEntries::scan(applicationFolders)) {
        // A handler for either scheme is enough.
        if (!entry.hidden
            && (entry.mimeTypes.contains(QStringLiteral("x-scheme-handler/https"))
                || entry.mimeTypes.contains(QStringLiteral("x-scheme-handler/http"))))
            return true;
    }
    return false;
}
