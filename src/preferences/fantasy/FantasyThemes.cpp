/*
 * Describes the themes carousel of a fantasy face: the type and reload name come from the given
 * variant, the sizes from the class constants.
 */
#include "preferences/fantasy/FantasyThemes.h"

#include "preferences/fantasy/FantasySettingsVariant.h"

ThemesCarouselDescriptor FantasyThemes::descriptor(const FantasySettingsVariant &variant)
{
    ThemesCarouselDescriptor d;
    d.type = variant.type();
    d.pictureSize = QSize(sizeItem, sizeItem);
    d.visibleItems = visibleItems;
    d.reloadNotification = QString(variant.reloadThemesName);
    return d;
}
