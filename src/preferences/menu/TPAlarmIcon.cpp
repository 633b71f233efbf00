/*
 * Names the entry in a tooltip and passes the IconsKit alarm drawing to drawCanvasGlyph() with
 * colour and shadow unchanged.
 */
#include "preferences/menu/TPAlarmIcon.h"

#include "ui/icons/IconsKit.h"

TPAlarmIcon::TPAlarmIcon(QWidget *parent) : PrincipalMenuIcon(parent)
{
    setToolTip(QStringLiteral("Alarms"));
}

void TPAlarmIcon::drawGlyph(QPainter &painter, const QRectF &frame, const QColor &fill, bool hasShadow)
{
    drawCanvasGlyph(painter, frame, &IconsKit::drawAlarm, fill, hasShadow);
}
