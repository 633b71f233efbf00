#pragma once

#include "preferences/panels/ThemesCarouselDescriptor.h"

struct FantasySettingsVariant;

// A fantasy face's themes: the shared themes page over the face's own
// records ("FantasyMPreferencesModel" or "FantasySPreferencesModel"), square
// pictures of 120 points like the round clock window, twelve items in view,
// re-read on the face's reload name.
class FantasyThemes
{
public:
    FantasyThemes() = delete;

    static constexpr int sizeItem = 120;
    static constexpr int visibleItems = 12;

    static ThemesCarouselDescriptor descriptor(const FantasySettingsVariant &variant);
};
