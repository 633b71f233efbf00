#include "platform/TimeZoneWatcher.h"

#include "platform/SystemTimeZone.h"

#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>

#include <ctime>

namespace {
const QString kTimedateInterface = QStringLiteral("org.freedesktop.timedate1");
const QString kTimezoneProperty = QStringLiteral("Timezone");
// A zone file is a few kilobytes; anything far larger is not one and is
// compared by its first bytes only.
constexpr qint64 kZoneFileLimit = 1 << 20;
} // namespace

TimeZoneWatcher::TimeZoneWatcher(QObject *parent) : TimeZoneWatcher(Options{}, parent) {}

TimeZoneWatcher::TimeZoneWatcher(const Options &options, QObject *parent) : QObject(parent), m_options(options)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(m_options.settleMs);
    connect(&m_settle, &QTimer::timeout, this, &TimeZoneWatcher::settle);

    m_files = new QFileSystemWatcher(this);
    watchFile();
    m_identity = zoneIdentity();
    connect(m_files, &QFileSystemWatcher::directoryChanged, this, &TimeZoneWatcher::noticed);
    connect(m_files, &QFileSystemWatcher::fileChanged, this, &TimeZoneWatcher::noticed);

    if (m_options.useTimedated) {
        QDBusConnection bus = QDBusConnection::systemBus();
        // Any sender: timedated starts on demand and leaves when idle, under
        // a new unique name each time.
        if (bus.isConnected())
            m_timedated = bus.connect(QString(), QStringLiteral("/org/freedesktop/timedate1"),
                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                      QStringLiteral("PropertiesChanged"), this,
                                      SLOT(onTimedatePropertiesChanged(QString, QVariantMap, QStringList)));
    }
}

TimeZoneWatcher::~TimeZoneWatcher() = default;

void TimeZoneWatcher::dropCachedTimeZone()
{
    // With TZ unset the C library reads the zone file again once it has
    // changed. With TZ set it reads it again only for another TZ text, and
    // then only when the file's inode or time differ: a rule in between makes
    // it let go of the file, so TZ as it was reads it afresh.
    if (qEnvironmentVariableIsSet("TZ") && !SystemTimeZone::zoneFile().isEmpty()) {
        const QByteArray tz = qgetenv("TZ");
        qputenv("TZ", "UTC0");
        ::tzset();
        qputenv("TZ", tz);
    }
    ::tzset();
    SystemTimeZone::rebuild();
}

bool TimeZoneWatcher::zoneFixedByEnvironment()
{
    return SystemTimeZone::fixedByEnvironment();
}


bool TimeZoneWatcher::watchesZoneFile() const
{
    return !m_files->directories().isEmpty();
}

void TimeZoneWatcher::onTimedatePropertiesChanged(const QString &interfaceName, const QVariantMap &changed,
                                                  const QStringList &invalidated)
{
    if (interfaceName != kTimedateInterface)
        return;
    if (!changed.contains(kTimezoneProperty) && !invalidated.contains(kTimezoneProperty))
        return;
    m_timedatedSaidSo = true;
    noticed();
}

void TimeZoneWatcher::noticed()
{
    m_settle.start();
}

void TimeZoneWatcher::settle()
{
    watchFile();
    const QByteArray identity = zoneIdentity();
    // timedated speaks of the system's zone, which TZ may override.
    const bool changed = identity != m_identity || (m_timedatedSaidSo && !zoneFixedByEnvironment());
    m_identity = identity;
    m_timedatedSaidSo = false;
    if (!changed)
        return;
    dropCachedTimeZone();
    emit timeZoneChanged();
}

QString TimeZoneWatcher::zonePath() const
{
    const QString path = zoneFixedByEnvironment() ? SystemTimeZone::awaitedZoneFile() : m_options.localtimePath;
    return path.isEmpty() ? path : QDir::cleanPath(path);
}

void TimeZoneWatcher::watchFile()
{
    // The watch sits on the file the link pointed at when it was added.
    if (m_files->files().contains(m_watchedPath))
        m_files->removePath(m_watchedPath);
    m_watchedPath = zonePath();
    if (m_watchedPath.isEmpty())
        return;
    // The file is usually replaced, not written: its folder says so. A zone
    // still to come (TZ names a file not there yet, its folder perhaps not
    // either) is awaited in the nearest folder that is; each folder that
    // appears on the way is watched in turn.
    QString folder = QFileInfo(m_watchedPath).absolutePath();
    while (!QFileInfo(folder).isDir() && !QDir(folder).isRoot())
        folder = QFileInfo(folder).absolutePath();
    if (QFileInfo(folder).isDir() && !m_files->directories().contains(folder))
        m_files->addPath(folder);
    if (QFileInfo::exists(m_watchedPath))
        m_files->addPath(m_watchedPath);
}

QByteArray TimeZoneWatcher::zoneIdentity() const
{
    const QString path = zonePath();
    QByteArray identity = path.toUtf8();
    identity += '\0';
    identity += QFile::symLinkTarget(path).toUtf8();
    identity += '\0';
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        identity += file.read(kZoneFileLimit);
    return identity;
}
