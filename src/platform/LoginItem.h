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

    enum class Result {
        Done,
        Failed,
        // An entry the program did not write stands in the way: nothing was
        // changed, and the user is to be asked first.
        UsersEntry,
    };
    struct Outcome
    {
        Result result = Result::Done;
        QString reason;
        // The entry of the user's that stands in the way.
        QString usersEntry;
        explicit operator bool() const { return result == Result::Done; }
    };

    // Writes (enabled) or removes the entry, and removes any entry of an
    // earlier identifier that the program wrote. Done when the desktop now
    // does as asked: switched on, an entry starts the program at login;
    // switched off, none does. Nothing is left half-written: a refused entry
    // leaves the old one as it was, and the user is told; reason then says
    // why. An entry at one of the paths that the program did not write is
    // replaced or removed only with replaceUsersEntry; without it, where the
    // change needs that, nothing changes and the outcome names the entry.
    // One of the user's that already starts the program counts as on.
    static Outcome change(const QString &identifier, bool enabled, bool replaceUsersEntry = false);
    static bool setEnabled(const QString &identifier, bool enabled, QString *reason = nullptr);
    // True while an entry of the identifier, or of an earlier one, starts
    // the program at login: there, not Hidden, running the helper or the
    // program itself, whoever wrote it.
    static bool isEnabled(const QString &identifier);
    // The entry at path is one the program wrote: its own text, for a
    // helper at any path.
    static bool isOwnEntry(const QString &path);
    static bool startsProgram(const QString &path);

    // The entry's text for a helper at the given path.
    static QByteArray desktopEntry(const QString &programPath);
};
