#pragma once

#include "ui/windows/UrgentWindows.h"

#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class BreakTimeActiveWindowMainScreen;
class UnseenKeyGuard;

// The window a break shows in: borderless, above other windows, covering the
// primary screen. It goes away when the break ends (and deletes itself); a
// close from outside (the window manager) skips the break unless breaks are
// enforced, when it is refused. An enforced break holds the keyboard, so the
// window manager's keys reach nobody else, and shows on every workspace.
// Under a window manager the window becomes viewable some time after it is
// shown, and only a viewable window can take the keyboard: the grab is tried
// again until it holds, and again whenever the window is exposed anew.
// The window itself takes the focus as it opens, so a key the user was
// typing reaches no button, and it ignores the keys of the first moment
// each time it takes the keyboard; Tab then leads to the skip button,
// which Space or Return presses as a click does.
// A ringing alarm's window (UrgentWindows) stays above the break and has the
// keys while any shows, whichever came first: the break lets the keys go to
// it, still keeping them from other programs when enforced, and takes them
// back, in front again, when the last has been stopped or snoozed. A break
// that opens while one rings without the keyboard (the user was typing into
// another program) takes the keyboard for it as it would for itself.
class BreakTimeWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr const char *sceneIdentifier = "breakTimeWindow";

    explicit BreakTimeWindow(BreakTimeActiveWindowMainScreen *content);

    // The scene every break opens through: opened for a break's content, the
    // window that holds it; opened for nothing, a sample break that can be
    // skipped, filled in as the settings say, that stays until closed.
    static void registerScene();

    BreakTimeActiveWindowMainScreen *content() const { return m_content; }

    // Opens a break at once on the primary screen. An unenforced break can be
    // skipped whatever the settings say (the settings page's preview).
    enum class Enforcement { asSet, unenforced };
    static BreakTimeWindow *openBreak(Enforcement enforcement = Enforcement::asSet);

    // False for a moment each time it takes the keyboard.
    bool takesKeys() const;
    UnseenKeyGuard *keyGuard() const { return m_keyGuard; }

    // True once an enforced break's keyboard grab has held.
    bool holdsKeyboard() const { return m_keyboardHeld; }

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void holdKeyboard();
    void tryKeyboardGrab();
    // Gives way to the urgent windows that show, the newest taking the
    // keyboard as `from` says, or takes the keyboard back when none does.
    void followUrgentWindows(UrgentWindows::KeyboardFrom from = UrgentWindows::KeyboardFrom::program);
    // Takes the keyboard back from a window that waited as the break opened
    // and got it from the window manager while the user typed on.
    void keepKeysFromWaiting();
    // What the urgent windows that waited as it opened get of the keyboard:
    // the one the user had the keys of keeps them, else none does.
    UrgentWindows::KeyboardFrom keysOfUrgentWindows() const;

    BreakTimeActiveWindowMainScreen *m_content;
    UnseenKeyGuard *m_keyGuard = nullptr;
    QTimer m_grabRetry;
    bool m_keyboardHeld = false;
    bool m_enforced = false;
    // Whether the window was last seen exposed.
    bool m_exposed = false;
    // The urgent windows that showed as the break opened.
    QList<QPointer<QWidget>> m_waiting;
    // The urgent windows the manager was told to keep over this one.
    QList<QPointer<QWidget>> m_keptOver;
    bool m_urgentKeepsKeys = false;
};
