#pragma once

#include "platform/DesktopEntries.h"

#include <QIcon>
#include <QList>
#include <QString>
#include <QStringList>

// One application of the break-time application lists. The identifier is
// the application's desktop-file ID, the key under which "BTActiveAppsIDs"
// holds it. "nil" marks a name, identifier or location not found.
struct InstalledApplicationInfo
{
    QIcon descriptionImage;
    QString urlOfApplication = QStringLiteral("nil"); // the desktop entry's path
    bool shouldBeOn = false;
    QString appName = QStringLiteral("nil");
    QString bundeleIdentifier = QStringLiteral("nil");

    static QString notFound() { return QStringLiteral("nil"); }

    // The record of a desktop entry file the user picked: only its identifier
    // is filled in, and only when the file is an application entry.
    static InstalledApplicationInfo makeFromURL(const QString &path,
                                                const QStringList &folders = DesktopEntries::applicationFolders());
    // Fills in location, icon and name from the installed entry of the
    // identifier; unchanged when no such entry is installed.
    void resolveFromBundleIdentifier(const QStringList &folders = DesktopEntries::applicationFolders());
    void resolveFrom(const QList<DesktopEntries::Entry> &entries);

    // The applications the wizard offers: every installed application entry
    // that menus show, less the excluded names (any case), sorted by name
    // with upper case first; each identifier once.
    static QList<InstalledApplicationInfo> installedApplications(
        const QStringList &folders = DesktopEntries::applicationFolders());
};
