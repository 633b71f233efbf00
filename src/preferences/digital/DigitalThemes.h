#pragma once

#include "preferences/panels/ThemesCarouselDescriptor.h"

// The digital clock's themes: the shared themes page over the
// "DigitalPreferencesModel" records, its pictures shaped like the digital
// clock window (three times as wide as high) and twelve items in view.
class DigitalThemes
{
public:
    DigitalThemes() = delete;

    // The width of an item and of its picture; the picture is a third as high.
    static constexpr int sizeItem = 221;
    static constexpr int visibleItems = 12;

    static ThemesCarouselDescriptor descriptor();
};
