#pragma once

#include "preferences/menu/PrincipalMenuIcon.h"

// The tilted bell of the alarms entry.
class AlarmIcon : public PrincipalMenuIcon
{
    Q_OBJECT
public:
    explicit AlarmIcon(QWidget *parent = nullptr);

protected:
    void drawGlyph(QPainter &painter, const QRectF &frame, const QColor &fill, bool hasShadow) override;
};
