#include "clocks/bend/BendAlarmView.h"

#include "core/ClockNotifications.h"
#include "settings/BendClockPreferences.h"

#include <QPainter>
#include <QPainterPath>

using B = BendClockPreferences;

BendAlarmView::BendAlarmView(QWidget *face, QObject *parent)
    : AlarmIndicator(QString(notificationBendRedrawAlarms938457), face, parent)
{
}

QRectF BendAlarmView::bellAreaUp(double w)
{
    return {w / 4.3956, w / 2.139, w / 14.2857, w / 18.1818};
}

QRectF BendAlarmView::glyphUp(double w)
{
    // The bell of a 400-unit design, 14.5 units square.
    const double s = w / 400;
    return {96.1 * s, 191.3 * s, 14.5 * s, 14.5 * s};
}

QRectF BendAlarmView::bellAreaFor(const QSizeF &size) const
{
    const QRectF up = bellAreaUp(size.width());
    return {up.x(), size.height() - up.bottom(), up.width(), up.height()};
}

bool BendAlarmView::showsAlarms() const
{
    return B::alarmsShow();
}

void BendAlarmView::draw(QPainter &p, const QSizeF &size)
{
    if (!bellShown())
        return;
    const QRectF up = glyphUp(size.width());
    const QRectF g(up.x(), size.height() - up.bottom(), up.width(), up.height());
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(bellGlyph(g), B::alarmsColor());
    p.restore();
}
