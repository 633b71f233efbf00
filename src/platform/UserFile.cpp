#include "platform/UserFile.h"

#include "platform/PngRowReader.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Formats a reader scales right by itself. It scales any other in the
// picture's own format: a 1-bit or palette picture came back dithered to a
// few colours, and unpremultiplied alpha blended colours it hides.
bool scalesInColour(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

void setUserFileRefusal(UserFile::Refusal *why, UserFile::Refusal value)
{
    if (why)
        *why = value;
}

} // namespace

int UserFile::openRegular(const QString &path, qint64 limit, Refusal *why)
{
    setUserFileRefusal(why, Refusal::Unreadable);
    if (path.isEmpty())
        return -1;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        setUserFileRefusal(why, Refusal::NotRegular);
        ::close(fd);
        return -1;
    }
    if (st.st_size > limit) {
        setUserFileRefusal(why, Refusal::TooLarge);
        ::close(fd);
        return -1;
    }
    setUserFileRefusal(why, Refusal::None);
    return fd;
}

bool UserFile::isRegularWithin(const QString &path, qint64 limit, Refusal *why)
{
    const int fd = openRegular(path, limit, why);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

std::optional<QByteArray> UserFile::read(const QString &path, qint64 limit, Refusal *why)
{
    const int fd = openRegular(path, limit, why);
    if (fd < 0)
        return std::nullopt;
    // Read up to one byte past the cap: a file that grew since it was
    // measured is not the file that was checked.
    QByteArray bytes;
    qsizetype got = 0;
    bool failed = false;
    for (;;) {
        if (got == bytes.size())
            bytes.resize(std::min<qsizetype>(std::max<qsizetype>(2 * got, 64 * 1024), qsizetype(limit) + 1));
        const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            failed = true;
        if (n <= 0)
            break;
        got += n;
        if (got > limit)
            break;
    }
    ::close(fd);
    if (failed) {
        setUserFileRefusal(why, Refusal::Unreadable);
        return std::nullopt;
    }
    if (got > limit) {
        setUserFileRefusal(why, Refusal::TooLarge);
        return std::nullopt;
    }
    bytes.truncate(got);
    return bytes;
}

namespace {

bool isJpeg(const QByteArray &format)
{
    return format == "jpeg" || format == "jpg";
}

QImage decodeUserFileImage(const QByteArray &bytes, const QSize &scaledSize, bool autoTransform,
                           UserFile::Refusal *why)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The header first: a few bytes may claim billions of pixels.
    const QSize full = reader.size();
    const QByteArray format = reader.format();
    if (UserFile::tooLargeToRead(full, format)) {
        setUserFileRefusal(why, UserFile::Refusal::TooManyPixels);
        return {};
    }
    QSize target = scaledSize;
    if (target.isEmpty() && full.isValid() && std::max(full.width(), full.height()) > UserFile::largestSide)
        target = full.scaled(UserFile::largestSide, UserFile::largestSide, Qt::KeepAspectRatio);
    // Never larger than the picture as it is decoded: it is scaled up after.
    if (!target.isEmpty() && full.isValid())
        target = target.boundedTo(full);

    QImage image;
    if (format == "png" && !target.isEmpty()) {
        // Qt's reader decodes a 16-bit or interlaced PNG whole before it
        // scales it.
        image = PngRowReader::read(bytes, target);
    } else {
        // libjpeg decodes at an eighth, a quarter or half the size where
        // that is still larger than asked for; a reader that would scale in
        // the picture's own format (a palette dithered to a few colours)
        // reads it whole, scaled in full colour below.
        if (!target.isEmpty() && (isJpeg(format) || scalesInColour(reader.imageFormat())))
            reader.setScaledSize(target);
        reader.setAutoTransform(autoTransform);
        image = reader.read();
    }
    if (image.isNull())
        return image;
    const bool fits = scaledSize.isEmpty() ? std::max(image.width(), image.height()) <= UserFile::largestSide
                                           : image.size() == scaledSize;
    if (scaledSize.isEmpty() && fits)
        return image;
    if (!scalesInColour(image.format()))
        image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (fits)
        return image;
    // Without a size asked for, a square: the picture may have been turned.
    return scaledSize.isEmpty() ? image.scaled(UserFile::largestSide, UserFile::largestSide, Qt::KeepAspectRatio,
                                               Qt::SmoothTransformation)
                                : image.scaled(scaledSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

QImage UserFile::readImage(const QString &path, const QSize &scaledSize, bool autoTransform, qint64 limit,
                           Refusal *why)
{
    setUserFileRefusal(why, Refusal::Unreadable);
    if (path.isEmpty())
        return {};
    std::optional<QByteArray> bytes;
    if (path.startsWith(QLatin1Char(':'))) { // built into the program
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
    } else {
        bytes = UserFile::read(path, limit, why);
    }
    if (!bytes)
        return {};
    return decodeImage(*bytes, scaledSize, autoTransform, why);
}

QImage UserFile::decodeImage(const QByteArray &bytes, const QSize &scaledSize, bool autoTransform, Refusal *why)
{
    setUserFileRefusal(why, Refusal::NotAPicture);
    if (bytes.isEmpty())
        return {};
    QImage image = decodeUserFileImage(bytes, scaledSize, autoTransform, why);
    if (!image.isNull())
        setUserFileRefusal(why, Refusal::None);
    return image;
}

QSize UserFile::imageSize(const QString &path, qint64 limit)
{
    std::optional<QByteArray> bytes = path.startsWith(QLatin1Char(':')) ? std::nullopt : UserFile::read(path, limit);
    if (!bytes || bytes->isEmpty())
        return {};
    QBuffer buffer(&*bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer).size();
}

bool UserFile::tooLargeToRead(const QSize &size, const QByteArray &format)
{
    if (!size.isValid())
        return false;
    const qint64 pixels = qint64(size.width()) * size.height();
    if (pixels > mostPixels)
        return true;
    if (format == "png" || isJpeg(format))
        return false;
    // Any other kind is decoded whole, so it must fit the reader's limit:
    // eight bytes a pixel, as a picture of sixteen bits a channel takes.
    constexpr qint64 widest = 8;
    const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    return limit > 0 && pixels * widest > limit;
}
