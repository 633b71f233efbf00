#pragma once

#include <limits>

// What the settings pages' controls offer; the settings hold these bounds
// whoever writes them: a page, the stored file or a theme.
namespace SettingBounds {

// The border page of every clock type: a width in points and a corner
// radius in percent of half the face (100 a circle).
inline constexpr double maximumBorderWidth = 10;
inline constexpr double maximumBorderRadius = 100;

// The analog date page's size slider, in points.
inline constexpr double minimumAnalogDateSize = 8;
inline constexpr double maximumAnalogDateSize = 34;

// A date size stored or applied may pass the slider's end, as the date
// captions are drawn clipped to their boxes; none may fall below its start.
inline constexpr double largestDateSize = std::numeric_limits<double>::infinity();

// The bend date page's size slider, in points, and the bend hand pages'
// width sliders.
inline constexpr double minimumBendDateSize = 8;
inline constexpr double maximumBendDateSize = 40;
inline constexpr double minimumBendHandWidth = 1;
inline constexpr double maximumBendHandWidth = 200;

} // namespace SettingBounds
