#include "clocks/fantasy/FantasyKit.h"

#include "clocks/fantasy/FantasyTime.h"
#include "platform/FontResolver.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {
QPointF at(const QRectF &r, double a, double b)
{
    return {r.left() + a * r.width(), r.top() + (1 - b) * r.height()};
}
} // namespace

QRectF FantasyKit::upRect(double x, double y, double width, double height, double w, double h)
{
    return {x * w, (1 - y - height) * h, width * w, height * h};
}

QPainterPath FantasyKit::bladePath(const QRectF &r)
{
    QPainterPath path;
    path.moveTo(at(r, 0.6875, 0.98176));
    path.lineTo(at(r, 1, 0.04514));
    path.cubicTo(at(r, 0.99938, 0.02646), at(r, 0.8125, 0), at(r, 0.5, 0));
    path.cubicTo(at(r, 0.1875, 0), at(r, -0.00062, 0.02646), at(r, 0, 0.04514));
    path.lineTo(at(r, 0.3125, 0.98176));
    path.cubicTo(at(r, 0.31313, 1.00608), at(r, 0.68813, 1.00608), at(r, 0.6875, 0.98176));
    path.closeSubpath();
    return path;
}

void FantasyKit::drawCircleDateRing(QPainter &p, const QColor &colour, int day, int dayCount)
{
    if (dayCount <= 0)
        return;
    const QColor faded = [&] {
        QColor c = colour;
        c.setAlphaF(0.5f);
        return c;
    }();
    const QFont today = FontResolver::fontOrDefault(QStringLiteral("HelveticaNeue-Thin"), 15);
    const QFont other = FontResolver::fontOrDefault(QStringLiteral("HelveticaNeue-Thin"), 10);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.translate(225, 225);
    // The angles turn counter-clockwise in the artwork's y-up space, so
    // clockwise here: the ring back by today's turn, each number on by its
    // own, which leaves today's at the bottom and tomorrow's left of it.
    p.rotate(-FantasyTime::dateRingAngle(day, dayCount));
    for (int i = 1; i <= dayCount; ++i) {
        const bool isToday = i == day;
        const QFont &font = isToday ? today : other;
        const QString text = QString::number(i);
        const double th = QFontMetricsF(font).boundingRect(QRectF(0, 0, 34, 1e6), Qt::AlignHCenter | Qt::TextWordWrap, text).height();
        // The number's box, centred in its 34 × 20 cell at the rim and raised 4 units.
        const QRectF box(-17, 225 - (20 - th) / 2 - th - 4, 34, th);
        const QRectF cell(-17, 205, 34, 20);
        p.save();
        p.translate(0.15, 1.44);
        p.rotate(0.2 + FantasyTime::dateRingAngle(i, dayCount));
        p.setClipRect(cell);
        p.setFont(font);
        if (isToday) {
            // A soft shadow below and right, as a few faint copies.
            QColor shadow(0, 0, 0);
            for (int k = 0; k < 4; ++k) {
                shadow.setAlphaF(float(0.82 / (k + 2)));
                p.setPen(shadow);
                const double spread = 0.6 * k;
                for (const QPointF &d : {QPointF(spread, spread), QPointF(-spread, spread), QPointF(spread, -spread), QPointF(-spread, -spread)})
                    p.drawText(box.translated(QPointF(1, 1) + d), Qt::AlignHCenter | Qt::AlignTop, text);
            }
        }
        p.setPen(isToday ? colour : faded);
        p.drawText(box, Qt::AlignHCenter | Qt::AlignTop, text);
        p.restore();
    }
    p.restore();
}
