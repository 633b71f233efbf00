#pragma once

// Waits on what a window shows where a step changes only a part of it: the
// rest may move on its own meanwhile (a blinking text cursor, a ticking hand).

#include "X11Process.h"

#include <QImage>
#include <QRect>

#include <functional>

namespace tempelo_test {

// One grab of `window` as it is now; null when none could be made.
inline QImage grabOf(const QString &window)
{
    return grabUntil(window, [](const QImage &) { return true; }, stretched(10000));
}

// Whether two grabs show the same in `region` (all of them when null).
inline bool alikeIn(const QImage &a, const QImage &b, const QRect &region = {})
{
    if (region.isNull())
        return a == b;
    return a.copy(region) == b.copy(region);
}

// The smallest rectangle holding every pixel in which two grabs of one
// window differ; null when they are alike or not of one size.
inline QRect changedArea(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return {};
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    QRect area;
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int column = 0; column < x.width(); ++column)
            if (p[column] != q[column])
                area |= QRect(column, row, 1, 1);
    }
    return area;
}

// Alike in `region` (all of it when null) but, at most, for a text cursor:
// a line a pixel or two wide, which blinks, and which a window given the
// keyboard back may draw lit or not.
inline bool alikeButForACaret(const QImage &a, const QImage &b, const QRect &region = {})
{
    const QRect whole(QPoint(0, 0), a.size());
    const QRect in = region.isNull() ? whole : region & whole;
    const QRect changed = changedArea(a.copy(in), b.copy(in));
    return a.size() == b.size() && (changed.isNull() || (changed.width() <= 2 && changed.height() <= 40));
}

// Grabs `window` until a grab shows what `shows` tells and is the same as
// the grab before it in `region` (all of it when null): the step is drawn
// and at rest. The last grab; `held` tells whether that was in time.
inline QImage grabAtRestIn(const QString &window, const QRect &region, const std::function<bool(const QImage &)> &shows,
                           bool *held, int milliseconds)
{
    QImage last;
    *held = false;
    return grabUntil(
        window,
        [&](const QImage &now) {
            *held = shows(now) && alikeIn(now, last, region);
            last = now;
            return *held;
        },
        milliseconds);
}

// Grabs `window` until what it shows in `region` (all of it when null)
// differs from `before` and is the same in two grabs in a row: the step has
// been drawn and what it started (a slide, a fade) has come to rest. A
// picture seen only once (what a closed window left behind until the
// repaint) does not count. `shown` gets the last grab. False when that was not in time.
inline bool grabChangedAndSettled(const QString &window, const QImage &before, const QRect &region = {},
                                  QImage *shown = nullptr, int milliseconds = stretched(20000))
{
    bool held = false;
    const QImage grab = grabAtRestIn(
        window, region, [&](const QImage &now) { return !alikeIn(now, before, region); }, &held, milliseconds);
    if (shown)
        *shown = grab;
    return held;
}

// Whether a grab holds more than one colour in `region` (all of it when
// null): something has been drawn there, not only a fill.
inline bool drawnIn(const QImage &grab, const QRect &region = {})
{
    const QImage part = grab.copy(region);
    for (int y = 0; y < part.height(); ++y) {
        for (int x = 0; x < part.width(); ++x) {
            if (part.pixel(x, y) != part.pixel(0, 0))
                return true;
        }
    }
    return false;
}

// Grabs `window` until what it shows in `region` is alike in two grabs in a
// row and holds more than one colour there: drawn, and at rest. Empty when
// it was not in time.
inline QImage drawnAndSettledIn(const QString &window, const QRect &region, int milliseconds = stretched(20000))
{
    bool held = false;
    const QImage grab = grabAtRestIn(
        window, region, [&](const QImage &now) { return drawnIn(now, region); }, &held, milliseconds);
    return held ? grab : QImage();
}

} // namespace tempelo_test
