#pragma once

#include <QString>
#include <QStringList>

// The ringtones shipped with the program: free sounds of the desktop's sound
// theme, each under a name of its own. Names are what alarms store.
class Ringtones
{
public:
    // In menu order.
    static QStringList names();
    // The alarm editor's sound chooser: "Custom", then the ringtones.
    static QStringList chooserTitles();
    // Whether a stored sound is a shipped ringtone: a ringtone's name with no
    // file of its own ("nil", or nothing in older rows). A file of the user's
    // is theirs whatever it is called.
    static bool isShippedSound(const QString &name, const QString &path);
    // Whether a stored sound path names a file of the user's: only an
    // absolute path does. "nil", nothing, and the placeholder of a sound
    // never chosen ("songPath") name none, nor may a path be taken against
    // the working folder.
    static bool namesUserFile(const QString &path);
    // The ringtone a sound with no file of the user's rings: the one it is
    // named after, otherwise the fallback.
    static QString ringtoneFor(const QString &name);
    // The sound file of a ringtone; empty when the name is not one or its
    // file is missing.
    static QString fileFor(const QString &name);
    // The name of a ringtone's file in the sound theme ("bell.oga"); empty
    // for a name that is not a ringtone.
    static QString fileNameFor(const QString &name);
    // The ringtone an alarm falls back to when its own sound cannot play.
    static QString fallbackName();
    // Where the files are looked for; tests point this at a folder of their
    // own, empty restores the installed sound theme.
    static void setSearchFolder(const QString &folder);
};
