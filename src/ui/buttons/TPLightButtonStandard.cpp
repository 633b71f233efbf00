/*
 * A LightButtonBase button whose colours and title offset are set by its owner instead of read
 * from the theme. Each setter stores its value and resets the layers at once, so setting three
 * values resets them three times.
 */
#include "ui/buttons/TPLightButtonStandard.h"

#include "ui/buttons/ButtonSupport.h"
#include "ui/theme/TPInterfaceColors.h"

TPLightButtonStandard::TPLightButtonStandard(QWidget *parent)
    : LightButtonBase(ButtonSupport::systemFont(13), parent)
{
    resetLayersProperties();
    // Its colours are its own; the sketch notification only re-lays it out.
    ButtonSupport::observe(this, InterfaceColorNotification::sketches, [this] { resetLayersProperties(); });
}

void TPLightButtonStandard::setColor(const QColor &color)
{
    m_color = color;
    resetLayersProperties();
}

void TPLightButtonStandard::setColorText(const QColor &color)
{
    m_colorText = color;
    resetLayersProperties();
}

void TPLightButtonStandard::setTitleYDecale(qreal offset)
{
    m_titleYDecale = offset;
    resetLayersProperties();
}

QString TPLightButtonStandard::fontNameForCode(int code)
{
    // The codes differ from TPLightButton's: 6 is HelveticaNeue here and AvenirNext-Regular there,
    // which is 7 here. A code stored for one class may give another font in the other. Code 5 has
    // no name in either.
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
        return QStringLiteral("HelveticaNeue");
    case 7:
        return QStringLiteral("AvenirNext-Regular");
    default:
        return {};
    }
}

QFont TPLightButtonStandard::fontForTitleCode(int code)
{
    return titleFont(code, fontNameForCode(code));
}
