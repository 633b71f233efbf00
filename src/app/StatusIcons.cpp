/*
 * Draws the status item images as vectors, so no bitmap is stored or stretched. statusItemImage()
 * looks a name up in a fixed table and wraps the matching glyph and colour choice in an icon
 * engine, which the returned QIcon owns. When the icon is needed at some size, the engine paints
 * the glyph on a 22 by 22 grid scaled to that size; pixmap() goes through the same paint(), so
 * both routes give the same picture.
 */
#include "app/StatusIcons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>

namespace {

enum class Glyph { Menu, WorldClock, Alarms };

class StatusIconEngine : public QIconEngine
{
public:
    StatusIconEngine(Glyph glyph, bool colourful) : m_glyph(glyph), m_colourful(colourful) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        // The painter belongs to the caller, so the shift, scale, pen and brush set below must be
        // undone by the restore() at the end; a return in between would leak them.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // The largest centred square is used, so the glyph is never distorted: a 32 by 22
        // rectangle gives s = 22, a shift of 5 to the right and a scale of 1.
        const qreal s = std::min(rect.width(), rect.height());
        painter->translate(rect.x() + (rect.width() - s) / 2, rect.y() + (rect.height() - s) / 2);
        painter->scale(s / 22.0, s / 22.0);
        const QColor ink = m_colourful ? QColor(0xF2, 0xF2, 0xF2) : QColor(0x30, 0x30, 0x30);
        QPen pen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        switch (m_glyph) {
        case Glyph::Menu: {
            painter->setPen(Qt::NoPen);
            painter->setBrush(m_colourful ? QColor(0xE5, 0x39, 0x35) : QColor(0xF0, 0xF0, 0xF0));
            painter->drawEllipse(QRectF(2, 2, 18, 18));
            painter->setPen(pen);
            painter->setBrush(Qt::NoBrush);
            // Inset by half the pen's width, so the ring's outer edge (2.8 - 0.8 = 2) falls on the
            // edge of the disc filled before it.
            painter->drawEllipse(QRectF(2.8, 2.8, 16.4, 16.4));
            painter->drawLine(QPointF(11, 11), QPointF(11, 5.5));
            painter->drawLine(QPointF(11, 11), QPointF(15, 13));
            break;
        }
        case Glyph::WorldClock: {
            painter->setPen(Qt::NoPen);
            painter->setBrush(m_colourful ? QColor(0x1E, 0x88, 0xE5) : QColor(0xF0, 0xF0, 0xF0));
            painter->drawEllipse(QRectF(2, 2, 18, 18));
            painter->setPen(pen);
            painter->setBrush(Qt::NoBrush);
            painter->drawEllipse(QRectF(2.8, 2.8, 16.4, 16.4));
            painter->drawEllipse(QRectF(7, 2.8, 8, 16.4));
            painter->drawLine(QPointF(3, 11), QPointF(19, 11));
            break;
        }
        case Glyph::Alarms: {
            QPainterPath bell;
            bell.moveTo(4, 16);
            bell.cubicTo(6, 14, 5.5, 10, 6.5, 7.5);
            bell.cubicTo(7.5, 4.5, 14.5, 4.5, 15.5, 7.5);
            bell.cubicTo(16.5, 10, 16, 14, 18, 16);
            bell.closeSubpath();
            painter->setPen(Qt::NoPen);
            painter->setBrush(m_colourful ? QColor(0xFB, 0x8C, 0x00) : QColor(0xF0, 0xF0, 0xF0));
            painter->drawRoundedRect(QRectF(1, 1, 20, 20), 5, 5);
            painter->setBrush(ink);
            painter->drawPath(bell);
            painter->drawEllipse(QRectF(9.5, 16.5, 3, 3));
            break;
        }
        }
        painter->restore();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pm(size);
        // A new pixmap's content is undefined, and the glyph leaves its corners unpainted, so it
        // must be cleared first.
        pm.fill(Qt::transparent);
        QPainter painter(&pm);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pm;
    }

    QIconEngine *clone() const override { return new StatusIconEngine(m_glyph, m_colourful); }

private:
    Glyph m_glyph;
    bool m_colourful;
};

} // namespace

QIcon statusItemImage(const QString &name)
{
    struct Named
    {
        const char *name;
        Glyph glyph;
        bool colourful;
    };
    static constexpr Named table[] = {
        {"colorfullMenuIcon", Glyph::Menu, true},
        {"blackAndWhiteMenuIcon", Glyph::Menu, false},
        {"colorfullWorldClockMenuIcon", Glyph::WorldClock, true},
        {"blackAndWhiteWorldClockMenuIcon", Glyph::WorldClock, false},
        {"colorfullAlarmsMenuIcon", Glyph::Alarms, true},
        {"blackAndWhiteAlarmsIcon", Glyph::Alarms, false},
    };
    for (const Named &entry : table) {
        // The match is exact and case-sensitive, so names must keep the table's spelling,
        // irregular as it is.
        if (name == QLatin1String(entry.name)) {
            return QIcon(new StatusIconEngine(entry.glyph, entry.colourful));
        }
    }
    return {};
}
