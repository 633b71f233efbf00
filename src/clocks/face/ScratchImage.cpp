#include "clocks/face/ScratchImage.h"

#include "platform/LargeImage.h"

#include <QCoreApplication>
#include <QTimer>

QImage &ScratchImage::image()
{
    static QImage held;
    return held;
}

QTimer *ScratchImage::releaseTimer()
{
    // Parented to the application, so it goes with it; without one the
    // picture is simply kept.
    static QTimer *timer = nullptr;
    if (!timer && QCoreApplication::instance()) {
        timer = new QTimer(QCoreApplication::instance());
        timer->setSingleShot(true);
        timer->setInterval(keptMs);
        QObject::connect(timer, &QTimer::timeout, [] { image() = QImage(); });
        QObject::connect(timer, &QObject::destroyed, [] { timer = nullptr; });
    }
    return timer;
}

QImage &ScratchImage::cleared(const QSize &pixels)
{
    QImage &held = image();
    if (held.size() != pixels) {
        // New memory is transparent already.
        held = LargeImage::make(pixels);
    } else {
        held.fill(Qt::transparent);
    }
    held.setDevicePixelRatio(1);
    if (QTimer *timer = releaseTimer())
        timer->start();
    return held;
}

bool ScratchImage::isHeld()
{
    return !image().isNull();
}
