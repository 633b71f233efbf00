#pragma once

#include <QString>

// Whether the folders the program keeps its files in can be named through
// the file system API. Qt reads every file name as UTF-8; a home (or an XDG
// folder put in its place) whose name holds other bytes comes back with
// U+FFFD in it, and a path built on that names a sibling folder that does not
// exist. Writing there would make that sibling and leave the user's own
// files unseen, so nothing is written at or below such a folder: the program
// runs on what it holds in memory, and the user is told at start.
class HomeFolder
{
public:
    HomeFolder() = delete;

    // Why nothing may be written at path ("the home folder's name is not
    // UTF-8 text"); empty when path lies in no such folder.
    static QString whyNothingIsWrittenAt(const QString &path);
    // The same for the home folder itself: empty when its name reads back.
    static QString whyUnreadable();

    // Tells the user once, when the home's name cannot be read back, which
    // of the program's files are not kept: settingsPath and dataFolder are
    // where the settings and the themes and alarms would go.
    static void tellWhatIsNotKept(const QString &settingsPath, const QString &dataFolder);
    static QString noticeKey();
};
