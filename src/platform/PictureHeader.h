#pragma once

#include <QByteArray>
#include <QImage>
#include <QImageIOHandler>
#include <QSize>

// What a picture file's first bytes tell before a pixel is decoded: its
// kind, its size, how its camera turned it, and for a JPEG the memory its
// decoder must hold whatever size it is read at.
//
// A phone stores a photograph taken upright as the sensor saw it, on its
// side, and records in its Exif data (a JPEG's APP1 segment, a PNG's eXIf
// chunk) how to turn it. The orientation is read here for every kind, so a
// picture is turned the same way wherever the program shows it, whichever
// reader decodes it.
//
// libjpeg decodes a progressive JPEG (or one whose colours come in scans of
// their own) by keeping every coefficient of the picture until the last
// scan: two bytes for each of 64 in a block, blocks over each component at
// its own sampling, whatever size the picture is read at. Baseline JPEGs
// are decoded a row of blocks at a time and need none of it.
class PictureHeader
{
public:
    // The header of the picture held by the bytes; isPicture is false when
    // no reader of the program knows them.
    static PictureHeader of(const QByteArray &bytes);

    bool isPicture() const { return !m_format.isEmpty(); }
    // The reader's name for the kind ("png", "jpeg", ...).
    QByteArray format() const { return m_format; }
    // The size its pixels are stored at; invalid when the header tells none.
    QSize storedSize() const { return m_stored; }
    // The Exif orientation, 1 (as stored) to 8.
    int orientation() const { return m_orientation; }
    // Turned a quarter: its sides swap when shown.
    bool isTurned() const { return m_orientation >= 5; }
    // The size it is shown at, upright.
    QSize size() const { return isTurned() ? m_stored.transposed() : m_stored; }
    // The size to decode at for a picture shown at `shown` once turned.
    QSize storedFor(const QSize &shown) const { return isTurned() ? shown.transposed() : shown; }
    // The picture decoded as stored, turned as its camera meant it.
    QImage upright(QImage stored) const;

    // A JPEG libjpeg reads in several scans (progressive, or one scan per
    // component); its coefficient buffer below.
    bool isMultiScanJpeg() const { return m_jpegBufferBytes > 0; }
    bool isProgressiveJpeg() const { return m_progressive; }
    // Bytes of the coefficients libjpeg holds while it reads a multi-scan
    // JPEG; 0 for any other picture.
    qint64 jpegBufferBytes() const { return m_jpegBufferBytes; }

    // The transformation QImageIOHandler names for an Exif orientation.
    static QImageIOHandler::Transformations transformationFor(int orientation);

private:
    void readJpeg(const QByteArray &bytes);
    void readPng(const QByteArray &bytes);

    QByteArray m_format;
    QSize m_stored;
    int m_orientation = 1;
    bool m_progressive = false;
    qint64 m_jpegBufferBytes = 0;
};
