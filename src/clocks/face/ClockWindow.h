#pragma once

#include "core/ClockTypes.h"

#include <QPainterPath>
#include <QPointF>
#include <QVariant>
#include <QRegion>
#include <QWidget>

#include <optional>

class ClockFace;
class ClockViewController;
class ContentShape;
class QTimer;
class SelectionOwnerWatcher;
class WindowVisibilityWatcher;

// The borderless, translucent window of a clock face, the same for every
// clock type. A drag that starts inside the round face moves it
// (unless the clock is anchored), as do the arrow keys (Shift for a larger
// step, never off the screens) and the window manager's own move, which is
// kept as a drag's end is; a pinch or Ctrl + wheel resizes the clock
// through its type's size setting, a right click asks for the menu. A close
// (from the window manager) only hides the clock, which stops while hidden,
// while its window is off the screen (unmapped, minimised) and while it is
// fully covered; the window is translucent only while a compositor runs (an
// opaque one costs the X server no blending and can be seen covered, and it
// is shaped to the face, so no square of black surrounds it: it is cut to
// the face's outline and paints the wallpaper the desktop publishes, or the
// root's own background, beneath the face, which then takes the pointer all
// over); under a compositor only the face's outline takes the pointer, so a
// round face's corners leave it to the desktop beneath; whoever made the
// window deletes it. The window knows nothing of the program around it: it says
// what happened through its signals.
class ClockWindow : public QWidget
{
    Q_OBJECT
public:
    // Takes the face; its object name is the type's window identifier.
    ClockWindow(ClockType type, ClockFace *face, QWidget *parent = nullptr);
    ~ClockWindow() override;

    ClockType clockType() const { return m_type; }
    ClockFace *face() const { return m_face; }
    ClockViewController *controller() const { return m_controller; }

    // True when a press at `windowPoint` lies strictly inside the circle of
    // half the window's width around its centre: the round faces, and all of
    // the digital strip but its corners.
    static bool hitsFace(const QPointF &windowPoint, const QSizeF &windowSize);
    // The outline of a `type` face filling `size` at corner radius
    // `borderRadius`, in percent of half the side (of half the height for
    // the digital strip): a rounded square centred on the window, a circle
    // at 100; the digital strip's rounded rectangle, a capsule at 100.
    static QPainterPath faceOutline(ClockType type, const QSizeF &size, double borderRadius);
    // The same at the type's live corner radius; a type without one is round.
    static QPainterPath faceOutline(ClockType type, const QSizeF &size);
    // The pixels of a window of `pixels` (device pixels) that the type's
    // live outline covers by more than a tenth: what the window shows over
    // the wallpaper and what takes the pointer. Worth computing only when
    // the size or a setting changes.
    static QRegion faceArea(ClockType type, const QSize &pixels);
    // The most a band of faceArea's drawing takes.
    static constexpr int faceAreaBandBytes = 1 << 20;
    // The clock size after a pinch of magnification `m` from `size`; sizes
    // already outside the bounds are not pulled back in.
    static double pinchedSize(double size, double m, bool *changed);
    // Resizes at once when the window has shown its last step, else at its
    // next paint, the steps come since then taken together; the face and the
    // window's shape are made anew at the new size only once the steps have
    // paused for resizeSettleMs.
    void pinch(double magnification);
    static constexpr int resizeSettleMs = 250;

signals:
    // The right click, at its global position, or the Menu key or Shift+F10
    // (byKeyboard), at the window's centre; the main menu opens there.
    void mainMenuRequested(const QPoint &globalPos, bool byKeyboard = false);
    void dragFinished(const QPoint &origin);
    // One step of a drag has moved the window: its place is kept at once, so
    // an end in the middle of the drag still finds it.
    void dragMoved();
    // A drag or a pinch has settled: the window's place is worth keeping.
    void placeChanged();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Runs the face only while something of it can be seen.
    void followExposure();
    bool wantsTranslucency() const;
    // A window's visual is fixed when it is made: a new one takes the new kind.
    void followCompositor();
    // The steps of a resize have paused: the face and the shape follow.
    void resizeSettled();
    // The clock takes `size`: the setting, then the window through it.
    void takeClockSize(double size);
    // A step that waited for the window's last paint is taken.
    void takeWaitingStep();
    // The window has painted a step's size: the next is taken, and the
    // pause that settles them starts.
    void stepShown();

    ClockType m_type;
    ClockFace *m_face;
    ClockViewController *m_controller;
    bool m_followsExposure = false;
    SelectionOwnerWatcher *m_compositor = nullptr;
    ContentShape *m_shape = nullptr;
    WindowVisibilityWatcher *m_visibility = nullptr;
    QTimer *m_resizeSettle = nullptr;
    // Whether the window has painted since it last took a step's size, and
    // the size of the steps that came before it had.
    bool m_stepShown = true;
    std::optional<double> m_waitingSize;
    bool m_shouldMove = false;
    // The place kept before the window manager's moves not yet confirmed.
    std::optional<QVariant> m_placeBeforeManagerMoves;
    QPointF m_mouseLoc;
    QPoint m_windowLoc;
};
