/*
 * Paints a single day from what CalendarView hands it: the date, the selected flag and, through
 * the owner pointer, colours and today's date. The setters only store and schedule a repaint, so a
 * colour change in the owner needs an update() from there. Painting goes from background to disc,
 * number, lines and focus mark, each over the last.
 */
#include "alarms/calendar/CalendarCell.h"

#include "alarms/calendar/CalendarView.h"
#include "ui/buttons/FocusMark.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTimeZone>

CalendarCell::CalendarCell(QWidget *parent)
    : QAbstractButton(parent)
{
    // Focus stays with the CalendarView, which handles the keys for the whole grid.
    setFocusPolicy(Qt::NoFocus);
}

void CalendarCell::setOwner(CalendarView *owner)
{
    m_owner = owner;
    update();
}

void CalendarCell::setRepresentedDate(const std::optional<QDateTime> &date)
{
    // An invalid date counts as none, so code that finds a date here can rely on it being valid.
    m_representedDate = date && date->isValid() ? date : std::nullopt;
    setText(m_representedDate ? QString::number(m_representedDate->toTimeZone(QTimeZone::utc()).date().day())
                              : QString());
    update();
}

void CalendarCell::setSelected(bool selected)
{
    m_selected = selected;
    update();
}

bool CalendarCell::isToday() const
{
    return m_owner && m_representedDate && CalendarView::isSameDate(m_representedDate, m_owner->today());
}

QSize CalendarCell::sizeHint() const
{
    return {30, 30};
}

void CalendarCell::paintEvent(QPaintEvent *)
{
    if (!m_owner)
        return;
    const QRectF r = rect();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(r, m_owner->backgroundColor());
    if (!m_representedDate)
        return;

    if (m_selected) {
        p.setPen(Qt::NoPen);
        p.setBrush(m_owner->selectionColor());
        p.drawEllipse(r.adjusted(3.5, 3.5, -3.5, -3.5).translated(0, 1));
    }

    const bool today = isToday();
    const int flags = Qt::AlignHCenter | Qt::TextWordWrap;
    // The practically unlimited height lets the text wrap freely, giving its real height for the
    // vertical centring below.
    const qreal textHeight = QFontMetricsF(font()).boundingRect(QRectF(0, 0, r.width(), 1e6), flags, text()).height();
    p.setFont(font());
    p.setPen(today ? m_owner->todayMarkerColor() : m_owner->textColor());
    p.drawText(QRectF(r.x(), r.y() + (r.height() - textHeight) * 0.5 - 1, r.width(), textHeight), flags, text());

    // Both lines are centred on the cell's edge, so half of each is clipped:
    // a hairline along the top and a 2-pixel bar along the bottom.
    p.setPen(QPen(m_owner->dayMarkerColor(), 0.3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(r.left(), r.top()), QPointF(r.right(), r.top()));
    if (today) {
        p.setPen(QPen(m_owner->todayMarkerColor(), 4, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(r.left(), r.bottom()), QPointF(r.right(), r.bottom()));
    }
    // Drawn last so that neither the disc nor the lines cover it.
    if (m_owner->marksKeyboardDay(this))
        FocusMark::drawIfFocused(p, m_owner, r.width() / 2, r, {m_owner->backgroundColor(), QColor()});
}
