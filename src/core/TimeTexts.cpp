/*
 * Turns the current wall time into clock texts and hand angles, and also fits fonts to boxes and
 * words repeat intervals. Whatever shows the current time takes one snapshot from localNow and
 * computes from that alone. amPmTimeString and repeatIntervalText work only on their arguments and
 * never read the clock.
 */
#include "core/TimeTexts.h"

#include "platform/Clock.h"
#include "platform/FontResolver.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace {

struct LocalNow
{
    int hour;
    int minute;
    int second;
    int nanosecond;
};

LocalNow localNow()
{
    // Seconds and nanoseconds apart, so any year reads right.
    const Clock::WallTime wall = Clock::current().wallTime();
    const QTime t = Clock::toLocal(wall).time();
    return {t.hour(), t.minute(), t.second(), int(wall.nanosecond)};
}

int twelveHour(int hour)
{
    // Hours 0 and 12 both give 12, and 13 gives 1.
    const int h = hour % 12;
    return h == 0 ? 12 : h;
}

QString twoDigits(int v)
{
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

} // namespace

QString timeString24()
{
    const LocalNow n = localNow();
    return twoDigits(n.hour) + u':' + twoDigits(n.minute);
}

QString timeString12()
{
    const LocalNow n = localNow();
    return twoDigits(twelveHour(n.hour)) + u':' + twoDigits(n.minute);
}

QString timeString24WithSeconds()
{
    const LocalNow n = localNow();
    return twoDigits(n.hour) + u':' + twoDigits(n.minute) + u' ' + twoDigits(n.second);
}

QString amPmTimeString(int hour, int minute)
{
    // In C++ the remainder keeps the sign, hence the second step: -1 becomes 23, and 24 becomes 0.
    const int h = ((hour % 24) + 24) % 24;
    // Noon and after are pm; only hours 0 to 11 are am.
    return twoDigits(twelveHour(h)) + u':' + twoDigits(minute) + (h < 12 ? QLatin1String(" am") : QLatin1String(" pm"));
}

HandAngles currentHandAngles()
{
    const LocalNow n = localNow();
    // Hands turn clockwise but the angles count the other way, so the travel since twelve is taken
    // from 450, which is twelve o'clock's 90 plus 360. At 3:30 the hour hand gets 450 - 90 - 15 =
    // 345.
    HandAngles a;
    // Whole numbers on purpose: the hour hand steps one degree every two minutes.
    a.hour = double(450 - (n.hour % 12) * 30 - n.minute / 2);
    // The seconds add a tenth of a degree each: 15 minutes 30 seconds gives 450 - 93 = 357.
    a.minute = 450.0 - (n.minute * 6 + n.second / 10.0);
    // Six degrees a second, so the sweep meets the next whole second exactly.
    a.second = 450.0 - (n.second * 6 + n.nanosecond * 6.0 / 1e9);
    return a;
}

QFont fontToFit(const QString &text, const QFont &font, double width, double height)
{
    constexpr int base = 12;
    QFont f = FontResolver::forText(font, text);
    f.setPixelSize(base);
    const QFontMetricsF fm(f);
    const double w = fm.horizontalAdvance(text);
    const double h = fm.height();
    // The negated comparisons also catch NaN, and a zero size never reaches the divisions below.
    if (text.isEmpty() || !(w > 0) || !(h > 0))
        return f;
    // The tighter direction decides: a text measuring 60 x 15 in a box of 123 x 48 gives min(2, 3)
    // = 2, so 24 pixels are asked for. A box under 3 pixels makes the factor negative.
    const float factor = float(std::min((width - 3) / w, (height - 3) / h));
    f.setPixelSize(FontResolver::pixelSizeFor(base * double(factor)));
    return f;
}

QString repeatIntervalText(int hours, int minutes)
{
    const auto unit = [](int n, const char *one, const char *many) {
        return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
    };
    if (hours > 0 && minutes > 0)
        return QStringLiteral("Every ") + unit(hours, "hour", "hours") + QLatin1Char(' ')
               + unit(minutes, "minute", "minutes");
    if (hours == 1)
        return QStringLiteral("Every hour");
    if (hours > 0)
        return QStringLiteral("Every ") + unit(hours, "hour", "hours");
    if (minutes == 1)
        return QStringLiteral("Every minute");
    // Also reached when both values are 0, which reads "Every 0 minutes".
    return QStringLiteral("Every ") + unit(minutes, "minute", "minutes");
}
