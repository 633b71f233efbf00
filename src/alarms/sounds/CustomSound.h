#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

// One sound file of the user's own that an alarm can ring with: the name the
// lists show and the absolute path of its copy in the Ringtones folder.
//
// The list of them is stored under one user-defaults key as a small versioned
// record, {"version": 1, "sounds": [{"songName": …, "songPath": …}, …]}.
// Reading never fails: a record whose name or path is missing or not a
// string keeps both initial values, and anything that is not such a list at
// all reads as nothing (the caller keeps what it had).
class CustomSound
{
public:
    static constexpr int archiveVersion = 1;
    // The user-defaults key of the list.
    static const QString &defaultsKey();

    QString songName = QStringLiteral("songName");
    QString songPath = QStringLiteral("songPath");

    // One record as stored, and back.
    QVariantMap encode() const;
    static CustomSound decode(const QVariantMap &stored);

    // The whole list as stored, and back; nullopt when the value is not a
    // list of ours (wrong kind, unknown version, an element that is no record).
    static QVariant archive(const QList<CustomSound> &sounds);
    static std::optional<QList<CustomSound>> unarchive(const QVariant &stored);

    // The name a sound file is listed under: its file name with the last
    // extension taken off ("Bell.m4a" → "Bell", "a.b.wav" → "a.b").
    static QString nameForFile(const QString &path);

    // A name no one of `taken` reads as: the name itself, or the name with
    // the first free number after it ("Bell" beside "Bell" → "Bell (2)").
    static QString distinctName(const QString &name, const QStringList &taken);
    // Gives every sound of the list a name apart from `reserved` and from
    // the others'; names already apart stay as they are, and paths never
    // change.
    static void keepNamesApart(QList<CustomSound> &sounds, const QStringList &reserved);

    friend bool operator==(const CustomSound &, const CustomSound &) = default;
};

Q_DECLARE_METATYPE(CustomSound)
