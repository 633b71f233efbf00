/*
 * Draws the next-alarm line across its whole frame and ties its redraws to the hybrid alarm
 * notification. The text is built afresh from the shared nextAlarmText on each draw, so no copy
 * can go stale.
 */
#include "clocks/hibrid/HibridAlarmView.h"

#include "clocks/hibrid/HibridKit.h"
#include "core/ActiveAlarms.h"
#include "core/ClockNotifications.h"
#include "settings/HybridClockPreferences.h"

using H = HybridClockPreferences;

HibridAlarmView::HibridAlarmView(QObject *parent) : StaticPart(QString(notificationRedrawHybridAlarm87436), parent)
{
}

QString HibridAlarmView::shownText()
{
    return QStringLiteral("Next alarm: ") + nextAlarmText;
}

void HibridAlarmView::draw(QPainter &p, const QSizeF &size)
{
    HibridKit::drawAlarmInfo(p, QRectF(QPointF(0, 0), size), HibridKit::Resizing::AspectFit, H::alarmColor(),
                             shownText(), H::alarmFont());
}
