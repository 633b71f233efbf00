/*
 * Turns the list of custom sounds into the variant tree kept in user defaults and back, and works
 * out the names the list shows. Going out, each sound becomes a small map inside a versioned
 * record; coming back, the record is checked from the outside in before its elements are decoded.
 * The naming functions work on strings alone, and nothing here reads or writes the defaults
 * themselves.
 */
#include "alarms/sounds/CustomSound.h"

#include "platform/UserDefaults.h"

#include <QFileInfo>

namespace {

// These strings are part of the stored format: with another spelling, lists already saved would be
// refused or come back with initial names and paths.
const QString versionField = QStringLiteral("version");
const QString soundsField = QStringLiteral("sounds");
const QString nameField = QStringLiteral("songName");
const QString pathField = QStringLiteral("songPath");

} // namespace

const QString &CustomSound::defaultsKey()
{
    static const QString key = QStringLiteral("customAddedSounds");
    return key;
}

QVariantMap CustomSound::encode() const
{
    QVariantMap record;
    record.insert(nameField, songName);
    record.insert(pathField, songPath);
    return record;
}

CustomSound CustomSound::decode(const QVariantMap &stored)
{
    CustomSound sound;
    const QVariant name = stored.value(nameField);
    const QVariant path = stored.value(pathField);
    // Both or neither: a half record must not pair a name with a stranger's path.
    if (UserDefaults::isString(name) && UserDefaults::isString(path)) {
        sound.songName = name.toString();
        sound.songPath = path.toString();
    }
    return sound;
}

QVariant CustomSound::archive(const QList<CustomSound> &sounds)
{
    QVariantList list;
    list.reserve(sounds.size());
    for (const CustomSound &sound : sounds)
        list.append(sound.encode());
    QVariantMap record;
    record.insert(versionField, archiveVersion);
    record.insert(soundsField, list);
    return record;
}

std::optional<QList<CustomSound>> CustomSound::unarchive(const QVariant &stored)
{
    if (!UserDefaults::isMap(stored))
        return std::nullopt;
    const QVariantMap record = stored.toMap();
    const QVariant version = record.value(versionField);
    // The kind is tested first because toLongLong() alone would also turn the text "1" into 1.
    if (!UserDefaults::isIntegral(version) || version.toLongLong() != archiveVersion)
        return std::nullopt;
    const QVariant sounds = record.value(soundsField);
    if (!UserDefaults::isList(sounds))
        return std::nullopt;
    QList<CustomSound> list;
    for (const QVariant &element : sounds.toList()) {
        // One element that is no map refuses the whole list, while a map with bad fields still
        // takes its place with the initial values.
        if (!UserDefaults::isMap(element))
            return std::nullopt;
        list.append(decode(element.toMap()));
    }
    return list;
}

QString CustomSound::nameForFile(const QString &path)
{
    const QString file = QFileInfo(path).fileName();
    // A leading dot starts a hidden name, not an extension.
    const qsizetype dot = file.lastIndexOf(u'.');
    // Above 0 rather than at least 0: ".bell" stays whole, as does a name with no dot, where the
    // index is -1.
    return dot > 0 ? file.left(dot) : file;
}

QString CustomSound::distinctName(const QString &name, const QStringList &taken)
{
    QString candidate = name;
    for (int n = 2; taken.contains(candidate); ++n)
        candidate = QStringLiteral("%1 (%2)").arg(name).arg(n);
    return candidate;
}

void CustomSound::keepNamesApart(QList<CustomSound> &sounds, const QStringList &reserved)
{
    // The first of two alike keeps the name; a number given to a clash
    // never takes a name a later entry shows.
    QStringList taken = reserved;
    for (qsizetype i = 0; i < sounds.size(); ++i) {
        const QString own = sounds.at(i).songName;
        QStringList others = taken;
        // Later names equal to this one are left out, or the first of two alike would be
        // renumbered too. With nothing reserved, "Bell", "Bell", "Bell (2)" becomes "Bell", "Bell
        // (3)", "Bell (2)".
        for (qsizetype j = i + 1; j < sounds.size(); ++j)
            if (sounds.at(j).songName != own)
                others.append(sounds.at(j).songName);
        sounds[i].songName = distinctName(own, others);
        taken.append(sounds.at(i).songName);
    }
}
