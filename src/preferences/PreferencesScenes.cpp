/*
 * Builds the preferences and about windows and registers what the preferences subsystem offers.
 * registerScenes hands page makers to PreferencesPages and window makers to Storyboard, so that
 * both can build on request. When a preferences window is made, the constructor of its content
 * calls PreferencesPages::makePage for each menu item; the page makers must be in place by then,
 * as one put in later reaches only windows made after it.
 */
#include "preferences/PreferencesScenes.h"

#include "preferences/PreferencesWindowContent.h"
#include "preferences/TransparentWindowPreferences.h"
#include "preferences/PreferencesPages.h"
#include "preferences/analog/AnalogSettingsPages.h"
#include "preferences/analog/LoadAnalogThemesController.h"
#include "preferences/digital/DigitalThemes.h"
#include "preferences/panels/ThemesPage.h"
#include "preferences/about/AboutController.h"
#include "preferences/bend/BendSettingsPages.h"
#include "preferences/bend/BendThemes.h"
#include "preferences/digital/DigitalSettingsPages.h"
#include "preferences/fantasy/FantasySettingsPages.h"
#include "preferences/fantasy/FantasySettingsVariant.h"
#include "preferences/fantasy/FantasyThemes.h"
#include "preferences/hybrid/HybridSettingsPages.h"
#include "preferences/hybrid/HybridThemes.h"
#include "preferences/interface/CustomInterfaceWindow.h"
#include "ui/controls/views/FilledView.h"
#include "ui/controls/windows/TransparentWindowMovableByBackgroundClosable.h"
#include "ui/controls/windows/WindowCloseButton.h"
#include "ui/theme/Ink.h"
#include "ui/windows/ScreenFittingArea.h"
#include "ui/windows/Storyboard.h"
#include "ui/windows/WindowHelpers.h"

#include <QVBoxLayout>

namespace {

QWidget *makePreferencesWindow()
{
    auto *window = new TransparentWindowPreferences(
        QRect(QPoint(0, 0), PreferencesWindowContent::preferredSize));
    window->setObjectName(QStringLiteral("preferencesWindow"));
    window->setWindowTitle(preferencesWindowTitle());
    // Its size where the screen has room for it; else the screen's, the
    // pages scrolling within it.
    ScreenFittingArea::install(window, new PreferencesWindowContent, PreferencesWindowContent::preferredSize);
    // Centred last, since the fitting area installed above may leave the window smaller than
    // preferredSize on a small screen.
    centreOnScreen(window);
    return window;
}

QWidget *makeAboutWindow()
{
    auto *window = new TransparentWindowMovableByBackgroundClosable(QRect(0, 0, 380, 230));
    window->setObjectName(QStringLiteral("aboutWindow"));
    window->setWindowTitle(QStringLiteral("About Tempelo PRO"));
    window->setFixedSize(380, 230);
    auto *panel = new FilledView(window);
    panel->setBackgroundColor(Qt::white);
    // Its links and texts read on its white, whatever the style's page.
    Ink::setGround(panel, Qt::white);
    panel->setWindowBackdrop(true);
    panel->setCornerRadius(10);
    // Set once by hand: the window's size is fixed, so the panel has no resize to follow.
    panel->setGeometry(window->rect());
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new AboutController(panel));
    auto *close = new WindowCloseButton(panel);
    close->move(10, 10);
    // The layout stretches AboutController over the whole panel, this corner included, so the
    // button has to lie above it to get the clicks.
    close->raise();
    window->setClosesOnEscape(true);
    centreOnScreen(window);
    return window;
}

} // namespace

void PreferencesScenes::registerScenes()
{
    AnalogSettingsPages::registerPages();
    DigitalSettingsPages::registerPages();
    BendSettingsPages::registerPages();
    FantasySettingsPages::registerPages();
    HybridSettingsPages::registerPages();
    // The themes pages receive setPageMaker as an argument and put their makers in through it.
    // PreferencesPages keeps one maker per menu item: a second one for the same item replaces the
    // first.
    LoadAnalogThemesController::registerPage(&PreferencesPages::setPageMaker);
    ThemesPage::registerPage(DigitalThemes::descriptor(), &PreferencesPages::setPageMaker);
    ThemesPage::registerPage(BendThemes::descriptor(), &PreferencesPages::setPageMaker);
    // The two variants get a themes page each, with a descriptor made from that variant.
    for (const FantasySettingsVariant *v : {&FantasySettingsVariant::minutes(), &FantasySettingsVariant::seconds()})
        ThemesPage::registerPage(FantasyThemes::descriptor(*v), &PreferencesPages::setPageMaker);
    ThemesPage::registerPage(HybridThemes::descriptor(), &PreferencesPages::setPageMaker);
    // The functions are passed uncalled, so registering builds no window.
    Storyboard::registerScene(QStringLiteral("preferencesWindow"), makePreferencesWindow);
    Storyboard::registerScene(QStringLiteral("aboutWindow"), makeAboutWindow);
    Storyboard::registerScene(QString::fromLatin1(CustomInterfaceWindow::sceneIdentifier),
                              [] { return new CustomInterfaceWindow; });
}
