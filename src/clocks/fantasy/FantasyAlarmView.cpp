/*
 * Draws the alarm bell of a fantasy face in the variant's colour and tells the base class where
 * the bell lies and whether alarms are shown, asking the live settings at each call.
 */
#include "clocks/fantasy/FantasyAlarmView.h"

#include "clocks/fantasy/FantasyVariant.h"
#include "settings/LiveSettings.h"

FantasyAlarmView::FantasyAlarmView(const FantasyVariant &variant, QWidget *face, QObject *parent)
    : AlarmIndicator(QString(variant.alarmsRedraw), face, parent), m_v(variant)
{
}

QRectF FantasyAlarmView::bellAreaFor(const QSizeF &size) const
{
    // The face is square: its height is its width.
    return fromUp(kitBellAreaUp(size.width()), size.width());
}

bool FantasyAlarmView::showsAlarms() const
{
    return m_v.live().flag(m_v.alarmsShow);
}

void FantasyAlarmView::draw(QPainter &p, const QSizeF &size)
{
    if (bellShown())
        drawBell(p, size, m_v.live().colour(m_v.alarmsColor));
}
