#pragma once

#include <QObject>
#include <QSet>

class QKeyEvent;
class QWidget;

// For a window that takes the keyboard by itself (a ringing alarm, a break):
// the user may be typing as it comes, and the next Space or Return would
// press whatever it had focused, unseen. As it shows, no control of it has
// the focus, the window itself has; and a key acts on it only when the
// stream of keys it belongs to (KeyStream) began after the window was in
// sight and had the keyboard. A stream the user began for another program,
// or another window of this one, acts on nothing however long it goes on,
// whichever way the keyboard came: the program's request, a window manager
// that gives a new window the keyboard, the focus falling back as a window
// closes, a grab. A key already down as the window got the keyboard stays
// ignored until it is released, so its repeats act on nothing either. A
// pause, a click or a switch of window (Alt or Super held) ends a stream:
// the keys after it act as always, Tab reaching the first control and
// Space or Return pressing it.
//
// Where the keys of other programs go unheard (no XInput 2), the keyboard
// coming is taken as a stream going on, until the next pause; a window the
// user may turn to (UserTurn) takes a turn to it once in sight as theirs.
class UnseenKeyGuard : public QObject
{
    Q_OBJECT
public:
    // Without the keys of other programs: what the keys do when the window
    // gets the keyboard without the program asking for it (giveKeyboard).
    enum class UserTurn {
        // Ignored until a pause, as every time: a window the manager may
        // hand the keyboard back to by itself while the user types (a
        // break's screen as the window over it goes).
        guarded,
        // Act at once, once the window has been in sight for a moment: the
        // user turned to it on purpose. Got in its first moment on the
        // screen (a manager that gives a new window the keyboard whatever
        // it is told), they wait for a pause still.
        actsAtOnce,
    };
    static constexpr int defaultSightMsec = 1000;

    // Guards window for as long as it lives.
    static UnseenKeyGuard *install(QWidget *window, UserTurn userTurn = UserTurn::guarded);
    // Gives window the keyboard by the program's doing. Every request of
    // the program for the keyboard of a guarded window goes through here.
    static void giveKeyboard(QWidget *window);
    // Gives `to` the keyboard as `from` goes (a ringing alarm stopped, the
    // next one taking the keys): the stream the user was acting on `from`
    // with acts on `to` too. Any other stream is kept from it as always.
    static void handKeyboard(QWidget *from, QWidget *to);

    // The guard of window; null when it has none.
    static UnseenKeyGuard *of(const QWidget *window);

    ~UnseenKeyGuard() override;

    // True when a key pressed now would act: the window has the keyboard
    // and the user is not typing a stream that began before.
    bool takesKeys() const;
    // Without the keys of other programs: how long the window must have
    // been in sight for a turn to it that the program did not ask for to be
    // the user's (UserTurn::actsAtOnce).
    void setSightBeforeTurn(int msec) { m_sightMsec = msec; }

    // A key for a control of the window: true when it is to be ignored.
    bool filterKey(QKeyEvent *key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    UnseenKeyGuard(QWidget *window, UserTurn userTurn);

    // The window got the keyboard, now.
    void tookKeyboard();
    // Without the keys of other programs: whether the keyboard the window
    // gets now comes by the user's turn.
    bool turnedToByUser() const;

    QWidget *m_window;
    const UserTurn m_userTurn;
    int m_sightMsec = defaultSightMsec;
    // The window has the keyboard (or a grab brings it the keys).
    bool m_hasKeyboard = false;
    // Keys of a stream that began at or after this act.
    qint64 m_acceptFrom = 0;
    // When it last showed.
    qint64 m_shownAt = 0;
    // Shown and not yet given the keyboard since.
    bool m_shownAnew = false;
    // The program asked for the keyboard and the window has not had it since.
    bool m_asked = false;
    // Handed the keyboard by a window the user was acting on: when the
    // stream they acted in began.
    bool m_handed = false;
    qint64 m_handedStream = 0;
    // When the stream of the last key that acted here began.
    bool m_acted = false;
    qint64 m_actedStream = 0;
    // Keys ignored down and not released yet; keys that acted down.
    QSet<int> m_heldKeys;
    QSet<int> m_actingKeys;
};
