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

QRectF BendAlarmView::bellAreaFor(const QSizeF &size) const
{
    return fromUp(kitBellAreaUp(size.width()), size.height());
}

bool BendAlarmView::showsAlarms() const
{
    return B::alarmsShow();
}

void BendAlarmView::draw(QPainter &p, const QSizeF &size)
{
    if (!bellShown())
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(bellGlyph(fromUp(kitGlyphUp(size.width()), size.height())), B::alarmsColor());
    p.restore();
}
