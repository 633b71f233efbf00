#include "breaktime/YogaDrawKit.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

// The figures are posed as skeletons (joints in a y-up design space) and
// dressed by one builder: limbs are round-capped bands, the torso a tapered
// shape, the head a circle. The union of a layer's parts is the body's
// silhouette; its outline becomes the drawn band, with the parts of a layer
// in front cutting the outlines behind them, so a limb crossing the body
// still reads. Each figure is then fitted into its extents.

namespace {

constexpr qreal headRadius = 6.6;
constexpr qreal neckWidth = 4.6;
constexpr qreal thighWidth = 8.4;
constexpr qreal shinWidth = 6.4;
constexpr qreal footWidth = 3.6;
constexpr qreal upperArmWidth = 5.0;
constexpr qreal forearmWidth = 4.2;
constexpr qreal handRadius = 2.4;
constexpr qreal outlineWidth = 2.0;
constexpr qreal detailGap = 0.8;

QPointF polar(QPointF from, qreal length, qreal degrees)
{
    const qreal a = degrees * std::numbers::pi / 180;
    return from + QPointF(std::cos(a), std::sin(a)) * length;
}

QPointF unit(QPointF v)
{
    const qreal len = std::hypot(v.x(), v.y());
    return len > 0 ? v / len : QPointF(0, 1);
}

QPointF lerp(QPointF a, QPointF b, qreal t)
{
    return a + (b - a) * t;
}

// A quarter turn counterclockwise in the y-up design space.
QPointF leftOf(QPointF v)
{
    return QPointF(-v.y(), v.x());
}

QPainterPath capsule(QPointF a, QPointF b, qreal width)
{
    QPainterPath line;
    line.moveTo(a);
    line.lineTo(b);
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(line);
}

QPainterPath disc(QPointF centre, qreal radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

// The strip across the torso between fractions `from` and `to` of the way
// from the neck to the pelvis, wide enough to hold any torso.
QPainterPath band(QPointF neck, QPointF pelvis, qreal from, qreal to)
{
    const QPointF n = leftOf(unit(neck - pelvis)) * 30;
    const QPointF a = lerp(neck, pelvis, from), b = lerp(neck, pelvis, to);
    return polygon({a + n, b + n, b - n, a - n});
}

class Figure
{
public:
    explicit Figure(int layers, bool leggings = false)
        : m_layers(size_t(layers)), m_leggings(leggings)
    {
    }

    // Parts added from now on belong to layer `index`; higher layers lie in
    // front.
    void use(int index) { m_current = size_t(index); }

    // `facing` +1 right, -1 left (the hair gathered behind), 0 towards the
    // viewer (a bun on top).
    void head(QPointF centre, QPointF neckBase, int facing)
    {
        const QPointF up = unit(centre - neckBase);
        const QPointF clockwise(up.y(), -up.x());
        const QPointF back = -facing * clockwise;
        // A bun behind the head, or on top of a head seen from the front,
        // part of the outline like the head itself.
        const QPointF bunCentre = facing == 0 ? centre + up * headRadius * 1.1
                                              : centre + back * headRadius * 0.95 + up * headRadius * 0.3;
        const QPainterPath bun = disc(bunCentre, headRadius * 0.48);
        add(disc(centre, headRadius).united(bun).united(capsule(neckBase, centre, neckWidth)));
        // The hair covers the crown and the back of the head down to about
        // ear level, leaving the face open.
        const QPointF v = unit(up + back * 1.1);
        const QPointF across = leftOf(v) * 3 * headRadius;
        const QPointF edge = centre - v * 0.2 * headRadius;
        const QPainterPath crown = polygon({edge + across, edge + v * 3 * headRadius + across,
                                            edge + v * 3 * headRadius - across, edge - across});
        detail(Hair, disc(centre, headRadius + 0.2).intersected(crown).united(bun));
    }

    void torso(QPointF neck, QPointF pelvis)
    {
        const QPointF d = unit(neck - pelvis);
        const QPointF n = leftOf(d);
        const qreal length = std::hypot(neck.x() - pelvis.x(), neck.y() - pelvis.y());
        const QPointF hip = pelvis - d * 1.0, waist = pelvis + d * (0.42 * length), shoulder = neck - d * 2.5;
        QPainterPath body = polygon({hip - n * 6.0, waist - n * 4.4, shoulder - n * 5.8, neck - n * 3.0,
                                     neck + n * 3.0, shoulder + n * 5.8, waist + n * 4.4, hip + n * 6.0});
        QPainterPathStroker rounding;
        rounding.setWidth(2.4);
        rounding.setJoinStyle(Qt::RoundJoin);
        body = body.united(rounding.createStroke(body));
        add(body);
        detail(Top, body.intersected(band(neck, pelvis, 0.14, 0.52)));
        detail(Lower, body.intersected(band(neck, pelvis, m_leggings ? 0.72 : 0.78, 1.6)));
    }

    void leg(QPointF hip, QPointF knee, QPointF ankle, QPointF toe)
    {
        add(capsule(hip, knee, thighWidth).united(capsule(knee, ankle, shinWidth)).united(
            capsule(ankle, toe, footWidth)));
        if (m_leggings)
            detail(Lower, capsule(hip, knee, thighWidth).united(capsule(knee, lerp(knee, ankle, 0.9), shinWidth)));
        else
            detail(Lower, capsule(hip, lerp(hip, knee, 0.38), thighWidth));
    }

    void arm(QPointF shoulder, QPointF elbow, QPointF hand)
    {
        add(capsule(shoulder, elbow, upperArmWidth)
                .united(capsule(elbow, hand, forearmWidth))
                .united(disc(hand, handRadius)));
    }

    // The outline band, the hair, the top and the shorts or leggings, fitted
    // into `extents` (outline included) with the larger side filling them.
    std::vector<QPainterPath> finish(const QRectF &extents) const
    {
        QRectF bounds;
        for (const QPainterPath &layer : m_layers)
            bounds |= layer.boundingRect();
        for (const Detail &d : m_details)
            bounds |= d.shape.boundingRect();
        const qreal scale = std::min((extents.width() - outlineWidth) / bounds.width(),
                                     (extents.height() - outlineWidth) / bounds.height());
        QTransform fit;
        fit.translate(extents.center().x(), extents.center().y());
        fit.scale(scale, scale);
        fit.translate(-bounds.center().x(), -bounds.center().y());

        std::vector<QPainterPath> layers;
        for (const QPainterPath &layer : m_layers)
            layers.push_back(fit.map(layer));
        // What lies in front of each layer.
        std::vector<QPainterPath> front(layers.size());
        for (size_t i = layers.size(); i-- > 1;)
            front[i - 1] = front[i].united(layers[i]);

        QPainterPathStroker outline;
        outline.setWidth(outlineWidth);
        outline.setJoinStyle(Qt::RoundJoin);
        outline.setCapStyle(Qt::RoundCap);
        std::vector<QPainterPath> paths(4);
        for (size_t i = 0; i < layers.size(); ++i)
            paths[0] = paths[0].united(outline.createStroke(layers[i]).subtracted(front[i]));
        // Clothes stop short of the outline, so a thin gap keeps the body's
        // edge readable where they meet it; the hair runs into it.
        QPainterPathStroker margin;
        margin.setWidth(outlineWidth + 2 * detailGap);
        margin.setJoinStyle(Qt::RoundJoin);
        std::vector<QPainterPath> edges;
        for (const QPainterPath &layer : layers)
            edges.push_back(margin.createStroke(layer));
        for (const Detail &d : m_details) {
            QPainterPath &path = paths[1 + size_t(d.kind)];
            QPainterPath shape = fit.map(d.shape).subtracted(front[d.layer]);
            if (d.kind != Hair)
                shape = shape.subtracted(edges[d.layer]);
            path = path.united(shape);
        }
        for (QPainterPath &path : paths)
            path.setFillRule(Qt::WindingFill);
        return paths;
    }

private:
    enum Kind { Hair, Top, Lower };
    struct Detail
    {
        Kind kind;
        QPainterPath shape;
        size_t layer;
    };

    void add(const QPainterPath &part) { m_layers[m_current] = m_layers[m_current].united(part); }
    void detail(Kind kind, const QPainterPath &shape) { m_details.push_back({kind, shape, m_current}); }

    std::vector<QPainterPath> m_layers;
    std::vector<Detail> m_details;
    size_t m_current = 0;
    bool m_leggings;
};

constexpr std::array<QRectF, YogaDrawKit::poseCount> extents{{
    QRectF(QPointF(16, 14), QPointF(102, 104)),
    QRectF(QPointF(15, 23), QPointF(105, 101)),
    QRectF(QPointF(15, 27), QPointF(105, 105)),
    QRectF(QPointF(35, 19), QPointF(92, 109)),
    QRectF(QPointF(21, 33), QPointF(111, 87)),
    QRectF(QPointF(22, 21), QPointF(103, 111)),
    QRectF(QPointF(25, 16), QPointF(95, 106)),
    QRectF(QPointF(13, 45), QPointF(103, 103)),
}};

// Standing on the left leg, torso tipped forward, the right hand holding the
// raised foot behind; facing left.
std::vector<QPainterPath> dancer()
{
    Figure f(3);
    const QPointF pelvis(1, 44), neck = polar(pelvis, 27, 122);
    const QPointF shoulder = lerp(neck, pelvis, 0.1);
    const QPointF knee2 = polar(pelvis, 22, 12), ankle2 = polar(knee2, 21, 112);
    f.use(0);
    f.leg(pelvis, knee2, ankle2, polar(ankle2, 6, 80));
    f.use(1);
    f.leg(pelvis, QPointF(0.5, 23.5), QPointF(0, 4), QPointF(-6.5, 2));
    f.torso(neck, pelvis);
    f.head(polar(neck, 9, 128), neck, -1);
    const QPointF reach = polar(shoulder, 14, 150);
    f.arm(shoulder, reach, polar(reach, 13, 152));
    f.use(2);
    const QPointF mid = lerp(shoulder, ankle2, 0.5);
    f.arm(shoulder, mid + leftOf(unit(ankle2 - shoulder)) * 2.5, ankle2);
    return f.finish(extents[0]);
}

// Wide lunge, front knee bent over the ankle, arms level to both sides, the
// gaze over the front hand; facing right.
std::vector<QPainterPath> warrior()
{
    Figure f(1);
    const QPointF pelvis(0, 33), neck(0, 60), shoulder(0, 57.5);
    f.leg(pelvis, QPointF(21, 23.5), QPointF(22, 4), QPointF(29, 2.5));
    const QPointF back = polar(pelvis, 45, 222);
    f.leg(pelvis, lerp(pelvis, back, 0.5), back, back + QPointF(-5, 0));
    f.torso(neck, pelvis);
    f.head(QPointF(2, 69), neck, 1);
    f.arm(shoulder, QPointF(-17, 58), QPointF(-36, 58.5));
    f.arm(shoulder, QPointF(17, 58), QPointF(36, 58.5));
    return f.finish(extents[1]);
}

// On one knee and one hand, the other leg raised high behind, the free arm
// reaching forward and up; facing right.
std::vector<QPainterPath> kneelingBalance()
{
    Figure f(2, true);
    const QPointF pelvis(1, 26), neck(27, 31);
    const QPointF shoulder = lerp(neck, pelvis, 0.1);
    f.use(0);
    const QPointF knee2 = polar(pelvis, 22, 142), ankle2 = polar(knee2, 21, 98);
    f.leg(pelvis, knee2, ankle2, polar(ankle2, 6, 92));
    const QPointF elbow = polar(shoulder, 14, 38);
    f.arm(shoulder, elbow, polar(elbow, 13, 40));
    f.use(1);
    f.leg(pelvis, QPointF(0, 4.5), QPointF(-20, 3.5), QPointF(-25, 2.5));
    f.torso(neck, pelvis);
    f.head(polar(neck, 9, 18), neck, 1);
    f.arm(shoulder, QPointF(25, 16), QPointF(24.5, 4));
    return f.finish(extents[2]);
}

// Seated cross-legged facing the viewer, hands joined above the head.
std::vector<QPainterPath> seated()
{
    Figure f(3);
    const QPointF pelvis(0, 15), neck(0, 41);
    f.torso(neck, pelvis);
    f.head(QPointF(0, 50), neck, 0);
    f.arm(QPointF(-5, 38.5), QPointF(-10.5, 52), QPointF(-2.8, 66));
    f.arm(QPointF(5, 38.5), QPointF(10.5, 52), QPointF(2.8, 66));
    // Each thigh lies out to its side; the shins cross in front, the right
    // one over the left.
    f.use(1);
    f.leg(QPointF(-5, 11.5), QPointF(-19.5, 8.5), QPointF(5, 4), QPointF(10, 5));
    f.use(2);
    f.leg(QPointF(5, 11.5), QPointF(19.5, 8.5), QPointF(-5, 7.5), QPointF(-10, 8.5));
    return f.finish(extents[3]);
}

// Balancing on the seat, straight legs raised, arms stretched forward
// alongside them; facing right.
std::vector<QPainterPath> boat()
{
    Figure f(2);
    const QPointF pelvis(0, 6), neck = polar(pelvis, 27, 126);
    const QPointF shoulder = lerp(neck, pelvis, 0.1);
    f.use(0);
    const QPointF knee2 = polar(pelvis, 21.5, 42), ankle2 = polar(knee2, 21, 42);
    f.leg(pelvis, knee2, ankle2, polar(ankle2, 5, 62));
    f.use(1);
    const QPointF knee = polar(pelvis, 22, 37), ankle = polar(knee, 21, 37);
    f.leg(pelvis, knee, ankle, polar(ankle, 5, 57));
    f.torso(neck, pelvis);
    f.head(polar(neck, 9, 124), neck, 1);
    const QPointF elbow = polar(shoulder, 14, 8);
    f.arm(shoulder, elbow, polar(elbow, 13, 8));
    return f.finish(extents[4]);
}

// Lying on the back with the hips lifted, one foot on the floor and the other
// leg straight up, hands at the hips; head on the right.
std::vector<QPainterPath> bridge()
{
    Figure f(2, true);
    const QPointF pelvis(-1, 22), neck(24, 7);
    const QPointF shoulder = lerp(neck, pelvis, 0.1);
    f.use(0);
    f.leg(pelvis, QPointF(-18, 26), QPointF(-21, 5), QPointF(-27, 3));
    f.use(1);
    const QPointF knee = polar(pelvis, 22, 97), ankle = polar(knee, 21, 95);
    f.leg(pelvis, knee, ankle, polar(ankle, 5, 100));
    f.torso(neck, pelvis);
    f.head(QPointF(32.5, 7.2), neck, -1);
    f.arm(shoulder, QPointF(11, 3), QPointF(3, 16.5));
    return f.finish(extents[5]);
}

// High lunge, front knee bent, back leg straight on its toes, both arms
// straight up; facing right.
std::vector<QPainterPath> highLunge()
{
    Figure f(2, false);
    const QPointF pelvis(0, 32), neck(3, 59);
    const QPointF shoulder = lerp(neck, pelvis, 0.1);
    // The arms pass beside the head, behind it from where we look.
    f.use(0);
    const QPointF elbow = polar(shoulder, 14, 86);
    f.arm(shoulder, elbow, polar(elbow, 14, 88));
    f.use(1);
    f.leg(pelvis, QPointF(20, 25), QPointF(21, 4), QPointF(27.5, 2.5));
    const QPointF back = polar(pelvis, 43, 213);
    f.leg(pelvis, lerp(pelvis, back, 0.5), back, polar(back, 6, 290));
    f.torso(neck, pelvis);
    f.head(QPointF(5, 68), neck, 1);
    return f.finish(extents[6]);
}

// Side lunge: one leg stretched out to the side, the other knee deeply bent
// with the lower hand on the floor, the upper arm stretched diagonally over
// the head.
std::vector<QPainterPath> sideAngle()
{
    Figure f(3);
    const QPointF pelvis(0, 26), neck = polar(pelvis, 27, 168);
    const QPointF shoulder = lerp(neck, pelvis, 0.1);
    f.use(0);
    const QPointF elbow = polar(shoulder, 15, 141);
    f.arm(shoulder, elbow, polar(elbow, 14, 141));
    f.use(1);
    f.leg(pelvis, QPointF(-21, 24.5), QPointF(-21.5, 4), QPointF(-27.5, 2.5));
    const QPointF back = polar(pelvis, 44, -30);
    f.leg(pelvis, lerp(pelvis, back, 0.5), back, back + QPointF(5, -2));
    f.torso(neck, pelvis);
    f.head(polar(neck, 9, 176), neck, 1);
    // The lower arm comes down in front of the bent thigh, the hand flat
    // on the floor inside the foot.
    f.use(2);
    const QPointF hand(-12.5, 4.5);
    f.arm(shoulder, lerp(shoulder, hand, 0.5) + QPointF(-1.5, 0), hand);
    return f.finish(extents[7]);
}

const std::array<std::vector<QPainterPath>, YogaDrawKit::poseCount> &figures()
{
    // Built once: the path operations cost far more than filling.
    static const std::array<std::vector<QPainterPath>, YogaDrawKit::poseCount> all{
        dancer(), warrior(), kneelingBalance(), seated(), boat(), bridge(), highLunge(), sideAngle()};
    return all;
}

int validPose(int pose)
{
    return pose >= 0 && pose < YogaDrawKit::poseCount ? pose : 0;
}

} // namespace

QRectF YogaDrawKit::resizingRect(ResizingBehavior resizing, const QRectF &canvas, const QRectF &target)
{
    return DrawingKitFit::resizingRect(canvas.size(), target, resizing);
}

QRectF YogaDrawKit::poseExtents(int pose)
{
    return extents[size_t(validPose(pose))];
}

std::vector<QPainterPath> YogaDrawKit::posePaths(int pose)
{
    return figures()[size_t(validPose(pose))];
}

void YogaDrawKit::drawPose(QPainter &p, int pose, const QRectF &frame, int resizing, const QColor &fillColor5)
{
    const QSizeF canvas(canvasSize, canvasSize);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(
        DrawingKitFit::resizingTransform(canvas, frame, DrawingKitFit::behaviorFromRaw(resizing)), true);
    for (const QPainterPath &path : figures()[size_t(validPose(pose))])
        p.fillPath(path, fillColor5);
    p.restore();
}

void YogaDrawKit::drawYoga1WithFrame(QPainter &p, const QRectF &frame, int resizing, const QColor &fillColor5)
{
    drawPose(p, 0, frame, resizing, fillColor5);
}

void YogaDrawKit::drawYoga2WithFrame(QPainter &p, const QRectF &frame, int resizing, const QColor &fillColor5)
{
    drawPose(p, 1, frame, resizing, fillColor5);
}

void YogaDrawKit::drawYoga3WithFrame(QPainter &p, const QRectF &frame, int resizing, const QColor &fillColor5)
{
    drawPose(p, 2, frame, resizing, fillColor5);
}

void YogaDrawKit::drawYoga4WithFrame(QPainter &p, const QRectF &frame, int resizing, const QColor &fillColor5)
{
    drawPose(p, 3, frame, resizing, fillColor5);
}

void YogaDrawKit::drawYoga5WithFrame(QPainter &p, const QRectF &frame, int resizing, const QColor &fillColor5)
{
    drawPose(p, 4, frame, resizing, fillColor5);
}

void YogaDrawKit::drawYoga6WithFrame(QPainter &p, const QRectF &frame, int resizing, const QColor &fillColor5)
{
    drawPose(p, 5, frame, resizing, fillColor5);
}

void YogaDrawKit::drawYoga7WithFrame(QPainter &p, const QRectF &frame, int resizing, const QColor &fillColor5)
{
    drawPose(p, 6, frame, resizing, fillColor5);
}

void YogaDrawKit::drawYoga8WithFrame(QPainter &p, const QRectF &frame, int resizing, const QColor &fillColor5)
{
    drawPose(p, 7, frame, resizing, fillColor5);
}
