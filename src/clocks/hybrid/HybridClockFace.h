#pragma once

#include "clocks/face/LayeredClockFace.h"

class HybridAlarmView;
class HybridClockTimeView;
class HybridDateView;
class HybridSystemInfo;
class HybridWeekDayRow;
class StaticPart;

// The hybrid face as one widget: a time line over a week-day row, below it
// either the date in three circles or the RAM, CPU and disk gauges, and a
// next-alarm line, on the square faces' background. The background, the
// week-day row, the alarm line and the date are composed into one cached
// layer that changes only with their settings and at midnight; the time line
// and the gauges are drawn over it, the frame scheduler repainting the
// seconds once a second and a gauge only while its arc slides. Hidden, it
// runs nothing: no timers, and the shared usage sampler stops.
class HybridClockFace : public LayeredClockFace
{
    Q_OBJECT
public:
    explicit HybridClockFace(QWidget *parent = nullptr);
    ~HybridClockFace() override;

    void renderAt(QPainter &p, std::int64_t localNs) override;

    HybridClockTimeView &timeView() { return *m_timeView; }
    HybridWeekDayRow &weekDays() { return *m_weekDays; }
    HybridDateView &date() { return *m_date; }
    HybridAlarmView &alarm() { return *m_alarm; }
    HybridSystemInfo &systemInfo() { return *m_systemInfo; }
    StaticPart &background() { return *m_background; }

protected:
    // The date joins the layer only while it shows.
    void composeLayer(QPainter &p, const QSize &size, qreal dpr) override;
    std::vector<StaticPart *> composedParts() const override;
    void startParts() override;
    void stopParts() override;
    void layoutParts() override;
    void paintRegion(QPainter &p, const QRegion &region) override;

private:
    void paintFace(QPainter &p, const QRegion &region, std::int64_t timeNs, std::int64_t gaugesNs);
    void blockSwitched();

    StaticPart *m_background = nullptr;
    HybridWeekDayRow *m_weekDays = nullptr;
    HybridClockTimeView *m_timeView = nullptr;
    HybridDateView *m_date = nullptr;
    HybridAlarmView *m_alarm = nullptr;
    HybridSystemInfo *m_systemInfo = nullptr;
};
