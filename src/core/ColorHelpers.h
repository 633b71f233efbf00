#pragma once

#include "core/ColorComponents.h"

#include <QColor>
#include <QString>
#include <QVariantList>

#include <cstdint>
#include <optional>

// Conversions between QColor and the stored forms of a colour. An invalid
// QColor stands for a colour without components.

// [red, green, blue, alpha] as doubles; empty for an invalid colour.
QVariantList colorComponentsArray(const QColor &color);
// Only exactly four finite numbers make a colour (held to [0, 1]); anything
// else gives the invalid colour so the caller keeps its default.
QColor colorFromComponentsArray(const QVariantList &components);

// Four zeros for an invalid colour.
ColorComponents makeColorComponents(const QColor &color);

// "#RRGGBB", "RRGGBB", "#RGB" or "RGB" (either letter case); none otherwise.
std::optional<QColor> colorFromHexString(const QString &text, float alpha);
std::optional<QColor> colorFromHexString(const QString &text);
// 0 to 0xFFFFFF as 0xRRGGBB; none otherwise.
std::optional<QColor> colorFromHexValue(std::int64_t value);
std::optional<QColor> colorFromHexValue(std::int64_t value, float alpha);

// "#rrggbb" in lower case, each component truncated to 0..255.
QString hexString(const QColor &color);
// The colour as a style sheet writes it, "rgba(r, g, b, a)" in 0..255.
QString cssRgba(const QColor &color);

// Readability of text by the WCAG measure: relative luminance of an opaque
// colour, and the contrast ratio of two (1 to 21). A translucent colour is
// measured as laid over the one below it.
double relativeLuminance(const QColor &color);
double contrastRatio(const QColor &text, const QColor &background);
QColor composedOver(const QColor &top, const QColor &below);
// Normal text reads at 4.5:1 (WCAG AA); an icon, a ring, an indicator or a
// field's outline at 3:1.
inline constexpr double readableContrast = 4.5;
inline constexpr double readableMarkContrast = 3.0;
// The preferred colour when it reads on the background; else the same hue
// taken towards black or white, just far enough to read. The background is
// taken as opaque.
QColor readableTextColor(const QColor &preferred, const QColor &background);
// The same at another ratio.
QColor readableColor(const QColor &preferred, const QColor &background, double ratio);
