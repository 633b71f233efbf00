#include "alarms/sound/MultimediaBackend.h"

#include <QByteArray>
#include <QtGlobal>

void MultimediaBackend::choose()
{
    // Debian's Qt Multimedia decodes the shipped ringtones itself through its
    // FFmpeg backend; the GStreamer one depends on plugins a desktop may lack.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}
