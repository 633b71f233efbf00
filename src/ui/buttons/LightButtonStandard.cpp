/*
 * Keeps button colours and a title offset of its own and picks title faces for the base class,
 * which lays out and paints. The setters here store their value and then have the whole look
 * rebuilt.
 */
#include "ui/buttons/LightButtonStandard.h"

#include "ui/buttons/ButtonSupport.h"
#include "ui/theme/InterfaceColors.h"

LightButtonStandard::LightButtonStandard(QWidget *parent)
    : LightButtonBase(ButtonSupport::systemFont(13), parent)
{
    resetLayersProperties();
    // Its colours are its own; the sketch notification only re-lays it out.
    ButtonSupport::observe(this, InterfaceColorNotification::sketches, [this] { resetLayersProperties(); });
}

void LightButtonStandard::setColor(const QColor &color)
{
    m_color = color;
    // This also puts the normal fill back, even while the pointer is over the button.
    resetLayersProperties();
}

void LightButtonStandard::setColorText(const QColor &color)
{
    m_colorText = color;
    resetLayersProperties();
}

void LightButtonStandard::setTitleYDecale(qreal offset)
{
    m_titleYDecale = offset;
    resetLayersProperties();
}

QString LightButtonStandard::fontNameForCode(int code)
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
        // Codes are not interchangeable with LightButton's: 6 there is AvenirNext-Regular, which
        // is 7 here.
        return QStringLiteral("HelveticaNeue");
    case 7:
        return QStringLiteral("AvenirNext-Regular");
    default:
        return {};
    }
}

QFont LightButtonStandard::fontForTitleCode(int code)
{
    // An empty name gives the thin system face for code 5, else the system face at 12, not the
    // constructor's 13.
    return titleFont(code, fontNameForCode(code));
}
