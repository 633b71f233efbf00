#pragma once

#include "preferences/panels/ThemesCarouselPage.h"
#include "settings/AnalogPreferencesModel.h"

// The analog themes carousel: the shared carousel over the analog settings
// and the "AnalogPreferencesModel" themes, square items of sizeItem.
class AnalogPreferencesThemesSelectionController : public ThemesCarouselPage
{
    Q_OBJECT
public:
    static constexpr int sizeItem = 120;

    static ThemesCarouselDescriptor analogThemes();

    explicit AnalogPreferencesThemesSelectionController(QWidget *parent = nullptr);

    QLabel *curentSelectedThemeImageDescription() const { return previewPicture(); }
    RemoveButtonWithImage *removeCurrentTheme() const { return removeButton(); }

    void carouselCurrentItemIndexDidChange() { frontItemChanged(); }
    void removeItem() { removeFrontTheme(); }
    void closeAnalotThemes() { closeThemes(); }
};
