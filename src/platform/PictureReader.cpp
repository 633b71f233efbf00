#include "platform/PictureReader.h"

#include <QCoreApplication>
#include <QFile>
#include <QThreadPool>

PictureReader::Picture PictureReader::read(const QString &path, const QSize &shown)
{
    Picture picture;
    picture.image = UserFile::readImage(path, shown, UserFile::pictureLimit, &picture.why, &picture.header);
    return picture;
}

std::optional<PictureReader::Picture> PictureReader::readIfSmall(const QString &path, const QSize &shown)
{
    Picture picture;
    std::optional<QByteArray> bytes;
    if (path.startsWith(QLatin1Char(':'))) { // built into the program
        QFile file(path);
        if (file.open(QIODevice::ReadOnly) && file.size() <= smallBytes)
            bytes = file.readAll();
        else if (file.isOpen())
            return std::nullopt;
    } else {
        // A file that is missing, no plain file or past the cap is refused
        // at once, from what the system tells of it; any other larger file
        // is the workers'.
        bytes = UserFile::read(path, smallBytes, &picture.why);
        if (!bytes && picture.why == UserFile::Refusal::TooLarge) {
            if (!UserFile::isRegularWithin(path, UserFile::pictureLimit, &picture.why))
                return picture;
            return std::nullopt;
        }
    }
    if (!bytes) {
        if (picture.why == UserFile::Refusal::None)
            picture.why = UserFile::Refusal::Unreadable;
        return picture;
    }
    // A picture its header refuses is refused at once, whatever it claims.
    picture.header = PictureHeader::of(*bytes);
    picture.why = UserFile::refusalFor(picture.header);
    if (picture.why != UserFile::Refusal::None)
        return picture;
    const QSize stored = picture.header.storedSize();
    if (stored.isValid() && qint64(stored.width()) * stored.height() > smallPixels)
        return std::nullopt;
    picture.image = UserFile::decodeImage(*bytes, shown, &picture.why, &picture.header);
    return picture;
}

void PictureReader::readLater(const QString &path, const QSize &shown, QObject *context,
                              std::function<void(Picture)> done)
{
    run<Picture>(context, [path, shown] { return read(path, shown); }, std::move(done));
}

QThreadPool &PictureReader::pool()
{
    // Pictures are read one or two at a time, beside the program's other work.
    static QThreadPool *readers = [] {
        auto *made = new QThreadPool(QCoreApplication::instance());
        made->setMaxThreadCount(2);
        return made;
    }();
    return *readers;
}

void PictureReader::start(std::function<void()> task)
{
    pool().start(std::move(task));
}

QObject *PictureReader::application()
{
    return QCoreApplication::instance();
}
