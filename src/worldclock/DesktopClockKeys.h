#pragma once

#include <QObject>

// The keys that reach the desktop world clocks from any window of the
// program (WorldClockDesktopController::nextClockKeys): a filter on the whole
// application, since no one window of the program is always open to hold a
// shortcut. A press that finds no desktop clock goes on to the window as
// any other key does.
class DesktopClockKeys : public QObject
{
    Q_OBJECT
public:
    // Once per program; later calls do nothing.
    static void install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
