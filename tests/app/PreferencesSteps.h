#pragma once

// Steps of the X server tests that go through the preferences window.

#include "X11Process.h"

#include "app/CustomAppMenu.h"
#include "preferences/PreferencesWindowContent.h"
#include "ui/controls/navigation/CustomMenuItem.h"

namespace tempelo_test {

// Opens the preferences window from the strip menu, moved to the top left;
// its window id, or empty when it did not open.
inline QString openPreferences(const QString &strip)
{
    const QString popover = openStripMenu(geometryOf(strip));
    if (popover.isEmpty())
        return {};
    CustomAppMenu menu;
    click(geometryOf(popover).topLeft() + menu.row("preferencesRow")->geometry().center() + QPoint(1, 1));
    QString preferences;
    for (int i = 0; i < 50 && preferences.isEmpty(); ++i) {
        QTest::qWait(100);
        preferences = windowOfSize("Tempelo PRO", PreferencesWindowContent::preferredSize);
    }
    if (!preferences.isEmpty())
        moveWindow(preferences, QPoint(0, 40));
    QTest::qWait(600);
    return preferences;
}

} // namespace tempelo_test
