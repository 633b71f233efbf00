#include "alarms/pictures/AlarmPictures.h"

#include "core/Globals.h"
#include "platform/PictureHeader.h"
#include "platform/UserFile.h"

#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <optional>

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
    return readPicture(shownPath(name));
}

QString AlarmPictures::shownPath(const QString &name)
{
    if (name.isEmpty())
        return {};
    if (isCustom(name))
        return pathFor(name);
    const QString path = shippedPath(name);
    return path.isEmpty() ? defaultPath() : path;
}

QImage AlarmPictures::readPicture(const QString &path, const QSize &fill)
{
    if (path.isEmpty())
        return {};
    std::optional<QByteArray> bytes;
    if (path.startsWith(QLatin1Char(':'))) { // built into the program
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
    } else {
        bytes = UserFile::read(path, UserFile::pictureLimit);
    }
    if (!bytes)
        return {};
    // The size to read at comes from the header, upright; a picture past
    // the limit is refused by the read itself, never decoded.
    const QSize full = PictureHeader::of(*bytes).size();
    const QSize scaled = fill.isEmpty() || full.isEmpty() ? QSize() : full.scaled(fill, Qt::KeepAspectRatioByExpanding);
    QImage image = UserFile::decodeImage(*bytes, scaled);
    if (!image.isNull() && !fill.isEmpty() && scaled.isEmpty()) {
        // A header that told no size: scaled once decoded.
        const QSize filled = image.size().scaled(fill, Qt::KeepAspectRatioByExpanding);
        image = image.scaled(filled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return image;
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
