#pragma once

#include "platform/PictureHeader.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

// The one way the program reads a file the user named or handed it: alarm
// pictures and sounds, background and recent pictures, theme previews, the
// help archives, the interface colours, a picture opened in the image
// editor. Such a path may name anything, so only a regular file within a
// size cap is read. The open never waits (a named pipe without a writer or
// a device would hold the caller for good, deaf even to SIGTERM), and the
// type and size are checked on the opened descriptor, so nothing can be
// swapped in between. A regular file of capped size is read in moments, so
// none of this blocks the thread that asks.
class UserFile
{
public:
    // Caps per kind of file: far above any real one, far below what would
    // take the machine's memory. A camera's 50-megapixel photograph saved
    // as a PNG of sixteen bits a channel runs to some 200 MB.
    static constexpr qint64 pictureLimit = 256 * 1024 * 1024;
    static constexpr qint64 soundLimit = 256 * 1024 * 1024;
    static constexpr qint64 archiveLimit = 64 * 1024 * 1024;

    enum class Refusal { None, Unreadable, NotRegular, TooLarge, NotAPicture, TooManyPixels, TooMuchMemory };

    // The most pixels a picture may have to be read at all. The largest
    // phone sensors make 200 million (16320 × 12240), medium-format cameras
    // 100 to 150 million; a quarter more than the phones leaves room for
    // the next ones, and stays well below the 400 million of 20000 × 20000
    // that a PNG of 50 kB can claim. Read scaled, as many pixels take a
    // worker a few seconds, and memory for a few times the size shown.
    static constexpr qint64 mostPixels = 250'000'000;

    // An open descriptor (close-on-exec) of the regular file at the path when
    // its size is within the limit; -1 otherwise, with the reason. The
    // caller owns and closes it.
    static int openRegular(const QString &path, qint64 limit, Refusal *why = nullptr);
    // True when openRegular would succeed; for files a library must open by
    // name, such as a sound the decoder streams.
    static bool isRegularWithin(const QString &path, qint64 limit, Refusal *why = nullptr);
    // The whole file, or nothing with the reason.
    static std::optional<QByteArray> read(const QString &path, qint64 limit, Refusal *why = nullptr);
    // The most memory libjpeg may hold for the coefficients of a JPEG it
    // reads in several scans (a progressive one): it keeps them all until
    // the last scan, whatever size the picture is read at, and the program
    // cannot bound it from outside, as Qt's plugin owns the decoder. Room
    // for any camera's photograph of up to 64 megapixels however it is
    // stored (CMYK at full resolution takes eight bytes a pixel), a
    // progressive 170-megapixel colour one (4:2:0, three bytes a pixel) and
    // a grey one of as many pixels as a picture may have (two); a
    // 225-megapixel colour one took 1.5 GB, more than many a user's machine
    // spares for a clock.
    static constexpr qint64 jpegBufferBudget = 512 * 1024 * 1024;

    // The one decision whether a picture is read at all, from its header
    // alone: None, NotAPicture, TooManyPixels (tooLargeToRead) or
    // TooMuchMemory (a multi-scan JPEG past jpegBufferBudget). Every slot
    // that takes a picture goes by it.
    static Refusal refusalFor(const PictureHeader &header);
    // What the user is told when the file at the path is refused, the same
    // words in every slot that takes a picture (a slot may add what follows
    // for it in a sentence of its own). `header` gives the sizes a refusal
    // by size names.
    static QString refusalSentence(const QString &path, Refusal why, const PictureHeader &header = {});

    // The picture at the path (one built into the program, ":/...", too),
    // upright as its camera meant it (its Exif orientation); null when
    // refused or not a picture. A non-empty scaledSize gives the upright
    // picture smoothly scaled to that size in full colour, whatever its own
    // depth (1-bit, palette, grey, 16-bit); without one, a picture with a
    // side longer than largestSide comes scaled to fit a square of that
    // side, more than any face or the editor shows.
    // A JPEG or a PNG is scaled as it is decoded, so reading one takes
    // memory for the size it is read at, not for the picture: a photograph
    // of 50 million pixels decoded whole takes 200 to 400 MB. Any other kind
    // is decoded whole, within the reader's allocation limit, then scaled.
    // A picture refusalFor refuses is never decoded.
    // `why`, when given, says why a picture was refused: NotAPicture when
    // the file was read but holds no picture this program decodes, else as
    // refusalFor. `header`, when given, gets the picture's header.
    static QImage readImage(const QString &path, const QSize &scaledSize = QSize(), qint64 limit = pictureLimit,
                            Refusal *why = nullptr, PictureHeader *header = nullptr);
    // The picture held by bytes already read, decoded as readImage decodes.
    static QImage decodeImage(const QByteArray &bytes, const QSize &scaledSize = QSize(), Refusal *why = nullptr,
                              PictureHeader *header = nullptr);
    static constexpr int largestSide = 4000;
    // The size the picture at the path says it has, upright, read from its
    // header alone; invalid when refused or not a picture.
    static QSize imageSize(const QString &path, qint64 limit = pictureLimit);
    // True when a picture of `size` pixels, of the format QImageReader
    // names ("png", "jpeg", ...), cannot be read at a small size: it has
    // more than mostPixels, or it is of a kind decoded whole and would pass
    // the reader's allocation limit. The one test every picture the user
    // picks goes through, in the alarm editor, the image editor and the
    // clock's background.
    static bool tooLargeToRead(const QSize &size, const QByteArray &format);
};
