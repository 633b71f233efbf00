#pragma once

#include <QObject>

class QWidget;

enum class WindowStacking { Behind, Among, Above };

// What the desktop keeps about one top-level window: whether it stands
// above, among or behind the others, whether it has a taskbar entry,
// whether it shows on every workspace, and whether it asks for the user's
// attention. Qt makes a window's native window
// again on a change of its flags or of its visual, and whatever was set on
// the old one is gone with it; this object holds the state and writes all
// of it onto the native window each time the window is about to be mapped,
// so a state set once holds through any remake, hide and show. A change
// reaches a mapped window at once. It lives as a child of its window.
class WindowDesktopState : public QObject
{
public:
    // The window's state, made on first use with a window among the others,
    // in the taskbar and on one workspace.
    static WindowDesktopState &of(QWidget *window);
    // The window's state; none when nothing was ever set on it.
    static const WindowDesktopState *find(const QWidget *window);

    WindowStacking stacking() const { return m_stacking; }
    // Kept through Qt's window flags; a shown window changes in place.
    void setStacking(WindowStacking stacking);
    bool skipsTaskbar() const { return m_skipTaskbar; }
    void setSkipsTaskbar(bool skip);
    bool onAllWorkspaces() const { return m_allWorkspaces; }
    void setOnAllWorkspaces(bool on);
    // The manager's demands-attention state, which a panel marks: asked for
    // by a window the program shows by itself without the keyboard, and let
    // go of once the window has the keyboard (the user turned to it).
    bool demandsAttention() const { return m_demandsAttention; }
    void setDemandsAttention(bool on);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit WindowDesktopState(QWidget *window);

    // True when the manager has the window, so a change goes as a request.
    bool mapped() const;

    QWidget *m_window;
    WindowStacking m_stacking = WindowStacking::Among;
    bool m_skipTaskbar = false;
    bool m_allWorkspaces = false;
    bool m_demandsAttention = false;
};
