#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>

class QPainter;

// The alarm-clock picture that stands for an alarm without a picture of its
// own: an outline with two bells on top, and hands that show the alarm's
// time. Drawn unscaled into the 106 x 106 box at the painter's origin (the
// design is y up; the kit flips it).
class AlarmIconKit
{
public:
    AlarmIconKit() = delete;

    static constexpr int canvasSide = 106;

    // The hour hand turns by whole hours only (13-23 point as the hour less
    // twelve); both hands point to twelve at zero and turn clockwise.
    static void drawAlarmIcon(QPainter &p, const QColor &bodyColor, const QColor &handsColor, double minute,
                              double hour);

    // The picture as the lists show it: a transparent 106 x 106 image, drawn
    // at `scale` device pixels per point.
    static QImage alarmIconImage(const QColor &bodyColor, const QColor &handsColor, int hour, int minute,
                                 qreal scale = 1);

    // The outline of the clock in canvas coordinates (y up).
    static QPainterPath outlinePath();
};
