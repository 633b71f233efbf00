#pragma once

#include "core/ClockTypes.h"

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
};
