#pragma once

#include "preferences/menu/PrincipalMenuIcon.h"

// The gear of the settings entry.
class SettingsIcon : public PrincipalMenuIcon
{
    Q_OBJECT
public:
    explicit SettingsIcon(QWidget *parent = nullptr);

protected:
    void drawGlyph(QPainter &painter, const QRectF &frame, const QColor &fill, bool hasShadow) override;
};
