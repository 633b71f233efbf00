/*
 * Extends the shared background panel with the fill type tabs of a fantasy face. The base is
 * constructed first, so its descriptor() can then supply the tab view and the colour and gradient
 * pages.
 */
#include "preferences/fantasy/FantasyBackgroundPanel.h"

#include "preferences/clocksettings/BackgroundPicturePage.h"
#include "preferences/fantasy/FantasySettingsDescriptors.h"
#include "preferences/fantasy/FantasySettingsVariant.h"
#include "preferences/panels/BackgroundColorPage.h"
#include "preferences/panels/BackgroundGradientPage.h"
#include "preferences/panels/FillTypeTabView.h"

FantasyBackgroundPanel::FantasyBackgroundPanel(const FantasySettingsVariant &variant, QWidget *parent)
    : BackgroundPanel(FantasySettingsDescriptors::background(variant), parent),
      m_fillType(new FillTypeTabView(descriptor(), this))
{
    m_fillType->addTab(FillTypeTabView::colorTab, new BackgroundColorPage(descriptor(), m_fillType));
    m_fillType->addTab(FillTypeTabView::gradientTab, new BackgroundGradientPage(descriptor(), m_fillType));
    // The picture page takes a descriptor of its own, built from the same variant.
    m_fillType->addTab(FillTypeTabView::imageTab,
                       new BackgroundPicturePage(FantasySettingsDescriptors::backgroundPicture(variant), m_fillType));
    m_fillType->selectTab(FillTypeTabView::gradientTab);
    // Handed over last, once the tabs exist and one is selected.
    setFillTypeView(m_fillType);
}
