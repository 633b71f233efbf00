#pragma once

#include <QObject>
#include <QPoint>

class QWidget;

// Tells when the user has moved a top-level window through the window
// manager rather than through the program: the manager's keyboard move (a
// Move from its window menu, or Alt+F7 where it binds one), an Alt + drag.
// The window system then reports a place the program never set, while the
// window is the active one. The program's own moves reach the window first
// as events it sends itself, and the window system's word on one names that
// same place; the manager placing a window as it shows, or keeping it on a
// screen that changed, does so while another window is active or before
// this one has shown, and is not the user's move.
class WindowManagerMoves : public QObject
{
    Q_OBJECT
public:
    explicit WindowManagerMoves(QWidget *window);

signals:
    // The window stands at `origin`; it stood at `before`.
    void moved(const QPoint &origin, const QPoint &before);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    // Where the program last put the window, or the window system last
    // reported it.
    QPoint m_placed;
};
