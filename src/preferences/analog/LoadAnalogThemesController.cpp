#include "preferences/analog/LoadAnalogThemesController.h"

#include "preferences/analog/AnalogPreferencesThemesSelectionController.h"

#include <QVBoxLayout>

LoadAnalogThemesController::LoadAnalogThemesController(QWidget *parent)
    : QWidget(parent), m_selection(new AnalogPreferencesThemesSelectionController(this))
{
    setObjectName(identifier(PreferencesMenuItem::analogThemesSubmenuItem));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_selection);
}

void LoadAnalogThemesController::registerPage(const PageRegistrar &put)
{
    put(PreferencesMenuItem::analogThemesSubmenuItem, [] { return new LoadAnalogThemesController; });
}
