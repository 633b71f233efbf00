/*
 * Gives a LightButtonBase button the sketch theme's colours and a font for each title code, and
 * resets its layers when the sketch colours change.
 */
#include "ui/buttons/TPLightButton.h"

#include "ui/buttons/ButtonSupport.h"
#include "ui/theme/TPInterfaceColors.h"

TPLightButton::TPLightButton(QWidget *parent) : LightButtonBase(ButtonSupport::systemFont(12), parent)
{
    resetLayersProperties();
    ButtonSupport::observe(this, InterfaceColorNotification::sketches, [this] { resetLayersProperties(); });
}

QColor TPLightButton::color() const
{
    // Asked of the theme at each call and not stored here, so a reset after the notification finds
    // the new colour.
    return TPInterfaceColors::sketchButtonsColor();
}

QColor TPLightButton::colorText() const
{
    return color();
}

QColor TPLightButton::hoverTextColor() const
{
    return TPInterfaceColors::sketchButtonsHoverColor();
}

QString TPLightButton::fontNameForCode(int code)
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
        // Codes without a case, 5 among them, give an empty name; fontForTitleCode passes the code
        // along with it.
        return {};
    }
}

QFont TPLightButton::fontForTitleCode(int code)
{
    return titleFont(code, fontNameForCode(code));
}
