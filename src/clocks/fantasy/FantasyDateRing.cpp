/*
 * Draws the ring of days in the date colour, taking the day from the base class and scaling the
 * painter from a fixed design size to the face, so that the kit can work in design units.
 */
#include "clocks/fantasy/FantasyDateRing.h"

#include "clocks/fantasy/FantasyKit.h"
#include "clocks/fantasy/FantasyVariant.h"
#include "settings/LiveSettings.h"

#include <QPainter>

FantasyDateRing::FantasyDateRing(const FantasyVariant &variant, FaceTime *time, QObject *parent)
    : DatePart(QString(variant.dateRedraw), time, parent), m_v(variant)
{
}

void FantasyDateRing::draw(QPainter &p, const QSizeF &size)
{
    const QDate date = dateToShow();
    p.save();
    p.scale(size.width() / FantasyKit::dateDesignSize, size.height() / FantasyKit::dateDesignSize);
    FantasyKit::drawCircleDateRing(p, m_v.live().colour(m_v.dateColor), date.day(), date.daysInMonth());
    p.restore();
}
