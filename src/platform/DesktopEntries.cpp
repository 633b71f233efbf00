/*
 * Turns the desktop entry files of the XDG folders into a sorted list with one entry per ID.
 * scan() walks the folders in the order given, derives each file's ID from its path below the
 * folder and has read() parse it with GLib's key file reader. The small helpers above them turn
 * GLib's strings, flags and command lines into Qt values and free what GLib allocated.
 */
#include "platform/DesktopEntries.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cstring>

// GLib declares members named like Qt's keywords.
#pragma push_macro("signals")
#undef signals
#include <glib.h>
#pragma pop_macro("signals")

namespace {

const char group[] = "Desktop Entry";

// Takes ownership of the value. A missing key comes as null and gives an empty string; g_free()
// accepts null.
QString takeString(gchar *value)
{
    const QString text = value ? QString::fromUtf8(value) : QString();
    g_free(value);
    return text;
}

// A missing or malformed value reads as false, since the error is not asked for.
bool flag(GKeyFile *file, const char *key)
{
    return g_key_file_get_boolean(file, group, key, nullptr);
}

// The program's file name from the command line, split by the shell rules
// desktop entries follow; "env VAR=x prog" names prog.
QString programOf(const QString &exec)
{
    if (exec.isEmpty())
        return {};
    gint argc = 0;
    gchar **argv = nullptr;
    QString program;
    // argv is allocated only when the parse succeeds, so it is freed in here alone; an unbalanced
    // quote leaves the program empty.
    if (g_shell_parse_argv(exec.toUtf8().constData(), &argc, &argv, nullptr)) {
        int i = 0;
        if (argc > 1 && qstrcmp(argv[0], "env") == 0) {
            // For "env A=1 /opt/x/prog %U" the loop stops at i = 2 and the program is "prog". With
            // nothing but assignments i reaches argc and the name stays empty.
            for (i = 1; i < argc && std::strchr(argv[i], '='); ++i) {
            }
        }
        if (i < argc)
            program = QFileInfo(QString::fromUtf8(argv[i])).fileName();
        g_strfreev(argv);
    }
    return program;
}

} // namespace

QStringList DesktopEntries::applicationFolders()
{
    QStringList folders;
    QString home = qEnvironmentVariable("XDG_DATA_HOME");
    if (home.isEmpty())
        home = QDir::homePath() + QStringLiteral("/.local/share");
    // The user's folder goes first, because scan() lets the earlier folder win.
    folders.append(home + QStringLiteral("/applications"));
    QString dirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dirs.isEmpty())
        dirs = QStringLiteral("/usr/local/share:/usr/share");
    for (const QString &dir : dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        folders.append(dir + QStringLiteral("/applications"));
    return folders;
}

bool DesktopEntries::read(const QString &path, const QString &id, Entry &entry)
{
    GKeyFile *file = g_key_file_new();
    const bool loaded = g_key_file_load_from_file(file, QFile::encodeName(path).constData(), G_KEY_FILE_NONE, nullptr);
    const bool application =
        loaded && takeString(g_key_file_get_string(file, group, "Type", nullptr)) == QLatin1String("Application");
    if (application) {
        // Only an application entry touches the caller's object, and the reset keeps values of an
        // earlier read from showing through.
        entry = Entry{};
        entry.id = id;
        entry.path = path;
        entry.name = takeString(g_key_file_get_locale_string(file, group, "Name", nullptr, nullptr));
        entry.icon = takeString(g_key_file_get_string(file, group, "Icon", nullptr));
        entry.program = programOf(takeString(g_key_file_get_string(file, group, "Exec", nullptr)));
        entry.startupWMClass = takeString(g_key_file_get_string(file, group, "StartupWMClass", nullptr));
        entry.hidden = flag(file, "Hidden");
        entry.noDisplay = flag(file, "NoDisplay");
        if (gchar **types = g_key_file_get_string_list(file, group, "MimeType", nullptr, nullptr)) {
            for (gchar **type = types; *type; ++type)
                entry.mimeTypes.append(QString::fromUtf8(*type));
            g_strfreev(types);
        }
    }
    g_key_file_free(file);
    return application;
}

QList<DesktopEntries::Entry> DesktopEntries::scan(const QStringList &folders)
{
    QList<Entry> entries;
    QSet<QString> seen;
    for (const QString &folder : folders) {
        const QDir root(folder);
        QDirIterator it(folder, {QStringLiteral("*.desktop")}, QDir::Files | QDir::Readable,
                        QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
        QStringList paths;
        while (it.hasNext())
            paths.append(it.next());
        // A folder is listed in no fixed order, and "a-b.desktop" and "a/b.desktop" share an ID;
        // sorted, the first of them always wins.
        paths.sort();
        for (const QString &path : paths) {
            const QString id = root.relativeFilePath(path).replace(QLatin1Char('/'), QLatin1Char('-'));
            // The first folder that has an ID decides it, even when its entry
            // hides the application.
            if (seen.contains(id))
                continue;
            // Noted before the read, so a file that fails to load or is no application still
            // blocks its ID in later folders.
            seen.insert(id);
            Entry entry;
            if (read(path, id, entry))
                entries.append(entry);
        }
    }
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.id < b.id; });
    return entries;
}
