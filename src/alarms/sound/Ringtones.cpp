/*
 * Looks ringtones up in one constant table by exact, case-sensitive name. An empty result from
 * fileNameFor() means the name is not a ringtone, and isShippedSound(), ringtoneFor() and
 * fileFor() all rest on that test. The search folder is the only state that changes;
 * setSearchFolder() writes it and only fileFor() reads it.
 */
#include "alarms/sound/Ringtones.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <array>

namespace {

struct Ringtone
{
    const char *name;
    const char *file;
};

// Sounds of the freedesktop sound theme (Debian: sound-theme-freedesktop),
// Ogg Vorbis, which the decoder plays as they are. The first is the
// fallback.
constexpr std::array<Ringtone, 8> table{{
    {"Alarm Clock", "alarm-clock-elapsed.oga"},
    {"Phone", "phone-incoming-call.oga"},
    {"Calling", "phone-outgoing-calling.oga"},
    {"Bell", "bell.oga"},
    {"Attention", "window-attention.oga"},
    {"Complete", "complete.oga"},
    {"Message", "message.oga"},
    {"Information", "dialog-information.oga"},
}};

// Returned by reference, so setSearchFolder() can assign through the call.
QString &searchFolder()
{
    static QString folder;
    return folder;
}

} // namespace

QStringList Ringtones::names()
{
    QStringList list;
    for (const Ringtone &r : table)
        list << QString::fromLatin1(r.name);
    return list;
}

QStringList Ringtones::chooserTitles()
{
    return QStringList{QStringLiteral("Custom")} + names();
}

bool Ringtones::isShippedSound(const QString &name, const QString &path)
{
    // "Bell" with "nil" passes; "Bell" with "/music/bell.oga" does not, nor does "Custom" with
    // "nil", since the table has no such name.
    return (path.isEmpty() || path == QLatin1String("nil")) && !fileNameFor(name).isEmpty();
}

bool Ringtones::namesUserFile(const QString &path)
{
    return QDir::isAbsolutePath(path);
}

QString Ringtones::ringtoneFor(const QString &name)
{
    return fileNameFor(name).isEmpty() ? fallbackName() : name;
}

QString Ringtones::fileFor(const QString &name)
{
    const QString file = fileNameFor(name);
    if (file.isEmpty())
        return QString();
    // A folder that is set replaces the theme entirely: a file missing there gives an empty
    // string, with no second look among the installed sounds.
    if (!searchFolder().isEmpty()) {
        const QString path = QDir(searchFolder()).filePath(file);
        return QFileInfo::exists(path) ? path : QString();
    }
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation, QStringLiteral("sounds/freedesktop/stereo/") + file);
}

QString Ringtones::fileNameFor(const QString &name)
{
    for (const Ringtone &r : table)
        if (name == QLatin1String(r.name))
            return QString::fromLatin1(r.file);
    return QString();
}

QString Ringtones::fallbackName()
{
    return QString::fromLatin1(table.front().name);
}

void Ringtones::setSearchFolder(const QString &folder)
{
    searchFolder() = folder;
}
