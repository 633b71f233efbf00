#pragma once

#include <QMargins>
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
    // is one; null when that makes something else), then centres it wholly
    // on the screen and brings it to the front.
    static HelpWindow *showHelpWindow();

    // Centres the window on the usable area of its screen, its frame and
    // title bar within it: at the size it was made or the user gave it where
    // that fits, else as large as the area, the pages scrolling inside.
    void placeOnScreen();

protected:
    void moveEvent(QMoveEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // The size wanted where the screen has room for it.
    QSize m_wanted;
    // The size the last placing gave it, and the frame it counted.
    QSize m_placedSize;
    QMargins m_placedFrame;
};
