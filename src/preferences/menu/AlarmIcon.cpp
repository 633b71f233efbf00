/*
 * Draws the alarm glyph by handing an IconsKit function to the base class, which scales it to the
 * frame.
 */
#include "preferences/menu/AlarmIcon.h"

#include "ui/icons/IconsKit.h"

AlarmIcon::AlarmIcon(QWidget *parent) : PrincipalMenuIcon(parent)
{
    setToolTip(QStringLiteral("Alarms"));
}

void AlarmIcon::drawGlyph(QPainter &painter, const QRectF &frame, const QColor &fill, bool hasShadow)
{
    drawCanvasGlyph(painter, frame, &IconsKit::drawAlarm, fill, hasShadow);
}
