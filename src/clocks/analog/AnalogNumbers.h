#pragma once

#include "clocks/face/StaticPart.h"

#include <QPointF>
#include <QSizeF>

// The twelve hour numerals along the rounded outline inside the tick ring.
class AnalogNumbers : public StaticPart
{
    Q_OBJECT
public:
    explicit AnalogNumbers(QObject *parent);
    void draw(QPainter &p, const QSizeF &size) override;

    // Font size for a face width; stored sizes of 50 and more (which would
    // divide by zero or give a negative size) are taken as 49.
    static double fontSize(double width, double numbersSize);
    // Distance from the centre along `theta` (radians, counter-clockwise from
    // +x) to a square of half side `a` whose corners are rounded by `r`.
    static double distanceToOutline(double theta, double a, double r);
    // Centre of a label of size `label`, y up, relative to the face centre.
    static QPointF labelCentre(int index, double width, bool ticksShown, double borderRadius, QSizeF label);
};
