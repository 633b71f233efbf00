#pragma once

#include "alarms/sound/SoundFileProblem.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

class QThread;

// Takes one chosen file into the Ringtones folder without holding up the
// GUI thread: a file over the size cap, or one the alarm's player cannot
// decode, is refused before anything is written; the copy goes to a hidden
// file in the same folder and gets its name only once complete, so a copy
// that fails or is cancelled leaves nothing behind and never replaces a file.
class CustomSoundImport : public QObject
{
    Q_OBJECT
public:
    // An alarm sound is seconds long; a larger file is a film or an album,
    // which would only fill the data folder.
    static constexpr qint64 maximumBytes = 50LL * 1024 * 1024;

    // DecoderFailed: the program's decoder failed on it twice, so whether it
    // is a sound is not known.
    enum class Outcome { Copied, TooLarge, NotASound, NamesOtherFiles, CopyFailed, Cancelled, DecoderFailed };
    Q_ENUM(Outcome)

    explicit CustomSoundImport(QObject *parent = nullptr);
    // Cancels a running import and waits for its thread.
    ~CustomSoundImport() override;

    // Checks `source` and copies it to `destination` on a thread of its own;
    // finished() follows on this object's thread. One import at a time:
    // false, and nothing started, while one runs.
    bool start(const QString &source, const QString &destination);
    bool isRunning() const { return m_thread != nullptr; }

    // What the thread runs, blocking; a failed copy gives its reason in the
    // user's words ("the disk is full").
    static Outcome run(const QString &source, const QString &destination, const std::atomic_bool &cancel,
                       QString *reason = nullptr);
    // Whether the decoder the alarms play through gets real sound out of
    // the file (never following a playlist or manifest it names); a set `cancel` ends it early with false. *failure holds why
    // it did not, in the decoder's words.
    static bool decodes(const QString &path, const std::atomic_bool &cancel, QString *failure = nullptr);
    // What the user is told when a file is refused, with the reason a copy
    // failed; empty for Copied and Cancelled.
    static QString messageFor(Outcome outcome, const QString &reason = QString());
    // Why the last import's copy failed; empty when it did not.
    QString failureReason() const { return m_reason; }

signals:
    void finished(CustomSoundImport::Outcome outcome);

private:
    QThread *m_thread = nullptr;
    std::shared_ptr<std::atomic_bool> m_cancel;
    QString m_reason;
};
