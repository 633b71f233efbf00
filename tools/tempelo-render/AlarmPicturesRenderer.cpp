/*
 * Paints a fixed table of scenes, each into its own image file in a folder. renderAlarmPictures
 * checks the options and walks the table; drawPicture prepares a square image, scales the painter
 * so that a scene works in 300-unit coordinates at whatever pixel size, and calls the scene's
 * function. The scenes paint from back to front, so the order of calls within one is its layering.
 * The painter's pen and brush are shared state: helpers such as glow and disc leave them changed,
 * and code that strokes or fills after them has to set its own.
 */
#include "RendererRegistry.h"

#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>

#include <cmath>
#include <numbers>

// The pictures an alarm can carry ("alarm1" to "alarm24") and the picture an
// alarm shows when its own is missing ("defaultAlarm"): small flat scenes of
// gradients and vector shapes, drawn on a 300-unit canvas from fixed numbers
// so that running this again gives the same pictures. They are committed
// under resources/AlarmImages; run this only to change them.
namespace {

constexpr double canvas = 300;
constexpr double pi = std::numbers::pi;

// The y axis points down, so angles grow clockwise from three o'clock and -90 is straight up:
// polar({150, 140}, 66, -90) is (150, 74). QPainter's own arcs count the other way round.
QPointF polar(const QPointF &centre, double radius, double degrees)
{
    const double a = degrees * pi / 180.0;
    return {centre.x() + radius * std::cos(a), centre.y() + radius * std::sin(a)};
}

// The whole canvas is filled whatever the range; from and to only bound the blend, and beyond them
// the end colours go on unchanged. With 0 and 180, all below 180 is the plain bottom colour.
void verticalGradient(QPainter &p, const QColor &top, const QColor &bottom, double from = 0, double to = canvas)
{
    QLinearGradient g(0, from, 0, to);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(QRectF(0, 0, canvas, canvas), g);
}

// The colour is taken by value because its alpha is cleared for the outer stop. Keeping the same
// red, green and blue at both stops makes the glow fade out without shifting in hue, and as the
// ellipse ends where the gradient does, no rim shows.
void glow(QPainter &p, const QPointF &centre, double radius, QColor colour)
{
    QRadialGradient g(centre, radius);
    g.setColorAt(0, colour);
    colour.setAlpha(0);
    g.setColorAt(1, colour);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
}

void disc(QPainter &p, const QPointF &centre, double radius, const QBrush &brush)
{
    p.setPen(Qt::NoPen);
    p.setBrush(brush);
    p.drawEllipse(centre, radius, radius);
}

// Walks round the centre, switching between the outer and the inner radius, so a star of n points
// has 2n corners, 180 / n degrees apart. Four points give eight corners at 45 degree steps, the
// first one straight up with the default turn.
QPainterPath starPath(const QPointF &centre, double outer, double inner, int points, double turn = -90)
{
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const QPointF pt = polar(centre, i % 2 ? inner : outer, turn + i * 180.0 / points);
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

// A puffy cloud: overlapping circles on a flat base, filled as one shape.
QPainterPath cloudPath(const QPointF &base, double scale)
{
    QPainterPath path;
    // With the default odd-even rule the places where two circles overlap would become holes.
    path.setFillRule(Qt::WindingFill);
    // Offsets from the base point at scale 1. The cloud reaches 58 units to the left (-38 - 20),
    // to the right (42 + 16) and upwards (-30 - 28), which helps when placing one near an edge.
    const struct
    {
        double x, y, r;
    } puffs[] = {{-38, -14, 20}, {-12, -30, 28}, {20, -24, 24}, {42, -10, 16}};
    for (const auto &puff : puffs)
        path.addEllipse(base + QPointF(puff.x, puff.y) * scale, puff.r * scale, puff.r * scale);
    path.addRoundedRect(QRectF(base + QPointF(-56, -20) * scale, QSizeF(114, 20) * scale), 10 * scale, 10 * scale);
    return path.simplified();
}

// The same outline is filled first in faint black, 4 units lower at scale 1, so a thin shade shows
// under the cloud. Through a translucent colour the shade shows a little inside the cloud as well.
void cloud(QPainter &p, const QPointF &base, double scale, const QColor &colour)
{
    p.setPen(Qt::NoPen);
    p.fillPath(cloudPath(base + QPointF(0, 4 * scale), scale), QColor(0, 0, 0, 22));
    p.fillPath(cloudPath(base, scale), colour);
}

// A few small stars at fixed places, as in a night sky.
void starField(QPainter &p, const QColor &colour, int count, double maxY)
{
    // A small fixed sequence keeps the sky the same from run to run.
    unsigned seed = 7;
    // Unsigned overflow wraps by definition, which this generator relies on. The low 8 bits are
    // dropped because with a power-of-two modulus they repeat after short cycles. The result runs
    // from 0 to 0.9999.
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return double((seed >> 8) % 10000) / 10000.0;
    };
    // A star uses up four numbers: two for its place, one for its radius (0.7 to just under 2.3)
    // and one for its opacity. One more call to next() in here would move the stars that follow.
    // As the seed is the same in each call, scenes with the same maxY share their first stars: the
    // 60 of snowflakes are also the first 60 places in moonAndStars and planet.
    for (int i = 0; i < count; ++i) {
        const QPointF at(10 + next() * (canvas - 20), 8 + next() * (maxY - 8));
        const double r = 0.7 + next() * 1.6;
        QColor c = colour;
        c.setAlphaF(0.45 + next() * 0.55);
        disc(p, at, r, c);
    }
}

// Draws a round gradient of radius rx and squashes it to the height ry. The shift to the centre
// and back makes the squash happen about the centre, which would otherwise move towards the top.
// rx is a divisor and must not be zero. The caller's pen, brush and transform come back at the
// end.
void softShadow(QPainter &p, const QPointF &centre, double rx, double ry, int alpha = 50)
{
    QRadialGradient g(centre, rx);
    g.setColorAt(0, QColor(0, 0, 0, alpha));
    g.setColorAt(1, QColor(0, 0, 0, 0));
    p.save();
    p.translate(centre);
    p.scale(1, ry / rx);
    p.translate(-centre);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, rx, rx);
    p.restore();
}

QPen roundPen(const QColor &colour, double width)
{
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

void sunrise(QPainter &p)
{
    // The sky ends at 190, the horizon, and the sea's gradient starts there; the two numbers have
    // to move together.
    QLinearGradient sky(0, 0, 0, 190);
    sky.setColorAt(0, QColor(0x2b, 0x3a, 0x67));
    sky.setColorAt(0.55, QColor(0xe9, 0x7a, 0x6b));
    sky.setColorAt(1, QColor(0xff, 0xc8, 0x7a));
    p.fillRect(QRectF(0, 0, canvas, 190), sky);
    // Glow and sun are centred on the horizon, and the sea painted after them hides their lower
    // halves.
    glow(p, {150, 190}, 150, QColor(255, 220, 150, 170));
    disc(p, {150, 190}, 46, QColor(0xff, 0xe4, 0x9a));
    QLinearGradient sea(0, 190, 0, canvas);
    sea.setColorAt(0, QColor(0xd9, 0x8a, 0x6e));
    sea.setColorAt(1, QColor(0x3a, 0x3f, 0x6b));
    p.fillRect(QRectF(0, 190, canvas, 110), sea);
    // The sun's path on the water.
    for (int i = 0; i < 7; ++i) {
        const double y = 198 + i * 12;
        // Each strip is narrower and fainter than the one above: the first is 80 wide with alpha
        // 200 at 198, the last (i = 6) is 32 wide with alpha 68 at 270. More than ten strips would
        // bring the width to zero or below.
        const double half = 40 - i * 4;
        p.fillRect(QRectF(150 - half, y, half * 2, 3), QColor(255, 228, 160, 200 - i * 22));
    }
    // The path is left open; filling closes it with a straight line back to the start, here the
    // canvas's left edge.
    QPainterPath hills;
    hills.moveTo(0, 215);
    hills.cubicTo(50, 185, 80, 200, 110, 212);
    hills.lineTo(110, 300);
    hills.lineTo(0, 300);
    p.fillPath(hills, QColor(0x2a, 0x2c, 0x4a));
    QPainterPath right;
    right.moveTo(300, 205);
    right.cubicTo(260, 190, 230, 205, 205, 222);
    right.lineTo(205, 300);
    right.lineTo(300, 300);
    p.fillPath(right, QColor(0x32, 0x33, 0x55));
}

void moonAndStars(QPainter &p)
{
    verticalGradient(p, QColor(0x0d, 0x15, 0x33), QColor(0x2e, 0x3f, 0x7a));
    starField(p, QColor(0xff, 0xf8, 0xe0), 70, 300);
    // Only the first entry names std::tuple; the others are converted to its type. The inner
    // radius of 0.38 r gives slim four-pointed sparkles.
    for (const auto &[x, y, r] : {std::tuple{60.0, 70.0, 9.0}, {235.0, 220.0, 7.0}, {80.0, 235.0, 6.0}})
        p.fillPath(starPath({x, y}, r, r * 0.38, 4, -90), QColor(0xff, 0xf4, 0xc8));
    glow(p, {170, 130}, 110, QColor(255, 240, 190, 70));
    QPainterPath moon;
    moon.addEllipse(QPointF(170, 130), 62, 62);
    QPainterPath bite;
    bite.addEllipse(QPointF(198, 108), 56, 56);
    // The crescent is the moon's disc with a second, shifted disc cut out of its path. Nothing is
    // painted over the cut part, so the glow and stars behind it stay visible.
    p.fillPath(moon.subtracted(bite), QColor(0xff, 0xe9, 0xa8));
}

void coffeeCup(QPainter &p)
{
    verticalGradient(p, QColor(0xf6, 0xe3, 0xc8), QColor(0xe2, 0xbb, 0x8f));
    softShadow(p, {150, 236}, 110, 18, 60);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xfa, 0xf6, 0xf0));
    p.drawEllipse(QPointF(150, 230), 100, 20);
    // Handle, drawn first so the cup covers its root.
    p.setPen(QPen(QColor(0x8a, 0x4b, 0x2c), 14));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(208, 168), 26, 24);
    QPainterPath cup;
    cup.moveTo(82, 120);
    cup.lineTo(218, 120);
    cup.cubicTo(216, 190, 196, 222, 150, 222);
    cup.cubicTo(104, 222, 84, 190, 82, 120);
    QLinearGradient body(82, 0, 218, 0);
    body.setColorAt(0, QColor(0xb0, 0x5d, 0x33));
    body.setColorAt(1, QColor(0x7e, 0x3e, 0x22));
    p.setPen(Qt::NoPen);
    p.fillPath(cup, body);
    p.setBrush(QColor(0x4a, 0x27, 0x16));
    // The half width of 68 matches the cup's mouth, which runs from 82 to 218.
    p.drawEllipse(QPointF(150, 121), 68, 11);
    p.setPen(roundPen(QColor(255, 255, 255, 170), 6));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        const double x = 122 + i * 28;
        QPainterPath steam;
        steam.moveTo(x, 100);
        // The two control points lie 14 units to either side of x, which bends the line into an S.
        steam.cubicTo(x - 14, 84, x + 14, 70, x, 52);
        p.drawPath(steam);
    }
}

void mountains(QPainter &p)
{
    verticalGradient(p, QColor(0x8e, 0xc5, 0xfc), QColor(0xe0, 0xf0, 0xff));
    disc(p, {232, 70}, 24, QColor(255, 255, 255, 220));
    // The top sits midway between left and right. The snow cap's outer corners lie the fraction t
    // down both flanks, so they stay on the rock's outline for any size. For the first peak, mid
    // is 80 and the right corner is at x = 80 + 120 * 0.28 = 113.6, y = 90 + 170 * 0.28 = 137.6;
    // the points between are set higher, at 128.1, for a ragged edge.
    const auto peak = [&p](double left, double top, double right, double base, const QColor &rock, bool snow) {
        const double mid = (left + right) / 2;
        QPainterPath m;
        m.moveTo(left, base);
        m.lineTo(mid, top);
        m.lineTo(right, base);
        m.closeSubpath();
        p.fillPath(m, rock);
        if (snow) {
            const double t = 0.28;
            QPainterPath cap;
            cap.moveTo(mid, top);
            cap.lineTo(mid + (right - mid) * t, top + (base - top) * t);
            cap.lineTo(mid + (right - mid) * t * 0.4, top + (base - top) * t * 0.8);
            cap.lineTo(mid, top + (base - top) * t);
            cap.lineTo(mid - (mid - left) * t * 0.4, top + (base - top) * t * 0.8);
            cap.lineTo(mid - (mid - left) * t, top + (base - top) * t);
            cap.closeSubpath();
            p.fillPath(cap, QColor(0xf8, 0xfb, 0xff));
        }
    };
    // Farthest first: each peak covers part of those before it, and the field at the end hides the
    // feet of the green hills, which reach down to 280.
    peak(-40, 90, 200, 260, QColor(0x6b, 0x7f, 0xa6), true);
    peak(110, 60, 360, 260, QColor(0x55, 0x68, 0x93), true);
    peak(-20, 170, 140, 280, QColor(0x3f, 0x6e, 0x5f), false);
    peak(150, 160, 340, 280, QColor(0x35, 0x5f, 0x52), false);
    QLinearGradient field(0, 240, 0, 300);
    field.setColorAt(0, QColor(0x5c, 0x9e, 0x5a));
    field.setColorAt(1, QColor(0x3c, 0x78, 0x45));
    p.fillRect(QRectF(0, 250, canvas, 50), field);
}

void seaWaves(QPainter &p)
{
    // The sky's blend ends at 120, the height at which the first row of waves begins.
    verticalGradient(p, QColor(0xa8, 0xe0, 0xf5), QColor(0xff, 0xf1, 0xd6), 0, 120);
    disc(p, {80, 70}, 26, QColor(0xff, 0xd7, 0x6a));
    const QColor blues[] = {QColor(0x5e, 0xb8, 0xd9), QColor(0x35, 0x93, 0xc4), QColor(0x1f, 0x6f, 0xa8),
                            QColor(0x17, 0x4e, 0x86)};
    // Rows lie 42 units apart and each is filled down to the bottom, so the next one covers all
    // but its upper part. Odd rows start 30 units to the left to set their crests off from the row
    // behind; five crests of 75 then end at 345, still past the right edge.
    for (int i = 0; i < 4; ++i) {
        const double y = 120 + i * 42;
        QPainterPath wave;
        wave.moveTo(-(i % 2) * 30, y);
        for (int k = 0; k < 5; ++k) {
            const double x = k * 75 - (i % 2) * 30;
            wave.cubicTo(x + 20, y - 22, x + 50, y - 22, x + 75, y);
        }
        wave.lineTo(380, 300);
        wave.lineTo(-30, 300);
        wave.closeSubpath();
        p.fillPath(wave, blues[i]);
        p.setPen(roundPen(QColor(255, 255, 255, 150), 3));
        // drawPath fills as well as strokes, and the brush still holds the sun's yellow from
        // disc().
        p.setBrush(Qt::NoBrush);
        // The crest line is built again as an open path: stroking the closed wave would also draw
        // its sides and bottom.
        QPainterPath foam;
        foam.moveTo(-(i % 2) * 30, y);
        for (int k = 0; k < 5; ++k) {
            const double x = k * 75 - (i % 2) * 30;
            foam.cubicTo(x + 20, y - 22, x + 50, y - 22, x + 75, y);
        }
        p.drawPath(foam);
    }
}

// Three overlapping triangles, each wider than the one above, in fractions of the height. For a
// height of 100 they span 0 to 46, 24 to 70 and 48 to 94 from the top; the trunk starts at that 94
// and ends 2 units below the base. The half widths are about 12, 20 and 27.
void pine(QPainter &p, double x, double base, double height, const QColor &colour)
{
    const double w = height * 0.55;
    for (int tier = 0; tier < 3; ++tier) {
        const double top = base - height + tier * height * 0.24;
        const double bottom = top + height * 0.46;
        const double half = w * (0.45 + tier * 0.27) / 2;
        QPainterPath t;
        t.moveTo(x, top);
        t.lineTo(x + half, bottom);
        t.lineTo(x - half, bottom);
        t.closeSubpath();
        p.fillPath(t, colour);
    }
    p.fillRect(QRectF(x - height * 0.04, base - height * 0.06, height * 0.08, height * 0.08), QColor(0x5a, 0x3d, 0x2b));
}

void forest(QPainter &p)
{
    verticalGradient(p, QColor(0xd8, 0xf0, 0xd0), QColor(0x9c, 0xd0, 0x9a));
    glow(p, {220, 80}, 90, QColor(255, 250, 210, 160));
    const struct
    {
        double x, base, h;
        QColor c;
    } trees[] = {
        {30, 200, 120, QColor(0x7c, 0xb3, 0x86)},  {95, 190, 140, QColor(0x6f, 0xa8, 0x7a)},
        {170, 195, 125, QColor(0x7c, 0xb3, 0x86)}, {245, 192, 145, QColor(0x6f, 0xa8, 0x7a)},
        {-5, 260, 150, QColor(0x3d, 0x7a, 0x52)},  {60, 268, 170, QColor(0x2f, 0x6b, 0x46)},
        {135, 262, 150, QColor(0x3d, 0x7a, 0x52)}, {205, 270, 175, QColor(0x2f, 0x6b, 0x46)},
        {280, 262, 150, QColor(0x3d, 0x7a, 0x52)},
    };
    // The switch happens at the first tree whose base is below 240, so the table has to list the
    // far row before the near one. A far tree placed after it would stand on top of the ground.
    bool groundDrawn = false;
    for (const auto &t : trees) {
        // The ground goes between the far row and the near one.
        if (t.base > 240 && !groundDrawn) {
            p.fillRect(QRectF(0, 240, canvas, 60), QColor(0x4f, 0x8c, 0x55));
            groundDrawn = true;
        }
        pine(p, t.x, t.base, t.h, t.c);
    }
}

void bell(QPainter &p)
{
    verticalGradient(p, QColor(0x5a, 0x4f, 0xcf), QColor(0x9b, 0x6b, 0xd8));
    glow(p, {150, 150}, 130, QColor(255, 255, 255, 60));
    p.setPen(roundPen(QColor(255, 255, 255, 170), 6));
    p.setBrush(Qt::NoBrush);
    // Arc angles are in sixteenths of a degree, counter-clockwise from three o'clock. 120 to 240
    // degrees is the left side of the ellipse, -60 to 60 the right side, so the two pairs of lines
    // mirror each other.
    p.drawArc(QRectF(50, 70, 60, 120), 120 * 16, 120 * 16);
    p.drawArc(QRectF(30, 55, 80, 150), 125 * 16, 110 * 16);
    p.drawArc(QRectF(190, 70, 60, 120), -60 * 16, 120 * 16);
    p.drawArc(QRectF(190, 55, 80, 150), -55 * 16, 110 * 16);
    // The clapper spans 198 to 230 and is drawn before the bell, whose rim, 198 to 210, then
    // covers its top.
    disc(p, {150, 214}, 16, QColor(0xd9, 0x93, 0x1f));
    QPainterPath b;
    b.moveTo(150, 62);
    b.cubicTo(112, 62, 100, 100, 100, 140);
    b.cubicTo(100, 170, 92, 186, 76, 200);
    b.lineTo(224, 200);
    b.cubicTo(208, 186, 200, 170, 200, 140);
    b.cubicTo(200, 100, 188, 62, 150, 62);
    QLinearGradient gold(100, 0, 200, 0);
    gold.setColorAt(0, QColor(0xff, 0xd8, 0x5a));
    gold.setColorAt(0.4, QColor(0xff, 0xe9, 0x9a));
    gold.setColorAt(1, QColor(0xe8, 0xa8, 0x20));
    p.fillPath(b, gold);
    p.fillRect(QRectF(72, 198, 156, 12), QColor(0xe3, 0x9b, 0x1c));
    disc(p, {150, 56}, 10, QColor(0xe8, 0xa8, 0x20));
}

void citySkyline(QPainter &p)
{
    verticalGradient(p, QColor(0x24, 0x1e, 0x4e), QColor(0xf0, 0x8a, 0x5d));
    disc(p, {220, 110}, 34, QColor(0xff, 0xc4, 0x7c));
    const struct
    {
        double x, w, h;
        QColor c;
    } far[] = {{0, 40, 140, QColor(0x5a, 0x3e, 0x6e)},  {38, 30, 175, QColor(0x63, 0x45, 0x78)},
               {66, 44, 120, QColor(0x5a, 0x3e, 0x6e)}, {108, 26, 195, QColor(0x63, 0x45, 0x78)},
               {132, 50, 150, QColor(0x5a, 0x3e, 0x6e)}, {180, 34, 185, QColor(0x63, 0x45, 0x78)},
               {212, 46, 130, QColor(0x5a, 0x3e, 0x6e)}, {256, 44, 165, QColor(0x63, 0x45, 0x78)}};
    // A building is given by its height and stands on the lower edge, hence the top at 300 - h.
    for (const auto &b : far)
        p.fillRect(QRectF(b.x, 300 - b.h, b.w, b.h), b.c);
    const struct
    {
        double x, w, h;
    } near[] = {{-4, 52, 95}, {50, 40, 130}, {92, 56, 80}, {150, 36, 150}, {188, 60, 100}, {250, 54, 120}};
    unsigned lit = 5;
    for (const auto &b : near) {
        p.fillRect(QRectF(b.x, 300 - b.h, b.w, b.h), QColor(0x2b, 0x22, 0x45));
        // Windows are 6 by 8 on a grid of 14 by 16, and the test on x + 8 keeps them off the right
        // wall. The first building, from -4 to 48, gets columns at 4, 18 and 32 and rows from 215
        // to 279, five in all.
        for (double y = 300 - b.h + 10; y < 290; y += 16) {
            for (double x = b.x + 8; x + 8 < b.x + b.w; x += 14) {
                // The sequence moves on for unlit windows too. Changing the size of one building
                // therefore changes which windows are lit in the buildings after it.
                lit = lit * 1103515245u + 12345u;
                // Two of the three remainders light the window, so about two thirds of them are
                // lit.
                if ((lit >> 16) % 3 != 0)
                    p.fillRect(QRectF(x, y, 6, 8), QColor(0xff, 0xd8, 0x7a, 220));
            }
        }
    }
}

void rain(QPainter &p)
{
    verticalGradient(p, QColor(0x6d, 0x83, 0x9c), QColor(0xb7, 0xc7, 0xd6));
    p.setPen(roundPen(QColor(0xdf, 0xef, 0xff, 200), 3));
    for (int i = 0; i < 26; ++i) {
        // The steps 53 and 37 share no factor with 270 and 160, so no two of the 26 drops have the
        // same x or the same y, and they look scattered without random numbers. Drop 6 is at x =
        // 20 + 318 % 270 = 68 and y = 120 + 222 % 160 = 182.
        const double x = 20 + (i * 53) % 270;
        const double y = 120 + (i * 37) % 160;
        p.drawLine(QPointF(x, y), QPointF(x - 7, y + 18));
    }
    // The clouds come after the drops and hide the ones that begin inside them.
    cloud(p, {110, 100}, 1.2, QColor(0xe8, 0xee, 0xf4));
    cloud(p, {205, 80}, 0.9, QColor(0xf7, 0xfa, 0xfd));
    // An umbrella below the cloud.
    QPainterPath canopy;
    canopy.moveTo(95, 230);
    canopy.cubicTo(100, 170, 200, 170, 205, 230);
    // The hem runs back from right to left in three arches of 36.67, a third of the 110 between
    // 205 and 95. The control point halfway along each lies above the hem line, at 218, and pulls
    // the arch up.
    for (int k = 0; k < 3; ++k) {
        const double x = 205 - (k + 1) * 36.67;
        canopy.quadTo(x + 18.3, 218, x, 230);
    }
    canopy.closeSubpath();
    p.fillPath(canopy, QColor(0xe2, 0x4a, 0x5a));
    p.setPen(roundPen(QColor(0x3a, 0x3a, 0x48), 5));
    p.setBrush(Qt::NoBrush);
    QPainterPath handle;
    handle.moveTo(150, 226);
    handle.lineTo(150, 270);
    // The arc starts at the right end of its box, (150, 270), where the straight part stopped, and
    // a negative sweep runs clockwise on the screen: down, then up to (130, 270), which makes the
    // hook.
    handle.arcTo(QRectF(130, 258, 20, 24), 0, -180);
    p.drawPath(handle);
}

// Six arms 60 degrees apart, the first pointing up, each with a pair of twigs at 45% and 72% of
// its length. The line width follows the radius but stays at 2 or more: r = 80 gives about 8.9,
// and the lower bound takes over below r = 18.
void snowflake(QPainter &p, const QPointF &c, double r, const QColor &colour)
{
    p.setPen(roundPen(colour, std::max(2.0, r / 9)));
    for (int arm = 0; arm < 6; ++arm) {
        const double a = arm * 60 - 90;
        p.drawLine(c, polar(c, r, a));
        for (double t : {0.45, 0.72}) {
            const QPointF root = polar(c, r * t, a);
            p.drawLine(root, polar(root, r * 0.28, a - 45));
            p.drawLine(root, polar(root, r * 0.28, a + 45));
        }
    }
}

void snowflakes(QPainter &p)
{
    verticalGradient(p, QColor(0x3f, 0x7c, 0xc4), QColor(0xa9, 0xd6, 0xf2));
    starField(p, QColor(255, 255, 255), 60, 300);
    snowflake(p, {150, 145}, 80, QColor(255, 255, 255, 240));
    snowflake(p, {55, 60}, 30, QColor(255, 255, 255, 190));
    snowflake(p, {250, 70}, 36, QColor(255, 255, 255, 200));
    snowflake(p, {60, 245}, 26, QColor(255, 255, 255, 180));
    snowflake(p, {248, 245}, 32, QColor(255, 255, 255, 200));
}

void sun(QPainter &p)
{
    verticalGradient(p, QColor(0x3d, 0xa5, 0xf5), QColor(0xa8, 0xe0, 0xff));
    glow(p, {150, 140}, 140, QColor(255, 240, 170, 150));
    p.setPen(Qt::NoPen);
    // Twelve rays, one each 30 degrees and 18 degrees wide at the foot, leave gaps of 12. Their
    // feet are at radius 66, which keeps them 10 units clear of the disc of 56.
    for (int i = 0; i < 12; ++i) {
        const double a = i * 30;
        QPainterPath ray;
        ray.moveTo(polar({150, 140}, 66, a - 9));
        ray.lineTo(polar({150, 140}, 108, a));
        ray.lineTo(polar({150, 140}, 66, a + 9));
        ray.closeSubpath();
        p.fillPath(ray, QColor(0xff, 0xc8, 0x2e));
    }
    // The gradient's centre is up and to the left of the disc's own centre (150, 140), so the sun
    // looks lit from that side.
    QRadialGradient face(QPointF(135, 125), 70);
    face.setColorAt(0, QColor(0xff, 0xf1, 0x76));
    face.setColorAt(1, QColor(0xff, 0xb7, 0x1b));
    disc(p, {150, 140}, 56, face);
    cloud(p, {80, 262}, 0.9, QColor(255, 255, 255, 235));
    cloud(p, {240, 250}, 0.7, QColor(255, 255, 255, 220));
}

void flower(QPainter &p, const QPointF &c, double r, const QColor &petal, const QColor &heart)
{
    p.setPen(Qt::NoPen);
    p.setBrush(petal);
    // Each petal turns from the unrotated state, which is why the painter is saved and restored
    // inside the loop; otherwise the angles would add up. A petal reaches from the centre out to
    // 1.1 r, so a flower with r = 50 is about 110 across.
    for (int i = 0; i < 6; ++i) {
        p.save();
        p.translate(c);
        p.rotate(i * 60);
        p.drawEllipse(QPointF(0, -r * 0.55), r * 0.32, r * 0.55);
        p.restore();
    }
    // Drawn last, to cover the point where the petals meet.
    disc(p, c, r * 0.3, heart);
}

void flowers(QPainter &p)
{
    verticalGradient(p, QColor(0xcf, 0xef, 0xfb), QColor(0xf4, 0xfb, 0xe9), 0, 180);
    QLinearGradient meadow(0, 170, 0, 300);
    meadow.setColorAt(0, QColor(0x8f, 0xd0, 0x6a));
    meadow.setColorAt(1, QColor(0x4f, 0x9e, 0x45));
    QPainterPath hill;
    hill.moveTo(0, 190);
    hill.cubicTo(100, 160, 200, 200, 300, 175);
    hill.lineTo(300, 300);
    hill.lineTo(0, 300);
    p.fillPath(hill, meadow);
    const struct
    {
        double x, y, r;
        QColor petal;
    } blooms[] = {{70, 150, 42, QColor(0xff, 0x7a, 0x9c)}, {160, 115, 50, QColor(0xff, 0xb3, 0x47)},
                  {240, 165, 38, QColor(0xb3, 0x7d, 0xf0)}, {110, 220, 30, QColor(0xff, 0xff, 0xff)},
                  {215, 240, 28, QColor(0xff, 0x5e, 0x6e)}};
    // Stem, leaf and flower are finished for one bloom before the next begins, so later entries of
    // the table stand in front. The stem starts at the flower's centre and is hidden there by the
    // petals.
    for (const auto &b : blooms) {
        p.setPen(roundPen(QColor(0x3f, 0x8a, 0x3a), 5));
        p.drawLine(QPointF(b.x, b.y), QPointF(b.x + 4, 300));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x5c, 0xa8, 0x48));
        p.save();
        p.translate(b.x + 2, b.y + b.r * 1.5);
        p.rotate(-35);
        // In the turned coordinates the leaf runs from -2 to 26, so its near end sits on the stem
        // and the rest points away from it.
        p.drawEllipse(QPointF(12, 0), 14, 6);
        p.restore();
        flower(p, {b.x, b.y}, b.r, b.petal, QColor(0xff, 0xd9, 0x3d));
    }
}

void bicycle(QPainter &p)
{
    verticalGradient(p, QColor(0xff, 0xe8, 0xd6), QColor(0xff, 0xc9, 0xb0));
    p.fillRect(QRectF(0, 226, canvas, 74), QColor(0xe9, 0xa7, 0x8c));
    softShadow(p, {150, 228}, 120, 10, 60);
    // The joints that wheels, frame, saddle and handlebar are measured from; moving one moves the
    // parts attached to it.
    const QPointF back(85, 185), front(220, 185), crank(142, 188), seat(122, 120), head(200, 116);
    for (const QPointF &w : {back, front}) {
        p.setPen(QPen(QColor(0x2e, 0x33, 0x45), 8));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(w, 42, 42);
        p.setPen(QPen(QColor(0x8a, 0x90, 0xa3), 1.5));
        // The spokes stop at 38, the inner edge of the tyre: radius 42 less half the pen's width
        // of 8.
        for (int s = 0; s < 12; ++s)
            p.drawLine(w, polar(w, 38, s * 30));
        disc(p, w, 5, QColor(0x2e, 0x33, 0x45));
    }
    p.setPen(roundPen(QColor(0x1f, 0x9e, 0x8e), 7));
    QPainterPath frame;
    // One path in three pieces: the loop from the back wheel through crank, head and seat, then
    // the seat tube, then the fork. Strokes meeting within a piece get the pen's round joins.
    frame.moveTo(back);
    frame.lineTo(crank);
    frame.lineTo(head + QPointF(-4, 14));
    frame.lineTo(seat + QPointF(6, 10));
    frame.lineTo(back);
    frame.moveTo(crank);
    frame.lineTo(seat + QPointF(6, 10));
    frame.moveTo(head);
    frame.lineTo(front);
    p.setBrush(Qt::NoBrush);
    p.drawPath(frame);
    p.setPen(roundPen(QColor(0x2e, 0x33, 0x45), 7));
    p.drawLine(seat + QPointF(-14, 0), seat + QPointF(14, 0));
    p.drawLine(head, head + QPointF(-14, -14));
    p.drawLine(head + QPointF(-14, -14), head + QPointF(-24, -14));
    disc(p, crank, 10, QColor(0x2e, 0x33, 0x45));
}

void book(QPainter &p)
{
    verticalGradient(p, QColor(0x2f, 0x8f, 0x9d), QColor(0x1d, 0x5f, 0x73));
    glow(p, {150, 130}, 140, QColor(255, 255, 255, 50));
    softShadow(p, {150, 222}, 130, 14, 80);
    p.fillRect(QRectF(38, 95, 224, 120), QColor(0x9c, 0x3b, 0x2f));
    // side is -1 for the left page and 1 for the right one, so the same numbers, multiplied by it,
    // mirror the page about the spine at x = 150.
    for (int side = -1; side <= 1; side += 2) {
        QPainterPath page;
        page.moveTo(150, 90);
        page.cubicTo(150 + side * 40, 72, 150 + side * 90, 74, 150 + side * 110, 84);
        page.lineTo(150 + side * 110, 206);
        page.cubicTo(150 + side * 90, 196, 150 + side * 40, 196, 150, 212);
        page.closeSubpath();
        p.fillPath(page, side < 0 ? QColor(0xfb, 0xf6, 0xea) : QColor(0xf2, 0xea, 0xd8));
        p.setPen(roundPen(QColor(0x9a, 0x9a, 0xa6, 160), 3));
        for (int line = 0; line < 6; ++line) {
            const double y = 104 + line * 16;
            // The sixth line is cut short, 60 instead of 94 from the spine, like the end of a
            // paragraph.
            const double inner = 150 + side * 18, outer = 150 + side * (line == 5 ? 60 : 94);
            p.drawLine(QPointF(inner, y), QPointF(outer, y));
        }
    }
    p.setPen(QPen(QColor(0xc9, 0xbd, 0xa5), 2));
    p.drawLine(QPointF(150, 90), QPointF(150, 212));
    // A ribbon marker.
    QPainterPath ribbon;
    ribbon.moveTo(200, 200);
    ribbon.lineTo(212, 200);
    ribbon.lineTo(212, 240);
    ribbon.lineTo(206, 232);
    ribbon.lineTo(200, 240);
    ribbon.closeSubpath();
    p.fillPath(ribbon, QColor(0xf2, 0xb6, 0x3c));
}

// head is the middle of the note's head and stem the height of the line above it. Only the oval is
// tilted; the painter is restored before the stem so that it stays upright.
void note(QPainter &p, const QPointF &head, double stem, const QColor &colour, bool flag)
{
    p.save();
    p.translate(head);
    p.rotate(-20);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QPointF(0, 0), 17, 12);
    p.restore();
    p.setPen(roundPen(colour, 5));
    const QPointF top = head + QPointF(14, -stem);
    p.drawLine(head + QPointF(14, -4), top);
    if (flag) {
        QPainterPath f;
        f.moveTo(top);
        f.cubicTo(top + QPointF(4, 20), top + QPointF(30, 22), top + QPointF(22, 50));
        p.setBrush(Qt::NoBrush);
        p.drawPath(f);
    }
}

void musicNotes(QPainter &p)
{
    verticalGradient(p, QColor(0xe0, 0x4f, 0x8f), QColor(0x6a, 0x3f, 0xc8));
    p.setPen(QPen(QColor(255, 255, 255, 90), 2));
    for (int i = 0; i < 5; ++i) {
        QPainterPath staff;
        const double y = 110 + i * 18;
        staff.moveTo(0, y + 20);
        staff.cubicTo(100, y - 20, 200, y + 40, 300, y);
        p.setBrush(Qt::NoBrush);
        p.drawPath(staff);
    }
    note(p, {80, 200}, 90, QColor(255, 255, 255), true);
    // Two joined quavers.
    note(p, {160, 170}, 85, QColor(0xff, 0xe3, 0x8a), false);
    note(p, {222, 150}, 85, QColor(0xff, 0xe3, 0x8a), false);
    QPainterPath beam;
    beam.moveTo(174, 85);
    beam.lineTo(236, 65);
    beam.lineTo(236, 79);
    beam.lineTo(174, 99);
    beam.closeSubpath();
    p.fillPath(beam, QColor(0xff, 0xe3, 0x8a));
    note(p, {230, 250}, 60, QColor(255, 255, 255, 200), true);
}

void leaf(QPainter &p)
{
    verticalGradient(p, QColor(0xf1, 0xf8, 0xd8), QColor(0xcd, 0xe8, 0xa5));
    softShadow(p, {160, 240}, 110, 14, 40);
    QPainterPath l;
    l.moveTo(70, 235);
    l.cubicTo(50, 140, 120, 60, 240, 55);
    l.cubicTo(250, 170, 180, 240, 70, 235);
    // The gradient runs from the leaf's foot to its tip, the two points where its curves meet, so
    // it follows the leaf's slant.
    QLinearGradient g(70, 235, 240, 55);
    g.setColorAt(0, QColor(0x3c, 0x9a, 0x4a));
    g.setColorAt(1, QColor(0x8c, 0xcf, 0x4d));
    p.fillPath(l, g);
    p.setPen(roundPen(QColor(0xe9, 0xf7, 0xc9), 4));
    p.setBrush(Qt::NoBrush);
    QPainterPath vein;
    // Starts outside the leaf, below its foot at (70, 235), so the first stretch shows as the
    // stalk.
    vein.moveTo(55, 252);
    vein.cubicTo(110, 190, 160, 130, 232, 64);
    p.drawPath(vein);
    p.setPen(roundPen(QColor(0xe9, 0xf7, 0xc9, 200), 2.5));
    for (int i = 0; i < 5; ++i) {
        const double t = 0.2 + i * 0.15;
        // Asks the vein itself for the points at 20, 35, 50, 65 and 80% of its length, so the side
        // veins stay attached if its curve is changed.
        const QPointF on = vein.pointAtPercent(t);
        p.drawLine(on, on + QPointF(-8 - i * 2, -30 + i * 3));
        p.drawLine(on, on + QPointF(30 - i * 3, 8 + i * 2));
    }
}

void balloon(QPainter &p)
{
    verticalGradient(p, QColor(0x7f, 0xc8, 0xf8), QColor(0xd6, 0xf0, 0xff));
    cloud(p, {70, 250}, 0.8, QColor(255, 255, 255, 230));
    cloud(p, {250, 110}, 0.6, QColor(255, 255, 255, 210));
    p.setPen(roundPen(QColor(0x55, 0x5a, 0x66), 2));
    p.setBrush(Qt::NoBrush);
    // The string goes first: its top at 196 ends up under the knot, which spans 188 to 200 and is
    // painted later.
    QPainterPath string;
    string.moveTo(150, 196);
    string.cubicTo(140, 230, 165, 250, 150, 290);
    p.drawPath(string);
    QPainterPath b;
    b.moveTo(150, 190);
    b.cubicTo(90, 160, 88, 50, 150, 48);
    b.cubicTo(212, 50, 210, 160, 150, 190);
    QRadialGradient red(QPointF(128, 90), 110);
    red.setColorAt(0, QColor(0xff, 0x8a, 0x80));
    red.setColorAt(1, QColor(0xd6, 0x23, 0x3a));
    p.fillPath(b, red);
    QPainterPath knot;
    knot.moveTo(150, 188);
    knot.lineTo(142, 200);
    knot.lineTo(158, 200);
    knot.closeSubpath();
    p.fillPath(knot, QColor(0xc0, 0x1f, 0x34));
    p.save();
    p.translate(124, 86);
    p.rotate(-30);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawEllipse(QPointF(0, 0), 10, 22);
    p.restore();
}

void lighthouse(QPainter &p)
{
    verticalGradient(p, QColor(0x14, 0x23, 0x4b), QColor(0x4a, 0x5f, 0x9a), 0, 220);
    starField(p, QColor(255, 255, 255), 40, 180);
    // Beams from the lamp.
    QPainterPath beam;
    beam.moveTo(160, 80);
    beam.lineTo(310, 40);
    beam.lineTo(310, 120);
    beam.closeSubpath();
    beam.moveTo(140, 80);
    beam.lineTo(-10, 50);
    beam.lineTo(-10, 110);
    beam.closeSubpath();
    QRadialGradient light(QPointF(150, 80), 170);
    light.setColorAt(0, QColor(255, 240, 170, 150));
    light.setColorAt(1, QColor(255, 240, 170, 0));
    p.fillPath(beam, light);
    glow(p, {150, 80}, 40, QColor(255, 240, 170, 220));
    QLinearGradient sea(0, 220, 0, 300);
    sea.setColorAt(0, QColor(0x2b, 0x4a, 0x7a));
    sea.setColorAt(1, QColor(0x12, 0x22, 0x44));
    p.fillRect(QRectF(0, 220, canvas, 80), sea);
    QPainterPath rock;
    rock.moveTo(80, 240);
    rock.cubicTo(100, 215, 200, 215, 225, 240);
    rock.lineTo(235, 300);
    rock.lineTo(70, 300);
    rock.closeSubpath();
    p.fillPath(rock, QColor(0x2a, 0x2a, 0x36));
    // Tower in red and white bands, narrowing upwards.
    QPainterPath tower;
    tower.moveTo(126, 228);
    tower.lineTo(174, 228);
    tower.lineTo(164, 100);
    tower.lineTo(136, 100);
    tower.closeSubpath();
    p.fillPath(tower, QColor(0xf4, 0xf1, 0xea));
    p.save();
    // The bands are plain rectangles wider than the tower; the clip gives them its slanting sides.
    // Without the restore after the loop, the lamp room and roof would be cut to the tower as
    // well.
    p.setClipPath(tower);
    for (int band = 0; band < 3; ++band)
        p.fillRect(QRectF(120, 120 + band * 40, 60, 20), QColor(0xd9, 0x3f, 0x3f));
    p.restore();
    p.fillRect(QRectF(132, 92, 36, 8), QColor(0x33, 0x33, 0x40));
    p.fillRect(QRectF(138, 68, 24, 24), QColor(0xff, 0xe6, 0x8c));
    QPainterPath roof;
    roof.moveTo(132, 68);
    roof.lineTo(168, 68);
    roof.lineTo(150, 50);
    roof.closeSubpath();
    p.fillPath(roof, QColor(0xd9, 0x3f, 0x3f));
    p.setPen(roundPen(QColor(255, 255, 255, 80), 2));
    // i % 3 spreads the six short ripples over three rows, at 250, 264 and 278.
    for (int i = 0; i < 6; ++i)
        p.drawLine(QPointF(20 + i * 48, 250 + (i % 3) * 14), QPointF(44 + i * 48, 250 + (i % 3) * 14));
}

void tea(QPainter &p)
{
    verticalGradient(p, QColor(0xe4, 0xf2, 0xdc), QColor(0xb9, 0xda, 0xa8));
    softShadow(p, {150, 238}, 110, 14, 50);
    // The handle is a full ring; the cup filled after it covers the part that lies inside.
    p.setPen(QPen(QColor(0xf7, 0xf7, 0xf2), 12));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(222, 170), 24, 26);
    QPainterPath cup;
    cup.moveTo(70, 130);
    cup.lineTo(230, 130);
    cup.lineTo(218, 200);
    cup.cubicTo(212, 228, 190, 236, 150, 236);
    cup.cubicTo(110, 236, 88, 228, 82, 200);
    cup.closeSubpath();
    p.fillPath(cup, QColor(0xf7, 0xf7, 0xf2));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xb8, 0x7a, 0x2a));
    p.drawEllipse(QPointF(150, 132), 78, 10);
    p.fillRect(QRectF(84, 170, 132, 12), QColor(0x7f, 0xb8, 0x6a));
    // Tea bag string and tag.
    p.setPen(QPen(QColor(0xf4, 0xf0, 0xe4), 2));
    p.drawLine(QPointF(178, 130), QPointF(205, 62));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x6c, 0xa8, 0x57));
    p.drawRoundedRect(QRectF(192, 40, 28, 26), 3, 3);
    p.setPen(roundPen(QColor(255, 255, 255, 150), 5));
    p.setBrush(Qt::NoBrush);
    // Two strands in one path, the second being the first moved 28 units to the right.
    QPainterPath steam;
    steam.moveTo(120, 112);
    steam.cubicTo(106, 92, 134, 78, 118, 56);
    steam.moveTo(148, 112);
    steam.cubicTo(134, 92, 162, 78, 146, 56);
    p.drawPath(steam);
}

void dumbbell(QPainter &p)
{
    verticalGradient(p, QColor(0xff, 0xa3, 0x4d), QColor(0xf2, 0x5f, 0x4c));
    glow(p, {150, 150}, 140, QColor(255, 255, 255, 50));
    // Draws around its own origin, with the bar from -70 to 70 and the plates centred on its ends,
    // and leaves placing, tilt and size to the transform. Turning before scaling does no harm, as
    // the scale is the same in both directions.
    const auto weight = [&p](double angle, const QPointF &centre, double scale) {
        p.save();
        p.translate(centre);
        p.rotate(angle);
        p.scale(scale, scale);
        p.fillRect(QRectF(-70, -7, 140, 14), QColor(0x9a, 0xa3, 0xb4));
        for (int side = -1; side <= 1; side += 2) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x2d, 0x31, 0x3f));
            p.drawRoundedRect(QRectF(side * 70 - 18, -42, 36, 84), 8, 8);
            p.setBrush(QColor(0x44, 0x4a, 0x5c));
            p.drawRoundedRect(QRectF(side * 48 - 10, -32, 20, 64), 6, 6);
            // The strip is not mirrored: it sits near the left edge of both outer plates, as if
            // light came from one side.
            p.fillRect(QRectF(side * 70 - 14, -38, 6, 76), QColor(255, 255, 255, 40));
        }
        p.restore();
    };
    softShadow(p, {150, 246}, 120, 12, 60);
    weight(-18, {150, 120}, 1.1);
    weight(8, {150, 215}, 0.9);
}

void planet(QPainter &p)
{
    verticalGradient(p, QColor(0x0b, 0x0b, 0x2a), QColor(0x2a, 0x17, 0x4f));
    starField(p, QColor(255, 255, 255), 90, 300);
    glow(p, {150, 150}, 130, QColor(160, 120, 255, 70));
    const QRectF ring(40, 125, 220, 50);
    p.save();
    // Tilts by 18 degrees about the planet's centre: shift it to the origin, turn, shift back. The
    // code that follows can keep using upright coordinates, and ring and bands share one tilt.
    p.translate(150, 150);
    p.rotate(-18);
    p.translate(-150, -150);
    // Back half of the ring, then the planet, then the front half.
    p.setPen(QPen(QColor(0xf2, 0xc9, 0x8a), 9));
    p.setBrush(Qt::NoBrush);
    // 0 to 180 degrees is the upper half of the ring, which the planet then partly covers; the
    // lower half, from 180 on, is drawn over the planet.
    p.drawArc(ring, 0, 180 * 16);
    QRadialGradient body(QPointF(130, 130), 80);
    body.setColorAt(0, QColor(0xff, 0xc0, 0x8f));
    body.setColorAt(1, QColor(0xc8, 0x5a, 0x54));
    disc(p, {150, 150}, 58, body);
    // A second save, inside the tilt, so that restoring drops the clip to the planet's disc but
    // keeps the tilt for the front of the ring.
    p.save();
    QPainterPath clip;
    clip.addEllipse(QPointF(150, 150), 58, 58);
    p.setClipPath(clip);
    p.fillRect(QRectF(80, 128, 140, 9), QColor(255, 255, 255, 50));
    p.fillRect(QRectF(80, 160, 140, 12), QColor(120, 30, 50, 50));
    p.restore();
    // The pen is set again because disc() switched it off.
    p.setPen(QPen(QColor(0xf2, 0xc9, 0x8a), 9));
    p.setBrush(Qt::NoBrush);
    p.drawArc(ring, 180 * 16, 180 * 16);
    p.restore();
    disc(p, {240, 62}, 12, QColor(0xb8, 0xd8, 0xff));
}

void clouds(QPainter &p)
{
    verticalGradient(p, QColor(0x4d, 0x9f, 0xf0), QColor(0xbf, 0xe3, 0xff));
    glow(p, {240, 60}, 90, QColor(255, 250, 220, 150));
    cloud(p, {95, 95}, 0.8, QColor(255, 255, 255, 200));
    cloud(p, {165, 190}, 1.6, QColor(255, 255, 255));
    cloud(p, {250, 270}, 0.7, QColor(255, 255, 255, 220));
}

void heart(QPainter &p)
{
    verticalGradient(p, QColor(0xff, 0xc2, 0xd1), QColor(0xff, 0x8f, 0xab));
    for (const auto &[x, y, r] : {std::tuple{50.0, 60.0, 14.0}, {255.0, 80.0, 10.0}, {60.0, 250.0, 9.0},
                                  {250.0, 240.0, 13.0}}) {
        QPainterPath small;
        // Starts at the lower tip, goes up round the left lobe to the notch and comes back as its
        // mirror image. With y = 60 and r = 14 the tip is at 74 and the notch at 53.
        small.moveTo(x, y + r);
        small.cubicTo(x - r * 2, y - r * 0.2, x - r * 0.7, y - r * 1.6, x, y - r * 0.5);
        small.cubicTo(x + r * 0.7, y - r * 1.6, x + r * 2, y - r * 0.2, x, y + r);
        p.fillPath(small, QColor(255, 255, 255, 120));
    }
    softShadow(p, {150, 250}, 90, 10, 50);
    QPainterPath h;
    h.moveTo(150, 240);
    h.cubicTo(40, 170, 50, 70, 108, 68);
    h.cubicTo(132, 66, 146, 82, 150, 100);
    h.cubicTo(154, 82, 168, 66, 192, 68);
    h.cubicTo(250, 70, 260, 170, 150, 240);
    QRadialGradient g(QPointF(120, 110), 140);
    g.setColorAt(0, QColor(0xff, 0x5c, 0x7a));
    g.setColorAt(1, QColor(0xc8, 0x10, 0x3c));
    p.fillPath(h, g);
    p.save();
    p.translate(100, 108);
    p.rotate(-40);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawEllipse(QPointF(0, 0), 10, 20);
    p.restore();
}

// c is the middle and length includes the round ends, each of radius width / 2. The two colours
// are plain rectangles meeting at the middle, and the clip to the rounded outline shapes their
// ends. a fills the half on the left before turning.
void capsule(QPainter &p, const QPointF &c, double angle, double length, double width, const QColor &a,
             const QColor &b)
{
    p.save();
    p.translate(c);
    p.rotate(angle);
    const QRectF whole(-length / 2, -width / 2, length, width);
    QPainterPath shape;
    shape.addRoundedRect(whole, width / 2, width / 2);
    p.setClipPath(shape);
    p.fillRect(QRectF(-length / 2, -width / 2, length / 2, width), a);
    p.fillRect(QRectF(0, -width / 2, length / 2, width), b);
    // The shine stays about a third of the width clear of either end. For 190 by 64 it runs from
    // about -73.7 to 74.1.
    p.fillRect(QRectF(-length / 2 + width / 3, -width / 2 + width * 0.18, length - width * 0.66, width * 0.14),
               QColor(255, 255, 255, 110));
    p.restore();
}

void pill(QPainter &p)
{
    verticalGradient(p, QColor(0xd8, 0xf5, 0xee), QColor(0x9f, 0xe0, 0xd2));
    softShadow(p, {150, 215}, 120, 16, 45);
    capsule(p, {140, 140}, -35, 190, 64, QColor(0x3b, 0x82, 0xf6), QColor(0xf7, 0xf8, 0xfa));
    capsule(p, {225, 222}, 20, 100, 36, QColor(0xf5, 0x6b, 0x6b), QColor(0xf7, 0xf8, 0xfa));
    disc(p, {75, 230}, 26, QColor(0xff, 0xff, 0xff));
    p.setPen(QPen(QColor(0xc8, 0xd6, 0xd3), 3));
    p.drawLine(QPointF(55, 230), QPointF(95, 230));
}

// The drawn alarm clock that stands in for a picture that cannot be found.
void defaultAlarm(QPainter &p)
{
    verticalGradient(p, QColor(0x4a, 0x6f, 0xa5), QColor(0x2a, 0x3d, 0x66));
    glow(p, {150, 150}, 150, QColor(255, 255, 255, 50));
    // The clock is laid out from this point, but the shadow under it has a position of its own and
    // has to be moved separately.
    const QPointF c(150, 158);
    softShadow(p, {150, 262}, 90, 10, 70);
    p.setPen(roundPen(QColor(0xe8, 0xec, 0xf2), 10));
    // The feet begin about 91 units from the centre, inside the body's radius of 94, so the body
    // drawn later covers their upper ends.
    p.drawLine(c + QPointF(-56, 72), c + QPointF(-72, 98));
    p.drawLine(c + QPointF(56, 72), c + QPointF(72, 98));
    // The two bells on top.
    for (int side = -1; side <= 1; side += 2) {
        p.save();
        // side mirrors both the offset and the turn, so each bell leans outwards by 40 degrees.
        p.translate(c + QPointF(side * 66, -74));
        p.rotate(side * 40);
        QPainterPath dome;
        dome.moveTo(-34, 10);
        dome.cubicTo(-34, -30, 34, -30, 34, 10);
        dome.closeSubpath();
        p.fillPath(dome, QColor(0xf2, 0xb6, 0x3c));
        p.restore();
    }
    // The smaller disc on top leaves 14 units of the larger one as the clock's rim.
    disc(p, c, 94, QColor(0xf2, 0xb6, 0x3c));
    disc(p, c, 80, QColor(0xfb, 0xf8, 0xf1));
    p.setPen(roundPen(QColor(0x3a, 0x44, 0x5c), 4));
    // Marks start at radius 68. Those at 12, 3, 6 and 9 (i % 3 is 0) run inwards to 62; the others
    // run outwards to 72 and are shorter.
    for (int i = 0; i < 12; ++i)
        p.drawLine(polar(c, 68, i * 30), polar(c, i % 3 ? 72 : 62, i * 30));
    p.setPen(roundPen(QColor(0x3a, 0x44, 0x5c), 8));
    // With -90 as twelve o'clock, -150 is 60 degrees before it, the ten, and the longer hand at
    // -60 points to the one: about five past ten.
    p.drawLine(c, polar(c, 40, -150));
    p.setPen(roundPen(QColor(0x3a, 0x44, 0x5c), 6));
    p.drawLine(c, polar(c, 58, -60));
    disc(p, c, 8, QColor(0xd9, 0x3f, 0x3f));
}

using Draw = void (*)(QPainter &);

// The name becomes the file's name without its extension, and the order here is the order of
// writing. A new scene needs its function above and an entry here.
const struct
{
    const char *name;
    Draw draw;
} pictures[] = {
    {"alarm1", sunrise},     {"alarm2", moonAndStars}, {"alarm3", coffeeCup},    {"alarm4", mountains},
    {"alarm5", seaWaves},    {"alarm6", forest},       {"alarm7", bell},         {"alarm8", citySkyline},
    {"alarm9", rain},        {"alarm10", snowflakes},  {"alarm11", sun},         {"alarm12", flowers},
    {"alarm13", bicycle},    {"alarm14", book},        {"alarm15", musicNotes},  {"alarm16", leaf},
    {"alarm17", balloon},    {"alarm18", lighthouse},  {"alarm19", tea},         {"alarm20", dumbbell},
    {"alarm21", planet},     {"alarm22", clouds},      {"alarm23", heart},       {"alarm24", pill},
    {"defaultAlarm", defaultAlarm},
};

QImage drawPicture(Draw draw, int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so it is filled before painting.
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // canvas is a double, so the division keeps its fraction: a side of 150 scales by 0.5.
    p.scale(side / canvas, side / canvas);
    p.setClipRect(QRectF(0, 0, canvas, canvas));
    draw(p);
    // The painter has to let go of the image before it is returned.
    p.end();
    return image;
}

int renderAlarmPictures(const QStringList &args)
{
    QTextStream err(stderr);
    const RendererRegistry::Options o = RendererRegistry::parseOptions(args);
    // --set and --at have no meaning for these pictures and are refused rather than ignored. Wrong
    // usage returns 2, a failure to write returns 1.
    if (!o.error.isEmpty() || o.out.isEmpty() || !o.sets.isEmpty() || !o.at.isEmpty()) {
        err << (o.error.isEmpty() ? QStringLiteral("only --out and --size are taken") : o.error) << "\n"
            << "usage: tempelo-render alarm-pictures --out <folder> [--size <side, 300>]\n";
        return 2;
    }
    // mkpath also succeeds when the folder is already there, so a repeated run writes into the
    // same one.
    if (!QDir().mkpath(o.out)) {
        err << "cannot make " << o.out << "\n";
        return 1;
    }
    const int side = o.size > 0 ? o.size : 300;
    for (const auto &picture : pictures) {
        // The default is no ".jpg", so looking a name up among the shipped
        // pictures never finds it.
        const bool isDefault = QLatin1String(picture.name) == QLatin1String("defaultAlarm");
        const QString path =
            QDir(o.out).filePath(QString::fromLatin1(picture.name) + (isDefault ? ".png" : ".jpg"));
        const QImage image = drawPicture(picture.draw, side);
        // PNG is lossless, and quality 0 asks Qt for the strongest compression; for JPEG, 85 gives
        // up some detail for size. The first failure ends the run, and pictures written before it
        // stay in the folder.
        if (!(isDefault ? image.save(path, "PNG", 0) : image.save(path, "JPEG", 85))) {
            err << "cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}

const RendererRegistry::Registration registration("alarm-pictures",
                                                  "the pictures an alarm can carry and the default one, into a folder",
                                                  &renderAlarmPictures);

} // namespace
