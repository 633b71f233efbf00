#include "platform/SystemTimeZone.h"

#include "platform/Clock.h"
#include "platform/UserNotifications.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QThread>

#include <ctime>
#include <optional>
#include <utility>

namespace {

constexpr const char *kSystemZoneFile = "/etc/localtime";

struct BuiltZone
{
    // TZ, TZDIR and the system zone's name the zone was built for.
    QByteArray environment;
    QTimeZone zone;
    // Bumped by rebuild(); the zone is read again when it differs from built.
    int generation = 0;
    int built = -1;
    // TZ names a zone nobody can read, and whether the user has been told.
    bool unreadable = false;
    bool unreadableTold = false;
};

BuiltZone &builtZone()
{
    static BuiltZone zone;
    return zone;
}

QMutex &builtZoneLock()
{
    static QMutex lock;
    return lock;
}

std::optional<QByteArray> tzVariable()
{
    if (!qEnvironmentVariableIsSet("TZ"))
        return std::nullopt;
    return qgetenv("TZ");
}

// TZ as the C library reads it: a leading ':' only says "implementation
// defined", and an empty TZ is "Universal".
QByteArray tzText(const QByteArray &tz)
{
    if (tz.isEmpty())
        return QByteArrayLiteral("Universal");
    return tz.startsWith(':') ? tz.mid(1) : tz;
}

// The file the C library tries first for a TZ text: a path as it is, a name
// under TZDIR when that is set, else under the zone folder (only the one).
QString fileNamedBy(const QByteArray &text)
{
    const QString name = QFile::decodeName(text);
    if (name.startsWith(u'/'))
        return name;
    QString folder = qEnvironmentVariable("TZDIR");
    if (folder.isEmpty())
        folder = QStringLiteral("/usr/share/zoneinfo");
    return folder + u'/' + name;
}

// A TZif file, as the C library takes it (it reads nothing else as a zone).
bool isZoneFile(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    return file.read(4) == "TZif";
}

// The id under which Qt reads `path`: Qt joins an id to its zone folder, so
// a path from there to the file (climbing to the root first when the file
// lies elsewhere). Each "./" more is an id Qt has not read yet, for the same
// file.
QByteArray idOfFile(const QString &path, int generation)
{
    QString folder = QFileInfo(QStringLiteral("/usr/share/zoneinfo")).canonicalFilePath();
    if (folder.isEmpty())
        folder = QFileInfo(QStringLiteral("/usr/lib/zoneinfo")).canonicalFilePath();
    if (folder.isEmpty())
        return {};
    QString relative = QDir(folder).relativeFilePath(path);
    if (relative.startsWith(QLatin1String("../")) || QFileInfo(relative).isAbsolute()) {
        // ".." climbs from where the folder really is, links resolved.
        relative = QStringLiteral("../").repeated(folder.count(u'/')) + QDir::cleanPath(path).mid(1);
    }
    return QByteArrayLiteral("./").repeated(generation) + QFile::encodeName(relative);
}

// Offsets the C library gives near now, and half a year either side (the
// other half of a summer-time year), are the zone's.
bool agreesWithCLibrary(const QTimeZone &zone)
{
    if (!zone.isValid())
        return false;
    ::tzset();
    constexpr std::int64_t halfYear = 182 * 86'400;
    const std::int64_t now = Clock::current().wallTime().seconds;
    for (const std::int64_t at : {now, now - halfYear, now + halfYear}) {
        const std::time_t t = std::time_t(at);
        std::tm parts{};
        if (!::localtime_r(&t, &parts))
            return false;
        if (zone.offsetFromUtc(QDateTime::fromSecsSinceEpoch(at, QTimeZone::utc())) != parts.tm_gmtoff)
            return false;
    }
    return true;
}

QTimeZone firstAgreeing(std::initializer_list<QByteArray> ids)
{
    for (const QByteArray &id : ids) {
        if (id.isEmpty())
            continue;
        const QTimeZone zone(id);
        if (agreesWithCLibrary(zone))
            return zone;
    }
    return {};
}

// The system zone by the name Qt gives it (readable in what the program
// shows), else by the file itself: a copied /etc/localtime or a name Qt
// reads from another file than the C library does.
QTimeZone systemZone(const QByteArray &name, int generation)
{
    const QByteArray named = name.isEmpty() || name.startsWith('/') || generation == 0
                                 ? name
                                 : QByteArrayLiteral("./").repeated(generation) + name;
    return firstAgreeing({named, idOfFile(QString::fromLatin1(kSystemZoneFile), generation)});
}

// A rule the C library takes: a name of three letters or more (or one in
// angle brackets) and an offset; what follows is the C library's to judge.
// Without them it counts in UTC.
bool isRule(const QByteArray &text)
{
    static const QRegularExpression rule(QStringLiteral("^(<[A-Za-z0-9+-]{3,}>|[A-Za-z]{3,})[+-]?[0-9]"));
    return rule.match(QString::fromLatin1(text)).hasMatch();
}

bool namesSystemZoneFile(const QByteArray &tz)
{
    return !tz.isEmpty() && QDir::cleanPath(fileNamedBy(tzText(tz))) == QLatin1String(kSystemZoneFile);
}

void tellUnreadable(bool unreadable, const QByteArray &tz)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    const auto step = [unreadable, tz] {
        const QString key = SystemTimeZone::unreadableNoticeKey();
        if (!unreadable) {
            UserNotifications::withdraw(key);
            return;
        }
        const QString folder = qEnvironmentVariable("TZDIR");
        const QString where = folder.isEmpty()
                                  ? QCoreApplication::translate("SystemTimeZone", "a zone file")
                                  : QCoreApplication::translate("SystemTimeZone", "a zone file in %1 (TZDIR)")
                                        .arg(QDir::toNativeSeparators(folder));
        UserNotifications::deliverOnce(
            key, QCoreApplication::translate("SystemTimeZone", "The time zone cannot be read"),
            QCoreApplication::translate("SystemTimeZone",
                                        "The time zone set in TZ (\"%1\") is neither %2 nor a zone rule that "
                                        "can be read. The clock and the alarms go by UTC until it can be read.")
                .arg(QString::fromLocal8Bit(tz), where));
    };
    if (QThread::currentThread() == app->thread())
        step();
    else
        QMetaObject::invokeMethod(app, step, Qt::QueuedConnection);
}

} // namespace

QString SystemTimeZone::zoneFile()
{
    const std::optional<QByteArray> tz = tzVariable();
    if (!tz)
        return QString::fromLatin1(kSystemZoneFile);
    const QString file = fileNamedBy(tzText(*tz));
    return QFileInfo(file).isFile() ? file : QString();
}

QString SystemTimeZone::awaitedZoneFile()
{
    if (const QString file = zoneFile(); !file.isEmpty())
        return file;
    const std::optional<QByteArray> tz = tzVariable();
    if (!tz || isRule(tzText(*tz)))
        return QString();
    return fileNamedBy(tzText(*tz));
}

bool SystemTimeZone::fixedByEnvironment()
{
    const std::optional<QByteArray> tz = tzVariable();
    return tz && !namesSystemZoneFile(*tz);
}

QString SystemTimeZone::unreadableNoticeKey()
{
    return QStringLiteral("time-zone-unreadable");
}

QTimeZone SystemTimeZone::current()
{
    const std::optional<QByteArray> tz = tzVariable();
    const bool system = !tz || namesSystemZoneFile(*tz);
    // The system zone's name is read each time, so a new link is followed at once.
    QByteArray environment(system ? "system" : "TZ");
    environment += '\0';
    environment += system ? QTimeZone::systemTimeZoneId() : *tz;
    environment += '\0';
    environment += qgetenv("TZDIR");
    QMutexLocker locker(&builtZoneLock());
    BuiltZone &built = builtZone();
    if (built.built != built.generation || built.environment != environment) {
        bool unreadable = false;
        if (system) {
            built.zone = systemZone(QTimeZone::systemTimeZoneId(), built.generation);
        } else {
            const QByteArray text = tzText(*tz);
            const QString file = fileNamedBy(text);
            const bool zoneFile = isZoneFile(file);
            // The C library takes a rule only where no zone file is.
            const QByteArray rule = zoneFile ? QByteArray() : text;
            built.zone = firstAgreeing({zoneFile ? idOfFile(file, built.generation) : QByteArray(), rule});
            unreadable = !zoneFile && !isRule(text);
        }
        built.environment = environment;
        built.built = built.generation;
        built.unreadable = unreadable;
    }
    const QTimeZone zone = built.zone;
    // Only an application can tell the user: a zone read while static
    // objects are made, before it exists, is told at the first reading after.
    const bool tell = QCoreApplication::instance() && built.unreadable != built.unreadableTold;
    if (tell)
        built.unreadableTold = built.unreadable;
    const bool unreadable = built.unreadable;
    // Told without the lock: whatever shows the notice may read the zone.
    locker.unlock();
    if (tell)
        tellUnreadable(unreadable, tz.value_or(QByteArray()));
    return zone;
}

void SystemTimeZone::rebuild()
{
    QMutexLocker locker(&builtZoneLock());
    ++builtZone().generation;
}
