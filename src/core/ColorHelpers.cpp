/*
 * Turns colours into component lists, hexadecimal text and style-sheet text, reads the first two
 * back, and measures and adjusts how well text reads. Reading is strict: input of the wrong shape
 * gives the invalid colour or nullopt, and the hexadecimal readers build their result through
 * rgbColor. On the contrast side, readableColor flattens the preferred colour onto an opaque
 * background, measures it with contrastRatio, which rests on relativeLuminance, and searches for a
 * small enough shift. No state is kept between calls.
 */
#include "core/ColorHelpers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Looks at the type actually held, since QVariant would also convert text such as "0.5" or a bool
// to a number.
bool isNumber(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

std::optional<QColor> rgbColor(double red, double green, double blue, float alpha)
{
    // Only NaN is refused; any other alpha is held to the range, so 1.5 becomes 1. The three
    // channels are not checked, and the callers pass them already within 0 to 1.
    if (std::isnan(alpha))
        return std::nullopt;
    return QColor::fromRgbF(float(red), float(green), float(blue), std::clamp(alpha, 0.0f, 1.0f));
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// Whole-text base-16 parse of a signed 64-bit number: an optional sign, then
// hexadecimal digits only. No prefixes, no blanks, no overflow.
std::optional<std::int64_t> parseHex(const QString &text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    if (i == text.size())
        return std::nullopt;
    // Accumulate the magnitude as unsigned so that INT64_MIN is reachable.
    constexpr std::uint64_t limitPositive = std::uint64_t(std::numeric_limits<std::int64_t>::max());
    const std::uint64_t limit = negative ? limitPositive + 1 : limitPositive;
    std::uint64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const int d = hexDigit(text[i]);
        if (d < 0)
            return std::nullopt;
        // The room left is tested before multiplying, so the magnitude cannot pass the limit.
        // "7FFFFFFFFFFFFFFF" is accepted, while "8000000000000000" is accepted only after a minus
        // sign.
        if (magnitude > (limit - std::uint64_t(d)) / 16)
            return std::nullopt;
        magnitude = magnitude * 16 + std::uint64_t(d);
    }
    // Negating while still unsigned wraps instead of overflowing, so the magnitude 2^63 becomes
    // INT64_MIN.
    return negative ? std::int64_t(0 - magnitude) : std::int64_t(magnitude);
}

} // namespace

QVariantList colorComponentsArray(const QColor &color)
{
    if (!color.isValid())
        return {};
    const QColor rgb = color.toRgb();
    return {double(rgb.redF()), double(rgb.greenF()), double(rgb.blueF()), double(rgb.alphaF())};
}

QColor colorFromComponentsArray(const QVariantList &components)
{
    if (components.size() != 4)
        return {};
    float c[4];
    for (int i = 0; i < 4; ++i) {
        const QVariant &v = components.at(i);
        if (!isNumber(v))
            return {};
        const double d = v.toDouble();
        // Infinity is refused here rather than clamped to 1; a finite 1.2 does become 1.
        if (!std::isfinite(d))
            return {};
        c[i] = float(std::clamp(d, 0.0, 1.0));
    }
    return QColor::fromRgbF(c[0], c[1], c[2], c[3]);
}

ColorComponents makeColorComponents(const QColor &color)
{
    return ColorComponents::fromColor(color);
}

std::optional<QColor> colorFromHexString(const QString &text, float alpha)
{
    const QString digits = text.startsWith(u'#') ? text.mid(1) : text;
    const std::optional<std::int64_t> parsed = parseHex(digits);
    if (!parsed)
        return std::nullopt;
    // Masking the two's-complement bits keeps a signed text such as "-00001"
    // within the channels.
    const auto value = std::uint64_t(*parsed);
    if (digits.size() == 6)
        return rgbColor(((value >> 16) & 0xFF) / 255.0, ((value >> 8) & 0xFF) / 255.0, (value & 0xFF) / 255.0, alpha);
    // Multiplying by 17 doubles the digit, as 0xA * 17 = 170 = 0xAA, so "abc" gives the same
    // colour as "aabbcc".
    if (digits.size() == 3)
        return rgbColor(((value >> 8) & 0xF) * 17 / 255.0, ((value >> 4) & 0xF) * 17 / 255.0, (value & 0xF) * 17 / 255.0,
                        alpha);
    return std::nullopt;
}

std::optional<QColor> colorFromHexString(const QString &text)
{
    return colorFromHexString(text, 1.0f);
}

std::optional<QColor> colorFromHexValue(std::int64_t value, float alpha)
{
    // The cast sends negative numbers to the top of the unsigned range, so one comparison refuses
    // both ends. After it, value >> 16 is at most 255 and needs no mask.
    if (std::uint64_t(value) > 0xFFFFFFu)
        return std::nullopt;
    return rgbColor((value >> 16) / 255.0, ((value >> 8) & 0xFF) / 255.0, (value & 0xFF) / 255.0, alpha);
}

std::optional<QColor> colorFromHexValue(std::int64_t value)
{
    return colorFromHexValue(value, 1.0f);
}

QString cssRgba(const QColor &color)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alpha());
}

QString hexString(const QColor &color)
{
    // From the 16-bit channels in integer arithmetic: an 8-bit colour comes
    // back exactly, and 0.5 still truncates to 127.
    const QRgba64 c = color.isValid() ? color.toRgb().rgba64() : QRgba64::fromRgba64(0, 0, 0, 0);
    // An 8-bit level v is held as v * 257, and 257 * 255 = 65535, so the division gives v back:
    // 128 is held as 32896 and returns as 128. Alpha is dropped, and an invalid colour gives
    // "#000000".
    const auto to8 = [](quint16 v) { return unsigned(v) * 255u / 65535u; };
    const unsigned rgb = (to8(c.red()) << 16) | (to8(c.green()) << 8) | to8(c.blue());
    return QStringLiteral("#%1").arg(rgb, 6, 16, QLatin1Char('0'));
}

double relativeLuminance(const QColor &color)
{
    const QColor c = color.toRgb();
    // Undoes the sRGB curve, because the weights below apply to linear light. They add up to 1, so
    // white gives 1 and black 0.
    const auto linear = [](float v) {
        return v <= 0.04045f ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

QColor composedOver(const QColor &top, const QColor &below)
{
    // Only the top colour's alpha is used and the result is opaque, so the lower colour should be
    // opaque already; contrastRatio and readableColor see to that first.
    const QColor t = top.toRgb();
    const QColor b = below.toRgb();
    const float a = t.alphaF();
    return QColor::fromRgbF(t.redF() * a + b.redF() * (1 - a), t.greenF() * a + b.greenF() * (1 - a),
                            t.blueF() * a + b.blueF() * (1 - a));
}

namespace {
// Text is read against what shows through, so the background counts as opaque.
QColor opaqueBackground(const QColor &color)
{
    QColor c = color.toRgb();
    c.setAlphaF(1);
    return c;
}
} // namespace

double contrastRatio(const QColor &text, const QColor &background)
{
    const QColor below = opaqueBackground(background);
    const double l1 = relativeLuminance(composedOver(text, below));
    const double l2 = relativeLuminance(below);
    // Putting the lighter one on top makes the order of the two irrelevant, and 0.05 keeps the
    // divisor above zero: white on black is 1.05 / 0.05 = 21.
    return (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05);
}

QColor readableColor(const QColor &preferred, const QColor &background, double ratio)
{
    // A colour that already reads is returned untouched, its alpha included; the adjusted results
    // further down are opaque.
    if (contrastRatio(preferred, background) >= ratio)
        return preferred;
    const QColor below = opaqueBackground(background);
    const QColor start = composedOver(preferred, below);
    // Towards whichever end reads better on this background.
    const QColor end = contrastRatio(Qt::black, below) >= contrastRatio(Qt::white, below) ? QColor(Qt::black)
                                                                                            : QColor(Qt::white);
    const auto mix = [&](double t) {
        return QColor::fromRgbF(float(start.redF() + (end.redF() - start.redF()) * t),
                                float(start.greenF() + (end.greenF() - start.greenF()) * t),
                                float(start.blueF() + (end.blueF() - start.blueF()) * t));
    };
    // A little beyond the ratio: a picture rounds each channel to a whole
    // level.
    const double aim = ratio + 0.05;
    // If even the better end misses the aim, there is nothing to search for. Past this point the
    // end colour is known to pass, which the search relies on.
    if (contrastRatio(end, below) < aim)
        return end;
    // The least step along the way that reads, so the hue stays as near as
    // it can.
    double low = 0;
    double high = 1;
    // Halves the interval 16 times, down to 1/65536 of the way. High moves only to points that
    // meet the aim, so high is what gets returned and not the last middle, which may have failed.
    for (int i = 0; i < 16; ++i) {
        const double middle = (low + high) / 2;
        (contrastRatio(mix(middle), below) >= aim ? high : low) = middle;
    }
    return mix(high);
}

QColor readableTextColor(const QColor &preferred, const QColor &background)
{
    return readableColor(preferred, background, readableContrast);
}
