#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QPoint>

class QWidget;

// Tells when the user has moved a top-level window through the window
// manager rather than through the program: the manager's keyboard move (a
// Move from its window menu, or Alt+F7 where it binds one), an Alt + drag.
// The window system then reports a place the program never set, while the
// window is the active one. The program's own moves reach the window first
// as events it sends itself, and the window system's word on one names that
// same place; the manager placing a window as it shows does so before this
// one has shown, and a move while another window is active is not the
// user's either.
//
// Nor is a move that comes about because the screens changed: the manager
// keeps the window on a screen that shrank or went, whichever window has
// the keyboard, and the program puts it back where it belongs once the
// change has settled. So from each change of the screens, and from the
// program's one notice once they have settled, every move reported for a
// while is taken as the screens' doing, never stored. The X server tells
// the program of a change no later than it tells the manager, and both
// words reach the window in the order they were sent, so the manager's move
// never comes before the change that caused it; the while covers a manager
// slow to react, and the user's own moves start again after it.
class WindowManagerMoves : public QObject
{
    Q_OBJECT
public:
    static constexpr int defaultScreenSettleMs = 3000;

    explicit WindowManagerMoves(QWidget *window, int screenSettleMs = defaultScreenSettleMs);

    // Whether a move reported now would be taken as the screens' doing.
    bool screensSettling() const { return !m_screensSettle.hasExpired(); }

signals:
    // The window stands at `origin`; it stood at `before`.
    void moved(const QPoint &origin, const QPoint &before);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void screensChanged();

    QWidget *m_window;
    // Where the program last put the window, or the window system last
    // reported it.
    QPoint m_placed;
    int m_screenSettleMs;
    QDeadlineTimer m_screensSettle;
};
