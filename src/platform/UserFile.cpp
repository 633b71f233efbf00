#include "platform/UserFile.h"

#include "platform/PngRowReader.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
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

QImage decodeUserFileImage(const QByteArray &bytes, const QSize &scaledSize, UserFile::Refusal *why,
                           PictureHeader *seen)
{
    // The header first: a few bytes may claim billions of pixels.
    const PictureHeader header = PictureHeader::of(bytes);
    if (seen)
        *seen = header;
    if (const UserFile::Refusal refusal = UserFile::refusalFor(header); refusal != UserFile::Refusal::None) {
        setUserFileRefusal(why, refusal);
        return {};
    }
    const QByteArray format = header.format();
    // Sizes as shown, upright; the decoders are asked for the stored ones.
    const QSize full = header.size();
    QSize target = scaledSize;
    if (target.isEmpty() && full.isValid() && std::max(full.width(), full.height()) > UserFile::largestSide)
        target = full.scaled(UserFile::largestSide, UserFile::largestSide, Qt::KeepAspectRatio);
    // Never larger than the picture as it is decoded: it is scaled up after.
    if (!target.isEmpty() && full.isValid())
        target = target.boundedTo(full);
    // A reader scales before it turns: a picture turned a quarter is read
    // with its sides swapped.
    const QSize storedTarget = header.storedFor(target);

    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    QImage image;
    if (format == "png" && !storedTarget.isEmpty()) {
        // Qt's reader decodes a 16-bit or interlaced PNG whole before it
        // scales it.
        image = PngRowReader::read(bytes, storedTarget);
    } else {
        // libjpeg decodes at an eighth, a quarter or half the size where
        // that is still larger than asked for; a reader that would scale in
        // the picture's own format (a palette dithered to a few colours)
        // reads it whole, scaled in full colour below.
        if (!storedTarget.isEmpty() && (isJpeg(format) || scalesInColour(reader.imageFormat())))
            reader.setScaledSize(storedTarget);
        // Turned below, the same way for every kind.
        reader.setAutoTransform(false);
        image = reader.read();
    }
    if (image.isNull())
        return image;
    image = header.upright(std::move(image));
    const bool fits = scaledSize.isEmpty() ? std::max(image.width(), image.height()) <= UserFile::largestSide
                                           : image.size() == scaledSize;
    if (scaledSize.isEmpty() && fits)
        return image;
    if (!scalesInColour(image.format()))
        image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (fits)
        return image;
    // Without a size asked for, a square.
    return scaledSize.isEmpty() ? image.scaled(UserFile::largestSide, UserFile::largestSide, Qt::KeepAspectRatio,
                                               Qt::SmoothTransformation)
                                : image.scaled(scaledSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

QImage UserFile::readImage(const QString &path, const QSize &scaledSize, qint64 limit, Refusal *why,
                           PictureHeader *header)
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
    return decodeImage(*bytes, scaledSize, why, header);
}

QImage UserFile::decodeImage(const QByteArray &bytes, const QSize &scaledSize, Refusal *why, PictureHeader *header)
{
    setUserFileRefusal(why, Refusal::NotAPicture);
    if (bytes.isEmpty())
        return {};
    QImage image = decodeUserFileImage(bytes, scaledSize, why, header);
    if (!image.isNull())
        setUserFileRefusal(why, Refusal::None);
    return image;
}

QSize UserFile::imageSize(const QString &path, qint64 limit)
{
    std::optional<QByteArray> bytes = path.startsWith(QLatin1Char(':')) ? std::nullopt : UserFile::read(path, limit);
    if (!bytes || bytes->isEmpty())
        return {};
    return PictureHeader::of(*bytes).size();
}

UserFile::Refusal UserFile::refusalFor(const PictureHeader &header)
{
    if (!header.isPicture())
        return Refusal::NotAPicture;
    if (tooLargeToRead(header.storedSize(), header.format()))
        return Refusal::TooManyPixels;
    if (header.jpegBufferBytes() > jpegBufferBudget)
        return Refusal::TooMuchMemory;
    return Refusal::None;
}

QString UserFile::refusalSentence(const QString &path, Refusal why, const PictureHeader &header)
{
    const QString name = QFileInfo(path).fileName();
    constexpr qint64 megabyte = 1024 * 1024;
    switch (why) {
    case Refusal::TooLarge:
        // A picture it may well be; what stops it is its size, not its kind.
        return QCoreApplication::translate("UserFile", "This file is larger than %1 MB, more than a picture may be.[%2]")
            .arg(pictureLimit / megabyte)
            .arg(name);
    case Refusal::TooManyPixels:
        return QCoreApplication::translate("UserFile", "This picture is too large to open: %1 \u00d7 %2 pixels.[%3]")
            .arg(header.size().width())
            .arg(header.size().height())
            .arg(name);
    case Refusal::TooMuchMemory:
        return (header.isProgressiveJpeg()
                    ? QCoreApplication::translate("UserFile",
                                                  "This picture is a progressive JPEG of %1 \u00d7 %2 pixels: reading it "
                                                  "would take %3 MB of memory, more than the %4 MB a picture may take.[%5]")
                    : QCoreApplication::translate("UserFile",
                                                  "This picture is a JPEG of %1 \u00d7 %2 pixels stored in several scans: "
                                                  "reading it would take %3 MB of memory, more than the %4 MB a picture "
                                                  "may take.[%5]"))
            .arg(header.size().width())
            .arg(header.size().height())
            .arg((header.jpegBufferBytes() + megabyte - 1) / megabyte)
            .arg(jpegBufferBudget / megabyte)
            .arg(name);
    case Refusal::Unreadable:
    case Refusal::NotRegular:
    case Refusal::NotAPicture:
    case Refusal::None:
        break;
    }
    return QCoreApplication::translate("UserFile", "Current selected file is not supported.[%1]").arg(name);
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
