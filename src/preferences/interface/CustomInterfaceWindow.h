#pragma once

#include "ui/controls/windows/TransparentWindowMovableByBackgroundClosable.h"

class CustomInterfaceEditor;
class FilledView;

// The window of the interface-element editor ("customInterfaceWindow" in the
// storyboard). It stands beside the preferences window so that every colour
// picked shows on both at once. The program keeps at most one; closing it
// deletes it, and the edited colours stay in force.
class CustomInterfaceWindow : public TransparentWindowMovableByBackgroundClosable
{
    Q_OBJECT
public:
    static constexpr const char *sceneIdentifier = "customInterfaceWindow";
    static constexpr QSize windowSize{820, 500};

    explicit CustomInterfaceWindow(QWidget *parent = nullptr);

    CustomInterfaceEditor *editor() const { return m_editor; }

    // Opens the window from the storyboard, or brings the open one forward.
    // None when no scene is registered under the identifier.
    static CustomInterfaceWindow *present();
    // The open window; none when it is closed.
    static CustomInterfaceWindow *current();

private:
    void updateBackground();

    FilledView *m_panel;
    CustomInterfaceEditor *m_editor;
};
