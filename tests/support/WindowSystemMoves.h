#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace tempelo_test {

// Counts the moves the window system reports to a top-level window, as a
// window manager's move of it arrives; the program's own moves do not count.
class WindowSystemMoves : public QObject
{
public:
    explicit WindowSystemMoves(QWidget *window) { window->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Move && event->spontaneous())
            ++count;
        return false;
    }
};

} // namespace tempelo_test
