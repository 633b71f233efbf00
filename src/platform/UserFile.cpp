#include "platform/UserFile.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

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

QImage decodeUserFileImage(QImageReader &reader, const QSize &scaledSize, bool autoTransform)
{
    if (const QSize full = reader.size(); UserFile::tooLargeToDecode(full)) {
        // Scaled as it is decoded, whatever its format: whole it would be refused.
        const QSize within = scaledSize.isEmpty()
                                 ? full.scaled(UserFile::largestSide, UserFile::largestSide, Qt::KeepAspectRatio)
                                 : scaledSize;
        reader.setScaledSize(within.boundedTo(full));
    } else if (!scaledSize.isEmpty() && scalesInColour(reader.imageFormat())) {
        reader.setScaledSize(scaledSize);
    }
    reader.setAutoTransform(autoTransform);
    QImage image = reader.read();
    if (scaledSize.isEmpty() || image.isNull() || image.size() == scaledSize)
        return image;
    if (!scalesInColour(image.format()))
        image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return image.scaled(scaledSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

QImage UserFile::readImage(const QString &path, const QSize &scaledSize, bool autoTransform, qint64 limit,
                           Refusal *why)
{
    setUserFileRefusal(why, Refusal::Unreadable);
    if (path.isEmpty())
        return {};
    QImage image;
    if (path.startsWith(QLatin1Char(':'))) { // built into the program
        QImageReader reader(path);
        image = decodeUserFileImage(reader, scaledSize, autoTransform);
    } else {
        std::optional<QByteArray> bytes = UserFile::read(path, limit, why);
        if (!bytes)
            return {};
        image = decodeImage(*bytes, scaledSize, autoTransform);
    }
    setUserFileRefusal(why, image.isNull() ? Refusal::NotAPicture : Refusal::None);
    return image;
}

QImage UserFile::decodeImage(const QByteArray &bytes, const QSize &scaledSize, bool autoTransform)
{
    if (bytes.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return decodeUserFileImage(reader, scaledSize, autoTransform);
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

bool UserFile::tooLargeToDecode(const QSize &size)
{
    // Eight bytes a pixel, as a picture of sixteen bits a channel decodes to.
    constexpr qint64 widest = 8;
    const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    return limit > 0 && size.isValid() && qint64(size.width()) * size.height() * widest > limit;
}
