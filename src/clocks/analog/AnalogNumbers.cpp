/*
 * Draws the hour numerals by walking a rounded square around the face centre. For each label, draw
 * measures the text, labelCentre finds its place through distanceToOutline in y-up coordinates,
 * and draw flips that to the painter's y-down ones. Settings are read on each draw, so nothing is
 * cached here.
 */
#include "clocks/analog/AnalogNumbers.h"

#include "platform/FontResolver.h"
#include "settings/AnalogClockPreferences.h"
#include "core/ClockNotifications.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

using P = AnalogClockPreferences;

namespace {
constexpr double textRadiusWithThicks = 0.412711324;
constexpr double textRadiusWithOutThicks = 0.472711324;
// Listed counter-clockwise from 12, because labelCentre's angle grows that way; both tables must
// keep this order.
const char *const kArabic[12] = {"12", "11", "10", "9", "8", "7", "6", "5", "4", "3", "2", "1"};
const char *const kRoman[12] = {"XII", "XI", "X", "IX", "VIII", "VII", "VI", "V", "IV", "III", "II", "I"};
} // namespace

AnalogNumbers::AnalogNumbers(QObject *parent)
    : StaticPart(QString(notificationRedrawNumbers943875), parent)
{
}

double AnalogNumbers::fontSize(double width, double numbersSize)
{
    // NaN or infinity falls back to 32, which gives width / 18: a face 360 wide gets size 20.
    if (!std::isfinite(numbersSize))
        numbersSize = 32;
    return width / (50 - std::min(numbersSize, 49.0));
}

double AnalogNumbers::distanceToOutline(double theta, double a, double r)
{
    // The angle at which the straight side ends and the corner arc begins. With r at 0 or below it
    // is 45 degrees or more, so the two straight cases cover the whole quarter and the outline is
    // a plain square.
    const double lim = std::atan((a - r) / a);
    // Symmetry folds the angle into one quarter turn; theta must not be negative, as fmod would
    // keep its sign.
    const double phi = std::fmod(theta, M_PI / 2);
    if (phi <= lim)
        return a / std::cos(phi);
    if (phi > M_PI / 2 - lim)
        return a / std::cos(M_PI / 2 - phi);
    // The corner is a circle of radius r centred n away on the diagonal. q is that centre
    // projected on the ray, and the larger root is the outer crossing: a = 100, r = 40 at 45
    // degrees gives 84.85 + 40 = 124.85.
    const double n = std::hypot(a - r, a - r);
    const double q = std::cos(M_PI / 4 - phi) * n;
    const double s = r * r + q * q - n * n;
    return s < 0 ? 0 : q + std::sqrt(s);
}

QPointF AnalogNumbers::labelCentre(int index, double width, bool ticksShown, double borderRadius, QSizeF label)
{
    const double k = ticksShown ? textRadiusWithThicks : textRadiusWithOutThicks;
    const double a = width * k - 0.02 * width;
    const double r = width * 0.5 / 100 * (borderRadius - (ticksShown ? 30 : 10));
    // Index 0 points straight up and each step turns 30 degrees counter-clockwise, so index 3 lies
    // at 180 degrees, where the 9 belongs.
    const double theta = index / 12.0 * 2 * M_PI + M_PI / 2;
    const double d = distanceToOutline(theta, a, r);
    // Pulling in by half the label's width and height keeps the text inside the outline: at 3 and
    // 9 the width counts, at 12 and 6 the height.
    return {std::cos(theta) * (d - label.width() / 2), std::sin(theta) * (d - label.height() / 2)};
}

void AnalogNumbers::draw(QPainter &p, const QSizeF &size)
{
    const double side = size.width();
    if (!P::numbersShow())
        return;
    const double f = fontSize(side, P::numbersSize());
    QFont font = FontResolver::fontOrDefault(P::numbersFont(), f);
    // Set before the metrics are made, so the measured widths include the tighter spacing.
    font.setLetterSpacing(QFont::AbsoluteSpacing, -2);
    const QFontMetricsF fm(font);
    p.setFont(font);
    p.setPen(P::numbersColor());
    const bool roman = P::numbersType() != 0;
    const bool ticks = P::ticksIsEnabled();
    const double radius = P::borderRadius();
    for (int i = 0; i < 12; ++i) {
        const QString text = QString::fromLatin1(roman ? kRoman[i] : kArabic[i]);
        const QSizeF size(fm.horizontalAdvance(text), fm.height());
        const QPointF up = labelCentre(i, side, ticks, radius, size);
        const QPointF centre(side / 2 + up.x(), side / 2 - up.y());
        p.drawText(QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size), Qt::AlignCenter, text);
    }
}
