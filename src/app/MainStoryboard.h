#pragma once

#include "ui/windows/Storyboard.h"

#include <QString>

// The program's scenes: the six clock windows, the main menu ("statusMenu"),
// "preferencesWindow" and "aboutWindow", put into the shared storyboard the first time any of these
// is called. Each clock type opens its face's window, wired to the running
// delegate (right click opens the main menu, a settled drag keeps the
// place).
class MainStoryboard
{
public:
    using Maker = Storyboard::Maker;

    static constexpr const char *statusMenuScene = "statusMenu";

    static void registerScenes();
    // Replaces the program's own scene of that identifier.
    static void registerScene(const QString &identifier, Maker maker);
    static bool hasScene(const QString &identifier);
    // True for the clock windows whose type has a real face.
    static bool isClockFace(const QString &identifier);
    // A new top-level window, owned by the caller; null for an unknown scene.
    static QWidget *instantiate(const QString &identifier);
};
