/*
 * Sets up the shared themes page with a maker for the analog carousel, which selection() hands
 * back under its own type.
 */
#include "preferences/analog/LoadAnalogThemesController.h"

#include "preferences/analog/AnalogPreferencesThemesSelectionController.h"

LoadAnalogThemesController::LoadAnalogThemesController(QWidget *parent)
    : ThemesPage([](QWidget *page) { return new AnalogPreferencesThemesSelectionController(page); }, parent)
{
}

// The cast relies on the constructor's maker being the source of the carousel page.
AnalogPreferencesThemesSelectionController *LoadAnalogThemesController::selection() const
{
    return static_cast<AnalogPreferencesThemesSelectionController *>(carouselPage());
}

void LoadAnalogThemesController::registerPage(const PageRegistrar &put)
{
    put(PreferencesMenuItem::analogThemesSubmenuItem, [] { return new LoadAnalogThemesController; });
}
