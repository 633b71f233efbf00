#pragma once

#include <QString>
#include <QStringList>

// Starting the program at login: an XDG autostart entry that runs the login
// helper program installed beside the main program. The helper starts the
// main program and quits; the main program is single-instance, so a second
// start only brings the first forward.
class LoginItem
{
public:
    LoginItem() = delete;

    // The helper's identifier; the entry's file is named after it.
    static QString helperIdentifier();
    // Identifiers earlier builds named the same helper's entry after.
    static QStringList earlierIdentifiers(const QString &identifier);
    // The helper of the running program's installation: in
    // <prefix>/libexec/tempelo when the program runs from <prefix>/bin with
    // the helper installed there, otherwise beside the program (a build tree).
    static QString helperProgramPath();
    static QString helperProgramPath(const QString &programFolder);
    // "$XDG_CONFIG_HOME/autostart/<identifier>.desktop" (~/.config by default).
    static QString autostartEntryPath(const QString &identifier);

    // Writes (enabled) or removes the entry, and removes any entry of an
    // earlier identifier; true when the entry is now as asked (switched off:
    // no entry of any identifier is left). Nothing is left half-written: a
    // refused entry leaves the old one as it was, and the user is told;
    // reason then says why.
    static bool setEnabled(const QString &identifier, bool enabled, QString *reason = nullptr);
    // True also when only an entry of an earlier identifier is there.
    static bool isEnabled(const QString &identifier);

    // The entry's text for a helper at the given path.
    static QByteArray desktopEntry(const QString &programPath);
};
