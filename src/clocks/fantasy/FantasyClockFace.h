#pragma once

#include "clocks/face/LayeredClockFace.h"

#include <array>

class ClockBackground;
class FantasyAlarmView;
class FantasyBigHand;
class FantasyDateRing;
class FantasyDial;
class FantasyRevolution;
class FantasyTicks;
struct FantasyVariant;

// The fantasy face, one engine for Fantasy Minutes and Fantasy Seconds: a
// disc, a ticks ring, the day-of-month ring, the bell, a large ring with one
// hand and three small dials travelling round the centre, upright. The
// variant says which time the large ring and the value dial carry and how
// the minute chain notifies. The static layers come from one cached pixmap;
// the hand and the dials are painted per frame where they moved, planned by
// the frame scheduler from their time functions. Nothing runs while hidden;
// the face's observers go with it.
class FantasyClockFace : public LayeredClockFace
{
    Q_OBJECT
public:
    explicit FantasyClockFace(const FantasyVariant &variant, QWidget *parent = nullptr);
    ~FantasyClockFace() override;

    void renderAt(QPainter &p, std::int64_t localNs) override;

    const FantasyVariant &variant() const { return m_v; }
    FantasyRevolution &revolution() { return *m_revolution; }
    FantasyBigHand &bigHand() { return *m_bigHand; }
    FantasyDial &dial(int kind) { return *m_dials[size_t(kind)]; }
    FantasyTicks &ticks() { return *m_ticks; }
    FantasyDateRing &date() { return *m_date; }
    FantasyAlarmView &alarm() { return *m_alarm; }
    ClockBackground &background() { return *m_background; }
    int side() const { return std::min(width(), height()); }

protected:
    AlarmIndicator *alarmIndicator() override;
    // The large ring's circle joins the layer.
    void composeLayer(QPainter &p, const QSize &size, qreal dpr) override;
    void startParts() override;
    void stopParts() override;
    void layoutParts() override;
    void paintRegion(QPainter &p, const QRegion &region) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void observe(QLatin1String name, const std::function<void()> &handler);
    void dialRedraw(FantasyDial *dial);
    void bigRingRedraw();
    void revolutionStarted();
    void paintFace(QPainter &p, const QRegion &region);

    const FantasyVariant &m_v;
    FantasyRevolution *m_revolution = nullptr;
    ClockBackground *m_background = nullptr;
    FantasyTicks *m_ticks = nullptr;
    FantasyDateRing *m_date = nullptr;
    FantasyAlarmView *m_alarm = nullptr;
    FantasyBigHand *m_bigHand = nullptr;
    std::array<FantasyDial *, 3> m_dials{};
};
