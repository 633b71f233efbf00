#pragma once

#include "platform/FileWriter.h"

#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <memory>

// Key-value settings with a registration domain held in memory and a
// persistent domain kept in one JSON file. Reads fall back to the registered
// value when the stored one is missing or of the wrong kind; a number the file
// holds beyond what a double can take (1e309, NaN, Infinity) counts as
// missing, for its key alone. A file that exists but cannot be read is never
// written: the run keeps its changes in memory, and says so. A damaged file
// is set aside, and the user told where it went. A file the user marked
// read-only is read and never written: the run keeps its changes in memory,
// the user is told at once, and the changes are written once the file may
// be written again. Changes the file does not take (a full disk) are told
// once and written as soon as it takes them; the notice is withdrawn then,
// and a later refusal told again. A file in a home whose name does not read
// back (HomeFolder) is neither read nor written.
//
// The file is written on a thread of its own, never on the interface's:
// changes are gathered for a moment and the whole store is serialised and
// written there, one write at a time, a newer store replacing one that
// waits, so that a large file costs the interface nothing; a key unchanged
// since the last write keeps the bytes it had, so a write costs about what
// the file's bytes cost; a key the run never changes is written back as it
// was read. The quit waits for the last write however long it
// takes (flushBeforeQuit), saying why when that is long; a new store made
// for a file another store of this process has changed waits for it within
// flushLimit (flush), so that both read the same.
class UserDefaults : public QObject
{
    Q_OBJECT
public:
    // The wait before a write the file refused is tried again, doubled after
    // each refusal up to the last.
    static constexpr int firstRetryWait = 2000;
    static constexpr int lastRetryWait = 32000;
    // The gathering of changes before a write.
    static constexpr int writeDelay = 250;
    // The longest a flush waits for the file.
    static constexpr int flushLimit = 15000;
    // A quit that waits longer than this for the file logs why, and one
    // that waits longer than quitWaitTold tells the user.
    static constexpr int quitWaitLogged = 1000;
    static constexpr int quitWaitTold = 4000;

    explicit UserDefaults(const QString &filePath, QObject *parent = nullptr);
    ~UserDefaults() override;

    // The program's store, in the standard config location.
    static UserDefaults &standard();
    // Tests point the standard store at a file of their own.
    static void resetStandard(const QString &filePath);
    static QString standardFilePath();

    QString filePath() const { return m_filePath; }

    void registerDefaults(const QVariantMap &defaults);
    QVariantMap registeredDefaults() const { return m_registered; }

    // Persistent value if set, else the registered one, else invalid.
    QVariant object(const QString &key) const;
    bool hasPersistentValue(const QString &key) const { return m_persistent.contains(key); }

    bool boolForKey(const QString &key) const;
    qint64 integerForKey(const QString &key) const;
    double doubleForKey(const QString &key) const;
    QString stringForKey(const QString &key) const;
    QVariantList arrayForKey(const QString &key) const;
    QVariantMap dictionaryForKey(const QString &key) const;

    void setObject(const QString &key, const QVariant &value);
    void setBool(const QString &key, bool value) { setObject(key, value); }
    void setInteger(const QString &key, qint64 value) { setObject(key, value); }
    void setDouble(const QString &key, double value) { setObject(key, value); }
    void setString(const QString &key, const QString &value) { setObject(key, value); }
    void removeObject(const QString &key);

    // The changes made so far go to the file soon, with those that follow
    // them within writeDelay; false when the file refuses them now (they are
    // kept in memory and tried again by themselves).
    bool synchronize();
    // Writes the changes made so far now and waits for them to be in the
    // file, at most timeoutMs: for the quit, and for whoever reads the file
    // next. True when the file holds them.
    bool flush(int timeoutMs = flushLimit);
    // The quit's step: writes the changes made so far and waits until the
    // file holds them, however long that takes, since they are the user's.
    // False when the file refused them, which the user is told as any
    // refused write is; a run that never writes its file was told so at its
    // start and gives true.
    bool flushBeforeQuit();
    // After a flushBeforeQuit() that failed, for a program that ends: the
    // notice that changes wait for the file gives way to one saying they
    // are lost, with why.
    void tellChangesLost();
    void removePersistentDomain();
    QVariantMap persistentDomain() const { return m_persistent; }

    // Where a corrupt file was moved on load; empty when none was.
    QString movedAsidePath() const { return m_movedAside; }
    // True when the file could not be read, or was damaged and could not be
    // moved aside: it is left as it is and synchronize() writes nothing.
    bool isReadOnly() const { return m_readOnly; }
    // True while the file is one the user marked read-only.
    bool isMarkedReadOnly() const;

    // The object a settings file's bytes hold, read as the store reads its
    // file: a number out of range is null. Empty when they hold none.
    static QJsonObject objectIn(const QByteArray &bytes);

    // Kind checks shared by the typed readers and by callers with own fallbacks.
    static bool isBool(const QVariant &v);
    static bool isNumber(const QVariant &v);
    static bool isIntegral(const QVariant &v);
    static bool isString(const QVariant &v);
    static bool isList(const QVariant &v);
    static bool isMap(const QVariant &v);

private:
    struct Writer;

    void load();
    void keepFileUntouched(const QString &why);
    void tellFileIsReadOnly();
    void scheduleWrite();
    void changed();
    // Hands the store as it is now to the writer's thread.
    void handOver();
    // What the writer made of a try, the store of a generation.
    void writeFinished(quint64 attempt, quint64 generation, FileWriter::Failure failure);
    void retry();
    void writeFailed(FileWriter::Failure failure);
    QString unwritableNoticeKey() const;
    template <typename Check>
    QVariant typed(const QString &key, Check check) const;

    QString m_filePath;
    QVariantMap m_registered;
    QVariantMap m_persistent;
    // The generation of each key's last change; a key as read has none.
    QHash<QString, quint64> m_keyGenerations;
    // The file as read and where each key's text lies in it, for the
    // writer's first write.
    struct ReadText
    {
        QByteArray head;
        qsizetype start = 0;
        qsizetype length = 0;
    };
    QByteArray m_readText;
    QHash<QString, ReadText> m_readMembers;
    QString m_movedAside;
    QTimer m_writeTimer;
    QTimer m_retryTimer;
    // The wait before the next try of a refused write; 0 while writes succeed.
    int m_retryWait = 0;
    // What the file said to the last write it refused.
    FileWriter::Failure m_lastFailure = FileWriter::Failure::None;
    bool m_readOnly = false;
    // Each change makes a new generation of the store; the writer reports
    // which one it wrote or was refused.
    quint64 m_generation = 0;
    quint64 m_handedGeneration = 0;
    quint64 m_writtenGeneration = 0;
    // Hand-overs to the writer, and the last whose outcome came back.
    quint64 m_handedTry = 0;
    quint64 m_reportedTry = 0;
    std::shared_ptr<Writer> m_writer;
};
