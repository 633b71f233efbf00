#pragma once

#include "core/ClockTypes.h"

#include <QString>

class ClockFace;
class ClockWindow;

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
    // Whether the face's frames are large enough that sending them to the X
    // server through shared memory costs less than sending the pixels.
    static bool sharedMemoryPays(ClockType type);
    // The same for the face stored in the user defaults file at `path`, read
    // before the application exists (the X connection opens once, so the
    // face the program starts with decides for the whole run); no file, no
    // face or a damaged file reads as no.
    static bool sharedMemoryPaysForStoredFace(const QString &path);
};
