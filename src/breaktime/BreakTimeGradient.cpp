/*
 * Holds the colour table and turns a raw index into a name, a colour or a gradient laid over a
 * rectangle. Colours and gradients go through paintedIndex(), so an index outside the table still
 * paints. The shared gradients carry colour stops only; gradientInRect() copies one and sets the
 * axis for the rectangle at hand, and paint() fills with that copy.
 */
#include "breaktime/BreakTimeGradient.h"

#include <QPainter>
#include <QRectF>

#include <mutex>

namespace {

// Components as stored with the settings the user picked from: changing a
// digit changes what an existing choice looks like.
constexpr std::array<BreakTimeGradient::Row, BreakTimeGradient::count> rows{{
    {"Pacific dream", {0.306, 0.831, 0.698}, {0.106, 0.435, 0.678}},
    {"Ibiza sunset", {0.957, 0.18, 0.545}, {1, 0.502, 0}},
    {"Dark purple", {0.325, 0.227, 0.427}, {0.243, 0.063, 0.333}},
    {"Deep purple", {0.318, 0.176, 0.659}, {0.404, 0.227, 0.718}},
    {"Cosmic fusion", {0.2, 0.2, 0.6}, {1, 0, 0.8}},
    {"Frost", {0, 0.306, 0.573}, {0, 0.016, 0.157}},
    {"Joomla", {0.165, 0.322, 0.596}, {0.118, 0.235, 0.447}},
    {"Inbox", {0.337, 0.569, 0.784}, {0.271, 0.498, 0.796}},
    {"Back to future", {0.941, 0.796, 0.208}, {0.753, 0.141, 0.145}},
    {"Turquoise Flow", {0.149, 0.471, 0.443}, {0.075, 0.416, 0.541}},
    {"Mauve", {0.451, 0.294, 0.427}, {0.259, 0.153, 0.353}},
    {"Grepfruit Sunset", {0.565, 0.306, 0.58}, {0.914, 0.392, 0.263}},
    {"Endless river", {0.094, 0.353, 0.616}, {0.263, 0.804, 0.635}},
    {"Twitch", {0.165, 0.031, 0.271}, {0.392, 0.255, 0.643}},
    {"Crazy orange", {0.659, 0.196, 0.475}, {0.827, 0.514, 0.071}},
    {"Reef", {0.227, 0.482, 0.835}, {0, 0.824, 1}},
    {"Kyoto", {1, 0.773, 0.004}, {0.761, 0.082, 0}},
    {"Pinot noir", {0.094, 0.157, 0.282}, {0.294, 0.424, 0.714}},
    {"Influeza", {0.282, 0, 0.282}, {0.753, 0.282, 0.282}},
    {"Calm", {0.286, 0.627, 0.616}, {0.373, 0.173, 0.51}},
    {"Mantle", {0.318, 0.29, 0.616}, {0.141, 0.776, 0.863}},
    {"Electric violet", {0.557, 0.329, 0.914}, {0.278, 0.463, 0.902}},
    {"Juicy orange", {1, 0.784, 0.216}, {1, 0.502, 0.031}},
    {"Sunrise", {0.941, 0.596, 0.102}, {1, 0.318, 0.184}},
    {"Cherry", {0.957, 0.361, 0.267}, {0.922, 0.2, 0.286}},
    {"Aqua marine", {0.149, 0.816, 0.808}, {0.102, 0.161, 0.502}},
    {"Aubergine", {0.38, 0.016, 0.373}, {0.667, 0.027, 0.42}},
}};

// Alpha is fixed at 1, which the background view relies on when it declares its square-cornered
// painting opaque.
QColor colorOf(const double (&rgb)[3])
{
    return QColor::fromRgbF(float(rgb[0]), float(rgb[1]), float(rgb[2]), 1.0f);
}

} // namespace

const std::array<BreakTimeGradient::Row, BreakTimeGradient::count> &BreakTimeGradient::table()
{
    return rows;
}

std::optional<int> BreakTimeGradient::fromRawValue(int raw)
{
    if (raw < 0 || raw >= count)
        return std::nullopt;
    return raw;
}

int BreakTimeGradient::paintedIndex(int raw)
{
    return fromRawValue(raw).value_or(fallbackIndex);
}

QString BreakTimeGradient::gradientName(int raw)
{
    // Asks fromRawValue() and not paintedIndex(), so the fallback does not lend its name: 27 is
    // "Not recognized" here, while startColor(27) gives the colour of row 3.
    const std::optional<int> index = fromRawValue(raw);
    return index ? QString::fromLatin1(rows[size_t(*index)].name) : QStringLiteral("Not recognized");
}

QColor BreakTimeGradient::startColor(int raw)
{
    return colorOf(rows[size_t(paintedIndex(raw))].start);
}

QColor BreakTimeGradient::endColor(int raw)
{
    return colorOf(rows[size_t(paintedIndex(raw))].end);
}

const QLinearGradient &BreakTimeGradient::gradientForIndex(int raw)
{
    // One guard per gradient: a view asking for one does not build all 27.
    static std::array<std::once_flag, count> made;
    // An entry is written only inside its call_once, so the returned reference can be read without
    // a lock. The fallback shares the entry of index 3.
    static std::array<QLinearGradient, count> gradients;
    const int index = paintedIndex(raw);
    std::call_once(made[size_t(index)], [index] {
        QLinearGradient &g = gradients[size_t(index)];
        g.setColorAt(0, startColor(index));
        g.setColorAt(1, endColor(index));
        // Points beyond either end of the axis keep the end colour instead of repeating the blend.
        g.setSpread(QGradient::PadSpread);
    });
    return gradients[size_t(index)];
}

QLinearGradient BreakTimeGradient::gradientInRect(int raw, const QRectF &rect)
{
    // The axis points up and to the right at 45 degrees; its length is the
    // projection of the diagonal on it, (w + h) / sqrt 2, so the bands through
    // the two far corners are the start and the end.
    QLinearGradient g(gradientForIndex(raw));
    const QPointF start = rect.bottomLeft();
    // Each component of the axis is half of w + h. For a 300 x 100 rectangle at the origin the run
    // is 200, so the axis goes from (0, 100) to (200, -100). The final stop lies outside the
    // rectangle, but the band through it also passes through the corner (300, 0).
    const qreal run = (rect.width() + rect.height()) / 2;
    g.setStart(start);
    // The y part is negative because widget coordinates grow downwards.
    g.setFinalStop(start + QPointF(run, -run));
    return g;
}

void BreakTimeGradient::paint(QPainter &p, const QRectF &rect, int raw)
{
    p.fillRect(rect, gradientInRect(raw, rect));
}
