#pragma once

#include "preferences/menu/PrincipalMenuIcon.h"

// The open clock ring of the break-time entry, stretched over its frame.
class BreakTimeIcon : public PrincipalMenuIcon
{
    Q_OBJECT
public:
    explicit BreakTimeIcon(QWidget *parent = nullptr);

protected:
    void drawGlyph(QPainter &painter, const QRectF &frame, const QColor &fill, bool hasShadow) override;
};
