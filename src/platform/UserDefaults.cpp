#include "platform/UserDefaults.h"

#include "platform/FileWriter.h"
#include "platform/UserNotifications.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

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
QJsonDocument parseLeniently(QByteArray bytes, QJsonParseError *error, int *dropped)
{
    *dropped = 0;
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

std::unique_ptr<UserDefaults> &standardInstance()
{
    static std::unique_ptr<UserDefaults> instance;
    return instance;
}

} // namespace

UserDefaults::UserDefaults(const QString &filePath, QObject *parent)
    : QObject(parent), m_filePath(filePath)
{
    m_writeTimer.setSingleShot(true);
    m_writeTimer.setInterval(250);
    connect(&m_writeTimer, &QTimer::timeout, this, [this] { synchronize(); });
    m_retryTimer.setSingleShot(true);
    connect(&m_retryTimer, &QTimer::timeout, this, [this] { synchronize(); });
    load();
}

UserDefaults::~UserDefaults()
{
    if (m_dirty)
        synchronize();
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
    const QByteArray bytes = file.readAll();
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
}

QJsonObject UserDefaults::objectIn(const QByteArray &bytes)
{
    int dropped = 0;
    QJsonParseError error{};
    return parseLeniently(bytes, &error, &dropped).object();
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
    m_persistent.insert(key, value);
    scheduleWrite();
}

void UserDefaults::removeObject(const QString &key)
{
    if (m_persistent.remove(key))
        scheduleWrite();
}

void UserDefaults::removePersistentDomain()
{
    m_persistent.clear();
    scheduleWrite();
}

void UserDefaults::scheduleWrite()
{
    m_dirty = true;
    // The first change of a burst starts the wait and the later ones join it:
    // a steady stream of changes (a drag) is written every interval instead
    // of being put off until it stops.
    if (QCoreApplication::instance() && !m_writeTimer.isActive())
        m_writeTimer.start();
}

bool UserDefaults::synchronize()
{
    m_writeTimer.stop();
    m_retryTimer.stop();
    if (!m_dirty)
        return true;
    if (m_readOnly)
        return false;
    QJsonObject root;
    for (auto it = m_persistent.begin(); it != m_persistent.end(); ++it)
        root.insert(it.key(), toJson(it.value()));
    const QByteArray bytes = QJsonDocument(root).toJson(QJsonDocument::Indented);
    if (const FileWriter::Outcome outcome = writeFile(bytes); !outcome) {
        writeFailed(outcome.failure == FileWriter::Failure::Full);
        return false;
    }
    m_dirty = false;
    if (m_retryWait > 0) {
        m_retryWait = 0;
        qWarning().noquote() << QStringLiteral("UserDefaults: %1 is written again").arg(m_filePath);
        // The changes are kept now: the notice saying otherwise goes, and a
        // later refusal is told again.
        UserNotifications::withdraw(unwritableNoticeKey());
    }
    return true;
}

FileWriter::Outcome UserDefaults::writeFile(const QByteArray &bytes) const
{
    return FileWriter::write(m_filePath, bytes);
}

QString UserDefaults::unwritableNoticeKey() const
{
    return QStringLiteral("UserDefaults unwritable ") + m_filePath;
}

void UserDefaults::writeFailed(bool full)
{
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
