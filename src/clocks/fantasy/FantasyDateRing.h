#pragma once

#include "clocks/face/DatePart.h"

struct FantasyVariant;

// The day-of-month ring along the rim of a fantasy face: the days of the
// current month round a circle, today's at the bottom. It turns the page at
// local midnight by itself; the day comes from the calendar.
class FantasyDateRing : public DatePart
{
    Q_OBJECT
public:
    FantasyDateRing(const FantasyVariant &variant, FaceTime *time, QObject *parent);
    void draw(QPainter &p, const QSizeF &size) override;

private:
    const FantasyVariant &m_v;
};
