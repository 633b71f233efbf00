#pragma once

#include "worldclock/DesktopWorldClockInfo.h"

#include <QPointer>
#include <QRegion>
#include <QWidget>

#include <optional>

class ContentShape;
class DesktopWorldClockMoreInfoButton;

namespace worldclock {
class ClockFace;
}

// The borderless window of one desktop world clock: a 200 x 200 face with
// the close-badge overlay above it. Dragging anywhere moves it (and stores
// its new origin); a right click opens the clock's info popover. With the
// keyboard, as any window given it by the desktop: the Menu key and
// Shift+F10 open the info popover at the clock's centre, Delete removes the
// clock as its close badge does, the arrows move it as a drag does (Shift
// for a larger step), never off the screens. A move made through the window
// manager is stored as a drag's is.
class TransparentWorldClockWindow : public QWidget
{
    Q_OBJECT
public:
    explicit TransparentWorldClockWindow(QWidget *parent = nullptr);

    const std::optional<DesktopWorldClockInfo> &clockInfo() const { return m_clockInfo; }
    void setClockInfo(const DesktopWorldClockInfo &info) { m_clockInfo = info; }
    void setRelativeOrigin(const QPointF &origin);

    worldclock::ClockFace *face() const { return m_face; }
    DesktopWorldClockMoreInfoButton *overlay() const { return m_overlay; }

    // Removes this window's clock by its identifier; nothing without a record.
    void removeClock();

    // The overlay passes the pointer on: a press starts a move, every move
    // event moves the window and stores the origin, a right press opens the
    // info popover.
    void pressAt(const QPoint &globalPos);
    void dragTo(const QPoint &globalPos);
    void rightMouseDown(const QPoint &localPos);
    // The overlay's close badge came or went: the window's shape follows.
    void overlayChanged();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // The desktop's background beneath the face, while it is read.
    void paintEvent(QPaintEvent *event) override;

private:
    // What the window shows of itself over the desktop's background, in its
    // device pixels: the dial, and the close badge while it shows.
    QRegion shownArea(const QSize &pixels) const;

    std::optional<DesktopWorldClockInfo> m_clockInfo;
    // The origin kept before the window manager's moves not yet confirmed.
    std::optional<QPointF> m_originBeforeManagerMoves;
    worldclock::ClockFace *m_face;
    DesktopWorldClockMoreInfoButton *m_overlay;
    QPointer<ContentShape> m_shape;
    QPoint m_grabOffset;
};
