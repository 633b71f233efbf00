#pragma once

#include <QAbstractButton>
#include <QDateTime>
#include <QPointer>

#include <optional>

class CalendarView;

// One day button of the month calendar. It shows the day number of the date
// it represents (00:00 UTC of a calendar day) and draws itself entirely in
// its owner's colours: a selection disc, the number (in the today colour on
// today's day), a thin line along its top and a thick today line along its
// bottom. A cell without a date is blank but still clickable; a cell without
// an owner draws nothing.
class CalendarCell : public QAbstractButton
{
    Q_OBJECT
public:
    explicit CalendarCell(QWidget *parent = nullptr);

    CalendarView *owner() const { return m_owner; }
    void setOwner(CalendarView *owner);

    const std::optional<QDateTime> &representedDate() const { return m_representedDate; }
    // Also sets the title: the UTC day number, or nothing.
    void setRepresentedDate(const std::optional<QDateTime> &date);

    bool selected() const { return m_selected; }
    void setSelected(bool selected);

    // True when the cell shows the owner's today.
    bool isToday() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPointer<CalendarView> m_owner;
    std::optional<QDateTime> m_representedDate;
    bool m_selected = false;
};
