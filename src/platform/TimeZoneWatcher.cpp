#include "platform/TimeZoneWatcher.h"

#include "platform/SystemTimeZone.h"

#include <QDBusConnection>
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

    m_identity = zoneIdentity();
    m_files = new QFileSystemWatcher(this);
    const QString folder = QFileInfo(m_options.localtimePath).absolutePath();
    if (QFileInfo(folder).isDir())
        m_files->addPath(folder);
    watchFile();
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
    ::tzset();
    SystemTimeZone::rebuild();
}

bool TimeZoneWatcher::zoneFixedByEnvironment()
{
    if (!qEnvironmentVariableIsSet("TZ"))
        return false;
    return qEnvironmentVariable("TZ") != QLatin1String(":/etc/localtime");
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
    const bool changed = identity != m_identity || m_timedatedSaidSo;
    m_identity = identity;
    m_timedatedSaidSo = false;
    if (!changed || zoneFixedByEnvironment())
        return;
    dropCachedTimeZone();
    emit timeZoneChanged();
}

void TimeZoneWatcher::watchFile()
{
    // The watch sits on the file the link pointed at when it was added.
    if (m_files->files().contains(m_options.localtimePath))
        m_files->removePath(m_options.localtimePath);
    if (QFileInfo::exists(m_options.localtimePath))
        m_files->addPath(m_options.localtimePath);
}

QByteArray TimeZoneWatcher::zoneIdentity() const
{
    QByteArray identity = QFile::symLinkTarget(m_options.localtimePath).toUtf8();
    identity += '\0';
    QFile file(m_options.localtimePath);
    if (file.open(QIODevice::ReadOnly))
        identity += file.read(kZoneFileLimit);
    return identity;
}
