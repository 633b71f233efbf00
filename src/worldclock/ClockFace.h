#pragma once

#include "worldclock/ClockInfo.h"

#include <QSize>
#include <QWidget>

class WorldClockHandsLayer;

// The analog face of one world clock: a dial with the city's name, light by
// day and dark by night, under a hands view that shows the city's time and a
// day/night indicator. It is the cell of the world-clock grid and the whole
// content of a desktop world clock; it draws at any size (grid cells, the
// 200 x 200 desktop window) by stretching its artwork to its bounds.
//
// Mouse events are left to the parent: the grid and the desktop window handle
// presses, drags and right clicks for their faces.
//
// The class lives in a namespace because the analog clock faces already own
// the name ClockFace in the program.
namespace worldclock {

// Which dial colours a face draws.
enum class ClockState { day = 0, night = 1 };

class ClockFace : public QWidget
{
    Q_OBJECT
public:
    // A face with a plainly constructed record ("utc") and the night dial.
    explicit ClockFace(QWidget *parent = nullptr);
    explicit ClockFace(const ClockInfo &info, QWidget *parent = nullptr);
    ~ClockFace() override;

    const ClockInfo &clockInfo() const { return m_clockInfo; }
    // Stores the record and redraws face and hands.
    void setClockInfo(const ClockInfo &info);

    ClockState dayNightState() const { return m_dayNightState; }
    // Redraws the dial only when the state changes.
    void setDayNightState(ClockState state);
    // Day or night from the city's time now, sunrise and sunset; the hands
    // view does the same at every drawing, a new desktop clock once at once.
    void updateDayNightState();

    WorldClockHandsLayer *hands() const { return m_hands; }

    // Redraws the hands at every whole minute of the wall clock while the
    // face is shown; a hidden face runs no timer and catches up when shown.
    void startMinuteUpdates();
    void stopMinuteUpdates();
    bool minuteUpdatesStarted() const;

    QSize sizeHint() const override { return {150, 150}; }

signals:
    void dayNightStateChanged(worldclock::ClockState state);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    WorldClockHandsLayer *m_hands = nullptr;
    ClockState m_dayNightState = ClockState::night;
    ClockInfo m_clockInfo;
};

} // namespace worldclock
