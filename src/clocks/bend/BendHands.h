#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <cstdint>

// The geometry of the bend face's hands, from the local time and the face's
// side alone: one curve from the hour tip through the middle to the minute
// tip, and a thinner one from the minute tip past the centre to the seconds
// tip, where a ring ends it. Angles are degrees counter-clockwise from three
// o'clock plus 360; points are widget coordinates (y down) of a square face.
class BendHands
{
public:
    BendHands() = delete;

    struct Angles
    {
        double hour = 0;
        double minute = 0;
        double second = 0;
    };
    // The hour steps one degree every two minutes, the minute a tenth of a
    // degree every second; the seconds sweep 6 / 1.02 degrees within a second
    // and catch up at the next.
    static Angles anglesAt(std::int64_t localNs);

    // A cubic curve: from p0 to p3 pulled by c1 and c2.
    struct Curve
    {
        QPointF p0, c1, c2, p3;
        QPointF at(double t) const;
        // The part between t0 and t1, itself a cubic.
        Curve piece(double t0, double t1) const;
        QRectF controlBounds() const;
        QPainterPath path() const;
    };

    // Hand geometry turns about a centre 0.7 above the middle.
    static QPointF centre(double side);
    // The point at `angle` and `fraction` of the half side from the centre.
    static QPointF pointAt(double side, double angle, double fraction);

    static Curve hoursAndMinutesCurve(double side, const Angles &a);
    static Curve secondsCurve(double side, const Angles &a);
    static QRectF ringRect(double side, const Angles &a);

    // Line widths from the width settings (percent).
    static double hoursAndMinutesWidth(double side, double setting) { return side / 100 * (setting / 100); }
    static double secondsWidth(double side, double setting) { return side / 130 * (setting / 100); }

    static constexpr double hourTip = 0.65;
    static constexpr double minuteTip = 0.77;
    static constexpr double secondsTip = 0.84;
    static constexpr double ringCentre = 0.896;
    static constexpr double ringDiameter = 0.054; // of the side
    // Degrees a second the seconds tip sweeps within a second.
    static constexpr double secondsSweepRate = 1e9 / 1e7 / 17;
};
