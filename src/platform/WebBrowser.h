#pragma once

#include <QStringList>
#include <QUrl>

// Whether the desktop has a web browser to open a link with: one named by
// $BROWSER, or an installed application that opens web addresses. A link
// handed to the desktop without one goes nowhere, silently; the program
// tells the user instead.
class WebBrowser
{
public:
    WebBrowser() = delete;

    // Hands the address to the desktop. Empty when a browser takes it;
    // otherwise what to tell the user, with the address to copy. Every
    // action of the program that opens a web page goes through here.
    static QString open(const QUrl &url);
    // As open, for an action with no room of its own to say it in (a menu
    // that closes): the note goes out as a notification, which reaches the
    // user on every desktop. True when a browser takes the address.
    static bool openOrNotify(const QUrl &url);
    // What open says when there is no browser.
    static QString missingNote(const QUrl &url);

    static bool isInstalled();
    // The same over the given application folders.
    static bool isInstalledIn(const QStringList &applicationFolders);
};
