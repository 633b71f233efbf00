#include "storage/WindowSnapshot.h"

#include "platform/DataFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QWidget>

namespace {
const QString kNil = QStringLiteral("nil");

bool isBareName(const QString &name)
{
    static const QRegularExpression re(QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9_-]+")));
    return re.match(name).hasMatch();
}
} // namespace

std::optional<QImage> windowImage(QWidget *window)
{
    if (!window)
        return std::nullopt;
    const QPixmap pixmap = window->grab();
    if (pixmap.isNull())
        return std::nullopt;
    return pixmap.toImage();
}

std::optional<QString> saveThemeSnapshot(const QImage &picture, const QString &name)
{
    if (picture.isNull() || !isBareName(name))
        return std::nullopt;
    const std::optional<QString> path = DataFolder::filePath(QStringLiteral("description_") + name + QStringLiteral(".png"));
    if (!path)
        return std::nullopt;
    // All or nothing: a half-written picture must not replace the old one.
    QSaveFile file(*path);
    if (!file.open(QIODevice::WriteOnly))
        return std::nullopt;
    if (!picture.save(&file, "PNG")) {
        file.cancelWriting();
        return std::nullopt;
    }
    if (!file.commit())
        return std::nullopt;
    return path;
}

QString imageDescriptionFor(const std::optional<QString> &path)
{
    return path ? QFileInfo(*path).fileName() : kNil;
}

bool isPreviewFileName(const QString &storedName)
{
    // Anchored whole: "$" would let a trailing newline through.
    static const QRegularExpression re(
        QRegularExpression::anchoredPattern(QStringLiteral("description_[A-Za-z0-9_-]+\\.png")));
    return re.match(storedName).hasMatch();
}

std::optional<QString> previewFilePath(const QString &storedName)
{
    if (!isPreviewFileName(storedName))
        return std::nullopt;
    return QDir(DataFolder::path()).filePath(storedName);
}

bool removePreviewFile(const QString &storedName)
{
    const std::optional<QString> path = previewFilePath(storedName);
    if (!path)
        return false;
    const QFileInfo info(*path);
    // A folder or a link of that name is not a picture the program wrote.
    if (!info.isFile() || info.isSymLink())
        return false;
    return QFile::remove(*path);
}
