#pragma once

#include <QPainterPath>
#include <QRectF>

enum class AnalogHand { Hours, Minutes, Seconds };

// How one hand of one hand style is drawn: where its outline sits on the
// face and how it is painted. Frames are fractions of the face side with y
// growing upwards, as the outlines are.
struct AnalogHandLook
{
    using Builder = QPainterPath (*)(const QRectF &);

    bool drawn = false;        // style 12 has no hands at all
    QRectF frame;              // fractions of the face, y up
    Builder builder = nullptr; // nullptr with `drawn`: a plain line up the frame
    bool filled = false;
    double lineWidthDivisor = 600; // line width = face side / divisor; 0: no outline
    bool roundCap = false;

    // The outline in face coordinates (y up, face side `side`).
    QPainterPath outline(double side) const;
    double lineWidth(double side) const { return lineWidthDivisor > 0 ? side / lineWidthDivisor : 0; }
};

// Stored styles outside 0..19 draw as the default style 7.
int analogHandsStyleOrDefault(int style);
AnalogHandLook analogHandLook(AnalogHand hand, int style);
