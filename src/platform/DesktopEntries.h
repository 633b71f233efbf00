#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The applications installed on the desktop, read from the desktop entries
// of the XDG data folders. An entry is only read, never run. Its identifier
// is the desktop-file ID ("org.gnome.Calculator.desktop"; a sub-folder adds
// its name and "-"); where two folders hold the same ID, the earlier folder
// wins, as the desktop's own menus do.
class DesktopEntries
{
public:
    struct Entry
    {
        QString id;
        QString name; // localised "Name="
        QString path;
        QString icon;
        QString program;        // file name of the program "Exec=" starts
        QString startupWMClass; // "StartupWMClass=", empty when absent
        bool hidden = false;    // "Hidden=true": the entry counts as deleted
        bool noDisplay = false; // "NoDisplay=true": not for menus
        QStringList mimeTypes;  // "MimeType=": what the application opens
    };

    DesktopEntries() = delete;

    // $XDG_DATA_HOME/applications, then each $XDG_DATA_DIRS/applications,
    // with the XDG defaults where the variables are unset.
    static QStringList applicationFolders();
    // Every "Type=Application" entry of the folders, one per ID, sorted by ID.
    static QList<Entry> scan(const QStringList &folders = applicationFolders());
    // One desktop entry file, or nothing when it is no application entry.
    static bool read(const QString &path, const QString &id, Entry &entry);
};
