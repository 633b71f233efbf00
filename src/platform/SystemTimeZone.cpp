#include "platform/SystemTimeZone.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

struct BuiltZone
{
    QByteArray name;
    QTimeZone zone;
    // Bumped by rebuild(); the zone is read again when it differs from built.
    int generation = 0;
    int built = -1;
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

// Qt reads a zone's file once per name and keeps it; it finds the file by
// joining the name to its zone folder. "./" leading the name names the same
// file under a name Qt has not read yet, so each rebuild reads it again.
QTimeZone readAfresh(const QByteArray &name, int generation)
{
    if (generation == 0 || name.isEmpty() || name.startsWith('/'))
        return QTimeZone(name);
    QByteArray fresh;
    for (int i = 0; i < generation; ++i)
        fresh += "./";
    const QTimeZone zone(fresh + name);
    return zone.isValid() ? zone : QTimeZone(name);
}

} // namespace

QTimeZone SystemTimeZone::current()
{
    const QByteArray name = QTimeZone::systemTimeZoneId();
    QMutexLocker locker(&builtZoneLock());
    BuiltZone &built = builtZone();
    if (built.built != built.generation || built.name != name) {
        QTimeZone zone = readAfresh(name, built.generation);
        built.zone = zone.isValid() ? zone : QTimeZone::systemTimeZone();
        built.name = name;
        built.built = built.generation;
    }
    return built.zone;
}

void SystemTimeZone::rebuild()
{
    QMutexLocker locker(&builtZoneLock());
    ++builtZone().generation;
}
