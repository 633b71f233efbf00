#pragma once

// What a focus mark does to the pixels of a control: how many it changed and
// how well they read against what they covered.

#include "core/ColorHelpers.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace tempelo_test {

struct MarkMeasure
{
    int changed = 0;
    // The median contrast of each changed pixel with the pixel it covered.
    double contrast = 1.0;
};

// Compares two pictures of one window, before and after a control took the
// focus, within `area` of both.
inline MarkMeasure measureMark(const QImage &before, const QImage &after, const QRect &area)
{
    const QRect r = area.intersected(before.rect()).intersected(after.rect());
    std::vector<double> contrasts;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y))
                contrasts.push_back(contrastRatio(QColor(after.pixel(x, y)), QColor(before.pixel(x, y))));
    if (contrasts.empty())
        return {};
    const auto middle = contrasts.begin() + std::ptrdiff_t(contrasts.size() / 2);
    std::nth_element(contrasts.begin(), middle, contrasts.end());
    return {int(contrasts.size()), *middle};
}

// The area of `control` in `window`'s pictures.
inline QRect areaIn(const QWidget *window, const QWidget *control)
{
    return {control->mapTo(window, QPoint(0, 0)), control->size()};
}

} // namespace tempelo_test
