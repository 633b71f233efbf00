#pragma once

#include "clocks/face/LayeredClockFace.h"

class HibridAlarmView;
class HibridClockTimeView;
class HibridDateView;
class HibridSystemInfo;
class HibridWeekDayRow;
class StaticPart;

// The hybrid face as one widget: a time line over a week-day row, below it
// either the date in three circles or the RAM, CPU and disk gauges, and a
// next-alarm line, on the square faces' background. The background, the
// week-day row, the alarm line and the date are composed into one cached
// layer that changes only with their settings and at midnight; the time line
// and the gauges are drawn over it, the frame scheduler repainting the
// seconds once a second and a gauge only while its arc slides. Hidden, it
// runs nothing: no timers, and the shared usage sampler stops.
class HibridClockFace : public LayeredClockFace
{
    Q_OBJECT
public:
    explicit HibridClockFace(QWidget *parent = nullptr);
    ~HibridClockFace() override;

    void renderAt(QPainter &p, std::int64_t localNs) override;

    HibridClockTimeView &timeView() { return *m_timeView; }
    HibridWeekDayRow &weekDays() { return *m_weekDays; }
    HibridDateView &date() { return *m_date; }
    HibridAlarmView &alarm() { return *m_alarm; }
    HibridSystemInfo &systemInfo() { return *m_systemInfo; }
    StaticPart &background() { return *m_background; }

protected:
    // The date joins the layer only while it shows.
    void composeLayer(QPainter &p, const QSize &size, qreal dpr) override;
    void startParts() override;
    void stopParts() override;
    void layoutParts() override;
    void paintEvent(QPaintEvent *event) override;

private:
    void paintFace(QPainter &p, const QRegion &region, std::int64_t timeNs, std::int64_t gaugesNs);
    void blockSwitched();

    StaticPart *m_background = nullptr;
    HibridWeekDayRow *m_weekDays = nullptr;
    HibridClockTimeView *m_timeView = nullptr;
    HibridDateView *m_date = nullptr;
    HibridAlarmView *m_alarm = nullptr;
    HibridSystemInfo *m_systemInfo = nullptr;
};
