#pragma once

#include "clocks/face/AlarmIndicator.h"

// The bell left of the centre while alarms wait, and the 1.1 s hover that
// opens the upcoming alarms.
class AnalogAlarmView : public AlarmIndicator
{
    Q_OBJECT
public:
    AnalogAlarmView(QWidget *face, QObject *parent);
    void draw(QPainter &p, const QSizeF &size) override;

    // The bell area in widget coordinates for a face of width `side`.
    static QRectF bellArea(double side);
    QRectF bellAreaFor(const QSizeF &size) const override { return bellArea(size.width()); }
    bool showsAlarms() const override;
};
