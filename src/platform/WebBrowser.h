#pragma once

#include <QStringList>

// Whether the desktop has a web browser to open a link with: one named by
// $BROWSER, or an installed application that opens web addresses. A link
// handed to the desktop without one goes nowhere, silently; the program
// tells the user instead.
class WebBrowser
{
public:
    WebBrowser() = delete;

    static bool isInstalled();
    // The same over the given application folders.
    static bool isInstalledIn(const QStringList &applicationFolders);
};
