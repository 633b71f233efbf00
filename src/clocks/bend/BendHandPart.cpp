#include "clocks/bend/BendHandPart.h"

#include "clocks/face/FaceTime.h"

#include "settings/BendClockPreferences.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

using B = BendClockPreferences;

namespace {
// The minute tip may stand still this long between two looks at it: the
// hour moves at even minutes, so two minutes always see a change.
constexpr int kLongestRest = 120;
// Strips of the curve, by curve parameter. The seconds curve runs fast near
// its ends and slowly past the centre, so its cuts crowd there (equal
// shares of each end's pull); the other curve is cut evenly.
constexpr double kSecondsCuts[] = {0, 0.0914, 0.2063, 0.37, 0.63, 0.7937, 0.9086, 1};
constexpr double kHoursCuts[] = {0, 0.125, 0.25, 0.375, 0.5, 0.625, 0.75, 0.875, 1};

double radians(double degrees)
{
    return degrees * M_PI / 180;
}

std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}
} // namespace

BendHandPart::BendHandPart(Stroke stroke, QObject *parent) : QObject(parent), m_stroke(stroke) {}

BendHandPart::Look BendHandPart::liveLook(Stroke stroke)
{
    if (stroke == Stroke::HoursAndMinutes)
        return {B::hoursAndMinutesShow(), B::hoursAndMinutesColor(), B::hoursAndMinutesWidth()};
    return {B::secondsShow(), B::secondsColor(), B::secondsWidth()};
}

void BendHandPart::layout(int side, qreal dpr)
{
    m_side = side;
    m_dpr = dpr > 0 ? dpr : 1;
    m_look = liveLook(m_stroke);
}

double BendHandPart::lineWidth() const
{
    const double w = std::max(0.0, m_look.width);
    return m_stroke == Stroke::HoursAndMinutes ? BendHands::hoursAndMinutesWidth(m_side, w)
                                               : BendHands::secondsWidth(m_side, w);
}

BendHands::Curve BendHandPart::curveAt(const BendHands::Angles &a) const
{
    return m_stroke == Stroke::HoursAndMinutes ? BendHands::hoursAndMinutesCurve(m_side, a)
                                               : BendHands::secondsCurve(m_side, a);
}

void BendHandPart::paint(QPainter &p, std::int64_t ns) const
{
    if (!isMoving())
        return;
    const BendHands::Angles a = BendHands::anglesAt(ns);
    QPen pen(m_look.colour, lineWidth());
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(curveAt(a).path());
    if (m_stroke == Stroke::Seconds) {
        // The ring's inner edge meets the end of the curve.
        p.drawEllipse(BendHands::ringRect(m_side, a));
    }
}

int BendHandPart::rectsAt(std::int64_t ns, QRectF *out) const
{
    const BendHands::Angles a = BendHands::anglesAt(ns);
    const BendHands::Curve curve = curveAt(a);
    // Half the line, the round cap and the antialiased edge.
    const double pad = lineWidth() / 2 + 2;
    int n = 0;
    if (m_stroke == Stroke::Seconds) {
        for (size_t i = 0; i + 1 < std::size(kSecondsCuts); ++i)
            out[n++] = curve.piece(kSecondsCuts[i], kSecondsCuts[i + 1]).controlBounds().adjusted(-pad, -pad, pad, pad);
        out[n++] = BendHands::ringRect(m_side, a).adjusted(-pad, -pad, pad, pad);
    } else {
        for (size_t i = 0; i + 1 < std::size(kHoursCuts); ++i)
            out[n++] = curve.piece(kHoursCuts[i], kHoursCuts[i + 1]).controlBounds().adjusted(-pad, -pad, pad, pad);
    }
    return n;
}

int BendHandPart::changedRects(std::int64_t fromNs, std::int64_t toNs, QRectF *out) const
{
    if (!isMoving())
        return 0;
    // Strip by strip, where it was and where it is: few rectangles, each
    // about as large as the strip and its move.
    QRectF to[kMaxRects];
    const int n = rectsAt(fromNs, out);
    rectsAt(toNs, to);
    for (int i = 0; i < n; ++i)
        out[i] |= to[i];
    return n;
}

std::int64_t BendHandPart::nextChangeAfter(std::int64_t drawnNs) const
{
    if (!isMoving())
        return std::numeric_limits<std::int64_t>::max();
    const double halfSidePx = m_side / 2.0 * m_dpr;
    if (m_stroke == Stroke::Seconds) {
        // The ring's outer edge moves fastest.
        const double degPerPx = 1 / (0.95 * halfSidePx) * 180 / M_PI;
        const auto ns = std::int64_t(degPerPx / BendHands::secondsSweepRate * 1e9);
        return drawnNs + std::max(frameInterval, ns);
    }
    // The hour-to-minute curve moves only at whole seconds: the first one at
    // which a tip has gone a pixel, or the hour has stepped.
    const BendHands::Angles from = BendHands::anglesAt(drawnNs);
    const std::int64_t second = floorDiv(drawnNs, kSecond);
    std::int64_t t = 0;
    for (int k = 1; k <= kLongestRest; ++k) {
        t = (second + k) * kSecond;
        const BendHands::Angles a = BendHands::anglesAt(t);
        if (a.hour != from.hour
            || std::abs(radians(a.minute - from.minute)) * BendHands::minuteTip * halfSidePx >= 1)
            return std::max(t, drawnNs + frameInterval);
    }
    return t;
}
