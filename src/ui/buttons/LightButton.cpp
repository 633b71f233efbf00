/*
 * Supplies the current sketch colours and the title faces to the base class, which does the layout
 * and painting. Colours are read afresh on each call, so a sketch notification needs only another
 * resetLayersProperties().
 */
#include "ui/buttons/LightButton.h"

#include "ui/buttons/ButtonSupport.h"
#include "ui/theme/InterfaceColors.h"

LightButton::LightButton(QWidget *parent) : LightButtonBase(ButtonSupport::systemFont(12), parent)
{
    // Runs here because color() is still pure virtual while the base constructor runs.
    resetLayersProperties();
    ButtonSupport::observe(this, InterfaceColorNotification::sketches, [this] { resetLayersProperties(); });
}

QColor LightButton::color() const
{
    return InterfaceColors::sketchButtonsColor();
}

QColor LightButton::colorText() const
{
    return color();
}

QColor LightButton::hoverTextColor() const
{
    return InterfaceColors::sketchButtonsHoverColor();
}

QString LightButton::fontNameForCode(int code)
{
    switch (code) {
    case 1:
        return QStringLiteral("HelveticaNeue-Light");
    case 2:
        return QStringLiteral("HelveticaNeue-Thin");
    case 3:
        return QStringLiteral("HelveticaNeue-UltraLight");
    case 4:
        return QStringLiteral("HelveticaNeue-CondensedBold");
    case 6:
        return QStringLiteral("AvenirNext-Regular");
    default:
        // Code 5 lands here too; titleFont() tests for it before looking at the name.
        return {};
    }
}

QFont LightButton::fontForTitleCode(int code)
{
    return titleFont(code, fontNameForCode(code));
}
