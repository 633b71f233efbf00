#pragma once

#include "clocks/analog/AnalogHandShape.h"
#include "clocks/analog/AnalogHandStyles.h"

// Short names of the elements, for the outline tables.
namespace AnalogShapeOps {
inline constexpr auto M = AnalogShapeElement::Move;
inline constexpr auto L = AnalogShapeElement::Line;
inline constexpr auto C = AnalogShapeElement::Curve;
inline constexpr auto Z = AnalogShapeElement::Close;
} // namespace AnalogShapeOps

// The stored outlines behind the builders of AnalogHandsKit, one per builder:
// `hoursN` is drawn by hoursHandPathN, and so on.
namespace AnalogHandShapes {

extern const AnalogShape hours0, hours1, hours2, hours3, hours4, hours5, hours6, hours7, hours8, hours9,
    hours10, hours11, hours13, hours14, hours15, hours16, hours17, hours18, hours19;
extern const AnalogShape minutes0, minutes1, minutes2, minutes3, minutes4, minutes5, minutes6, minutes7,
    minutes8, minutes9, minutes10, minutes11, minutes13, minutes14, minutes15, minutes16, minutes17, minutes18,
    minutes19;
extern const AnalogShape seconds0, seconds1, seconds2, seconds3, seconds5, seconds7, seconds8, seconds9,
    seconds11, seconds13, seconds14, seconds15, seconds16, seconds17, seconds19;

// The outline of builder `number` of `hand`; empty where the kit has no such
// builder (style 12, the seconds of 4, 6, 10 and 18, which others serve).
AnalogShape shapeOf(AnalogHand hand, int number);

} // namespace AnalogHandShapes
