/*
 * Places and draws the digital face's bell, with the alarm settings deciding its visibility and
 * colour. The bell's area is worked out with y up and then flipped for the widget.
 */
#include "clocks/digital/DigitalAlarmView.h"

#include "clocks/digital/DigitalDrawKit.h"
#include "core/ClockNotifications.h"
#include "settings/DigitalClockPreferences.h"

#include <QPainter>

using D = DigitalClockPreferences;

DigitalAlarmView::DigitalAlarmView(QWidget *face, QObject *parent)
    : AlarmIndicator(QString(notificationDigitalRedrawAlarms938457), face, parent)
{
}

QRectF DigitalAlarmView::bellAreaUp(double w)
{
    return {w / 15.5714, w / 6.28846, w / 27.25, w / 27.25};
}

QRectF DigitalAlarmView::bellAreaFor(const QSizeF &size) const
{
    const QRectF up = bellAreaUp(size.width());
    // The upper edge becomes the top: at 654 x 300 the area ends 128 above the bottom, so y is
    // 172.
    return {up.x(), size.height() - up.bottom(), up.width(), up.height()};
}

bool DigitalAlarmView::showsAlarms() const
{
    return D::alarmsShow();
}

void DigitalAlarmView::draw(QPainter &p, const QSizeF &size)
{
    if (!bellShown())
        return;
    DigitalDrawKit::drawDigitalAlarmWithFrame(p, QRectF(QPointF(0, 0), size), 1, D::alarmsColor());
}
