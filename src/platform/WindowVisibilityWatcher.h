#pragma once

#include <QObject>
#include <QWidget>

#include <memory>

// Tells whether a window of ours is fully covered by others, on X11 from
// the server's visibility events, read on a connection of our own. A window
// the server composites (a translucent one, or any under a compositor) is
// never reported covered; elsewhere no window counts as covered.
class WindowVisibilityWatcher : public QObject
{
    Q_OBJECT
public:
    explicit WindowVisibilityWatcher(QObject *parent = nullptr);
    ~WindowVisibilityWatcher() override;

    // Follows `window` from now on, as uncovered until told otherwise; 0 follows none.
    void watch(WId window);
    bool isFullyObscured() const { return m_obscured; }

signals:
    void fullyObscuredChanged(bool obscured);

private:
    struct X11;
    void readEvents();
    void setObscured(bool obscured);

    std::unique_ptr<X11> m_x;
    WId m_window = 0;
    bool m_obscured = false;
};
