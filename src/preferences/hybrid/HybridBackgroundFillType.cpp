/*
 * Fills the shared tab view with a colour, a gradient and a picture page bound to the hybrid
 * settings. The constructor puts each page under its tab key, and the accessors look the pages up
 * by the same keys.
 */
#include "preferences/hybrid/HybridBackgroundFillType.h"

#include "preferences/clocksettings/BackgroundPicturePage.h"
#include "preferences/hybrid/HybridSettingsDescriptors.h"
#include "preferences/panels/BackgroundColorPage.h"
#include "preferences/panels/BackgroundGradientPage.h"

HybridBackgroundFillType::HybridBackgroundFillType(QWidget *parent)
    : FillTypeTabView(HybridSettingsDescriptors::background(), parent)
{
    const BackgroundPanelDescriptor settings = HybridSettingsDescriptors::background();
    addTab(colorTab, new BackgroundColorPage(settings, this));
    addTab(gradientTab, new BackgroundGradientPage(settings, this));
    addTab(imageTab, new BackgroundPicturePage(HybridSettingsDescriptors::picture(), this));
    // Until the background page first shows, the gradient page is in front.
    selectTab(gradientTab);
}

BackgroundColorPage *HybridBackgroundFillType::colorPage() const
{
    // The cast is unchecked and holds because the constructor adds a BackgroundColorPage under
    // this key. A page type changed there must be changed here too.
    return static_cast<BackgroundColorPage *>(page(colorTab));
}

BackgroundGradientPage *HybridBackgroundFillType::gradientPage() const
{
    return static_cast<BackgroundGradientPage *>(page(gradientTab));
}

BackgroundPicturePage *HybridBackgroundFillType::imagePage() const
{
    return static_cast<BackgroundPicturePage *>(page(imageTab));
}
