#pragma once

#include <QWidget>

// The user guide's window: a blue, closable window that cannot be
// minimised or zoomed, around a content view that fills it. The program has
// one; it is made on first request and kept.
class HelpWindow : public QWidget
{
    Q_OBJECT
public:
    // Takes `content` as its child.
    explicit HelpWindow(QWidget *content, QWidget *parent = nullptr);

    // The storyboard's identifier of the window's scene.
    static constexpr const char *sceneIdentifier = "helpWindow";
    // A new window around a new HelpViewController, not shown yet.
    static HelpWindow *make();

    // Opens the guide (the help menu and the settings page both come here):
    // makes the window the first time (by the storyboard's scene where there
    // is one; null when that makes something else), then centres it and
    // brings it to the front.
    static HelpWindow *showHelpWindow();
};
