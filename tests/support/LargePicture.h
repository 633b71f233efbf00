#pragma once

// Large pictures for the readers. A valid PNG file of any size, made at
// once: a small picture whose bulk is a private ancillary chunk of zeros that
// every decoder skips (the zeros are a hole in the file, so the disk holds
// almost nothing of it). A PNG whose header claims a vast picture. And
// pictures of the sizes cameras make, as JPEG and PNG, made once a run.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <QtEndian>

#include <png.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <map>
#include <vector>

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

// The colours of a camera picture's quarters: top left, top right, bottom
// left, bottom right.
inline const std::array<QColor, 4> &cameraQuarters()
{
    static const std::array<QColor, 4> quarters{QColor(200, 60, 30), QColor(30, 120, 200), QColor(40, 160, 60),
                                                QColor(230, 200, 40)};
    return quarters;
}

// libpng tells of an error by jumping back here.
inline bool writeCameraPngRows(png_structp png, png_infop info, FILE *file, const QSize &size, int bits,
                               bool interlaced, const png_byte *top, const png_byte *bottom)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_init_io(png, file);
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_IHDR(png, info, png_uint_32(size.width()), png_uint_32(size.height()), bits, PNG_COLOR_TYPE_RGB,
                 interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
                 PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    const int passes = png_set_interlace_handling(png);
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < size.height(); ++y)
            png_write_row(png, y < size.height() / 2 ? top : bottom);
    png_write_end(png, info);
    return true;
}

// Writes a PNG of `size` pixels in the quarters' colours, row by row, so no
// picture of that size is ever held: RGB of 8 or 16 bits a channel, in
// order or interlaced. Flat rows compress at once. False when it cannot be
// made.
inline bool writeCameraPng(const QString &path, const QSize &size, int bits, bool interlaced)
{
    FILE *file = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!file)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    const int channelBytes = bits / 8;
    std::vector<png_byte> top(size_t(size.width()) * 3 * channelBytes);
    std::vector<png_byte> bottom(top.size());
    for (int x = 0; x < size.width(); ++x) {
        const int right = x < size.width() / 2 ? 0 : 1;
        const QColor up = cameraQuarters()[right];
        const QColor down = cameraQuarters()[2 + right];
        const int channels[2][3] = {{up.red(), up.green(), up.blue()}, {down.red(), down.green(), down.blue()}};
        for (int c = 0; c < 3; ++c) {
            // Sixteen bits, big-endian, as PNG stores them: the value in
            // both bytes is the same colour at that depth.
            for (int b = 0; b < channelBytes; ++b) {
                top[(size_t(x) * 3 + c) * channelBytes + b] = png_byte(channels[0][c]);
                bottom[(size_t(x) * 3 + c) * channelBytes + b] = png_byte(channels[1][c]);
            }
        }
    }
    const bool written =
        info && writeCameraPngRows(png, info, file, size, bits, interlaced, top.data(), bottom.data());
    png_destroy_write_struct(&png, &info);
    return std::fclose(file) == 0 && written;
}

// A picture of `size` in the camera quarters' colours, as it is meant to be
// seen.
inline QImage quartersPicture(const QSize &size, QImage::Format format = QImage::Format_RGB32)
{
    QImage picture(size, QImage::Format_RGB32);
    if (picture.isNull())
        return picture;
    const int w = size.width() / 2;
    const int h = size.height() / 2;
    QPainter painter(&picture);
    painter.fillRect(0, 0, w, h, cameraQuarters()[0]);
    painter.fillRect(w, 0, size.width() - w, h, cameraQuarters()[1]);
    painter.fillRect(0, h, w, size.height() - h, cameraQuarters()[2]);
    painter.fillRect(w, h, size.width() - w, size.height() - h, cameraQuarters()[3]);
    painter.end();
    return picture.convertToFormat(format);
}

// A picture of `size` pixels in the quarters' colours, as a JPEG ("jpg") or
// a PNG ("png", of 8 or 16 bits a channel, in order or interlaced), made the
// first time it is asked for in a run and kept until the run ends; empty
// when it cannot be made.
inline QString cameraPicture(const QSize &size, const QByteArray &format, int bits = 8, bool interlaced = false)
{
    static QTemporaryDir folder;
    static std::map<QString, bool> made;
    const QString path = folder.filePath(QStringLiteral("camera-%1x%2-%3%4.%5")
                                             .arg(size.width())
                                             .arg(size.height())
                                             .arg(bits)
                                             .arg(interlaced ? QStringLiteral("i") : QString())
                                             .arg(QString::fromLatin1(format)));
    if (const auto found = made.find(path); found != made.end())
        return found->second ? path : QString();
    bool written = false;
    if (format == "png") {
        written = writeCameraPng(path, size, bits, interlaced);
    } else {
        const QImage picture = quartersPicture(size);
        written = !picture.isNull() && picture.save(path, format.constData(), 90);
    }
    made[path] = written;
    return written ? path : QString();
}

} // namespace tempelo_test
