#pragma once

#include "clocks/face/FaceTime.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <cstdint>

class AlarmIndicator;
class ContentShape;
class QPainter;

// What the clock window, the program and the developer tools ask of every
// clock face: one widget that runs only while active (shown) and can draw
// itself as it is at any local time. The pointer drives its bell's hover.
class ClockFace : public QWidget
{
    Q_OBJECT
public:
    explicit ClockFace(QWidget *parent = nullptr);

    // Starts or stops everything that runs; a hidden face runs nothing.
    virtual void setActive(bool active) = 0;
    virtual bool isActive() const = 0;

    // The system clock was set, the machine woke, the zone changed or its
    // offset did: every moving part restarts from the present time, dates
    // are read again.
    virtual void clockWasSet() = 0;

    // Draws the face as it is at `localNs` (for pictures and tests).
    virtual void renderAt(QPainter &p, std::int64_t localNs) = 0;

    // The window is being moved or resized: hover effects end.
    virtual void cancelHover();

    // A burst of resizes (Ctrl + wheel steps, a pinch) is under way: a face
    // whose picture costs much to compose at a new size may show the one it
    // has, stretched, until released, and composes once at the size the
    // burst ends at.
    virtual void holdComposition(bool held) { Q_UNUSED(held) }

    FaceTime &time() { return m_time; }
    // Milliseconds until the next change of the zone's offset is due to be
    // followed; -1 when nothing is armed.
    int offsetChangeDue() const;

    // The face's bell, if it has one.
    virtual AlarmIndicator *alarmIndicator() { return nullptr; }

    // The shape of the window the face fills: while it cuts the window to
    // what is drawn, each frame is drawn over nothing first and the shape
    // follows it where the frame changed.
    void followShape(ContentShape *shape) { m_shape = shape; }

protected:
    // Draws the part `region` of the face as it is shown now.
    virtual void paintRegion(QPainter &p, const QRegion &region) = 0;

    // While running, a face restarts itself at the zone's next change of
    // offset, as after a clock set; it arms anew each time it starts or
    // the clock was set, as the change lies at a wall time.
    void followOffsetChanges(bool active);

    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

    FaceTime m_time;

private:
    void offsetChangeTimedOut();

    QTimer m_offsetChange;
    std::int64_t m_offsetChangeAtMs = 0;
    ContentShape *m_shape = nullptr;
    // The face as last drawn over nothing, while the window is shaped.
    QImage m_drawn;
};
