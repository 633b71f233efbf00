#pragma once

#include "clocks/face/LayeredClockFace.h"

class DigitalAlarmView;
class DigitalClockDate;
class DigitalClockTimeView;

// The digital face as one widget, a strip three times as wide as high: its
// background, date and bell are the cached layer, which changes only with
// their settings, the date and at midnight; the time line is drawn over it,
// and from one second to the next the frame scheduler repaints only the
// seconds glyphs that changed, mostly the last digit. With seconds off it
// wakes once a minute.
class DigitalClockFace : public LayeredClockFace
{
    Q_OBJECT
public:
    explicit DigitalClockFace(QWidget *parent = nullptr);
    ~DigitalClockFace() override;

    void renderAt(QPainter &p, std::int64_t localNs) override;

    DigitalClockTimeView &timeView() { return *m_timeView; }
    DigitalClockDate &date() { return *m_date; }
    DigitalAlarmView &alarm() { return *m_alarm; }

protected:
    AlarmIndicator *alarmIndicator() override;
    void composeLayer(QPainter &p, const QSize &size, qreal dpr) override;
    void startParts() override;
    void stopParts() override;
    void layoutParts() override;
    void paintRegion(QPainter &p, const QRegion &region) override;

private:
    void paintFace(QPainter &p, const QRegion &region, std::int64_t timeNs);

    DigitalClockTimeView *m_timeView = nullptr;
    DigitalClockDate *m_date = nullptr;
    DigitalAlarmView *m_alarm = nullptr;
};
