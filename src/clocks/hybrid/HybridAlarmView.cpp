/*
 * Draws the next-alarm line by handing the kit the whole frame together with the colour and font
 * read at that moment. The shared nextAlarmText is read on each draw, and the hybrid alarm
 * notification drives the redraws.
 */
#include "clocks/hybrid/HybridAlarmView.h"

#include "clocks/hybrid/HybridKit.h"
#include "core/ActiveAlarms.h"
#include "core/ClockNotifications.h"
#include "settings/HybridClockPreferences.h"

using H = HybridClockPreferences;

HybridAlarmView::HybridAlarmView(QObject *parent) : StaticPart(QString(notificationRedrawHybridAlarm87436), parent)
{
}

QString HybridAlarmView::shownText()
{
    return QStringLiteral("Next alarm: ") + nextAlarmText;
}

void HybridAlarmView::draw(QPainter &p, const QSizeF &size)
{
    HybridKit::drawAlarmInfo(p, QRectF(QPointF(0, 0), size), HybridKit::Resizing::AspectFit, H::alarmColor(),
                             shownText(), H::alarmFont());
}
