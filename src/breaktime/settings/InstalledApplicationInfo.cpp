/*
 * Turns desktop entries into application records by two routes. makeFromURL() derives only an ID
 * from a picked file, and a later resolve call looks that ID up to fill in the rest;
 * installedApplications() builds whole records straight from a scan. Both end in fill(), and the
 * first works only if the derived ID equals the scan's entry.id exactly.
 */
#include "breaktime/settings/InstalledApplicationInfo.h"

#include "core/Globals.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// An absolute path is loaded as a file, any other text is looked up as a name in the icon theme,
// and an empty one gives a null icon.
QIcon iconOf(const DesktopEntries::Entry &entry)
{
    if (entry.icon.isEmpty())
        return {};
    if (QFileInfo(entry.icon).isAbsolute())
        return QIcon(entry.icon);
    return QIcon::fromTheme(entry.icon);
}

// Leaves the identifier to the caller. With no name, "gimp.desktop" is shown as "gimp".
void fill(InstalledApplicationInfo &info, const DesktopEntries::Entry &entry)
{
    info.urlOfApplication = entry.path;
    info.descriptionImage = iconOf(entry);
    // The entry's own name: its file name is a reverse-domain ID for many
    // applications and would read "org".
    info.appName = entry.name.isEmpty() ? entry.id.section(QLatin1Char('.'), 0, 0) : entry.name;
}

} // namespace

InstalledApplicationInfo InstalledApplicationInfo::makeFromURL(const QString &path, const QStringList &folders)
{
    InstalledApplicationInfo info;
    const QFileInfo file(path);
    if (!file.isFile())
        return info;
    // Inside an application folder the ID carries its sub-folders.
    QString id = file.fileName();
    // Canonical paths on both sides let a folder reached through a symbolic link still match.
    // Under /usr/share/applications, kde/foo.desktop gets the ID "kde-foo.desktop"; a file in none
    // of the folders keeps its plain file name.
    const QString canonical = file.canonicalFilePath();
    for (const QString &folder : folders) {
        const QString root = QFileInfo(folder).canonicalFilePath();
        // The added slash keeps a sibling such as "applications-old" from matching, and a folder
        // that does not exist gives an empty root and is passed over.
        if (!root.isEmpty() && canonical.startsWith(root + QLatin1Char('/'))) {
            id = QDir(root).relativeFilePath(canonical).replace(QLatin1Char('/'), QLatin1Char('-'));
            break;
        }
    }
    DesktopEntries::Entry entry;
    if (id.endsWith(QLatin1String(".desktop")) && DesktopEntries::read(path, id, entry))
        info.bundeleIdentifier = id;
    return info;
}

void InstalledApplicationInfo::resolveFromBundleIdentifier(const QStringList &folders)
{
    resolveFrom(DesktopEntries::scan(folders));
}

void InstalledApplicationInfo::resolveFrom(const QList<DesktopEntries::Entry> &entries)
{
    for (const DesktopEntries::Entry &entry : entries) {
        if (entry.id == bundeleIdentifier && !entry.hidden) {
            fill(*this, entry);
            return;
        }
    }
}

QList<InstalledApplicationInfo> InstalledApplicationInfo::installedApplications(const QStringList &folders)
{
    QList<InstalledApplicationInfo> apps;
    for (const DesktopEntries::Entry &entry : DesktopEntries::scan(folders)) {
        // resolveFrom() skips only hidden entries, so a noDisplay application can be resolved by
        // its ID though it is not listed here.
        if (entry.hidden || entry.noDisplay)
            continue;
        InstalledApplicationInfo info;
        info.bundeleIdentifier = entry.id;
        fill(info, entry);
        // Tested after fill(), so a name taken from the ID is checked as well.
        if (isExcludedApplicationName(info.appName))
            continue;
        apps.append(info);
    }
    // Case-sensitive, as stored: upper case sorts first.
    std::stable_sort(apps.begin(), apps.end(), [](const InstalledApplicationInfo &a, const InstalledApplicationInfo &b) {
        return QString::compare(a.appName, b.appName, Qt::CaseSensitive) < 0;
    });
    return apps;
}
