#include "alarms/pictures/AlarmPictures.h"

#include "core/Globals.h"
#include "platform/UserFile.h"

#include <QFile>
#include <QFileInfo>
#include <QUuid>

namespace {

constexpr int shippedCount = 24;

// The default sits beside the shipped pictures but is no ".jpg", so a lookup
// of the name "defaultAlarm" among them finds nothing, as for any unknown name.
const QString &defaultPath()
{
    static const QString path = QStringLiteral(":/AlarmImages/defaultAlarm.png");
    return path;
}

bool isBareFileName(const QString &name)
{
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && name != QLatin1String(".")
           && name != QLatin1String("..");
}

} // namespace

QStringList AlarmPictures::shippedNames()
{
    QStringList names;
    names.reserve(shippedCount);
    for (int i = 1; i <= shippedCount; ++i)
        names << QStringLiteral("alarm%1").arg(i);
    return names;
}

QString AlarmPictures::shippedPath(const QString &name)
{
    if (name.isEmpty() || !isBareFileName(name))
        return {};
    const QString path = QStringLiteral(":/AlarmImages/%1.jpg").arg(name);
    return QFile::exists(path) ? path : QString();
}

QString AlarmPictures::pathFor(const QString &name)
{
    if (name.isEmpty())
        return {};
    if (isCustom(name))
        return isBareFileName(name) ? applicationSupportPath() + QLatin1Char('/') + name : QString();
    return shippedPath(name);
}

QImage AlarmPictures::imageFor(const QString &name)
{
    if (name.isEmpty())
        return {};
    if (isCustom(name)) {
        const QString path = pathFor(name);
        return UserFile::readImage(path);
    }
    const QString path = shippedPath(name);
    return path.isEmpty() ? defaultImage() : UserFile::readImage(path);
}

QImage AlarmPictures::defaultImage()
{
    return UserFile::readImage(defaultPath());
}

QString AlarmPictures::newCustomName(const QString &sourceFile)
{
    return QStringLiteral("custom") + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()
           + QLatin1Char('.') + QFileInfo(sourceFile).suffix();
}
