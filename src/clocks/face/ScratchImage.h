#pragma once

#include <QImage>
#include <QSize>

class QTimer;

// The one face-sized picture that the still parts of a face draw into in
// turn, each keeping only what it covers. New memory for a picture comes
// from the system page by page, and at the largest faces that costs more
// than the drawing: drawing every part into the same picture pays it once
// a composition, not once a part. The picture is let go once it has gone
// unused for keptMs, so none is held all day. Interface thread only.
class ScratchImage
{
public:
    // A transparent premultiplied picture of `pixels`, at pixel ratio 1; it
    // stays the caller's until the next call.
    static QImage &cleared(const QSize &pixels);
    static constexpr int keptMs = 2000;
    // Whether a picture is held now.
    static bool isHeld();

private:
    static QImage &image();
    static QTimer *releaseTimer();
};
