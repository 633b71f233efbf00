/*
 * Converts between QColor and the four stored floats, bringing the values into range only on the
 * way back to a QColor.
 */
#include "core/ColorComponents.h"

#include <algorithm>
#include <cmath>

namespace {
float unitInterval(float v)
{
    // NaN is caught first because comparisons with it are false, so clamping could not bring it
    // into range.
    return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}
} // namespace

ColorComponents ColorComponents::fromColor(const QColor &color)
{
    if (!color.isValid())
        return {};
    const QColor rgb = color.toRgb();
    return {rgb.alphaF(), rgb.redF(), rgb.greenF(), rgb.blueF()};
}

QColor ColorComponents::toColor() const
{
    return QColor::fromRgbF(unitInterval(m_red), unitInterval(m_green), unitInterval(m_blue), unitInterval(m_alpha));
}
