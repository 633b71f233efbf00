#include "ui/controls/text/UnifiedSketchTextFieldTitle.h"

#include "ui/buttons/ButtonSupport.h"
#include "ui/theme/InterfaceColors.h"

UnifiedSketchTextFieldTitle::UnifiedSketchTextFieldTitle(QWidget *parent) : ThemedLabelBase(2, parent)
{
    resetProperties();
    ButtonSupport::observe(this, InterfaceColorNotification::sketches, [this] { redrawSelf(); });
}

void UnifiedSketchTextFieldTitle::setTxtColor(const QColor &c)
{
    m_txtColor = c;
    resetProperties();
}

void UnifiedSketchTextFieldTitle::redrawSelf()
{
    setTxtColor(InterfaceColors::sketchTitleTextFieldColor());
    setAlign(InterfaceColors::sktechTitleTextFieldAlign());
}
