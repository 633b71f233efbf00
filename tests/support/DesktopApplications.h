#pragma once

// The applications installed on a test's desktop: desktop entries of its
// own in place of the machine's, so that a list of applications (the break
// wizard's, the exceptions') has the same rows, names and length whatever
// the machine has installed.

#include "FileFixtures.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QString>

namespace tempelo_test {

struct DesktopApplication
{
    const char *file; // under applications/; a sub-folder adds to the ID
    const char *name;
    const char *extra;
};

// More than the wizard's list shows at once, so that it scrolls and a row
// lies partly in view; names short and long, one lower-case first, and
// entries a list leaves out (not for menus, hidden, no application).
inline constexpr DesktopApplication desktopApplications[] = {
    {"org.example.Atlas.desktop", "Atlas", ""},
    {"org.example.Beacon.desktop", "Beacon Mail", ""},
    {"org.example.Calc.desktop", "Calc", ""},
    {"org.example.Drafts.desktop", "Drafts", ""},
    {"org.example.Ember.desktop", "Ember Photo Studio", ""},
    {"org.example.Fern.desktop", "Fern", ""},
    {"org.example.Gauge.desktop", "Gauge", ""},
    {"org.example.Harbour.desktop", "Harbour Music Player", ""},
    {"org.example.Inkwell.desktop", "Inkwell", ""},
    {"org.example.Juniper.desktop", "Juniper Notes", ""},
    {"org.example.Kiln.desktop", "Kiln", ""},
    {"org.example.Lantern.desktop", "Lantern", ""},
    {"office/writer.desktop", "Writer", ""},
    {"org.example.zest.desktop", "zest", ""},
    {"org.example.Helper.desktop", "Helper", "NoDisplay=true\n"},
    {"org.example.Gone.desktop", "Gone", "Hidden=true\n"},
};

// Writes the entries into `folder`/applications and makes `folder` the only
// system data folder; the user's own (under the test's home, as TestMain
// leaves it) stays first. Qt's type database and the sound theme, which
// the program takes from the data folders too, are linked in from the
// machine's: the set-up installs both, and neither lists an application.
inline void useOwnApplications(const QString &folder = homeDir() + QStringLiteral("/desktop"))
{
    QDir().mkpath(folder);
    for (const char *kept : {"mime", "sounds"}) {
        const QString found = QStandardPaths::locate(QStandardPaths::GenericDataLocation, QLatin1String(kept),
                                                     QStandardPaths::LocateDirectory);
        if (!found.isEmpty())
            QFile::link(found, QDir(folder).filePath(QLatin1String(kept)));
    }
    for (const DesktopApplication &app : desktopApplications)
        writeFile(folder + QStringLiteral("/applications/") + QLatin1String(app.file),
                  QByteArray("[Desktop Entry]\nType=Application\nExec=true\nName=") + app.name + "\n" + app.extra);
    writeFile(folder + QStringLiteral("/applications/org.example.Link.desktop"),
              "[Desktop Entry]\nType=Link\nName=Link\nURL=https://example.org/\n");
    qputenv("XDG_DATA_DIRS", folder.toUtf8());
}

} // namespace tempelo_test
