#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// What saves cut short leave behind, removed at the next start while this
// program is the only one running: the temporary file a save writes beside
// its file before it replaces it, under the writer's own mark
// (".defaults.json.tempelo-Ab3xYz"), and a theme preview written for a
// theme whose row never reached the database. Nothing else goes: earlier
// builds marked their temporaries only with a dot and six letters, which a
// user's "defaults.json.backup" or "notes.jsonl.151226" carries too, so
// those are left where they are.
class InterruptedSaves
{
public:
    InterruptedSaves() = delete;

    // Both, in the settings file's folder and the data folder, over the
    // shared database; the number of files removed.
    static int removeLeftovers();

    // In folder, the regular files that bear the writer's mark
    // (FileWriter::isTemporaryName).
    static int removeTemporaryFiles(const QString &folder);

    // The previews in dataFolder no row of db names, but for those that ship
    // in shippedFolder. Nothing goes unless db is dataFolder's own database
    // file, open for writing, with no damaged copy of it set aside (that copy
    // may still name them).
    static int removeUnreferencedPreviews(QSqlDatabase &db, const QString &dataFolder, const QString &shippedFolder);
};
