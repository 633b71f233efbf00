#pragma once

#include "clocks/face/AlarmIndicator.h"

// The bend face's bell, drawn at its fixed spot left of the centre while
// alarms wait and the bend clock shows them, and its 1.1 s hover that opens
// the upcoming alarms. Bell and hover area follow the face's width alone.
class BendAlarmView : public AlarmIndicator
{
    Q_OBJECT
public:
    BendAlarmView(QWidget *face, QObject *parent);
    void draw(QPainter &p, const QSizeF &size) override;

    // The hover area in y-up coordinates: (91, 187, 28, 22) at width 400.
    static QRectF bellAreaUp(double width);
    // The bell glyph's square in y-up coordinates, inside the area.
    static QRectF glyphUp(double width);
    QRectF bellAreaFor(const QSizeF &size) const override;
    bool showsAlarms() const override;
};
