#pragma once

#include "clocks/face/AlarmIndicator.h"

// The digital face's bell, drawn while alarms wait and the digital clock
// shows them, and its 1.1 s hover that opens the upcoming alarms.
class DigitalAlarmView : public AlarmIndicator
{
    Q_OBJECT
public:
    DigitalAlarmView(QWidget *face, QObject *parent);
    void draw(QPainter &p, const QSizeF &size) override;

    // The square around the bell, from the face's width alone, in y-up
    // coordinates: (42, 104, 24, 24) at width 654.
    static QRectF bellAreaUp(double width);
    QRectF bellAreaFor(const QSizeF &size) const override;
    bool showsAlarms() const override;
};
