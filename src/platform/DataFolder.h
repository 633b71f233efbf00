#pragma once

#include <QString>

#include <optional>

// The folder every file of the program lives in (the Application Support
// folder of the original design): $XDG_DATA_HOME/Tempelo/Tempelo_PRO.
class DataFolder
{
public:
    // The absolute path, computed once; the folder may not exist yet.
    static QString path();
    // Creates the folder when missing; false (with a reason) when it cannot be.
    static bool ensure(QString *error = nullptr);
    // Absolute path of a file inside the folder, creating the folder first;
    // empty when the folder cannot be created, so nothing is ever written
    // relative to the working directory.
    static std::optional<QString> filePath(const QString &fileName, QString *error = nullptr);
    // Moves a file that cannot be used to a free "<path>.broken[-N]" beside
    // it, so the user keeps it and the next start is clean; the new path, or
    // empty when nothing moved.
    static QString moveAside(const QString &path);
    // Tests point the folder elsewhere.
    static void overridePath(const QString &path);
};
