#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

// The pictures alarm rows show, decoded once per file and scaled once per
// cell size: a thousand alarms that use twenty pictures hold twenty small
// images, not a thousand decoded files. A picture lives while a row shows
// it; when the last one lets go (the list closes) its memory goes too.
//
// Main thread only.
class AlarmPictureCache
{
public:
    using Picture = std::shared_ptr<const QImage>;

    // The file at the path, scaled smoothly to fill `pixels` (aspect kept,
    // the longer side overflowing). A file that cannot be read gives a null
    // image, shared as well, so it is not read again while shown.
    static Picture picture(const QString &path, const QSize &pixels);

    // Pictures held by some row right now.
    static int liveCount();
    // Files read since the program started.
    static int decodeCount();
};
