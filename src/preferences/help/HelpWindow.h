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

    // Opens the guide (the help menu and the settings page both come here):
    // makes the window with a new HelpViewController the first time, then
    // centres it and brings it to the front.
    static HelpWindow *showHelpWindow();
};
