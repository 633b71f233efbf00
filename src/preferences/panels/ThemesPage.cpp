/*
 * Wraps a themes carousel in a page without margins, named after its menu item; registration hands
 * over a maker, so the page is built when that maker is called.
 */
#include "preferences/panels/ThemesPage.h"

#include "preferences/panels/ThemesCarouselPage.h"

#include <QVBoxLayout>

// The descriptor can be held by reference because the other constructor calls the maker before it
// returns.
ThemesPage::ThemesPage(const ThemesCarouselDescriptor &descriptor, QWidget *parent)
    : ThemesPage([&descriptor](QWidget *page) { return new ThemesCarouselPage(descriptor, page); }, parent)
{
}

ThemesPage::ThemesPage(const CarouselMaker &make, QWidget *parent) : QWidget(parent), m_carouselPage(make(this))
{
    setObjectName(identifier(m_carouselPage->descriptor().themesMenuItem()));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_carouselPage);
}

void ThemesPage::registerPage(const ThemesCarouselDescriptor &descriptor, const PageRegistrar &put)
{
    // The descriptor is copied into the maker, which may run long after this call has returned.
    put(descriptor.themesMenuItem(), [descriptor] { return new ThemesPage(descriptor); });
}
