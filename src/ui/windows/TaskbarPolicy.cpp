/*
 * Holds one setting and writes it onto windows through WindowDesktopState, which keeps it for each
 * later map.
 */
#include "ui/windows/TaskbarPolicy.h"

#include "ui/windows/WindowDesktopState.h"

TaskbarPolicy &TaskbarPolicy::shared()
{
    static TaskbarPolicy policy;
    return policy;
}
#include "ui/windows/AppWindows.h"

void TaskbarPolicy::setEntryVisible(bool visible)
{
    // Stored first: apply() reads the member, not the argument.
    m_entryVisible = visible;
    apply(currentClockWindowController());
    apply(preferencesWindowController());
}

void TaskbarPolicy::apply(QWidget *window) const
{
    if (!window)
        return;
    window->setProperty("tempeloInTaskbar", m_entryVisible);
    WindowDesktopState::of(window).setSkipsTaskbar(!m_entryVisible);
}
