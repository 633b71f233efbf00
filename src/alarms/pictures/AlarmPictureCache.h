#pragma once

#include <QImage>
#include <QPointer>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

// The pictures alarm rows and ringing windows show, decoded once per file
// and scaled once per cell size: a thousand alarms that use twenty pictures
// hold twenty small images, not a thousand decoded files. A picture lives
// while a view shows it; when the last one lets go (the list closes) its
// memory goes too.
//
// Files are decoded on a worker thread, only as far as the small copy needs
// (AlarmPictures::readPicture), so a large picture never holds the interface,
// nor an alarm due while it would be read; one whose header gives it more
// pixels than the program decodes is not decoded at all.
//
// Called on the main thread only.
class AlarmPictureCache
{
public:
    using Picture = std::shared_ptr<const QImage>;
    using Ready = std::function<void(const Picture &)>;

    // The file at the path, scaled smoothly to fill `pixels` (aspect kept,
    // the longer side overflowing), when it is at hand. Otherwise null, and
    // once it is read `ready` gets it on the main thread, unless `context`
    // is gone by then. A file that cannot be read or is refused gives a
    // null image, shared as well, so it is not read again while shown.
    static Picture picture(const QString &path, const QSize &pixels, QObject *context, Ready ready);

    // Pictures held by some view right now.
    static int liveCount();
    // Files read since the program started.
    static int decodeCount();
};
