#pragma once

#include <QObject>
#include <QWidget>

#include <memory>

// Tells whether a window of ours is fully covered by others, on X11, read on
// a connection of our own. The server's visibility events tell it for a
// window it does not composite. A composited one (translucent, or any under
// a compositor) never gets them: for it the windows stacked above are read
// whenever the stacking changes, and it counts as covered when opaque,
// managed ones (not override-redirect: menus, tooltips, a compositor's
// overlay) hide all of it. Elsewhere than on X11 no window counts as covered.
class WindowVisibilityWatcher : public QObject
{
    Q_OBJECT
public:
    explicit WindowVisibilityWatcher(QObject *parent = nullptr);
    ~WindowVisibilityWatcher() override;

    // Follows `window` from now on, as uncovered until told otherwise; 0
    // follows none. Only a `composited` one is judged by the stacking: for
    // any other the server's own account is exact (shaped windows above, say).
    void watch(WId window, bool composited = false);
    bool isFullyObscured() const { return m_obscured; }

signals:
    void fullyObscuredChanged(bool obscured);

private:
    struct X11;
    void readEvents();
    void readStacking();
    void update();

    std::unique_ptr<X11> m_x;
    WId m_window = 0;
    bool m_composited = false;
    bool m_reportedObscured = false;
    bool m_stackedUnder = false;
    bool m_obscured = false;
};
