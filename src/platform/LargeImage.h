#pragma once

#include <QImage>
#include <QSize>

// Pictures as large as a whole big clock face (tens of megabytes). New
// memory comes from the system a page at a time, each page a fault of its
// own on first touch, and on some machines those faults cost more than
// drawing the picture. A large picture's memory is asked for in huge pages
// where the system gives them on request (a few hundred faults where there
// were tens of thousands); it goes back to the system as the last copy of
// the picture is dropped. Smaller pictures, or a system that refuses, get a
// plain QImage.
class LargeImage
{
public:
    LargeImage() = delete;

    // From this many bytes a picture is worth huge pages.
    static constexpr qsizetype hugePagesFrom = 8 * 1024 * 1024;
    // The most a picture may take; a larger one is refused (null).
    static constexpr qsizetype maximumBytes = qsizetype(1) << 31;

    // A picture of `pixels` in `format` (32 bits a pixel), every byte 0:
    // transparent for the premultiplied formats. Null for an empty size or
    // one past maximumBytes.
    static QImage make(const QSize &pixels, QImage::Format format = QImage::Format_ARGB32_Premultiplied);
};
