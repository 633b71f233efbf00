#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// What saves cut short leave behind, removed at the next start while this
// program is the only one running: the temporary file a save writes beside
// its file before it replaces it ("defaults.json.Ab3xYz"), and a theme
// preview written for a theme whose row never reached the database.
class InterruptedSaves
{
public:
    InterruptedSaves() = delete;

    // Both, in the settings file's folder and the data folder, over the
    // shared database; the number of files removed.
    static int removeLeftovers();

    // In folder, the "<name>.XXXXXX" temporary files of saves of files whose
    // name matches one of the wildcard patterns.
    static int removeTemporaryFiles(const QString &folder, const QStringList &namePatterns);

    // The previews in dataFolder no row of db names, but for those that ship
    // in shippedFolder. Nothing goes unless db is dataFolder's own database
    // file, open for writing, with no damaged copy of it set aside (that copy
    // may still name them).
    static int removeUnreferencedPreviews(QSqlDatabase &db, const QString &dataFolder, const QString &shippedFolder);
};
