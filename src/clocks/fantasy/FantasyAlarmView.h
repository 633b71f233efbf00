#pragma once

#include "clocks/face/AlarmIndicator.h"

struct FantasyVariant;

// The bell of a fantasy face, left of centre above the middle, drawn while
// an alarm waits and the face shows alarms.
class FantasyAlarmView : public AlarmIndicator
{
    Q_OBJECT
public:
    FantasyAlarmView(const FantasyVariant &variant, QWidget *face, QObject *parent);

    QRectF bellAreaFor(const QSizeF &size) const override;
    bool showsAlarms() const override;
    void draw(QPainter &p, const QSizeF &size) override;

private:
    const FantasyVariant &m_v;
};
