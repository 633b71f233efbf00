#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// What saves cut short leave behind, removed at the next start while this
// program is the only one running: the temporary file a save writes beside
// its file before it replaces it, under the writer's own mark
// (".defaults.json.tempelo-Ab3xYz"; a sound import's copy too), and a theme
// preview of the program's own naming written for a theme whose row never
// reached the database. Nothing else goes: a user's "description_mine.png"
// stays beside the previews, and earlier
// builds marked their temporaries only with a dot and six letters, which a
// user's "defaults.json.backup" or "notes.jsonl.151226" carries too, so
// those are left where they are.
class InterruptedSaves
{
public:
    InterruptedSaves() = delete;

    // Both, in the settings file's folder, the data folder and its sounds
    // folder ("Ringtones"), over the shared database; the number of files
    // removed.
    static int removeLeftovers();

    // In folder, the regular files that bear the writer's mark
    // (FileWriter::isTemporaryName).
    static int removeTemporaryFiles(const QString &folder);

    // The previews in dataFolder named as the program names them
    // (isProgramPreviewName) that no row of db names, but for those that ship
    // in shippedFolder. Nothing goes unless db is dataFolder's own database
    // file, open for writing, with no damaged copy of it set aside (that copy
    // may still name them).
    static int removeUnreferencedPreviews(QSqlDatabase &db, const QString &dataFolder, const QString &shippedFolder);
};
