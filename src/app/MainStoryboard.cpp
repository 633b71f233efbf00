/*
 * Names the program's main windows and panels for the storyboard and builds clock windows ready
 * wired. The scenes are registered on first use: registering, looking up and instantiating here
 * all pass through registerScenes, so no caller has to set them up beforehand.
 */
#include "app/MainStoryboard.h"

#include "app/AppDelegate.h"
#include "app/CustomAppMenu.h"
#include "clocks/ClockFaces.h"
#include "clocks/face/ClockWindow.h"
#include "core/ClockTypes.h"
#include "preferences/PreferencesScenes.h"
#include "ui/windows/TaskbarPolicy.h"
#include "ui/windows/WindowPlacement.h"

#include <QWidget>

namespace {

QWidget *makeClockWindow(ClockType type)
{
    ClockWindow *clock = ClockFaces::makeWindow(type);
    if (!clock)
        return nullptr;
    // The popover needs a rectangle to hang from, so the point becomes a 2 by 2 one around it:
    // (100, 50) gives a top left of (99, 49).
    QObject::connect(clock, &ClockWindow::mainMenuRequested, clock, [](const QPoint &global, bool byKeyboard) {
        if (AppDelegate *delegate = AppDelegate::shared())
            delegate->showStatusPopover(QRect(global - QPoint(1, 1), QSize(2, 2)), byKeyboard);
    });
    QObject::connect(clock, &ClockWindow::placeChanged, clock, [] { saveClockWindowOrigin(); });
    // Every step of a drag: the settings' deferred write keeps this cheap.
    QObject::connect(clock, &ClockWindow::dragMoved, clock, [] { storeClockWindowOrigin(); });
    // A clock made by a switch follows the taskbar setting, the level and the
    // workspaces like the first one.
    TaskbarPolicy::shared().apply(clock);
    applyStoredDesktopState(clock);
    return clock;
}

} // namespace

void MainStoryboard::registerScenes()
{
    static bool registered = false;
    if (registered)
        return;
    // Set before the work, so that a call coming back here during registration returns at once
    // instead of starting over.
    registered = true;
    for (const ClockTypeRow &row : clockTypeTable())
        if (ClockFaces::hasFace(row.type))
            Storyboard::registerScene(row.windowIdentifier, [type = row.type] { return makeClockWindow(type); });
    // The main menu, the content of the menu-bar item's popover.
    Storyboard::registerScene(QString::fromLatin1(statusMenuScene), [] { return new CustomAppMenu; });
    PreferencesScenes::registerScenes();
}

void MainStoryboard::registerScene(const QString &identifier, Maker maker)
{
    // The built-in scenes go in first; registered later, they would come after the caller's maker
    // for the same identifier.
    registerScenes();
    Storyboard::registerScene(identifier, std::move(maker));
}

bool MainStoryboard::hasScene(const QString &identifier)
{
    registerScenes();
    return Storyboard::hasScene(identifier);
}

bool MainStoryboard::isClockFace(const QString &identifier)
{
    // An identifier that belongs to no clock type gives an empty result, which reads as false
    // here.
    const auto type = clockTypeForWindowIdentifier(identifier);
    return type && ClockFaces::hasFace(*type);
}

QWidget *MainStoryboard::instantiate(const QString &identifier)
{
    registerScenes();
    return Storyboard::instantiate(identifier);
}
