/*
 * Paints the square body of a face from live settings: the outline is built first, then filled
 * according to the background type, and the border goes on last. The constructor turns setting
 * keys into ids, through which each draw reads the present values. One outline serves as fill
 * shape, picture clip and border path, so the three agree. A disabled background draws nothing,
 * border included.
 */
#include "clocks/face/ClockBackground.h"

#include "clocks/face/ClockWindow.h"
#include "settings/ClockTypeSettings.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>

namespace {
// A type without a radius setting (the fantasy faces) is round.
constexpr double kRoundRadius = 100;

// The given alpha replaces the colour's own rather than scaling it, and an invalid colour becomes
// black.
QColor withAlpha(QColor c, double alpha)
{
    if (!c.isValid())
        c = Qt::black;
    c.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return c;
}
} // namespace

// A key the type lacks counts as a negative id, so std::max picks whichever border key exists.
// m_live must stay declared before the ids, since members are initialised in declaration order.
ClockBackground::ClockBackground(ClockType type, QObject *parent)
    : StaticPart(QString(clockTypeRow(type).redrawBackground), parent), m_clockType(type),
      m_live(ClockTypeSettings::live(type)),
      // A type names its border width "border" or "borderWidth", never both.
      m_border(std::max(m_live.indexOfKey(QStringLiteral("border")),
                        m_live.indexOfKey(QStringLiteral("borderWidth")))),
      m_borderColor(m_live.indexOfKey(QStringLiteral("borderColor"))),
      m_borderRadius(m_live.indexOfKey(QStringLiteral("borderRadius"))),
      m_enabled(m_live.indexOfKey(QStringLiteral("backgroundIsEnabled"))),
      m_opacity(m_live.indexOfKey(QStringLiteral("backgroundOpacity"))),
      m_type(m_live.indexOfKey(QStringLiteral("backgroundType"))),
      m_gradientStyle(m_live.indexOfKey(QStringLiteral("gradientStyle"))),
      m_gradient1(m_live.indexOfKey(QStringLiteral("gradientColor1"))),
      m_gradient2(m_live.indexOfKey(QStringLiteral("gradientColor2"))),
      m_colour(m_live.indexOfKey(QStringLiteral("backgroundColor")))
{
}

QPainterPath ClockBackground::outline(double side) const
{
    // The window's outline: what the face fills is what takes the pointer.
    return ClockWindow::faceOutline(m_clockType, QSizeF(side, side),
                                    m_borderRadius >= 0 ? m_live.number(m_borderRadius) : kRoundRadius);
}

void ClockBackground::draw(QPainter &p, const QSizeF &size)
{
    const double side = size.width();
    if (!m_live.flag(m_enabled))
        return;
    const QPainterPath shape = outline(side);
    const double opacity = m_live.number(m_opacity);
    switch (m_live.code(m_type)) {
    case 0:
        p.fillPath(shape, withAlpha(m_live.colour(m_colour), opacity));
        break;
    case 1:
        if (m_live.code(m_gradientStyle) == 1) {
            // The second colour fills radius W/5, the first is pure from 0.68 W out.
            const QPointF c(side / 2, side / 2);
            // At side 200 the stops fall 40 and 136 from the centre, so a round face's edge, at
            // 100, is still a blend, five eighths first colour.
            QRadialGradient g(c, side);
            const QColor c1 = withAlpha(m_live.colour(m_gradient1), opacity), c2 = withAlpha(m_live.colour(m_gradient2), opacity);
            g.setColorAt(0, c2);
            g.setColorAt(0.2, c2);
            g.setColorAt(0.68, c1);
            g.setColorAt(1, c1);
            g.setSpread(QGradient::PadSpread);
            p.fillPath(shape, g);
        } else {
            QLinearGradient g(QPointF(0, side), QPointF(side, 0));
            g.setColorAt(0, withAlpha(m_live.colour(m_gradient1), opacity));
            g.setColorAt(1, withAlpha(m_live.colour(m_gradient2), opacity));
            p.fillPath(shape, g);
        }
        break;
    default: {
        const QImage image = m_live.backgroundImage();
        if (image.isNull() && m_borderNeedsPicture)
            return;
        if (!image.isNull()) {
            p.save();
            p.setClipPath(shape);
            // A picture has no single colour to carry the alpha, so the painter's opacity does. It
            // is stretched to the square whatever its proportions.
            p.setOpacity(std::clamp(opacity, 0.0, 1.0));
            p.drawImage(QRectF(0, 0, side, side), image);
            p.restore();
        }
        break;
    }
    }
    if ((m_border >= 0 ? m_live.number(m_border) : 0.0) > 1.0) {
        p.save();
        p.setClipPath(shape);
        // The stroke straddles the outline and the clip removes its outer half: at side 200 and
        // border 4 the pen is 4 wide and 2 show.
        QPen pen(m_live.colour(m_borderColor), side * 0.5 / 100 * (m_border >= 0 ? m_live.number(m_border) : 0.0));
        pen.setJoinStyle(Qt::MiterJoin);
        pen.setCapStyle(Qt::FlatCap);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPath(shape);
        p.restore();
    }
}
