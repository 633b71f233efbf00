#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QSet>

class QKeyEvent;
class QWidget;

// For a window that takes the keyboard by itself (a ringing alarm, a break):
// the user may be typing into another program as it comes, and the next
// Space or Return would press whatever it had focused, unseen. As it shows,
// no control of it has the focus, the window itself has; and for a moment
// after it takes the keyboard (each time it does) it ignores every key, so
// that not even a Tab then a Space typed before the window could be seen
// acts on it. A key already down then stays ignored until it is released,
// so its repeats act on nothing either. The keys after that act as
// always: Tab reaches the first control, Space or Return presses it.
class UnseenKeyGuard : public QObject
{
    Q_OBJECT
public:
    static constexpr int defaultMomentMsec = 1000;

    // Guards window for as long as it lives.
    static UnseenKeyGuard *install(QWidget *window, int momentMsec = defaultMomentMsec);

    ~UnseenKeyGuard() override;

    // True once the moment since the window last took the keyboard is over.
    bool takesKeys() const;
    // How long the moment lasts from now on, counted from when the window
    // last took the keyboard.
    void setMoment(int msec) { m_momentMsec = msec; }

    // A key for a control of the window: true when it is to be ignored.
    bool filterKey(QKeyEvent *key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    UnseenKeyGuard(QWidget *window, int momentMsec);

    QWidget *m_window;
    int m_momentMsec;
    // Since the window last took the keyboard; invalid while it has not.
    QElapsedTimer m_since;
    // Shown and not yet given the keyboard since.
    bool m_shownAnew = false;
    // Keys pressed during the moment and not released yet.
    QSet<int> m_heldKeys;
};
