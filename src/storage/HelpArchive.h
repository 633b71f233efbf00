#pragma once

#include <QString>

#include <atomic>

// Installs the user guide from a zip archive into the data folder. One rule
// serves the archive that ships with the program and the one downloaded
// later: the archive is checked whole before anything is written, so an
// archive with one entry that would land outside the folder (an absolute
// path, a ".." part, a link) or that cannot be read is refused whole and the
// pages already there stay. A good archive is unpacked into a staging folder
// beside the pages and then takes the place of "help/" in one rename; other
// folders of the data folder are never touched. An archive of more entries,
// or that unpacks to more bytes, than the limits is refused the same way,
// whatever its entries declare, and a partial unpack is removed. Installs
// take turns, so one may run on a thread of its own (HelpArchiveInstall).
class HelpArchive
{
public:
    struct Limits
    {
        // Far above the guide's few hundred files and few megabytes.
        qint64 maxEntries = 10000;
        qint64 maxUnpackedBytes = 256 * 1024 * 1024;
    };

    // The folder the archive's "help/" entries replace, under `dataFolder`.
    static QString helpFolder(const QString &dataFolder);

    // Why an install did not happen.
    struct Failure
    {
        // In the user's words: what is wrong with the archive ("an entry
        // would land outside the guide's folder"), or why the folder refused
        // the pages ("the disk is full"); empty when cancelled.
        QString reason;
        // The archive itself is refused (missing, unsafe, damaged, past the
        // limits): unpacking it again cannot help, only another archive can.
        bool archiveRefused = false;
    };

    // Replaces `dataFolder`/help with the archive's "help/" tree; false, with
    // nothing changed, when the archive is refused or cannot be staged, and
    // then *failure, when given, says why.
    // Stops, changing nothing, once *cancel is set.
    static bool install(const QString &archivePath, const QString &dataFolder,
                        const std::atomic_bool *cancel = nullptr, Failure *failure = nullptr);
    static bool install(const QString &archivePath, const QString &dataFolder, const Limits &limits,
                        const std::atomic_bool *cancel = nullptr, Failure *failure = nullptr);

    // The launch's step, and the guide's when it opens without its pages:
    // installs the shipped archive when the pages are missing or the shipped
    // archive differs from the one installed from it last, so a newer
    // program brings its pages while an unchanged archive leaves pages
    // downloaded since then alone. True when it installed; *failure as above
    // when it was to install and could not.
    static bool installShipped(const QString &archivePath, const QString &dataFolder,
                               const std::atomic_bool *cancel = nullptr, Failure *failure = nullptr);

    // True when `dataFolder` holds the guide's index page.
    static bool hasPages(const QString &dataFolder);

    // An unpack stages in a folder ".help-staging-" and six letters or
    // digits beside the pages, and first puts this file with
    // stagingMarkerText in it: a folder of that name that holds it is a
    // staging folder an install killed midway left behind, and the next
    // install (or the launch's step) removes it. Any other folder stays.
    static constexpr const char *stagingMarkerName = ".unpacked-by-tempelo";
    static constexpr const char *stagingMarkerText = "Tempelo PRO unpacks the user guide here.\n";
};
