#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QPoint>
#include <QTimer>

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
// Nor is a move that comes about because the screens changed (a screen
// resized, added or removed, its free area changed): the manager keeps the
// window on a screen that shrank or went, whichever window has the
// keyboard, and the program puts it back where it belongs once the change
// has settled. So a move counts as the user's only when no screen change
// came about it:
// - from each change of the screens, and from the program's one notice once
//   they have settled, every move reported for a while is taken as the
//   screens' doing and never reported here; the while covers a manager slow
//   to react;
// - a move reported a moment before a change of the screens is withdrawn
//   when the change comes. On X the server tells the program of a change no
//   later than it tells the manager, so its move comes after; a display
//   server that is also the manager may move the window first.
// A move is kept at once all the same, as a drag's steps are: a withdrawal
// puts back the place kept before the first move not yet confirmed, and a
// move is confirmed once the moment has passed with no change.
class WindowManagerMoves : public QObject
{
    Q_OBJECT
public:
    static constexpr int defaultScreenSettleMs = 3000;
    static constexpr int defaultScreenChangeLagMs = 1000;

    explicit WindowManagerMoves(QWidget *window, int screenSettleMs = defaultScreenSettleMs,
                                int screenChangeLagMs = defaultScreenChangeLagMs);

    // Whether a move reported now would be taken as the screens' doing.
    bool screensSettling() const { return !m_screensSettle.hasExpired(); }

signals:
    // The user moved the window to `origin`; it stood at `before`.
    void moved(const QPoint &origin, const QPoint &before);
    // The moves reported since the last confirmation were the screens'
    // after all.
    void withdrawn();
    // The moves reported so far stand.
    void confirmed();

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
    // Runs from a move reported to its confirmation.
    QTimer m_unconfirmed;
};
