#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

// A panel laid over a page or over a window's content (a sheet, a page slid
// in over another, an editor, a tip) holds the keyboard while it shows, as a
// dialog would: Tab and Shift+Tab go round its own controls in sight, never
// to the page it covers nor to a control slid out of view, and no other key
// takes the focus out of it (an arrow on a push button); a key meant for the
// page under it goes nowhere, but the program's own keys (WindowWideKeys)
// act as anywhere; Esc closes it alone (see EscapeCloses).
// When it closes, the focus goes back to the control that had it when it
// showed, as a rule the one that opened it. A panel shown inside another
// holds the keyboard within itself, then gives it back to the outer one.
//
// What the panel covers is its parent. A focus on it when the panel shows
// goes into the panel; a focus beside it (in the menu that showed the page
// with the panel already over it) stays there, that part of the window
// keeping its keys, until Tab goes on into the panel; in a window where
// nothing has the focus yet, none shows until the user presses a key. A
// focus the pointer moves out of the panel is the user's choice and stays.
// A panel that shows by itself over another that holds the keyboard (a tip
// over an open sheet) leaves the keys with that one until it closes.
//
// A panel the user did not ask for (a tip) takes nothing as it shows: keys
// go on acting on the page until the user gives it the keyboard (Tab into
// it, a click); it holds them from then on, and gives them back to where
// they were just before, or, that control gone, to the page's last. Esc
// closes it alone all along. Tab reaches it after the page's last control,
// whenever the page made its controls.
//
// A panel that slides in holds the focus for itself until its first control
// comes into sight, and gives it to that control then.
class KeyboardCover : public QObject
{
    Q_OBJECT
public:
    // Holds the keyboard for cover whenever it shows, for as long as it
    // lives; close is what its own Cancel does.
    enum class Taking { onShowing, whenEntered };
    static KeyboardCover *install(QWidget *cover, std::function<void()> close,
                                  Taking taking = Taking::onShowing);
    // The one of cover, if any.
    static KeyboardCover *of(const QWidget *cover);

    // Lets the keyboard go as the panel starts to leave, the focus back on
    // the control that opened it; the panel's hiding does it otherwise.
    // False when the focus stays in the panel for want of a control to take
    // it (gone, hidden, disabled or in another window).
    bool release();
    static bool release(QWidget *cover);
    ~KeyboardCover() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    KeyboardCover(QWidget *cover, Taking taking);
    // The Tab stop of within that comes after from (before it when not
    // forward), going round; only controls the user sees (FocusMark::isSeen),
    // none slid out of view. Null when none.
    static QWidget *nextStop(QWidget *within, QWidget *from, bool forward);
    void hold();
    void focusChanged(QWidget *old, QWidget *now);
    bool inside(const QWidget *widget) const;
    // Whether widget lies in another panel that holds the keyboard and is
    // not one this panel is shown within.
    bool inAnotherCover(const QWidget *widget) const;
    // Whether widget lies on the page under the panel (its parent, the
    // page itself included) and not in the panel.
    bool covered(const QWidget *widget) const;
    // Gives the focus to the first stop of the panel, or to the panel itself.
    void enter();
    // The next Tab stop of the window after from (before it when not
    // forward) that is not in the panel; wrapped says whether the walk went
    // round past the window's last stop (first, going back) to find it.
    QWidget *pageStop(QWidget *from, bool forward, bool *wrapped = nullptr) const;
    // Where Tab goes from a control outside a panel that waits to be given
    // the keyboard: the page's next stop, the panel after the page's last.
    QWidget *stopAfter(QWidget *from, bool forward) const;

    QWidget *m_cover;
    const Taking m_taking;
    QPointer<QWidget> m_opener;
    bool m_holding = false;
    // While the panel takes back a focus a key carried out of it.
    bool m_takingBack = false;
};
