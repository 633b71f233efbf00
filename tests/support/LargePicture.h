#pragma once

// A valid PNG file of any size, made at once: a small picture whose bulk is
// a private ancillary chunk of zeros that every decoder skips. The zeros are
// a hole in the file, so the disk holds almost nothing of it.

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QString>
#include <QtEndian>

#include <algorithm>
#include <array>

namespace tempelo_test {

// PNG's CRC-32 (ISO 3309), continued over bytes from an earlier value.
inline quint32 pngCrc(quint32 crc, const char *data, qint64 size)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    for (qint64 i = 0; i < size; ++i)
        crc = table[(crc ^ quint8(data[i])) & 0xff] ^ (crc >> 8);
    return crc;
}

// Writes a `picture` (40 × 30, of that colour) as a PNG of `bytes` bytes
// at least; false when the file cannot be made.
inline bool writeLargePng(const QString &path, qint64 bytes, const QColor &picture = Qt::darkCyan)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(picture);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return false;
    // The chunk goes before IEND, the last twelve bytes.
    const QByteArray end = png.right(12);
    png.chop(12);
    const qint64 length = std::max<qint64>(0, bytes - png.size() - 12 - 12);
    if (length > 0x7fffffff)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // Ancillary, private, safe to copy.
    const QByteArray type("prVt");
    QByteArray head(4, '\0');
    qToBigEndian(quint32(length), head.data());
    file.write(png);
    file.write(head + type);
    const qint64 dataStart = file.pos();
    if (!file.resize(dataStart + length) || !file.seek(dataStart + length))
        return false;
    quint32 crc = pngCrc(0xffffffffu, type.constData(), type.size());
    const QByteArray zeros(1 << 20, '\0');
    for (qint64 left = length; left > 0; left -= zeros.size())
        crc = pngCrc(crc, zeros.constData(), std::min<qint64>(left, zeros.size()));
    QByteArray tail(4, '\0');
    qToBigEndian(crc ^ 0xffffffffu, tail.data());
    return file.write(tail + end) == 16 && file.flush();
}

inline QByteArray pngChunk(const char *type, const QByteArray &data)
{
    QByteArray chunk(4, '\0');
    qToBigEndian(quint32(data.size()), chunk.data());
    const QByteArray body = QByteArray(type, 4) + data;
    QByteArray crc(4, '\0');
    qToBigEndian(pngCrc(0xffffffffu, body.constData(), body.size()) ^ 0xffffffffu, crc.data());
    return chunk + body + crc;
}

// Writes a black PNG of width × height pixels, one bit each: the zeros
// compress a thousandfold, so 20000 × 20000 pixels take some 50 kB. With
// claimOnly the header says that size but only the first rows follow: a
// file that merely claims it. False when the file cannot be made.
inline bool writeVastPng(const QString &path, int width, int height, bool claimOnly = false)
{
    QByteArray header(13, '\0');
    qToBigEndian(quint32(width), header.data());
    qToBigEndian(quint32(height), header.data() + 4);
    header[8] = 1; // bit depth
    header[9] = 0; // grey
    const qsizetype row = 1 + (qsizetype(width) + 7) / 8; // filter byte, then the bits
    const QByteArray rows(row * (claimOnly ? std::min(height, 8) : height), '\0');
    // qCompress puts the length before the zlib stream PNG wants.
    const QByteArray data = qCompress(rows).mid(4);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray png = QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", data)
                           + pngChunk("IEND", QByteArray());
    return file.write(png) == png.size() && file.flush();
}

} // namespace tempelo_test
