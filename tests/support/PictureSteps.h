#pragma once

// Waits on what a window shows: a step of a walk-through counts as done once
// its picture has been drawn and has come to rest, however long a busy
// machine takes to draw it.

#include "X11Process.h"

#include <QImage>
#include <QRect>
#include <QString>

namespace tempelo_test {

// The part `area` of `picture`; all of it when `area` is null.
inline QImage partOf(const QImage &picture, const QRect &area)
{
    return area.isNull() ? picture : picture.copy(area);
}

// One grab of `window` as it is now.
inline QImage grabOf(const QString &window)
{
    return grabUntil(window, [](const QImage &) { return true; });
}

// Grabs `window` until its part `area` (all of it when null) differs from
// `before` and two grabs in a row show it alike: what the last action
// started has been drawn and has come to rest. A part that moves on its own
// (a clock's hand, a ticking time) is kept out of `area`. True when that held
// in time; `last` gets the last grab of the whole window.
inline bool changedAndSettled(const QString &window, const QImage &before, const QRect &area = QRect(),
                              QImage *last = nullptr, int milliseconds = stretched(20000))
{
    QImage previous;
    bool held = false;
    const QImage grab = grabUntil(
        window,
        [&](const QImage &picture) {
            const QImage part = partOf(picture, area);
            held = part != before && part == previous;
            previous = part;
            return held;
        },
        milliseconds);
    if (last)
        *last = grab;
    return held;
}

} // namespace tempelo_test
