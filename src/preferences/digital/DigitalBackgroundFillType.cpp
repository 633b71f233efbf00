/*
 * Fills the tab view with a colour, a gradient and a picture page over the digital descriptors,
 * and returns each under its concrete type.
 */
#include "preferences/digital/DigitalBackgroundFillType.h"

#include "preferences/clocksettings/BackgroundPicturePage.h"
#include "preferences/digital/DigitalSettingsDescriptors.h"
#include "preferences/panels/BackgroundColorPage.h"
#include "preferences/panels/BackgroundGradientPage.h"

DigitalBackgroundFillType::DigitalBackgroundFillType(QWidget *parent)
    : FillTypeTabView(DigitalSettingsDescriptors::background(), parent)
{
    const BackgroundPanelDescriptor settings = DigitalSettingsDescriptors::background();
    addTab(colorTab, new BackgroundColorPage(settings, this));
    addTab(gradientTab, new BackgroundGradientPage(settings, this));
    addTab(imageTab, new BackgroundPicturePage(DigitalSettingsDescriptors::picture(), this));
    // Until the background page first shows, the gradient page is in front.
    selectTab(gradientTab);
}

// The cast is unchecked: it holds only while the constructor puts a BackgroundColorPage under
// colorTab, so a change of page class there must be made here too. The two accessors below depend
// on their tabs in the same way.
BackgroundColorPage *DigitalBackgroundFillType::colorPage() const
{
    return static_cast<BackgroundColorPage *>(page(colorTab));
}

BackgroundGradientPage *DigitalBackgroundFillType::gradientPage() const
{
    return static_cast<BackgroundGradientPage *>(page(gradientTab));
}

BackgroundPicturePage *DigitalBackgroundFillType::imagePage() const
{
    return static_cast<BackgroundPicturePage *>(page(imageTab));
}
