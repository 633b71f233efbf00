#pragma once

#include "preferences/panels/ThemesCarouselDescriptor.h"

#include <QWidget>

#include <functional>

class ThemesCarouselPage;

// A clock type's themes page of the preferences window: a frame around the
// type's themes carousel, which does the work. Named after its menu item.
class ThemesPage : public QWidget
{
    Q_OBJECT
public:
    explicit ThemesPage(const ThemesCarouselDescriptor &descriptor, QWidget *parent = nullptr);

    ThemesCarouselPage *carouselPage() const { return m_carouselPage; }

    // Puts a page of the descriptor's themes in as the window's page of its
    // themes menu item through the window's page table, which lives above
    // this folder: registerPage(descriptor, &PreferencesPages::setPageMaker).
    using PageRegistrar = std::function<void(PreferencesMenuItem, std::function<QWidget *()>)>;
    static void registerPage(const ThemesCarouselDescriptor &descriptor, const PageRegistrar &put);

protected:
    // Frames the carousel a subclass makes, as a child of the page.
    using CarouselMaker = std::function<ThemesCarouselPage *(QWidget *page)>;
    explicit ThemesPage(const CarouselMaker &make, QWidget *parent = nullptr);

private:
    ThemesCarouselPage *m_carouselPage;
};
