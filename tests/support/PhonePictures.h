#pragma once

// Pictures as phones and cameras store them: on their side with an Exif
// orientation that says how to turn them (in a JPEG's APP1 segment or a
// PNG's eXIf chunk), and progressive JPEGs, small ones and ones whose
// header gives them a size their decoder would need gigabytes for.

#include "LargePicture.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSize>
#include <QString>
#include <QTransform>
#include <QtEndian>

#include <cstdlib>

namespace tempelo_test {

// Empty when the picture shows the quarters where they are meant to be
// (each colour within `slack`), else what is wrong.
inline QString quartersMisplaced(const QImage &shown, int slack)
{
    if (shown.isNull())
        return QStringLiteral("no picture");
    const QPoint middles[4] = {{shown.width() / 4, shown.height() / 4},
                               {shown.width() * 3 / 4, shown.height() / 4},
                               {shown.width() / 4, shown.height() * 3 / 4},
                               {shown.width() * 3 / 4, shown.height() * 3 / 4}};
    for (int i = 0; i < 4; ++i) {
        const QColor seen = shown.pixelColor(middles[i]);
        const QColor meant = cameraQuarters()[size_t(i)];
        if (std::abs(seen.red() - meant.red()) > slack || std::abs(seen.green() - meant.green()) > slack
            || std::abs(seen.blue() - meant.blue()) > slack)
            return QStringLiteral("quarter %1 is %2, meant %3").arg(i).arg(seen.name(), meant.name());
    }
    return {};
}

// Exif data (a TIFF structure, big-endian) holding only an orientation.
inline QByteArray exifOrientationData(int orientation)
{
    QByteArray tiff("MM\0\x2a\0\0\0\x08", 8);
    tiff += QByteArray("\0\x01", 2);                                       // one entry
    tiff += QByteArray("\x01\x12\0\x03\0\0\0\x01", 8);                     // orientation, one SHORT
    tiff += QByteArray(1, '\0') + char(orientation) + QByteArray(2, '\0'); // its value
    tiff += QByteArray(4, '\0');                                           // no next directory
    return tiff;
}

// Writes `upright` as a phone stores it with the Exif `orientation` (3, 6 or
// 8: turned half, or a quarter one way or the other), as "jpg" or "png".
// False when it cannot be made.
inline bool writePhonePicture(const QString &path, const QImage &upright, int orientation, const QByteArray &format)
{
    // Stored as the sensor saw it: turned back from how it is meant.
    const int meantTurn = orientation == 6 ? 90 : orientation == 8 ? 270 : orientation == 3 ? 180 : 0;
    const QImage stored = upright.transformed(QTransform().rotate(-meantTurn));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!stored.save(&buffer, format == "png" ? "PNG" : "JPEG", 95))
        return false;
    const QByteArray exif = exifOrientationData(orientation);
    if (format == "png") {
        // After the signature and the header chunk.
        bytes.insert(8 + 25, pngChunk("eXIf", exif));
    } else {
        // After the start of image and the JFIF segment when there is one.
        qsizetype at = 2;
        if (quint8(bytes[2]) == 0xff && quint8(bytes[3]) == 0xe0)
            at = 4 + qFromBigEndian<quint16>(bytes.constData() + 4);
        QByteArray segment("\xff\xe1", 2);
        QByteArray length(2, '\0');
        qToBigEndian(quint16(2 + 6 + exif.size()), length.data());
        segment += length + QByteArray("Exif\0\0", 6) + exif;
        bytes.insert(at, segment);
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A progressive JPEG of the picture; empty when the writer makes none.
inline QByteArray progressiveJpeg(const QImage &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    writer.setQuality(90);
    if (!writer.write(picture))
        return {};
    // SOF2 marks a progressive frame.
    return bytes.contains(QByteArray("\xff\xc2", 2)) ? bytes : QByteArray();
}

// The progressive JPEG with its frame header claiming `size`: libjpeg reads
// it as a picture of that size whose later scans are missing, so it keeps
// the coefficients of the whole claimed size. Empty when there is no frame.
inline QByteArray claimingSize(QByteArray jpeg, const QSize &size)
{
    const qsizetype frame = jpeg.indexOf(QByteArray("\xff\xc2", 2));
    if (frame < 0)
        return {};
    // Marker, length, precision, then height and width.
    qToBigEndian(quint16(size.height()), jpeg.data() + frame + 5);
    qToBigEndian(quint16(size.width()), jpeg.data() + frame + 7);
    return jpeg;
}

} // namespace tempelo_test
