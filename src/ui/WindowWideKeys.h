#pragma once

#include <QKeySequence>
#include <QObject>

#include <functional>

class QKeyEvent;

// The keys that act from any window of the program, whatever has the focus
// there and whatever lies over it (a sheet, a wizard, a search): one filter
// on the whole application, since no one window of the program is always
// open to hold a shortcut. A panel that holds the keyboard (KeyboardCover)
// hands them here before it keeps any key from the page it covers. An
// action says whether it took the press; a press no action took goes on to
// the window as any other key does.
class WindowWideKeys : public QObject
{
    Q_OBJECT
public:
    // The keys act from now on, for as long as owner lives; added again
    // for the same owner, they do only what they were given last.
    static void add(const QKeySequence &keys, QObject *owner, std::function<bool()> act);
    // Runs the action of the keys pressed, if any; whether it took them.
    static bool perform(const QKeyEvent *key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
