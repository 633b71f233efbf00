#pragma once

#include "platform/FileWriter.h"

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
// is set aside, and the user told where it went. Changes the file does not
// take (a full disk) are told once and written as soon as it takes them; the
// notice is withdrawn then, and a later refusal told again.
class UserDefaults : public QObject
{
    Q_OBJECT
public:
    // The wait before a write the file refused is tried again, doubled after
    // each refusal up to the last.
    static constexpr int firstRetryWait = 2000;
    static constexpr int lastRetryWait = 32000;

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

    // Writes pending changes now; false when the file could not be written,
    // which is tried again later by itself.
    bool synchronize();
    void removePersistentDomain();
    QVariantMap persistentDomain() const { return m_persistent; }

    // Where a corrupt file was moved on load; empty when none was.
    QString movedAsidePath() const { return m_movedAside; }
    // True when the file could not be read, or was damaged and could not be
    // moved aside: it is left as it is and synchronize() writes nothing.
    bool isReadOnly() const { return m_readOnly; }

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
    void load();
    void keepFileUntouched(const QString &why);
    void scheduleWrite();
    FileWriter::Outcome writeFile(const QByteArray &bytes) const;
    void writeFailed(bool full);
    QString unwritableNoticeKey() const;
    template <typename Check>
    QVariant typed(const QString &key, Check check) const;

    QString m_filePath;
    QVariantMap m_registered;
    QVariantMap m_persistent;
    QString m_movedAside;
    QTimer m_writeTimer;
    QTimer m_retryTimer;
    // The wait before the next try of a refused write; 0 while writes succeed.
    int m_retryWait = 0;
    bool m_dirty = false;
    bool m_readOnly = false;
};
