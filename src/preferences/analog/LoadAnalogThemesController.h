#pragma once

#include "preferences/panels/ThemesPage.h"

class AnalogPreferencesThemesSelectionController;

// The preferences window's analog themes page: the shared themes page around
// the analog themes carousel.
class LoadAnalogThemesController : public ThemesPage
{
    Q_OBJECT
public:
    explicit LoadAnalogThemesController(QWidget *parent = nullptr);

    AnalogPreferencesThemesSelectionController *selection() const;

    // Puts this page in as the window's "analogThemesSubmenuItem" page through
    // the window's page table, which lives above this folder:
    // registerPage(&PreferencesPages::setPageMaker).
    static void registerPage(const PageRegistrar &put);
};
