#pragma once

#include <QObject>

#include <memory>

// Tells of every key and pointer button the user presses on the X server,
// whatever program has the keyboard or holds a grab: XInput 2's raw events,
// selected on the root window over a connection of our own. A window the
// program shows by itself learns so whether the user was typing for another
// program as it came. Off X11, or on a server without XInput 2.1, it watches
// nothing and says so.
class RawInputWatcher : public QObject
{
    Q_OBJECT
public:
    explicit RawInputWatcher(QObject *parent = nullptr);
    ~RawInputWatcher() override;

    // Whether the presses of every program reach it.
    bool isWatching() const;

signals:
    // A key went down (or repeats while held). `chord`: Alt or Super was
    // held with it, as in the window manager's switcher.
    void keyPressed(bool chord);
    // A pointer button went down (the wheel is no button here).
    void buttonPressed();

private:
    struct X11;
    void readEvents();

    std::unique_ptr<X11> m_x;
};
