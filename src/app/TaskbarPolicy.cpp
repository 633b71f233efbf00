/*
 * Remembers whether the program's windows have taskbar entries and applies that to the clock and
 * preferences windows.
 */
#include "app/TaskbarPolicy.h"

#include "app/AppWindows.h"
#include "platform/X11WindowState.h"

void TaskbarPolicy::setEntryVisible(bool visible)
{
    m_entryVisible = visible;
    apply(currentClockWindowController());
    apply(preferencesWindowController());
}

void TaskbarPolicy::apply(QWidget *window) const
{
    // A window that does not exist yet is skipped; it takes the remembered choice at a later
    // apply().
    if (!window)
        return;
    window->setProperty("tempeloInTaskbar", m_entryVisible);
    X11WindowState::setSkipTaskbar(window, !m_entryVisible);
}
