#pragma once

#include "clocks/bend/BendHandPart.h"
#include "clocks/face/LayeredClockFace.h"

class BendAlarmView;
class BendDateView;
class BendTicksView;
class StaticPart;

// The bend face as one widget: background, dial, date and bell composed
// into one cached layer that changes only with their settings, the date and
// the full hour; over it the curved hour-to-minute stroke and the seconds
// curve with its ring. The frame scheduler repaints only the strips of a
// curve that moved, at most 25 times a second for the seconds and every
// few seconds for the other; nothing runs while hidden.
class BendClockFace : public LayeredClockFace
{
    Q_OBJECT
public:
    explicit BendClockFace(QWidget *parent = nullptr);
    ~BendClockFace() override;

    void renderAt(QPainter &p, std::int64_t localNs) override;

    BendHandPart &hand(BendHandPart::Stroke stroke);
    BendTicksView &ticks() { return *m_ticks; }
    BendDateView &date() { return *m_date; }
    BendAlarmView &alarm() { return *m_alarm; }
    StaticPart &background() { return *m_background; }
    int side() const { return std::min(width(), height()); }

protected:
    AlarmIndicator *alarmIndicator() override;
    void startParts() override;
    void stopParts() override;
    void layoutParts() override;
    void paintRegion(QPainter &p, const QRegion &region) override;

private:
    // A change of the hands' settings lays them out again and repaints the
    // whole face at once: with both curves hidden nothing moves, so no frame
    // would come to notice one shown again. Each frame still looks, for a
    // setting written without its post.
    bool handsLookChanged() const;
    void handsChanged();
    void paintFace(QPainter &p, const QRegion &region, std::int64_t hoursNs, std::int64_t secondsNs);

    StaticPart *m_background = nullptr;
    BendTicksView *m_ticks = nullptr;
    BendDateView *m_date = nullptr;
    BendAlarmView *m_alarm = nullptr;
    BendHandPart *m_hours = nullptr;
    BendHandPart *m_seconds = nullptr;
};
