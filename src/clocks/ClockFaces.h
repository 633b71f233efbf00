#pragma once

#include "core/ClockTypes.h"

#include <QImage>
#include <QString>

#include <optional>

class ClockFace;
class ClockWindow;
class QWidget;

// The faces of the clock types, by the clock-type table's index: the one
// place that knows which types have a face. A type's face is its folder
// beside clocks/face and its maker in this table.
class ClockFaces
{
public:
    static bool hasFace(ClockType type);
    // A new face of the type, owned by the caller; null for a type without one.
    static ClockFace *makeFace(ClockType type);
    // The type's clock window around a new face; null for a type without one.
    static ClockWindow *makeWindow(ClockType type);
    // A new face of the type drawn offscreen as it is now, every moving part
    // in place, on a transparent picture of `size` at `ratio`; null for a
    // type without a face or a picture that cannot be made.
    static QImage drawFace(ClockType type, const QSize &size, qreal ratio = 1);
    // The picture of a clock window that a theme keeps: its face drawn so at
    // the face's size, not grabbed from the window, which draws no moving
    // part while covered or off the screen. Another window is pictured as it
    // draws itself; none when there is no window or nothing to draw.
    static std::optional<QImage> preview(QWidget *window);
    // Whether the face's frames are large enough that sending them to the X
    // server through shared memory costs less than sending the pixels.
    static bool sharedMemoryPays(ClockType type);
    // The same for the face stored in the user defaults file at `path`, read
    // before the application exists (the X connection opens once, so the
    // face the program starts with decides for the whole run); no file, no
    // face or a damaged file reads as no.
    static bool sharedMemoryPaysForStoredFace(const QString &path);
};
