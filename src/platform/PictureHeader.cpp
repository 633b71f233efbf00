/*
 * Learns from a picture's encoded bytes what matters before decoding: format, stored size,
 * orientation and, for JPEG, the memory a decoder needs for coefficients. PictureHeader::of lets
 * QImageReader recognise the format, then walks JPEG segments or PNG chunks itself and asks the
 * reader about the orientation of other formats. Both walks hand Exif data to exifOrientation,
 * which falls back to 1, upright. After decoding, upright applies the orientation found to the
 * pixels.
 */
#include "platform/PictureHeader.h"

#include <QBuffer>
#include <QImageReader>
#include <QTransform>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Does no range check: the caller makes sure that at and the byte after it exist. The quint8 casts
// stop a byte of 0x80 or more from being sign-extended where char is signed.
int readBigEndian16(const QByteArray &bytes, qsizetype at)
{
    return (quint8(bytes[at]) << 8) | quint8(bytes[at + 1]);
}

quint32 readBigEndian32(const QByteArray &bytes, qsizetype at)
{
    // Widened to quint32 before shifting, as a top byte of 0x80 or more shifted by 24 does not fit
    // in int.
    return (quint32(quint8(bytes[at])) << 24) | (quint32(quint8(bytes[at + 1])) << 16)
           | (quint32(quint8(bytes[at + 2])) << 8) | quint32(quint8(bytes[at + 3]));
}

// The orientation (tag 0x0112 of the first directory) of the TIFF structure
// Exif data is kept in, `length` bytes from `start`; 1 when it tells none.
int exifOrientation(const QByteArray &bytes, qsizetype start, qsizetype length)
{
    if (start < 0 || length < 8 || start + length > bytes.size())
        return 1;
    const char *tiff = bytes.constData() + start;
    const bool little = tiff[0] == 'I' && tiff[1] == 'I';
    if (!little && !(tiff[0] == 'M' && tiff[1] == 'M'))
        return 1;
    // Offsets count from the start of the TIFF structure, not of the file. Out of range gives -1,
    // which no real 16-bit value can be, so callers can test for it.
    const auto u16 = [&](qsizetype at) -> int {
        if (at < 0 || at + 2 > length)
            return -1;
        const int a = quint8(tiff[at]), b = quint8(tiff[at + 1]);
        return little ? a | (b << 8) : (a << 8) | b;
    };
    const auto u32 = [&](qsizetype at) -> qint64 {
        const int a = u16(at), b = u16(at + 2);
        if (a < 0 || b < 0)
            return -1;
        return little ? qint64(a) | (qint64(b) << 16) : (qint64(a) << 16) | qint64(b);
    };
    // 42 is the fixed TIFF mark; reading it through u16 also confirms the byte order taken from
    // "II" or "MM".
    if (u16(2) != 42)
        return 1;
    const qint64 directory = u32(4);
    const int count = u16(directory);
    // The 8-byte TIFF header comes first, so no directory can start below 8. An offset past the
    // end shows up as a count of -1.
    if (directory < 8 || count < 0)
        return 1;
    for (int i = 0; i < count; ++i) {
        // The directory is a 2-byte count followed by 12-byte entries: for a directory at 8, the
        // entries start at 10, 22, 34. A count larger than the data is caught by the range check
        // below.
        const qsizetype entry = qsizetype(directory) + 2 + 12 * qsizetype(i);
        if (entry + 12 > length)
            break;
        if (u16(entry) != 0x0112)
            continue;
        // One SHORT, held in the first bytes of the value field.
        const int value = u16(entry + 2) == 3 ? u16(entry + 8) : 1;
        return value >= 1 && value <= 8 ? value : 1;
    }
    return 1;
}

int orientationFor(QImageIOHandler::Transformations transformation)
{
    // Searches transformationFor backwards, so the two directions cannot drift apart. The eight
    // orientations cover every mix of mirror, flip and quarter turn.
    for (int orientation = 1; orientation <= 8; ++orientation)
        if (PictureHeader::transformationFor(orientation) == transformation)
            return orientation;
    return 1;
}

} // namespace

QImageIOHandler::Transformations PictureHeader::transformationFor(int orientation)
{
    switch (orientation) {
    case 2:
        return QImageIOHandler::TransformationMirror;
    case 3:
        return QImageIOHandler::TransformationRotate180;
    case 4:
        return QImageIOHandler::TransformationFlip;
    case 5:
        return QImageIOHandler::TransformationFlipAndRotate90;
    case 6:
        return QImageIOHandler::TransformationRotate90;
    case 7:
        return QImageIOHandler::TransformationMirrorAndRotate90;
    case 8:
        return QImageIOHandler::TransformationRotate270;
    // Orientation 1 and anything outside 1 to 8 leave the picture as it is.
    default:
        return QImageIOHandler::TransformationNone;
    }
}

PictureHeader PictureHeader::of(const QByteArray &bytes)
{
    PictureHeader header;
    if (bytes.isEmpty())
        return header;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!reader.canRead())
        return header;
    header.m_format = reader.format();
    // The size before any turning; for orientations 5 to 8 the upright picture has width and
    // height swapped.
    header.m_stored = reader.size();
    if (header.m_format == "jpeg" || header.m_format == "jpg")
        header.readJpeg(bytes);
    else if (header.m_format == "png")
        header.readPng(bytes);
    else
        header.m_orientation = orientationFor(reader.transformation());
    return header;
}

void PictureHeader::readJpeg(const QByteArray &bytes)
{
    const qsizetype size = bytes.size();
    if (size < 4 || quint8(bytes[0]) != 0xff || quint8(bytes[1]) != 0xd8)
        return;
    bool orientationFound = false;
    struct Sampling
    {
        int across;
        int down;
    };
    std::vector<Sampling> components;
    QSize frame;
    qsizetype at = 2;
    // Four bytes are the marker and its length. Whatever was found before an early return is kept,
    // so a file damaged further on can still have its orientation.
    while (at + 4 <= size) {
        if (quint8(bytes[at]) != 0xff)
            return; // not a marker where one must be: a damaged file
        const int marker = quint8(bytes[at + 1]);
        if (marker == 0xff) { // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd8)) { // no length follows
            at += 2;
            continue;
        }
        if (marker == 0xd9)
            return;
        const int length = readBigEndian16(bytes, at + 2);
        const qsizetype start = at + 4;
        // The length counts its own two bytes, so a value below 2 makes this negative and ends the
        // walk.
        const qsizetype segment = length - 2;
        if (segment < 0 || start + segment > size)
            return;
        // Other data, such as XMP, also uses this marker, hence the check of the name; only the
        // first Exif segment counts.
        if (marker == 0xe1 && !orientationFound && segment >= 6
            && std::memcmp(bytes.constData() + start, "Exif\0\0", 6) == 0) {
            m_orientation = exifOrientation(bytes, start + 6, segment - 6);
            orientationFound = true;
        }
        // Start of frame: every SOFn but DHT (c4), JPG (c8) and DAC (cc).
        if (marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc && segment >= 6) {
            // The frame holds precision (1 byte), height (2), width (2) and component count (1),
            // then three bytes per component. Height comes before width.
            frame = QSize(readBigEndian16(bytes, start + 3), readBigEndian16(bytes, start + 1));
            const int count = quint8(bytes[start + 5]);
            components.clear();
            // Stops at the segment's end whatever the count claims. Three components need 6 + 9 =
            // 15 bytes: for c = 2 the last byte is at 14, just inside.
            for (int c = 0; c < count && 6 + 3 * c + 2 < segment; ++c) {
                const int factors = quint8(bytes[start + 6 + 3 * c + 1]);
                // The high half is the horizontal factor, the low half the vertical: 0x21 means 2
                // across, 1 down. Raising 0 to 1 keeps the rounding below from dividing by zero.
                components.push_back({std::max(1, factors >> 4), std::max(1, factors & 0x0f)});
            }
            m_progressive = marker == 0xc2 || marker == 0xc6 || marker == 0xca || marker == 0xce;
        }
        if (marker == 0xda) { // the first scan: the header is over
            if (components.empty() || frame.isEmpty() || segment < 1)
                return;
            // A scan starts with its number of components. Fewer than the frame has means more
            // scans follow, so coefficients must be held for the whole image; a sequential JPEG
            // with everything in one scan needs no such buffer.
            const bool multiScan = m_progressive || int(quint8(bytes[start])) < int(components.size());
            if (!multiScan)
                return;
            int mostAcross = 1, mostDown = 1;
            for (const Sampling &s : components) {
                mostAcross = std::max(mostAcross, s.across);
                mostDown = std::max(mostDown, s.down);
            }
            // As libjpeg sizes its whole-image coefficient buffer: each
            // component's blocks, rounded up to whole units of its
            // sampling, 64 coefficients of two bytes each.
            const auto roundedUp = [](qint64 value, qint64 unit) { return (value + unit - 1) / unit * unit; };
            // For 1000 x 600 with factors 2x2, 1x1, 1x1, the first component has 125 x 75 blocks,
            // rounded up to 126 x 76, or 1,225,728 bytes. The other two have 63 x 38 blocks,
            // 306,432 bytes each, so the total is 1,838,592.
            qint64 total = 0;
            for (const Sampling &s : components) {
                const qint64 across = (qint64(frame.width()) * s.across + 8 * mostAcross - 1) / (8 * mostAcross);
                const qint64 down = (qint64(frame.height()) * s.down + 8 * mostDown - 1) / (8 * mostDown);
                total += roundedUp(across, s.across) * roundedUp(down, s.down) * 64 * 2;
            }
            m_jpegBufferBytes = total;
            return;
        }
        at = start + segment;
    }
}

void PictureHeader::readPng(const QByteArray &bytes)
{
    // After the signature, chunk by chunk: length, type, data, check.
    qsizetype at = 8;
    while (at + 12 <= bytes.size()) {
        // Held in 64 bits, so a length near 4 GiB stays positive and fails the next check instead
        // of wrapping. The 12 bytes are length, type and check, which frame the data.
        const qint64 length = readBigEndian32(bytes, at);
        const char *type = bytes.constData() + at + 4;
        if (length > bytes.size() - at - 12)
            return;
        if (std::memcmp(type, "eXIf", 4) == 0) {
            m_orientation = exifOrientation(bytes, at + 8, qsizetype(length));
            return;
        }
        if (std::memcmp(type, "IEND", 4) == 0)
            return;
        at += 12 + qsizetype(length);
    }
}

QImage PictureHeader::upright(QImage stored) const
{
    // Expects pixels in stored order: a picture the reader has already turned would be turned a
    // second time.
    const QImageIOHandler::Transformations turn = transformationFor(m_orientation);
    if (turn == QImageIOHandler::TransformationNone || stored.isNull())
        return stored;
    // As Qt's own readers turn a picture: mirrored first, then a quarter
    // turn clockwise; a quarter turn back is one step. Quarter turns copy
    // pixels exactly.
    if (turn == QImageIOHandler::TransformationRotate270)
        return stored.transformed(QTransform().rotate(270));
    // Rotate180 is mirror and flip together, so orientation 3 is finished here. Orientation 6 has
    // neither flag, passes through unchanged and gets only the quarter turn. Moving stored lets Qt
    // reuse its memory when nothing else shares it.
    QImage turned = std::move(stored).mirrored(turn.testFlag(QImageIOHandler::TransformationMirror),
                                               turn.testFlag(QImageIOHandler::TransformationFlip));
    if (turn.testFlag(QImageIOHandler::TransformationRotate90))
        turned = turned.transformed(QTransform().rotate(90));
    return turned;
}
