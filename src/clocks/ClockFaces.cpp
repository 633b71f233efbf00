#include "clocks/ClockFaces.h"

#include "clocks/analog/AnalogClockFace.h"
#include "clocks/bend/BendClockFace.h"
#include "clocks/digital/DigitalClockFace.h"
#include "clocks/face/ClockWindow.h"
#include "clocks/fantasy/FantasyMinutesClockFace.h"
#include "clocks/fantasy/FantasySecondsClockFace.h"
#include "clocks/hybrid/HybridClockFace.h"

#include <array>

namespace {

using FaceMaker = ClockFace *(*)();

template <typename Face> ClockFace *make()
{
    return new Face;
}

// In the clock-type table's order; null where a type has no face yet.
constexpr std::array<FaceMaker, clockTypeCount> kFaces{
    &make<AnalogClockFace>, // Analog
    &make<DigitalClockFace>, // Digital
    &make<FantasySecondsClockFace>, // FantasySeconds
    &make<FantasyMinutesClockFace>, // FantasyMinutes
    &make<HybridClockFace>, // Hybrid
    &make<BendClockFace>,   // Bend
};

} // namespace

bool ClockFaces::hasFace(ClockType type)
{
    return kFaces[std::size_t(clockTypeIndex(type))] != nullptr;
}

ClockFace *ClockFaces::makeFace(ClockType type)
{
    const FaceMaker maker = kFaces[std::size_t(clockTypeIndex(type))];
    return maker ? maker() : nullptr;
}

ClockWindow *ClockFaces::makeWindow(ClockType type)
{
    ClockFace *face = makeFace(type);
    return face ? new ClockWindow(type, face) : nullptr;
}
