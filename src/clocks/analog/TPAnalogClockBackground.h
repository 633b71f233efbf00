#pragma once

#include "clocks/analog/AnalogStaticPart.h"

#include <QPainterPath>

// The face's body: a rounded square up to a circle, filled with a colour, a
// gradient or a picture, and its border.
class TPAnalogClockBackground : public AnalogStaticPart
{
    Q_OBJECT
public:
    explicit TPAnalogClockBackground(QObject *parent);
    void draw(QPainter &p, double side) override;

    static QPainterPath outline(double side);
};
