#pragma once

#include "clocks/face/AlarmIndicator.h"

// The bend face's bell, drawn at its fixed spot left of the centre while
// alarms wait and the bend clock shows them, and its 1.1 s hover that opens
// the upcoming alarms. Bell and hover area are the bell kit's, following the
// face's width alone.
class BendAlarmView : public AlarmIndicator
{
    Q_OBJECT
public:
    BendAlarmView(QWidget *face, QObject *parent);
    void draw(QPainter &p, const QSizeF &size) override;

    QRectF bellAreaFor(const QSizeF &size) const override;
    bool showsAlarms() const override;
};
