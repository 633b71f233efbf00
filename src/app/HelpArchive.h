#pragma once

#include <QString>

// Unpacks a zip archive into a folder without overwriting files that are
// already there. Entries with absolute paths, ".." parts or links are
// skipped, so nothing lands outside the folder. False when the archive
// cannot be read or an entry could not be written; what was written stays.
bool unpackArchive(const QString &archivePath, const QString &destinationFolder);
