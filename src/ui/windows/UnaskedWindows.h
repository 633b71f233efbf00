#pragma once

class QWidget;

// The windows the program opens by itself, not at the user's word: a ringing
// alarm's (and the same back from a snooze), the welcome or what's new a
// moment after the start, a break's screen. Each comes in front of the
// others, on the workspace in view, and takes the keyboard only from the
// program itself. Where another program has the keyboard the keys stay
// there, so nothing typed there is lost and nothing reaches the window; it
// asks for the user's attention as desktops expect instead (the window
// manager's demands-attention state, which a panel marks) until the user
// turns to it (a click, the manager's window switcher).
//
// In front means seen: a window of another program that still holds the
// window's middle once it shows (a focused fullscreen one, which most
// managers keep above every other window) is no cover for it. The window
// then takes the keyboard, the only way those managers let it up, through
// its key guard, so keys typed for the other program act on nothing in it.
class UnaskedWindows
{
public:
    UnaskedWindows() = delete;

    // Whether the keys go to the program now: one of its windows has the
    // keyboard (as Qt knows it, or as the X server does while Qt has not
    // heard yet, on a slow start), one of its menus, popovers or lists is
    // open (the tray's included), or it holds the keyboard (an enforced
    // break's grab).
    static bool programHasKeyboard();
    // Shows window (out of a minimised state too) in front of the others and
    // keeps it so (keepInFront). To come over a window kept above the others
    // (a clock set so), it must stand above them too (WindowStacking::Above;
    // a ringing alarm's does).
    // With the keyboard, it takes it (through its key guard, if any);
    // without, the manager is told not to give it the keyboard and to mark
    // it instead.
    static void present(QWidget *window, bool withKeyboard);
    // Watches window while it shows: whenever a window of another program
    // covers its middle and it has not the keyboard, it takes it through its
    // key guard and asks the manager to bring it up; one of the program's
    // own windows over it (other than another such window) is stacked
    // under it. For a window shown by other means (a break's screen).
    static void keepInFront(QWidget *window);
};
