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
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(bellGlyph(bellAreaFor(size)), m_v.live().colour(m_v.alarmsColor));
    p.restore();
}
