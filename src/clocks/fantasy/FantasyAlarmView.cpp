#include "clocks/fantasy/FantasyAlarmView.h"

#include "clocks/fantasy/FantasyKit.h"
#include "clocks/fantasy/FantasyVariant.h"
#include "settings/LiveSettings.h"

#include <QPainter>
#include <QPainterPath>

FantasyAlarmView::FantasyAlarmView(const FantasyVariant &variant, QWidget *face, QObject *parent)
    : AlarmIndicator(QString(variant.alarmsRedraw), face, parent), m_v(variant)
{
}

QRectF FantasyAlarmView::bellAreaFor(const QSizeF &size) const
{
    const double w = size.width();
    return FantasyKit::upRect(1 / 4.3956, 1 / 2.139, 1 / 14.2857, 1 / 18.1818, w, w);
}

bool FantasyAlarmView::showsAlarms() const
{
    return m_v.live().flag(m_v.alarmsShow);
}

void FantasyAlarmView::draw(QPainter &p, const QSizeF &size)
{
    if (!bellShown())
        return;
    const QRectF area = bellAreaFor(size);
    const double s = area.height();
    const QPointF c = area.center();
    QPainterPath bell;
    bell.moveTo(c + QPointF(-0.42 * s, 0.32 * s));
    bell.cubicTo(c + QPointF(-0.30 * s, 0.18 * s), c + QPointF(-0.32 * s, -0.02 * s), c + QPointF(-0.30 * s, -0.14 * s));
    bell.cubicTo(c + QPointF(-0.26 * s, -0.40 * s), c + QPointF(0.26 * s, -0.40 * s), c + QPointF(0.30 * s, -0.14 * s));
    bell.cubicTo(c + QPointF(0.32 * s, -0.02 * s), c + QPointF(0.30 * s, 0.18 * s), c + QPointF(0.42 * s, 0.32 * s));
    bell.closeSubpath();
    bell.addEllipse(c + QPointF(0, 0.41 * s), 0.09 * s, 0.09 * s);
    bell.addEllipse(c + QPointF(0, -0.41 * s), 0.05 * s, 0.05 * s);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(bell, m_v.live().colour(m_v.alarmsColor));
    p.restore();
}
