#pragma once

#include "clocks/face/FaceTime.h"

#include <QWidget>

#include <cstdint>

class AlarmIndicator;
class QPainter;

// What the clock window, the program and the developer tools ask of every
// clock face: one widget that runs only while active (shown) and can draw
// itself as it is at any local time. The pointer drives its bell's hover.
class ClockFace : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

    // Starts or stops everything that runs; a hidden face runs nothing.
    virtual void setActive(bool active) = 0;
    virtual bool isActive() const = 0;

    // The system clock was set or the machine woke: every moving part
    // restarts from the present time, dates are read again.
    virtual void clockWasSet() = 0;

    // Draws the face as it is at `localNs` (for pictures and tests).
    virtual void renderAt(QPainter &p, std::int64_t localNs) = 0;

    // The window is being moved or resized: hover effects end.
    virtual void cancelHover();

    FaceTime &time() { return m_time; }

protected:
    // The face's bell, if it has one.
    virtual AlarmIndicator *alarmIndicator() { return nullptr; }

    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

    FaceTime m_time;
};
