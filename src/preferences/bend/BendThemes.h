#pragma once

#include "preferences/panels/ThemesCarouselDescriptor.h"

// The bend clock's themes: the shared themes page over the
// "BendPreferencesModel" records, square pictures of 120 points and fifteen
// items in view, re-read on "notificationReloadThemesDataBend87".
class BendThemes
{
public:
    BendThemes() = delete;

    static constexpr int sizeItem = 120;
    static constexpr int visibleItems = 15;

    static ThemesCarouselDescriptor descriptor();
};
