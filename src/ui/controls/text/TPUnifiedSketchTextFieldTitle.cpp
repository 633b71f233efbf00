/*
 * Takes a label's colour and alignment from TPInterfaceColors whenever redrawSelf() runs, which
 * the observer registered in the constructor brings about. Both setters it calls end in
 * resetProperties(), so the label is repainted.
 */
#include "ui/controls/text/TPUnifiedSketchTextFieldTitle.h"

#include "ui/buttons/ButtonSupport.h"
#include "ui/theme/TPInterfaceColors.h"

TPUnifiedSketchTextFieldTitle::TPUnifiedSketchTextFieldTitle(QWidget *parent) : ThemedLabelBase(2, parent)
{
    resetProperties();
    ButtonSupport::observe(this, InterfaceColorNotification::sketches, [this] { redrawSelf(); });
}

void TPUnifiedSketchTextFieldTitle::setTxtColor(const QColor &c)
{
    m_txtColor = c;
    resetProperties();
}

void TPUnifiedSketchTextFieldTitle::redrawSelf()
{
    setTxtColor(TPInterfaceColors::sketchTitleTextFieldColor());
    setAlign(TPInterfaceColors::sktechTitleTextFieldAlign());
}
