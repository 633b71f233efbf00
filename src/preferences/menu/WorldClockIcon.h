#pragma once

#include "preferences/menu/PrincipalMenuIcon.h"

// The half globe, half clock face of the world-clock entry.
class WorldClockIcon : public PrincipalMenuIcon
{
    Q_OBJECT
public:
    explicit WorldClockIcon(QWidget *parent = nullptr);

protected:
    void drawGlyph(QPainter &painter, const QRectF &frame, const QColor &fill, bool hasShadow) override;
};
