#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

// What an alarm's picture name stands for. A name is one of three kinds:
// "alarm1" to "alarm24", pictures shipped with the program; a user's own
// picture, "custom" + UUID + "." + extension, copied into the data folder;
// and "defaultAlarm", shown wherever a picture cannot be found. Any name that
// contains "custom" counts as a user's own; the empty name means no picture.
// Only a bare file name is ever joined to the data folder.
class AlarmPictures
{
public:
    static QString defaultName() { return QStringLiteral("defaultAlarm"); }
    // "alarm1" to "alarm24", in the order the picker shows them.
    static QStringList shippedNames();
    static bool isCustom(const QString &name) { return name.contains(QStringLiteral("custom")); }

    // The built-in picture of a shipped name, or empty when there is none.
    static QString shippedPath(const QString &name);
    // The file a name stands for: the copy in the data folder for a user's
    // own picture (whether or not it exists), the built-in file for a shipped
    // one; empty for the empty name, a name that is not a bare file name, or
    // a shipped name without a file.
    static QString pathFor(const QString &name);

    // The picture a name shows: none for the empty name, the copy (or none
    // when it cannot be read) for a user's own, else the shipped picture or,
    // failing that, the default one.
    static QImage imageFor(const QString &name);
    // The file imageFor reads for a name: empty for the empty name and a
    // user's own picture without a file it may name, the default picture's
    // for a shipped name without a file.
    static QString shownPath(const QString &name);
    // The picture file at the path, scaled as it is decoded to fill `fill`
    // (aspect kept, the longer side overflowing), or as UserFile reads it
    // without a size for an empty fill. None when the file is no readable
    // picture, or when it cannot be read at a small size
    // (UserFile::tooLargeToRead): such a picture is never decoded.
    // Safe on any thread.
    static QImage readPicture(const QString &path, const QSize &fill = QSize());
    static QImage defaultImage();

    // A fresh name for a copy of the given file: "custom", a new upper-case
    // UUID, a point and the file's extension as written ("sunrise.PNG" gives
    // "custom<UUID>.PNG").
    static QString newCustomName(const QString &sourceFile);
};
