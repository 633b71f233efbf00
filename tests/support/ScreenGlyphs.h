#pragma once

// Reads what the X server shows as a user's eyes would: a grab of the
// screen, the glyphs and marks in an area found by their pixels (connected
// regions that stand out from the ground around them), and each one's
// contrast, its core colour against the ground beside it. Nothing here asks
// a widget for a colour; where a text or a mark lies is all a caller gives.

#include "ProgramProcess.h"
#include "core/ColorHelpers.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace tempelo_test {

// What the screen shows in `area` (logical pixels of the screen), at the
// screen's own pixels: the picture's ratio says how many a logical one holds.
inline QImage screenGrab(const QRect &area)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    const QRect clipped = area.intersected(screen->geometry());
    QImage picture = screen->grabWindow(0, clipped.x(), clipped.y(), clipped.width(), clipped.height())
                         .toImage()
                         .convertToFormat(QImage::Format_RGB32);
    if (picture.devicePixelRatio() == 1.0 && picture.width() > clipped.width())
        picture.setDevicePixelRatio(qreal(picture.width()) / clipped.width());
    return picture;
}

// Grabs `area` until it has stayed alike for `still` milliseconds over
// several grabs (what slides or fades has come to rest, and a loaded machine
// that drew nothing between two grabs is not taken for rest), at most for
// `milliseconds`; the last grab (a window that never rests, the ringing
// window's pulse, is read as it last showed). Both stretch with the load of
// the moment: a machine busy with other tests leaves a fade's frames, or the
// first paint of what was just shown, further apart than 300 ms.
inline QImage settledScreenGrab(const QRect &area, int milliseconds = 4000, int still = 300)
{
    milliseconds = stretched(milliseconds);
    still = stretched(still);
    QImage last = screenGrab(area);
    QElapsedTimer waited, alike;
    waited.start();
    alike.start();
    while (waited.elapsed() < milliseconds) {
        QTest::qWait(80);
        QImage now = screenGrab(area);
        if (now != last) {
            last = std::move(now);
            alike.restart();
        } else if (alike.elapsed() >= still) {
            break;
        }
    }
    return last;
}

// A glyph or a mark found by its pixels.
struct Glyph
{
    QRect box; // in the picture's pixels
    int pixels = 0;
    QColor core;
    QColor ground;
    double contrast = 1;
};

namespace glyphs_detail {

inline int channelDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// The commonest colour of an area, near colours (a gradient's dither)
// counted together; of those, the one seen most (not the first seen, which
// may be the edge of a faint ring).
inline QRgb commonestIn(const QImage &picture, const QRect &area, const std::vector<char> *skip = nullptr,
                        const QRect &skipFrame = {})
{
    const QRect r = area.intersected(picture.rect());
    const auto bandOf = [](QRgb c) { return quint32((qRed(c) >> 3) << 10 | (qGreen(c) >> 3) << 5 | (qBlue(c) >> 3)); };
    QHash<quint32, int> counts;
    QHash<QRgb, int> exact;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = r.left(); x <= r.right(); ++x) {
            if (skip && skipFrame.contains(x, y)
                && (*skip)[size_t((y - skipFrame.top()) * skipFrame.width() + (x - skipFrame.left()))])
                continue;
            const QRgb c = line[x] | 0xff000000u;
            ++counts[bandOf(c)];
            ++exact[c];
        }
    }
    quint32 best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    if (most < 0)
        return 0xff000000u;
    QRgb colour = 0xff000000u;
    int seen = -1;
    for (auto it = exact.cbegin(); it != exact.cend(); ++it) {
        const QRgb c = it.key();
        if (bandOf(c) == best && it.value() > seen) {
            seen = it.value();
            colour = c;
        }
    }
    return colour;
}

} // namespace glyphs_detail

// Every glyph or mark in `area` (the picture's pixels): pixels that differ
// from the ground of their part of the area, joined to their neighbours.
// Fewer than `smallest` pixels is a speck (a fringe, a stray dot), not read.
// The ground is the commonest colour of each `tile` logical pixels square
// (with half a tile round it): large enough that a mark's body is not its
// ground, small enough that a gradient's slope is.
// A pixel is ink when one of its channels is more than `differs` from the
// ground's: small enough for a white text on a near-white ground.
inline QList<Glyph> glyphsIn(const QImage &picture, const QRect &area, int smallest, int tile = 24, int differs = 20)
{
    using namespace glyphs_detail;
    const QRect r = area.intersected(picture.rect());
    QList<Glyph> found;
    if (r.isEmpty())
        return found;
    // The ground in tiles, so a gradient's slope is ground and not a glyph.
    tile = std::max(tile, int(tile * picture.devicePixelRatio()));
    const int cols = (r.width() + tile - 1) / tile;
    const int rows = (r.height() + tile - 1) / tile;
    std::vector<QRgb> grounds(size_t(cols * rows));
    for (int ty = 0; ty < rows; ++ty)
        for (int tx = 0; tx < cols; ++tx) {
            // A tile with the half-tile round it: a glyph filling one tile
            // still lies on the ground of its neighbours.
            const QRect t(r.left() + tx * tile - tile / 2, r.top() + ty * tile - tile / 2, tile * 2, tile * 2);
            grounds[size_t(ty * cols + tx)] = commonestIn(picture, t.intersected(r));
        }
    std::vector<char> ink(size_t(r.width() * r.height()), 0);
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb ground = grounds[size_t(((y - r.top()) / tile) * cols + (x - r.left()) / tile)];
            if (channelDistance(line[x], ground) > differs)
                ink[size_t((y - r.top()) * r.width() + (x - r.left()))] = 1;
        }
    }
    std::vector<char> seen(ink.size(), 0);
    std::vector<QPoint> stack;
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x) {
            const size_t at = size_t(y * r.width() + x);
            if (!ink[at] || seen[at])
                continue;
            QList<QPoint> members;
            stack.assign(1, QPoint(x, y));
            seen[at] = 1;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                members << p;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = p.x() + dx, ny = p.y() + dy;
                        if (nx < 0 || ny < 0 || nx >= r.width() || ny >= r.height())
                            continue;
                        const size_t n = size_t(ny * r.width() + nx);
                        if (ink[n] && !seen[n]) {
                            seen[n] = 1;
                            stack.emplace_back(nx, ny);
                        }
                    }
            }
            if (members.size() < smallest)
                continue;
            Glyph glyph;
            glyph.pixels = int(members.size());
            QRect box;
            for (const QPoint &p : std::as_const(members))
                box |= QRect(p + r.topLeft(), QSize(1, 1));
            glyph.box = box;
            // The ground beside it: round its box, leaving out every inked
            // pixel (its own and its neighbours').
            const int margin = std::max(2, int(2 * picture.devicePixelRatio()));
            const QRect beside = box.adjusted(-margin, -margin, margin, margin).intersected(r);
            glyph.ground = QColor(commonestIn(picture, beside, &ink, r));
            double best = 1;
            QRgb core = picture.pixel(members.first() + r.topLeft());
            for (const QPoint &p : std::as_const(members)) {
                const QRgb c = picture.pixel(p + r.topLeft());
                const double ratio = contrastRatio(QColor(c), glyph.ground);
                if (ratio > best) {
                    best = ratio;
                    core = c;
                }
            }
            glyph.core = QColor(core);
            glyph.contrast = best;
            found << glyph;
        }
    return found;
}

// A text drawn on a glow of its own colour (a chosen part of a sketch), read
// as the eye parts it: its strokes are the pixels of its core colour, the
// colour furthest from what lies round the area (the commonest colour of
// its edge); its ground is what lies right beside them, one to two logical
// pixels off, glow or page. None when no glow fills the area: what differs
// from its edge is then a flat fill (a lit band), or the strokes alone with
// their soft edges.
inline std::optional<Glyph> textOnItsGlow(const QImage &picture, const QRect &area, int differs = 24)
{
    using namespace glyphs_detail;
    const QRect r = area.intersected(picture.rect());
    if (r.width() < 3 || r.height() < 3)
        return std::nullopt;
    const auto at = [&](int x, int y) { return picture.pixel(x + r.left(), y + r.top()) | 0xff000000u; };
    std::vector<char> inside(size_t(r.width() * r.height()), 0);
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x)
            inside[size_t(y * r.width() + x)] = x > 0 && y > 0 && x < r.width() - 1 && y < r.height() - 1;
    const QColor round(commonestIn(picture, r, &inside, r));
    QRgb core = at(0, 0);
    double strongest = 1;
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x)
            if (const double ratio = contrastRatio(QColor(at(x, y)), round); ratio > strongest) {
                strongest = ratio;
                core = at(x, y);
            }
    // The strokes, and the glow: what differs from the edge and is no stroke.
    std::vector<char> stroke(inside.size(), 0), glow(inside.size(), 0);
    int strokes = 0, glowing = 0;
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x) {
            const QRgb c = at(x, y);
            const size_t i = size_t(y * r.width() + x);
            if (channelDistance(c, core) <= differs) {
                stroke[i] = 1;
                ++strokes;
            } else if (channelDistance(c, round.rgb()) > 10) {
                glow[i] = 1;
                ++glowing;
            }
        }
    if (strokes == 0 || glowing < 2 * strokes)
        return std::nullopt;
    // A glow slopes from the strokes to the ground; a fill is one colour.
    std::vector<char> notGlow(glow.size());
    std::transform(glow.cbegin(), glow.cend(), notGlow.begin(), [](char g) { return char(!g); });
    const QRgb fill = commonestIn(picture, r, &notGlow, r);
    int flat = 0;
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x)
            flat += glow[size_t(y * r.width() + x)] && channelDistance(at(x, y), fill) <= 4;
    if (3 * flat >= 2 * glowing)
        return std::nullopt;
    // Right beside the strokes: one to two logical pixels off them.
    const int near = std::max(1, int(std::lround(picture.devicePixelRatio())));
    std::vector<int> off(inside.size(), std::numeric_limits<int>::max());
    std::vector<QPoint> front;
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x)
            if (stroke[size_t(y * r.width() + x)]) {
                off[size_t(y * r.width() + x)] = 0;
                front.emplace_back(x, y);
            }
    for (int step = 1; step <= 2 * near && !front.empty(); ++step) {
        std::vector<QPoint> next;
        for (const QPoint &p : front)
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = p.x() + dx, ny = p.y() + dy;
                    if (nx < 0 || ny < 0 || nx >= r.width() || ny >= r.height())
                        continue;
                    int &d = off[size_t(ny * r.width() + nx)];
                    if (d > step) {
                        d = step;
                        next.emplace_back(nx, ny);
                    }
                }
        front = std::move(next);
    }
    std::vector<char> notBeside(inside.size());
    for (size_t i = 0; i < off.size(); ++i)
        notBeside[i] = char(off[i] < near || off[i] > 2 * near);
    if (std::find(notBeside.cbegin(), notBeside.cend(), 0) == notBeside.cend())
        return std::nullopt;
    Glyph glyph;
    glyph.ground = QColor(commonestIn(picture, r, &notBeside, r));
    glyph.contrast = 1;
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x)
            if (stroke[size_t(y * r.width() + x)]) {
                ++glyph.pixels;
                glyph.box |= QRect(x + r.left(), y + r.top(), 1, 1);
                if (const double ratio = contrastRatio(QColor(at(x, y)), glyph.ground); ratio > glyph.contrast) {
                    glyph.contrast = ratio;
                    glyph.core = QColor(at(x, y));
                }
            }
    return glyph;
}

// Where the painted pixels of an area lie: the box of every glyph in it.
inline QRect paintedExtent(const QImage &picture, const QRect &area)
{
    QRect box;
    for (const Glyph &glyph : glyphsIn(picture, area, 2))
        box |= glyph.box;
    return box;
}

} // namespace tempelo_test
