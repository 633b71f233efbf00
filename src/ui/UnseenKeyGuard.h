#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QSet>

class QKeyEvent;
class QWidget;

// For a window that takes the keyboard by itself (a ringing alarm, a break):
// the user may be typing as it comes, and the next Space or Return would
// press whatever it had focused, unseen. As it shows, no control of it has
// the focus, the window itself has; and for a moment after it takes the
// keyboard (each time it does) it ignores every key, so that not even a Tab
// then a Space typed before the window could be seen acts on it. A key
// already down then stays ignored until it is released, so its repeats act
// on nothing either. The keys after that act as always: Tab reaches the
// first control, Space or Return presses it.
//
// A window the program shows without the keyboard (another program had it)
// may leave the keys of the user's own turn to it (a click, the window
// manager's switcher) acting at once: see UserTurn.
class UnseenKeyGuard : public QObject
{
    Q_OBJECT
public:
    static constexpr int defaultMomentMsec = 1000;

    // What the keys do when the window gets the keyboard without the
    // program asking for it (giveKeyboard).
    enum class UserTurn {
        // Ignored for a moment, as every time: a window the manager may hand
        // the keyboard back to by itself while the user types (a break's
        // screen as the window over it goes).
        guarded,
        // Act at once, once the window has been in sight for a moment: the
        // user turned to it on purpose. Got in its first moment on the
        // screen (a manager that gives a new window the keyboard whatever
        // it is told), they are ignored for the moment still.
        actsAtOnce,
    };

    // Guards window for as long as it lives.
    static UnseenKeyGuard *install(QWidget *window, int momentMsec = defaultMomentMsec,
                                   UserTurn userTurn = UserTurn::guarded);
    // Gives window the keyboard by the program's doing: a guarded window
    // ignores the keys of the moment after it gets it. Every request of the
    // program for the keyboard of a guarded window goes through here.
    static void giveKeyboard(QWidget *window);

    ~UnseenKeyGuard() override;

    // True once the moment since the window last took the keyboard is over,
    // or at once when the user gave it the keyboard.
    bool takesKeys() const;
    // How long the moment lasts from now on, counted from when the window
    // last took the keyboard.
    void setMoment(int msec) { m_momentMsec = msec; }
    // How long the window must have been in sight for a turn to it that the
    // program did not ask for to be the user's (UserTurn::actsAtOnce); the
    // moment's length unless set.
    void setSightBeforeTurn(int msec) { m_sightMsec = msec; }

    // A key for a control of the window: true when it is to be ignored.
    bool filterKey(QKeyEvent *key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    UnseenKeyGuard(QWidget *window, int momentMsec, UserTurn userTurn);

    // Whether the keyboard the window gets now comes by the user's turn.
    bool turnedToByUser() const;

    QWidget *m_window;
    int m_momentMsec;
    // Negative: the moment's length.
    int m_sightMsec = -1;
    const UserTurn m_userTurn;
    // Since the window last took the keyboard; invalid while it has not.
    QElapsedTimer m_since;
    // Since the window last showed.
    QElapsedTimer m_inSight;
    // Shown and not yet given the keyboard since.
    bool m_shownAnew = false;
    // The program asked for the keyboard and the window has not had it since.
    bool m_asked = false;
    // It has the keyboard by the user's turn to it: its keys act at once.
    bool m_userGaveKeyboard = false;
    // Keys pressed during the moment and not released yet.
    QSet<int> m_heldKeys;
};
