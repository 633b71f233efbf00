#pragma once

#include "clocks/face/ClockFace.h"

#include <QPixmap>

#include <array>

class AnalogAlarmView;
class AnalogClockTicks;
class AnalogDateView;
class AnalogHandPart;
class AnalogNumbers;
class StaticPart;
class FrameScheduler;

// The analog face as one widget. It owns its parts and paints them in order:
// background, tick ring, numerals, date, bell, then the hours, minutes and
// seconds hands. Parts that only change with settings come from cached
// pixmaps; the hands and the ring's progress are painted per frame, and the
// frame scheduler repaints only what moved.
class AnalogClockFace : public ClockFace
{
    Q_OBJECT
public:
    explicit AnalogClockFace(QWidget *parent = nullptr);
    ~AnalogClockFace() override;

    void setActive(bool active) override;
    bool isActive() const override { return m_active; }
    void clockWasSet() override;
    void renderAt(QPainter &p, std::int64_t localNs) override;
    // While held, images that no longer fit are not made again: the last
    // ones are drawn stretched, under hands drawn at the face's size.
    void holdComposition(bool held) override;

    FrameScheduler &scheduler() { return *m_scheduler; }
    AnalogHandPart &hand(int index) { return *m_hands[size_t(index)]; }
    AnalogClockTicks &ticks() { return *m_ticks; }
    AnalogDateView &date() { return *m_date; }
    AnalogAlarmView &alarm() { return *m_alarm; }
    StaticPart &background();
    AnalogNumbers &numbers() { return *m_numbers; }
    int side() const { return std::min(width(), height()); }

protected:
    AlarmIndicator *alarmIndicator() override;
    void paintRegion(QPainter &p, const QRegion &region) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void handsRedraw();
    void ticksRedraw();
    void layoutParts();
    void paintFace(QPainter &p, const QRegion &region);
    void updateStill(const QPainter &p, qreal dpr);
    void paintStretched(QPainter &p, const QRegion &region, bool progress);
    void refreshRate();

    FrameScheduler *m_scheduler = nullptr;
    StaticPart *m_background = nullptr;
    AnalogClockTicks *m_ticks = nullptr;
    AnalogNumbers *m_numbers = nullptr;
    AnalogDateView *m_date = nullptr;
    AnalogAlarmView *m_alarm = nullptr;
    std::array<AnalogHandPart *, 3> m_hands{};
    // Background and static ring; numerals, date and bell above the ring.
    // Without a moving ring the two are one image, and the still image adds
    // the hours and minutes hands: a frame is then a copy of it and the
    // seconds hand. It follows those hands one changed area at a time.
    QPixmap m_under, m_over, m_still;
    std::array<std::int64_t, 2> m_stillNs{};
    bool m_stillDirty = true;
    bool m_compositeDirty = true;
    bool m_compositionHeld = false;
    bool m_active = false;
};
