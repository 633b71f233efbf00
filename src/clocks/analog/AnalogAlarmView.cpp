/*
 * Draws the bell in the alarm colour while the base class reports it shown, in an area that scales
 * with the face's width alone.
 */
#include "clocks/analog/AnalogAlarmView.h"

#include "clocks/face/AlarmsDrawKit.h"
#include "core/ClockNotifications.h"
#include "settings/AnalogClockPreferences.h"

#include <QWidget>

using P = AnalogClockPreferences;

AnalogAlarmView::AnalogAlarmView(QWidget *face, QObject *parent)
    : AlarmIndicator(QString(notificationRedrawAlarms938457), face, parent)
{
}

bool AnalogAlarmView::showsAlarms() const
{
    return P::alarmsShow();
}

QRectF AnalogAlarmView::bellArea(double w)
{
    // For w = 400 the area is about 28 by 22 at (91, 191).
    const double h = w / 18.1818;
    return {w / 4.3956, w - (w / 2.139 + h), w / 14.2857, h};
}

void AnalogAlarmView::draw(QPainter &p, const QSizeF &size)
{
    if (bellShown())
        drawBell(p, size, P::alarmsColor());
}
