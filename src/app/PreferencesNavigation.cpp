/*
 * Opens or raises the preferences window and selects its page. The window in use is recorded in
 * preferencesWindowController(), which decides between raising the visible one and building a
 * replacement. Page changes are not direct calls: they go out as notifications through the default
 * center, after the window has been opened. Menu label visibility is refreshed only when a new
 * window was asked for.
 */
#include "app/PreferencesNavigation.h"

#include "app/MainStoryboard.h"
#include "ui/windows/TaskbarPolicy.h"
#include "app/TipPresenter.h"
#include "core/ClockIdentifiers.h"
#include "core/Globals.h"
#include "core/Notifications.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "preferences/TransparentWindowPreferences.h"
#include "ui/theme/InterfaceThemes.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/windows/AppWindows.h"
#include "ui/windows/WindowHelpers.h"

#include <QTimer>

namespace {
// The setter tells the principal menu itself.
void updateMenuLabelsVisibility()
{
    InterfaceColors::setShowPrincipalMenuLabels(
        UserDefaults::standard().boolForKey(QStringLiteral("ShowTextUnedrIcons")));
}
} // namespace

PreferencesNavigation::PreferencesNavigation(const TaskbarPolicy &taskbar, TipPresenter &tips, QObject *parent)
    : QObject(parent), m_taskbar(taskbar), m_tips(tips)
{
    // Closing the transparent preferences window dismisses the recorded one.
    TransparentWindowPreferences::setDismissPreferences([](QWidget *) {
        // Captures nothing and looks up the recorded window when called, so the stored callback
        // does not depend on this object's lifetime.
        if (QWidget *controller = preferencesWindowController())
            controller->close();
    });
}

void PreferencesNavigation::loadWorldClockDisplayDefaults()
{
    UserDefaults &defaults = UserDefaults::standard();
    // Stored numbers outside the accepted range are ignored and leave the current global as it
    // was: a style of 3 changes nothing, 0 to 2 are taken over.
    const qint64 style = defaults.integerForKey(QStringLiteral("clockStyleForWorldClock"));
    if (style >= 0 && style <= 2)
        worldClockStyle = int(style);
    const qint64 dayNight = defaults.integerForKey(QStringLiteral("dayNightIndicatorWorldClock"));
    if (dayNight == 0 || dayNight == 1)
        worldClockDayNightAsIcon = dayNight == 1;
    // Only a stored 1 turns the 12-hour format off; every other number turns it on.
    worldClockUses12HourFormat = defaults.integerForKey(QStringLiteral("use24HourFormatForWorldClock")) != 1;
}

void PreferencesNavigation::showPreferencesWindow()
{
    loadWorldClockDisplayDefaults();
    if (QWidget *open = preferencesWindowController(); open && open->isVisible()) {
        bringToFront(open);
        return;
    }
    // Applied before the window is built, so its views are created with the selected theme already
    // in force.
    applySelectedInterfaceTheme();
    openNewPreferencesWindow();
    m_tips.offerTip();
    updateMenuLabelsVisibility();
}

void PreferencesNavigation::openNewPreferencesWindow()
{
    // A hidden window is replaced, not kept alive beside the new one.
    if (QWidget *old = preferencesWindowController())
        old->deleteLater();
    // deleteLater() acts only once control returns to the event loop, so the record is cleared
    // now. If no new window can be made, it stays null instead of naming the one about to go.
    preferencesWindowController() = nullptr;
    if (QWidget *window = MainStoryboard::instantiate(QStringLiteral("preferencesWindow"))) {
        // The caller owns what the storyboard returns; this attribute leaves the deletion to the
        // window's closing.
        window->setAttribute(Qt::WA_DeleteOnClose);
        preferencesWindowController() = window;
        m_taskbar.apply(window);
        bringToFront(window);
    }
}

void PreferencesNavigation::openPreferences(bool addWorldClock)
{
    loadWorldClockDisplayDefaults();
    // Shared by both paths below, so a window already open turns to the requested page just as a
    // new one does.
    auto select = [this, addWorldClock] {
        if (addWorldClock)
            selectWorldClockPageAndAddClock();
        else
            selectAlarmsMenuItem();
    };
    if (QWidget *open = preferencesWindowController(); open && open->isVisible()) {
        bringToFront(open);
        select();
        return;
    }
    openNewPreferencesWindow();
    select();
    updateMenuLabelsVisibility();
}

void PreferencesNavigation::openPreferencesToAddWorldClock()
{
    openPreferences(true);
}

void PreferencesNavigation::openPreferencesOnAlarmsPage()
{
    openPreferences(false);
}

namespace {

// Selects a principal menu item and deselects every other one, in menu order.
void selectPrincipalMenuItem(int item)
{
    // The position in this array is the item's number, so the order must follow the numbering of
    // PreferencesMenuItem. Item 1, for example, posts every entry except
    // notificationDeselectAlarmsIcons.
    static const QLatin1String deselect[] = {notificationDeselectCustomizeIcons, notificationDeselectAlarmsIcons,
                                             notificationDeselectWorldClockIcons, notificationDeselectBreakTime,
                                             notificationDeselectSettingsIcons};
    NotificationCenter &center = NotificationCenter::defaultCenter();
    center.post(notificationMenuItemsChangeSelection, item);
    for (int i = 0; i < int(std::size(deselect)); ++i)
        if (i != item)
            center.post(deselect[i]);
}

} // namespace

void PreferencesNavigation::selectWorldClockPageAndAddClock()
{
    selectPrincipalMenuItem(rawNumber(PreferencesMenuItem::worldClockMenuItem));
    // The request to add a clock follows 100 ms after the page selection, from the event loop.
    // With this object as context, it is dropped if the navigation is destroyed first.
    QTimer::singleShot(100, this, [] {
        NotificationCenter::defaultCenter().post(openAddANewWorldClockInterfaceNotificationvj);
    });
}

void PreferencesNavigation::selectAlarmsMenuItem()
{
    selectPrincipalMenuItem(rawNumber(PreferencesMenuItem::alarmsMenuItem));
}
