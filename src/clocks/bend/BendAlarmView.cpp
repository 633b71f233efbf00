/*
 * Adapts the shared alarm indicator to the bend clock, reading the bell's visibility and colour
 * from that clock's preferences.
 */
#include "clocks/bend/BendAlarmView.h"

#include "core/ClockNotifications.h"
#include "settings/BendClockPreferences.h"

using B = BendClockPreferences;

BendAlarmView::BendAlarmView(QWidget *face, QObject *parent)
    : AlarmIndicator(QString(notificationBendRedrawAlarms938457), face, parent)
{
}

QRectF BendAlarmView::bellAreaFor(const QSizeF &size) const
{
    // The area is worked out from the width; the height serves only the conversion.
    return fromUp(kitBellAreaUp(size.width()), size.height());
}

bool BendAlarmView::showsAlarms() const
{
    return B::alarmsShow();
}

void BendAlarmView::draw(QPainter &p, const QSizeF &size)
{
    if (bellShown())
        drawBell(p, size, B::alarmsColor());
}
