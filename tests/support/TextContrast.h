#pragma once

// How well a text or a mark reads in a picture of a window.

#include "core/ColorHelpers.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QSet>

#include <algorithm>

namespace tempelo_test {

// The commonest colour in `area` of a picture: the ground a text lies on.
inline QColor commonestColour(const QImage &picture, const QRect &area)
{
    const QRect r = area.intersected(picture.rect());
    QHash<QRgb, int> counts;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[picture.pixel(x, y) | 0xff000000u];
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    return QColor(background);
}

// How well the text in `area` of a picture reads: its commonest colour is
// the background, and the text's colour is the one that stands out most from
// it (the cores of the glyphs, drawn at full strength).
inline double contrastIn(const QImage &picture, const QRect &area)
{
    const QColor background = commonestColour(picture, area);
    const QRect r = area.intersected(picture.rect());
    QSet<QRgb> colours;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            colours.insert(picture.pixel(x, y) | 0xff000000u);
    double best = 1;
    for (const QRgb colour : std::as_const(colours))
        best = std::max(best, contrastRatio(QColor(colour), background));
    return best;
}

} // namespace tempelo_test
