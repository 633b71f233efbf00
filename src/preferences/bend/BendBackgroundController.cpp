/*
 * Joins the shared background panel to a fill-type tab view, both fed by the bend background
 * descriptor. The accessors fetch the pages from that view by tab.
 */
#include "preferences/bend/BendBackgroundController.h"

#include "preferences/bend/BendSettingsDescriptors.h"
#include "preferences/clocksettings/BackgroundPicturePage.h"
#include "preferences/panels/BackgroundColorPage.h"
#include "preferences/panels/BackgroundGradientPage.h"
#include "preferences/panels/FillTypeTabView.h"

BendBackgroundController::BendBackgroundController(QWidget *parent)
    : BackgroundPanel(BendSettingsDescriptors::background(), parent),
      m_fillType(new FillTypeTabView(BendSettingsDescriptors::background(), this))
{
    setObjectName(QStringLiteral("bendBackground"));
    m_fillType->setObjectName(QStringLiteral("bendBackgroundFillType"));
    // The pages go into the view before the panel receives it. The view is also the picture page's
    // parent and so owns it.
    m_fillType->addFillPages(new BackgroundPicturePage(BendSettingsDescriptors::picture(), m_fillType));
    setFillTypeView(m_fillType);
}

// This cast and the two below rely on each tab holding the page type that belongs to it.
BackgroundColorPage *BendBackgroundController::colorPage() const
{
    return static_cast<BackgroundColorPage *>(m_fillType->page(FillTypeTabView::colorTab));
}

BackgroundGradientPage *BendBackgroundController::gradientPage() const
{
    return static_cast<BackgroundGradientPage *>(m_fillType->page(FillTypeTabView::gradientTab));
}

BackgroundPicturePage *BendBackgroundController::imagePage() const
{
    return static_cast<BackgroundPicturePage *>(m_fillType->page(FillTypeTabView::imageTab));
}
