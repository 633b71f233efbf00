#include "platform/UserDefaults.h"

#include "platform/FileWriter.h"
#include "platform/HomeFolder.h"
#include "platform/UserNotifications.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace {

// Byte arrays have no JSON form of their own; they travel as a tagged object.
const QString kDataTag = QStringLiteral("$data");

QJsonValue toJson(const QVariant &v);

QJsonValue toJson(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::Short:
        return QJsonValue(v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return v.toDouble();
    case QMetaType::QString:
        return v.toString();
    case QMetaType::QByteArray:
        return QJsonObject{{kDataTag, QString::fromLatin1(v.toByteArray().toBase64())}};
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        QJsonArray a;
        for (const QVariant &item : v.toList())
            a.append(toJson(item));
        return a;
    }
    case QMetaType::QVariantMap: {
        QJsonObject o;
        const QVariantMap m = v.toMap();
        for (auto it = m.begin(); it != m.end(); ++it)
            o.insert(it.key(), toJson(it.value()));
        return o;
    }
    default:
        if (!v.isValid())
            return QJsonValue::Null;
        return QJsonValue::fromVariant(v);
    }
}

QVariant fromJson(const QJsonValue &j)
{
    switch (j.type()) {
    case QJsonValue::Bool:
        return j.toBool();
    case QJsonValue::Double: {
        const QVariant v = j.toVariant(); // qlonglong for integers, double otherwise
        return v;
    }
    case QJsonValue::String:
        return j.toString();
    case QJsonValue::Array: {
        QVariantList list;
        for (const QJsonValue &item : j.toArray())
            list.append(fromJson(item));
        return list;
    }
    case QJsonValue::Object: {
        const QJsonObject o = j.toObject();
        if (o.size() == 1 && o.contains(kDataTag) && o.value(kDataTag).isString())
            return QByteArray::fromBase64(o.value(kDataTag).toString().toLatin1());
        QVariantMap m;
        for (auto it = o.begin(); it != o.end(); ++it)
            m.insert(it.key(), fromJson(it.value()));
        return m;
    }
    default:
        return {};
    }
}

bool isNumberChar(char c)
{
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// The length of the token for a number without a value that begins at `at`
// ("NaN", "Infinity", as Python's JSON writer puts them), else 0.
qsizetype nonFiniteTokenLength(const QByteArray &bytes, qsizetype at)
{
    const QByteArrayView rest = QByteArrayView(bytes).sliced(at);
    for (const QByteArrayView token : {QByteArrayView("NaN"), QByteArrayView("Infinity")})
        if (rest.startsWith(token))
            return token.size();
    return 0;
}

// Qt refuses a whole document for one number it cannot take as a double
// (1e309, 1e-400, NaN, -Infinity). Each such literal becomes null, so only
// its own key is lost; `dropped` counts them.
QJsonDocument parseLeniently(QByteArray &bytes, QJsonParseError *error, int *dropped)
{
    *dropped = 0;
    // A crash between a file's growth and its write leaves zeros after the
    // last byte that was written: what stands before them is the settings.
    qsizetype end = bytes.size();
    while (end > 0 && bytes.at(end - 1) == '\0')
        --end;
    bytes.truncate(end);
    for (;;) {
        QJsonDocument doc = QJsonDocument::fromJson(bytes, error);
        if (error->error != QJsonParseError::IllegalNumber)
            return doc;
        // The offset lies on a NaN or Infinity, after its sign, or just
        // past any other refused literal. Every round turns number
        // characters or such a token into a null, so the loop ends.
        const qsizetype at = error->offset;
        if (at <= 0 || at > bytes.size())
            return doc;
        qsizetype start = at;
        qsizetype end = at;
        if (const qsizetype length = nonFiniteTokenLength(bytes, at)) {
            end = at + length;
            if (bytes.at(start - 1) == '-' || bytes.at(start - 1) == '+')
                --start;
        } else {
            while (start > 0 && isNumberChar(bytes.at(start - 1)))
                --start;
        }
        if (start == end)
            return doc;
        bytes.replace(start, end - start, "null");
        ++*dropped;
    }
}

bool settingsJsonSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Each member of the object that bytes (a document read whole) holds: the
// head the writer puts before a value ("    \"key\": ") and where the value's
// text lies in bytes, so that a key the run does not change is written back
// as it was read, without converting it again. Empty when the members
// cannot be told apart as the object counts them (a key given twice).
struct SettingsReadMember
{
    QByteArray head;
    qsizetype start = 0;
    qsizetype length = 0;
};

QHash<QString, SettingsReadMember> settingsReadMembers(const QByteArray &bytes, qsizetype count)
{
    const char *const data = bytes.constData();
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    const auto skipSpace = [&] {
        while (i < n && settingsJsonSpace(data[i]))
            ++i;
    };
    // From the opening quote to just past the closing one: a quote after an
    // odd number of backslashes is part of the text.
    const auto skipString = [&] {
        const qsizetype opening = i;
        for (++i; i < n;) {
            const auto *quote = static_cast<const char *>(std::memchr(data + i, '"', size_t(n - i)));
            if (!quote) {
                i = n;
                return;
            }
            qsizetype at = quote - data;
            qsizetype slashes = 0;
            while (at - slashes - 1 > opening && data[at - slashes - 1] == '\\')
                ++slashes;
            i = at + 1;
            if (slashes % 2 == 0)
                return;
        }
    };
    QHash<QString, SettingsReadMember> members;
    skipSpace();
    if (i >= n || data[i] != '{')
        return {};
    ++i;
    for (;;) {
        skipSpace();
        if (i >= n || data[i] != '"')
            break;
        const qsizetype keyStart = i;
        skipString();
        const QByteArray quotedKey = bytes.mid(keyStart, i - keyStart);
        skipSpace();
        if (i >= n || data[i] != ':')
            return {};
        ++i;
        skipSpace();
        const qsizetype valueStart = i;
        int depth = 0;
        while (i < n) {
            const char c = data[i];
            if (c == '"') {
                skipString();
                continue;
            }
            if (c == '{' || c == '[') {
                ++depth;
            } else if (c == '}' || c == ']') {
                if (depth == 0)
                    break;
                --depth;
            } else if (c == ',' && depth == 0) {
                break;
            }
            ++i;
        }
        qsizetype valueEnd = std::min(i, n);
        while (valueEnd > valueStart && settingsJsonSpace(data[valueEnd - 1]))
            --valueEnd;
        const QString key = QJsonDocument::fromJson('[' + quotedKey + ']').array().at(0).toString();
        members.insert(key, SettingsReadMember{"    " + quotedKey + ": ", valueStart, valueEnd - valueStart});
        if (i >= n || data[i] != ',')
            break;
        ++i;
    }
    return members.size() == count ? members : QHash<QString, SettingsReadMember>();
}

// How a value goes into the file, by kind.
enum class StoredKind { Null, Bool, Integer, Double, Text, Data, List, Map, Other };

StoredKind storedKindOf(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Bool:
        return StoredKind::Bool;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::Short:
        return StoredKind::Integer;
    case QMetaType::Double:
    case QMetaType::Float:
        return StoredKind::Double;
    case QMetaType::QString:
        return StoredKind::Text;
    case QMetaType::QByteArray:
        return StoredKind::Data;
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        return StoredKind::List;
    case QMetaType::QVariantMap:
        return StoredKind::Map;
    default:
        return v.isValid() ? StoredKind::Other : StoredKind::Null;
    }
}

// True when the two values are written alike and read back as the same
// kind: storing one over the other leaves the file as it is. Stricter than
// QVariant's own comparison, which takes true for 1.
bool storedAlike(const QVariant &a, const QVariant &b)
{
    const StoredKind kind = storedKindOf(a);
    if (kind != storedKindOf(b))
        return false;
    switch (kind) {
    case StoredKind::Null:
        return true;
    case StoredKind::Bool:
        return a.toBool() == b.toBool();
    case StoredKind::Integer:
        return a.toLongLong() == b.toLongLong();
    case StoredKind::Double:
        return a.toDouble() == b.toDouble();
    case StoredKind::Text:
        return a.toString() == b.toString();
    case StoredKind::Data:
        return a.toByteArray() == b.toByteArray();
    case StoredKind::List: {
        const QVariantList x = a.toList();
        const QVariantList y = b.toList();
        return x.size() == y.size() && std::equal(x.begin(), x.end(), y.begin(), storedAlike);
    }
    case StoredKind::Map: {
        const QVariantMap x = a.toMap();
        const QVariantMap y = b.toMap();
        if (x.size() != y.size())
            return false;
        for (auto i = x.begin(), j = y.begin(); i != x.end(); ++i, ++j)
            if (i.key() != j.key() || !storedAlike(i.value(), j.value()))
                return false;
        return true;
    }
    case StoredKind::Other:
        break;
    }
    return a == b;
}

// One key of the file as it stands in the file: "    \"key\": value", indented
// as a member of the whole document.
QByteArray settingsMember(const QString &key, const QVariant &value)
{
    const QByteArray document = QJsonDocument(QJsonObject{{key, toJson(value)}}).toJson(QJsonDocument::Indented);
    // Between the document's "{\n" and "\n}\n".
    return document.mid(2, document.size() - 5);
}

// The stores alive in this process, all made and used on the interface's
// thread. Never destroyed: the standard store goes after the other statics.
QList<UserDefaults *> &liveStores()
{
    static auto *const stores = new QList<UserDefaults *>;
    return *stores;
}

std::unique_ptr<UserDefaults> &standardInstance()
{
    static std::unique_ptr<UserDefaults> instance;
    return instance;
}

} // namespace

// The thread the file is written on, shared with it: a write still running
// when its store goes (a disk that hangs at the quit) ends on its own.
struct UserDefaults::Writer
{
    QString path;
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable done;
    // The newest store not yet taken up; an older one waiting is dropped.
    std::optional<QVariantMap> pending;
    // The generation of the last change of each of its keys (none: as read).
    QHash<QString, quint64> pendingKeyGenerations;
    // Each hand-over is a try of its own (a refused store is handed over
    // again unchanged); its generation says which changes it holds.
    quint64 pendingTry = 0;
    quint64 pendingGeneration = 0;
    bool busy = false;
    bool stopping = false;
    quint64 finishedTry = 0;
    quint64 finishedGeneration = 0;
    FileWriter::Failure finishedFailure = FileWriter::Failure::None;
    // Told of each write while it lives; cleared under the lock as it goes.
    UserDefaults *owner = nullptr;
    std::thread thread;

    // Each key as the last write put it in the file, with the generation of
    // the key's value then. Only the writer's thread touches it.
    struct Member
    {
        quint64 generation = 0;
        // "    \"key\": " when the value's text is the file's as read.
        QByteArray head;
        QByteArray bytes;
    };
    QHash<QString, Member> members;
    // The file as the store read it, which read members' texts lie in.
    QByteArray readText;

    // Writes the file for values. A key unchanged since the last write is
    // not serialised again, and the bytes go to the file as they are kept,
    // never copied into one block: a change of one small key in a large file
    // costs about what writing the file's bytes costs.
    FileWriter::Failure write(const QVariantMap &values, const QHash<QString, quint64> &keyGenerations)
    {
        QHash<QString, Member> kept;
        kept.reserve(values.size());
        // Each member's bytes, in one or two pieces.
        QList<std::pair<QByteArray, QByteArray>> parts;
        parts.reserve(values.size());
        for (auto it = values.begin(); it != values.end(); ++it) {
            const quint64 generation = keyGenerations.value(it.key(), 0);
            auto known = members.find(it.key());
            if (known == members.end() || known->generation != generation)
                known = members.insert(it.key(), Member{generation, {}, settingsMember(it.key(), it.value())});
            parts.append({known->head, known->bytes});
            kept.insert(it.key(), std::move(*known));
        }
        members = std::move(kept);
        // As the whole document is written: "{\n", the members one a line,
        // "\n}\n"; "{\n}\n" when there are none.
        FileWriter file(path);
        file.write(QByteArrayLiteral("{\n"));
        for (qsizetype i = 0; i < parts.size(); ++i) {
            if (i > 0)
                file.write(QByteArrayLiteral(",\n"));
            file.write(parts.at(i).first);
            file.write(parts.at(i).second);
        }
        file.write(parts.isEmpty() ? QByteArrayLiteral("}\n") : QByteArrayLiteral("\n}\n"));
        return file.commit().failure;
    }

    void run()
    {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return pending.has_value() || stopping; });
            if (!pending)
                return;
            const QVariantMap values = std::move(*pending);
            const QHash<QString, quint64> keyGenerations = std::move(pendingKeyGenerations);
            const quint64 attempt = pendingTry;
            const quint64 generation = pendingGeneration;
            pending.reset();
            busy = true;
            lock.unlock();
            const FileWriter::Failure failure = write(values, keyGenerations);
            lock.lock();
            busy = false;
            finishedTry = attempt;
            finishedGeneration = generation;
            finishedFailure = failure;
            if (owner && QCoreApplication::instance()) {
                UserDefaults *const to = owner;
                QMetaObject::invokeMethod(
                    to, [to, attempt, generation, failure] { to->writeFinished(attempt, generation, failure); },
                    Qt::QueuedConnection);
            }
            done.notify_all();
        }
    }
};

UserDefaults::UserDefaults(const QString &filePath, QObject *parent)
    : QObject(parent), m_filePath(filePath)
{
    m_writeTimer.setSingleShot(true);
    m_writeTimer.setInterval(writeDelay);
    connect(&m_writeTimer, &QTimer::timeout, this, &UserDefaults::handOver);
    m_retryTimer.setSingleShot(true);
    connect(&m_retryTimer, &QTimer::timeout, this, &UserDefaults::retry);
    // Stores of one file agree within the process: what another store of
    // the file changed is in the file before this one reads it.
    for (UserDefaults *other : std::as_const(liveStores()))
        if (other->m_filePath == m_filePath)
            other->flush();
    liveStores().append(this);
    load();
}

UserDefaults::~UserDefaults()
{
    liveStores().removeOne(this);
    if (!m_readOnly && m_writtenGeneration < m_generation)
        flush();
    if (!m_writer)
        return;
    std::unique_lock lock(m_writer->mutex);
    m_writer->owner = nullptr;
    m_writer->stopping = true;
    m_writer->wake.notify_all();
    const bool idle = !m_writer->busy && !m_writer->pending;
    lock.unlock();
    if (idle)
        m_writer->thread.join();
    else
        m_writer->thread.detach();
}

QString UserDefaults::standardFilePath()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    return QDir(dir).filePath(QStringLiteral("defaults.json"));
}

UserDefaults &UserDefaults::standard()
{
    auto &instance = standardInstance();
    if (!instance)
        instance = std::make_unique<UserDefaults>(standardFilePath());
    return *instance;
}

void UserDefaults::resetStandard(const QString &filePath)
{
    standardInstance() = std::make_unique<UserDefaults>(filePath);
}

void UserDefaults::load()
{
    m_persistent.clear();
    // Beside a home whose name does not read back, a file of this name is
    // not the user's: nothing is read or written, as the home's notice says.
    if (const QString why = HomeFolder::whyNothingIsWrittenAt(m_filePath); !why.isEmpty()) {
        m_readOnly = true;
        qWarning().noquote() << QStringLiteral("UserDefaults: %1 is not used (%2); running on defaults")
                                    .arg(m_filePath, why);
        return;
    }
    const QFileInfo info(m_filePath);
    if (!info.exists())
        return;
    // Anything but a regular file counts as unreadable: a directory cannot be
    // read, and opening a named pipe would stall the start.
    QFile file(m_filePath);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        keepFileUntouched(QStringLiteral("cannot read %1").arg(m_filePath));
        return;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        keepFileUntouched(QStringLiteral("cannot read %1 (%2)").arg(m_filePath, file.errorString()));
        return;
    }
    file.close();
    int dropped = 0;
    QJsonParseError error{};
    const QJsonDocument doc = parseLeniently(bytes, &error, &dropped);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        // Keep the damaged file for inspection and start from an empty domain.
        const QString aside = m_filePath + QStringLiteral(".corrupt-")
            + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss"));
        QFile::remove(aside);
        if (!QFile::rename(m_filePath, aside)) {
            // Writing now would destroy the only copy.
            keepFileUntouched(QStringLiteral("damaged settings in %1 could not be moved aside").arg(m_filePath));
            return;
        }
        m_movedAside = aside;
        qWarning().noquote() << QStringLiteral("UserDefaults: damaged settings moved aside to %1").arg(aside);
        if (QCoreApplication::instance())
            UserNotifications::deliverOnce(
                QStringLiteral("UserDefaults set aside ") + m_filePath,
                QCoreApplication::translate("UserDefaults", "Your settings file was damaged"),
                QCoreApplication::translate("UserDefaults",
                                            "Tempelo PRO could not read its settings and started with the default "
                                            "ones. The damaged file was kept at %1.")
                    .arg(QDir::toNativeSeparators(aside)));
        return;
    }
    if (dropped > 0)
        qWarning().noquote() << QStringLiteral("UserDefaults: %1 out-of-range number(s) in %2 read as missing")
                                    .arg(dropped)
                                    .arg(m_filePath);
    const QJsonObject root = doc.object();
    for (auto it = root.begin(); it != root.end(); ++it)
        if (!it.value().isNull()) // a dropped number: this store writes no null at the top
            m_persistent.insert(it.key(), fromJson(it.value()));
    const QHash<QString, SettingsReadMember> members = settingsReadMembers(bytes, root.size());
    m_readMembers.clear();
    for (auto it = members.begin(); it != members.end(); ++it)
        m_readMembers.insert(it.key(), {it->head, it->start, it->length});
    if (!m_readMembers.isEmpty())
        m_readText = bytes;
    if (FileWriter::isMarkedReadOnly(m_filePath))
        tellFileIsReadOnly();
}

bool UserDefaults::isMarkedReadOnly() const
{
    return FileWriter::isMarkedReadOnly(m_filePath);
}

void UserDefaults::tellFileIsReadOnly()
{
    qWarning().noquote() << QStringLiteral("UserDefaults: %1 is read-only; changes are kept in memory until it can "
                                           "be written")
                                .arg(m_filePath);
    // Told as a refused write is, so that the writes it refuses tell nothing
    // more; watched from now on, so that the notice goes once it may be written.
    if (QCoreApplication::instance()) {
        UserNotifications::deliverOnce(
            unwritableNoticeKey(), QCoreApplication::translate("UserDefaults", "Changes will not be kept"),
            QCoreApplication::translate("UserDefaults",
                                        "Tempelo PRO cannot write to %1, which is read-only. Your settings can be "
                                        "used, but changes made now will not be kept until the file can be written.")
                .arg(QDir::toNativeSeparators(m_filePath)));
        m_retryWait = firstRetryWait;
        m_retryTimer.setInterval(m_retryWait);
        m_retryTimer.start();
    }
}

QJsonObject UserDefaults::objectIn(const QByteArray &bytes)
{
    int dropped = 0;
    QJsonParseError error{};
    QByteArray parsed = bytes;
    return parseLeniently(parsed, &error, &dropped).object();
}

void UserDefaults::keepFileUntouched(const QString &why)
{
    m_readOnly = true;
    qWarning().noquote() << QStringLiteral("UserDefaults: %1; running on defaults, the file is left as it is")
                                .arg(why);
    // Told once a run per file; the message waits for the tray when nothing
    // can show it yet, as early in the start as the store is made.
    if (QCoreApplication::instance())
        UserNotifications::deliverOnce(
            QStringLiteral("UserDefaults unreadable ") + m_filePath,
            QCoreApplication::translate("UserDefaults", "Your settings could not be read"),
            QCoreApplication::translate("UserDefaults",
                                        "The clocks run on default settings for now. The settings file is left "
                                        "untouched, and changes made until the next start are not saved."));
}

void UserDefaults::registerDefaults(const QVariantMap &defaults)
{
    for (auto it = defaults.begin(); it != defaults.end(); ++it)
        m_registered.insert(it.key(), it.value());
}

QVariant UserDefaults::object(const QString &key) const
{
    auto it = m_persistent.constFind(key);
    if (it != m_persistent.constEnd())
        return *it;
    return m_registered.value(key);
}

bool UserDefaults::isBool(const QVariant &v) { return v.typeId() == QMetaType::Bool; }

bool UserDefaults::isNumber(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::Short:
        return true;
    case QMetaType::Double:
    case QMetaType::Float:
        return std::isfinite(v.toDouble());
    default:
        return false;
    }
}

bool UserDefaults::isIntegral(const QVariant &v)
{
    if (!isNumber(v))
        return false;
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) {
        const double d = v.toDouble();
        return d == std::trunc(d) && std::fabs(d) < 9.0e15;
    }
    return true;
}

bool UserDefaults::isString(const QVariant &v) { return v.typeId() == QMetaType::QString; }

bool UserDefaults::isList(const QVariant &v)
{
    return v.typeId() == QMetaType::QVariantList || v.typeId() == QMetaType::QStringList;
}

bool UserDefaults::isMap(const QVariant &v) { return v.typeId() == QMetaType::QVariantMap; }

template <typename Check>
QVariant UserDefaults::typed(const QString &key, Check check) const
{
    if (auto it = m_persistent.constFind(key); it != m_persistent.constEnd() && check(*it))
        return *it;
    if (auto it = m_registered.constFind(key); it != m_registered.constEnd() && check(*it))
        return *it;
    return {};
}

bool UserDefaults::boolForKey(const QString &key) const { return typed(key, isBool).toBool(); }

qint64 UserDefaults::integerForKey(const QString &key) const
{
    return typed(key, isIntegral).toLongLong();
}

double UserDefaults::doubleForKey(const QString &key) const { return typed(key, isNumber).toDouble(); }

QString UserDefaults::stringForKey(const QString &key) const { return typed(key, isString).toString(); }

QVariantList UserDefaults::arrayForKey(const QString &key) const { return typed(key, isList).toList(); }

QVariantMap UserDefaults::dictionaryForKey(const QString &key) const { return typed(key, isMap).toMap(); }

void UserDefaults::setObject(const QString &key, const QVariant &value)
{
    if (!value.isValid()) {
        removeObject(key);
        return;
    }
    // A value the file holds already is no change of it: a launch or a quit
    // that stores what is there writes nothing.
    const auto stored = m_persistent.constFind(key);
    const bool alike = stored != m_persistent.constEnd() && storedAlike(*stored, value);
    m_persistent.insert(key, value);
    if (!alike) {
        changed();
        m_keyGenerations.insert(key, m_generation);
    }
}

void UserDefaults::removeObject(const QString &key)
{
    if (m_persistent.remove(key)) {
        m_keyGenerations.remove(key);
        changed();
    }
}

void UserDefaults::removePersistentDomain()
{
    if (m_persistent.isEmpty())
        return;
    m_persistent.clear();
    m_keyGenerations.clear();
    changed();
}

void UserDefaults::changed()
{
    ++m_generation;
    scheduleWrite();
}

void UserDefaults::scheduleWrite()
{
    // The first change of a burst starts the wait and the later ones join it:
    // a steady stream of changes (a drag) is written every interval instead
    // of being put off until it stops.
    if (QCoreApplication::instance() && !m_writeTimer.isActive())
        m_writeTimer.start();
}

bool UserDefaults::synchronize()
{
    if (m_readOnly)
        return m_writtenGeneration == m_generation;
    if (!QCoreApplication::instance())
        return flush();
    if (m_writtenGeneration < m_generation)
        scheduleWrite();
    return m_retryWait == 0;
}

void UserDefaults::handOver()
{
    m_writeTimer.stop();
    if (m_readOnly || m_writtenGeneration == m_generation)
        return;
    // This very store is being written: its outcome comes.
    if (m_handedGeneration == m_generation && m_reportedTry < m_handedTry)
        return;
    if (!m_writer) {
        m_writer = std::make_shared<Writer>();
        m_writer->path = m_filePath;
        m_writer->owner = this;
        // The read texts are pieces of the file's bytes, which the writer
        // keeps while it has them.
        m_writer->readText = std::move(m_readText);
        for (auto it = m_readMembers.begin(); it != m_readMembers.end(); ++it)
            m_writer->members.insert(
                it.key(), Writer::Member{0, it->head,
                                         QByteArray::fromRawData(m_writer->readText.constData() + it->start,
                                                                 it->length)});
        m_readMembers.clear();
        m_readText.clear();
        m_writer->thread = std::thread([writer = m_writer] { writer->run(); });
    }
    {
        // A copy of the store is a reference: the values are shared until
        // the next change here, which copies the store before it changes it.
        const std::lock_guard lock(m_writer->mutex);
        m_writer->pending = m_persistent;
        m_writer->pendingKeyGenerations = m_keyGenerations;
        m_writer->pendingTry = ++m_handedTry;
        m_writer->pendingGeneration = m_generation;
    }
    m_writer->wake.notify_one();
    m_handedGeneration = m_generation;
}

bool UserDefaults::flush(int timeoutMs)
{
    m_writeTimer.stop();
    if (m_readOnly || m_writtenGeneration == m_generation)
        return m_writtenGeneration == m_generation;
    handOver();
    quint64 attempt = 0;
    quint64 generation = 0;
    FileWriter::Failure failure = FileWriter::Failure::None;
    {
        std::unique_lock lock(m_writer->mutex);
        const quint64 awaited = m_handedTry;
        if (!m_writer->done.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                     [&] { return m_writer->finishedTry >= awaited; })) {
            qWarning().noquote() << QStringLiteral("UserDefaults: %1 is still being written after %2 ms")
                                        .arg(m_filePath)
                                        .arg(timeoutMs);
            return false;
        }
        attempt = m_writer->finishedTry;
        generation = m_writer->finishedGeneration;
        failure = m_writer->finishedFailure;
    }
    writeFinished(attempt, generation, failure);
    return m_writtenGeneration == m_generation;
}

bool UserDefaults::flushBeforeQuit()
{
    using namespace std::chrono_literals;
    m_writeTimer.stop();
    const QString toldKey = QStringLiteral("UserDefaults quit waits ") + m_filePath;
    QElapsedTimer waited;
    waited.start();
    bool logged = false;
    bool told = false;
    // Changes made while the quit waited (an event it let through) are
    // written too.
    while (!m_readOnly && m_writtenGeneration < m_generation) {
        handOver();
        const quint64 awaited = m_handedTry;
        quint64 attempt = 0;
        quint64 generation = 0;
        FileWriter::Failure failure = FileWriter::Failure::None;
        {
            std::unique_lock lock(m_writer->mutex);
            while (!m_writer->done.wait_for(lock, 100ms, [&] { return m_writer->finishedTry >= awaited; })) {
                if (!logged && waited.elapsed() >= quitWaitLogged) {
                    logged = true;
                    qWarning().noquote() << QStringLiteral("UserDefaults: the quit waits for %1 (%2 MB) to be written")
                                                .arg(m_filePath)
                                                .arg(QFileInfo(m_filePath).size() / (1024.0 * 1024.0), 0, 'f', 1);
                }
                if (!QCoreApplication::instance() || waited.elapsed() < quitWaitTold)
                    continue;
                lock.unlock();
                if (!told) {
                    told = true;
                    UserNotifications::deliverOnce(
                        toldKey, QCoreApplication::translate("UserDefaults", "Saving your settings"),
                        QCoreApplication::translate("UserDefaults",
                                                    "Tempelo PRO is writing your settings to %1 and quits as soon "
                                                    "as they are kept.")
                            .arg(QDir::toNativeSeparators(m_filePath)));
                }
                // The notice needs the events a window without a
                // notification service shows it by.
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                lock.lock();
            }
            attempt = m_writer->finishedTry;
            generation = m_writer->finishedGeneration;
            failure = m_writer->finishedFailure;
        }
        writeFinished(attempt, generation, failure);
        if (failure != FileWriter::Failure::None)
            break;
    }
    if (logged)
        qWarning().noquote() << QStringLiteral("UserDefaults: %1 %2 after %3 ms")
                                    .arg(m_filePath,
                                         m_writtenGeneration == m_generation ? QStringLiteral("was written")
                                                                             : QStringLiteral("was refused"))
                                    .arg(waited.elapsed());
    if (told)
        UserNotifications::withdraw(toldKey);
    if (m_readOnly || m_writtenGeneration == m_generation)
        return true;
    // The notice that the changes are lost must leave before the program
    // does: the service is given the time it has to answer.
    QElapsedTimer answered;
    answered.start();
    while (QCoreApplication::instance() && UserNotifications::isOnItsWay(unwritableNoticeKey())
           && answered.elapsed() < UserNotifications::serviceTimeoutMs + 500)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 50);
    return false;
}

void UserDefaults::tellChangesLost()
{
    UserNotifications::withdraw(unwritableNoticeKey());
    const QString file = QDir::toNativeSeparators(m_filePath);
    const QString lostKey = QStringLiteral("UserDefaults lost ") + m_filePath;
    UserNotifications::deliverOnce(
        lostKey,
        QCoreApplication::translate("UserDefaults", "Your last changes were not saved"),
        m_lastFailure == FileWriter::Failure::Full
            ? QCoreApplication::translate("UserDefaults",
                                          "The disk that holds %1 is full, so the changes made to your settings "
                                          "since it filled are lost. Free some space before you make them again.")
                  .arg(file)
            : QCoreApplication::translate("UserDefaults",
                                          "Tempelo PRO could not write %1, so the changes made to your settings "
                                          "since then are lost. Let the file and its folder be written before "
                                          "you make them again.")
                  .arg(file));
    // The service, when one runs, shows it beyond the program's end; it is
    // given the time it has to answer.
    QElapsedTimer answered;
    answered.start();
    while (QCoreApplication::instance() && UserNotifications::isOnItsWay(lostKey)
           && answered.elapsed() < UserNotifications::serviceTimeoutMs + 500)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 50);
}

void UserDefaults::writeFinished(quint64 attempt, quint64 generation, FileWriter::Failure failure)
{
    // Reported already, by a flush that waited for it.
    if (attempt <= m_reportedTry)
        return;
    m_reportedTry = attempt;
    if (failure != FileWriter::Failure::None) {
        writeFailed(failure);
        return;
    }
    m_writtenGeneration = std::max(m_writtenGeneration, generation);
    // The file takes writes again; changes made since are on their way.
    if (m_retryWait > 0) {
        m_retryWait = 0;
        m_retryTimer.stop();
        qWarning().noquote() << QStringLiteral("UserDefaults: %1 is written again").arg(m_filePath);
        // The changes are kept now: the notice saying otherwise goes, and a
        // later refusal is told again.
        UserNotifications::withdraw(unwritableNoticeKey());
    }
}

void UserDefaults::retry()
{
    if (m_writtenGeneration < m_generation) {
        handOver();
        return;
    }
    // Nothing to write: the file the user marked read-only is watched until
    // it may be written, and the notice goes then.
    if (isMarkedReadOnly()) {
        m_retryWait = std::clamp(m_retryWait * 2, firstRetryWait, lastRetryWait);
        m_retryTimer.setInterval(m_retryWait);
        m_retryTimer.start();
        return;
    }
    m_retryWait = 0;
    qWarning().noquote() << QStringLiteral("UserDefaults: %1 can be written again").arg(m_filePath);
    UserNotifications::withdraw(unwritableNoticeKey());
}

QString UserDefaults::unwritableNoticeKey() const
{
    return QStringLiteral("UserDefaults unwritable ") + m_filePath;
}

void UserDefaults::writeFailed(FileWriter::Failure failure)
{
    m_lastFailure = failure;
    const bool full = failure == FileWriter::Failure::Full;
    // Told and logged once a streak of failures; the changes stay in memory
    // and are written as soon as the file takes them, tried less often the
    // longer it refuses.
    if (m_retryWait == 0) {
        qWarning().noquote() << QStringLiteral("UserDefaults: cannot write %1%2; trying again")
                                    .arg(m_filePath, full ? QStringLiteral(" (the disk is full)") : QString());
        if (QCoreApplication::instance())
            UserNotifications::deliverOnce(
                unwritableNoticeKey(),
                QCoreApplication::translate("UserDefaults", "Changes will not be kept"),
                full ? QCoreApplication::translate("UserDefaults",
                                                   "The disk that holds %1 is full. Changes to your settings "
                                                   "will not be kept until space is freed; they are written as "
                                                   "soon as it is.")
                           .arg(QDir::toNativeSeparators(m_filePath))
                     : QCoreApplication::translate("UserDefaults",
                                                   "Tempelo PRO cannot write %1. Changes to your settings will "
                                                   "not be kept until the file and its folder can be written; "
                                                   "they are written as soon as they can be.")
                           .arg(QDir::toNativeSeparators(m_filePath)));
    }
    m_retryWait = std::clamp(m_retryWait * 2, firstRetryWait, lastRetryWait);
    if (QCoreApplication::instance()) {
        m_retryTimer.setInterval(m_retryWait);
        m_retryTimer.start();
    }
}
