#include "storage/WindowSnapshot.h"

#include "platform/DataFolder.h"
#include "platform/FileWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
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
    if (!window || window->size().isEmpty())
        return std::nullopt;
    // Drawn over nothing: an opaque window (no compositor runs) has a
    // background that is no part of the face, and it must not fill the
    // picture's corners.
    const qreal ratio = window->devicePixelRatioF();
    QImage image(window->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    // Whole, though the window may be shaped to its last picture.
    window->render(&image, QPoint(), QRegion(), QWidget::DrawChildren | QWidget::IgnoreMask);
    return image;
}

std::optional<QString> saveThemeSnapshot(const QImage &picture, const QString &name)
{
    if (picture.isNull() || !isBareName(name))
        return std::nullopt;
    const std::optional<QString> path = DataFolder::filePath(QStringLiteral("description_") + name + QStringLiteral(".png"));
    if (!path)
        return std::nullopt;
    // All or nothing: a half-written picture must not replace the old one.
    if (!FileWriter::writeImage(*path, picture, "PNG",
                                QCoreApplication::translate("WindowSnapshot", "The theme's preview picture")))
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

bool isProgramPreviewName(const QString &fileName)
{
    static const QRegularExpression re(QRegularExpression::anchoredPattern(
        QStringLiteral("description_(?:[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}"
                       "|unsavedThemeDescription)\\.png")));
    return re.match(fileName).hasMatch();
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
