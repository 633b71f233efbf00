#pragma once

#include "platform/PictureHeader.h"
#include "platform/UserFile.h"

#include <QImage>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

class QThreadPool;

// Where the program reads the user's pictures: on two worker threads of
// their own, beside its other work, so a photograph of a hundred megabytes
// and more never holds the interface (nor an alarm due while it is read).
// Every slot that shows a user's picture reads it through here: the alarm
// pictures, the image editor, the faces' backgrounds and dial pictures, the
// grids of recent pictures.
//
// A small picture may be read at once, on the asking thread, where waiting
// for a worker would only leave a face or the editor empty for a moment:
// one of at most smallBytes on disk whose header gives it at most
// smallPixels. Such a file is read and decoded in a few milliseconds.
class PictureReader
{
public:
    PictureReader() = delete;

    // What became of one read: the picture (null when refused), why it was
    // refused, and its header.
    struct Picture
    {
        QImage image;
        UserFile::Refusal why = UserFile::Refusal::None;
        PictureHeader header;
    };

    // A picture read at once: at most a million pixels (a 1000 x 1000
    // picture decodes in some 10 ms) in a file of at most 4 MB.
    static constexpr qint64 smallPixels = 1'000'000;
    static constexpr qint64 smallBytes = 4 * 1024 * 1024;

    // The file at the path read as UserFile::readImage reads it, at `shown`
    // (an empty size: as it reads without one). Safe on any thread.
    static Picture read(const QString &path, const QSize &shown = QSize());
    // The same, when the file is small; nothing otherwise (and nothing is
    // decoded). For the interface thread.
    static std::optional<Picture> readIfSmall(const QString &path, const QSize &shown = QSize());

    // Runs `work` on a reader thread, then `done` with its result on the
    // interface thread, unless `context` is gone by then: `orphaned`, when
    // given, gets the result instead.
    template <typename Result>
    static void run(QObject *context, std::function<Result()> work, std::function<void(Result)> done,
                    std::function<void(Result)> orphaned = {})
    {
        QPointer<QObject> guard(context);
        start([guard, work = std::move(work), done = std::move(done), orphaned = std::move(orphaned)] {
            Result result = work();
            QMetaObject::invokeMethod(
                application(),
                [guard, done, orphaned, result = std::move(result)]() mutable {
                    if (guard)
                        done(std::move(result));
                    else if (orphaned)
                        orphaned(std::move(result));
                },
                Qt::QueuedConnection);
        });
    }
    // The file at the path read on a reader thread; `done` gets it on the
    // interface thread unless `context` is gone by then.
    static void readLater(const QString &path, const QSize &shown, QObject *context, std::function<void(Picture)> done);

    // The readers' threads.
    static QThreadPool &pool();

private:
    static void start(std::function<void()> task);
    static QObject *application();
};
