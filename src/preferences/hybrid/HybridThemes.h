#pragma once

#include "preferences/panels/ThemesCarouselDescriptor.h"

// The hybrid clock's themes: the shared themes page over the
// "HibridPreferencesModel" records, square pictures of 120 points and
// fifteen items in view.
class HybridThemes
{
public:
    HybridThemes() = delete;

    static constexpr int sizeItem = 120;
    static constexpr int visibleItems = 15;

    static ThemesCarouselDescriptor descriptor();
};
