/*
 * Puts the colour, gradient and image pages of the analog background into one tab view, which gets
 * its settings and notification names from the background page's descriptor.
 */
#include "preferences/analog/AnalogBackgroundFillType.h"

#include "preferences/analog/AnalogBackgroundAndSizeController.h"
#include "preferences/analog/AnalogBackgroundTypeColorController.h"
#include "preferences/analog/AnalogBackgroundTypeGradientController.h"
#include "preferences/analog/AnalogBackgroundTypeImageController.h"

AnalogBackgroundFillType::AnalogBackgroundFillType(QWidget *parent)
    : FillTypeTabView(AnalogBackgroundAndSizeController::panelDescriptor(), parent),
      m_color(new AnalogBackgroundTypeColorController(this)),
      m_gradient(new AnalogBackgroundTypeGradientController(this)),
      m_image(new AnalogBackgroundTypeImageController(this))
{
    setObjectName(QStringLiteral("TPAnalogBackgroundFillType"));
    addTab(colorTab, m_color);
    addTab(gradientTab, m_gradient);
    addTab(imageTab, m_image);
    // Comes after the addTab() calls, so that the tab to select is already there.
    selectTab(colorTab);
}
