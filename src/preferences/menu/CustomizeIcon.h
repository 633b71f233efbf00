#pragma once

#include "preferences/menu/PrincipalMenuIcon.h"

// The paint brush of the customise entry.
class CustomizeIcon : public PrincipalMenuIcon
{
    Q_OBJECT
public:
    explicit CustomizeIcon(QWidget *parent = nullptr);

protected:
    void drawGlyph(QPainter &painter, const QRectF &frame, const QColor &fill, bool hasShadow) override;
};
