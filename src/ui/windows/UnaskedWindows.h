#pragma once

class QWidget;

// The windows the program opens by itself, not at the user's word: a ringing
// alarm's (and the same back from a snooze), the welcome or what's new a
// moment after the start. Each comes in front of the others, on the
// workspace in view, and takes the keyboard only from the program itself.
// Where another program has the keyboard the keys stay there, so nothing
// typed there is lost and nothing reaches the window; it asks for the user's
// attention as desktops expect instead (the window manager's
// demands-attention state, which a panel marks) until the user turns to it
// (a click, the manager's window switcher).
class UnaskedWindows
{
public:
    UnaskedWindows() = delete;

    // Whether the keys go to the program now: one of its windows has the
    // keyboard, one of its menus, popovers or lists is open (the tray's
    // included), or it holds the keyboard (an enforced break's grab).
    static bool programHasKeyboard();
    // Shows window (out of a minimised state too) in front of the others.
    // With the keyboard, it takes it (through its key guard, if any);
    // without, the manager is told not to give it the keyboard and to mark
    // it instead.
    static void present(QWidget *window, bool withKeyboard);
};
