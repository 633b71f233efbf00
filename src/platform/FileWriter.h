#pragma once

#include <QByteArray>
#include <QString>

class QImage;

// The one way the program writes a file. The bytes go to a file beside the
// target, under a hidden name with the program's mark and a random part
// (".defaults.json.tempelo-Ab3xYz"), a name no file of the user's carries by
// chance, so that a start may clear what a write cut short left; every write,
// the flush to the disk and the final rename are checked, and only a
// complete file takes the target's name. On any failure (a full disk, a
// read-only folder, a cancelled copy) the old file stays byte for byte as it
// was, and nothing of the attempt is left behind. A file the user marked
// read-only is never replaced, and nothing is written in or beside a home
// folder whose name the file system API cannot give back (HomeFolder).
//
// Given what the file holds in the user's words, a failure is also told to
// the user, once while it lasts; the notice is withdrawn as soon as a write
// of the same kind succeeds in the same folder (a picture of a new name
// counts), and a later failure is told again.
class FileWriter
{
public:
    enum class Failure { None, Full, ReadOnly, Exists, Cancelled, Other };
    // Replace takes the target's place whatever stood there; NewOnly never
    // replaces a file that is there (or appears meanwhile): Exists then.
    enum class Mode { Replace, NewOnly };

    struct Outcome
    {
        Failure failure = Failure::None;
        // Why the file was not written, in plain words; empty when it was.
        QString reason;
        bool written() const { return failure == Failure::None; }
        explicit operator bool() const { return written(); }
    };

    explicit FileWriter(const QString &path, Mode mode = Mode::Replace);
    ~FileWriter();
    FileWriter(const FileWriter &) = delete;
    FileWriter &operator=(const FileWriter &) = delete;

    // False once any write failed; later ones are skipped.
    bool write(const char *data, qint64 size);
    bool write(const QByteArray &bytes) { return write(bytes.constData(), bytes.size()); }
    // Drops what was written; the target stays as it was.
    void cancel();
    // Puts the written file in the target's place, the folders on the way
    // made; what is reads the notice described above (empty: none).
    Outcome commit(const QString &what = QString());

    // The whole file in one call.
    static Outcome write(const QString &path, const QByteArray &bytes, const QString &what = QString(),
                         Mode mode = Mode::Replace);
    // The picture encoded whole in memory first, so that a picture that
    // cannot be encoded never touches the file.
    static Outcome writeImage(const QString &path, const QImage &image, const char *format,
                              const QString &what = QString());
    // A copy of the file at source (a shipped file, read whole).
    static Outcome copy(const QString &source, const QString &destination, const QString &what = QString(),
                        Mode mode = Mode::Replace);

    // The key the notice about a file of what at path goes by.
    static QString noticeKey(const QString &path, const QString &what);

    // True when fileName is the name of a file a write of this writer makes
    // before the rename: what a write cut short leaves behind.
    static bool isTemporaryName(const QString &fileName);
    // True when a regular file at path may not be written by this program:
    // its owner's write permission is off (root passes every other check,
    // yet a file the user marked read-only stays so), or the process may
    // not write it.
    static bool isMarkedReadOnly(const QString &path);
    // Makes folder and those above it that are missing; false with the
    // reason in the user's words when it cannot be made, or lies where
    // nothing may be written.
    static bool makeFolders(const QString &folder, QString *reason = nullptr);

private:
    bool open();
    Outcome fail(const QString &what);
    Outcome succeed(const QString &what);

    QString m_path;
    Mode m_mode;
    // The file beside the target that the bytes go to.
    QByteArray m_temporary;
    int m_fd = -1;
    // errno of the first step that failed.
    int m_error = 0;
    // Why the write was refused before any step, when errno cannot say.
    QString m_refusal;
    bool m_opened = false;
    bool m_failed = false;
    bool m_cancelled = false;
    bool m_committed = false;
};
