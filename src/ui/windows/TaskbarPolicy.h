#pragma once

class QWidget;

// Whether the program keeps a taskbar entry (the Dock icon elsewhere), and
// the one place that marks a window accordingly, so that every window the
// program opens agrees with the setting in force.
class TaskbarPolicy
{
public:
    // The program's one policy; every window the program opens is marked by it.
    static TaskbarPolicy &shared();

    bool entryVisible() const { return m_entryVisible; }
    // Takes the new setting and marks the open clock and preferences windows
    // at once; windows opened later are marked as they open.
    void setEntryVisible(bool visible);
    // Nothing for a null window.
    void apply(QWidget *window) const;

private:
    bool m_entryVisible = true;
};
