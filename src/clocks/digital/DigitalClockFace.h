#pragma once

#include "clocks/face/ClockFace.h"

#include <QPixmap>

class DigitalAlarmView;
class DigitalClockDate;
class DigitalClockTimeView;
class FrameScheduler;

// The digital face as one widget, a strip three times as wide as high: its
// background, date and bell are composed into one cached layer that changes
// only with their settings, the date and at midnight; the time line is drawn
// over it, and from one second to the next the frame scheduler repaints the
// seconds alone. With seconds off it wakes once a minute.
class DigitalClockFace : public ClockFace
{
    Q_OBJECT
public:
    explicit DigitalClockFace(QWidget *parent = nullptr);
    ~DigitalClockFace() override;

    void setActive(bool active) override;
    bool isActive() const override { return m_active; }
    void clockWasSet() override;
    void renderAt(QPainter &p, std::int64_t localNs) override;

    FrameScheduler &scheduler() { return *m_scheduler; }
    DigitalClockTimeView &timeView() { return *m_timeView; }
    DigitalClockDate &date() { return *m_date; }
    DigitalAlarmView &alarm() { return *m_alarm; }
    // Times the cached layer was composed: settings, date and bell changes only.
    int layerRenders() const { return m_layerRenders; }

protected:
    AlarmIndicator *alarmIndicator() override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void paintFace(QPainter &p, const QRegion &region, std::int64_t timeNs);
    void markLayerDirty();

    FrameScheduler *m_scheduler = nullptr;
    DigitalClockTimeView *m_timeView = nullptr;
    DigitalClockDate *m_date = nullptr;
    DigitalAlarmView *m_alarm = nullptr;
    QPixmap m_layer;
    bool m_layerDirty = true;
    int m_layerRenders = 0;
    bool m_active = false;
};
