#pragma once

#include <optional>

// Where an edited picture goes: one clock part's picture setting. The raw
// values are stored and posted, so their order never changes.
enum class ImageEditorCropType {
    analog = 0,
    digital = 1, // the only crop three times wider than high
    fantasySeconds = 2,
    fantasySecondsHours = 3,
    fantasySecondsMinutes = 4,
    fantasySecondsWeekDays = 5,
    fantasyMinutes = 6,
    fantasyMinutesHours = 7,
    fantasyMinutesSeconds = 8,
    fantasyMinutesWeekDays = 9,
    hybrid = 10,
    bend = 11,
};

inline constexpr int imageEditorCropTypeCount = 12;

// None for a raw value outside 0-11.
std::optional<ImageEditorCropType> imageEditorCropTypeFromRaw(int raw);
