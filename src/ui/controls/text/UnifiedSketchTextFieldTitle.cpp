#include "ui/controls/text/UnifiedSketchTextFieldTitle.h"

#include "ui/buttons/ButtonSupport.h"
#include "ui/theme/InterfaceColors.h"

UnifiedSketchTextFieldTitle::UnifiedSketchTextFieldTitle(QWidget *parent)
    : ThemedLabelBase(InterfaceColors::sktechTitleTextFieldAlign(), parent),
      m_txtColor(InterfaceColors::sketchTitleTextFieldColor())
{
    // Starts in the style in force: a page made after the style was chosen
    // hears no notification.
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
