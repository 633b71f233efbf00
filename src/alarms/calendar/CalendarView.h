#pragma once

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QWidget>

#include <optional>

class CalendarBackground;
class CalendarCell;
class CalendarViewDelegate;
class QLabel;

// A small month calendar for picking one day, shown in a popover by the alarm
// editor. It shows the month of `date` as six rows of seven day cells under a
// month title and a row of week-day names, steps month by month, marks today
// and the selected day, and hands the clicked day to its delegate.
//
// Every day it shows or hands out is 00:00:00 UTC of a calendar day: a date
// given to it is first reduced to its local calendar day (in the zone of
// AlarmCalendar::current(), the system zone unless one is installed), so the
// day the user sees is the day they meant on any side of UTC. "Today" is the
// local day of that calendar's now(). Week layout, month and day names follow
// the widget's locale(); setLocale() lays the calendar out again.
//
// The keyboard moves the day of `date`: Left and Right a day, Up and Down a
// week, Page Up and Page Down a month, into the next or previous month when
// the day leaves the one shown; Space or Return picks it as a click on its
// cell does. Its cell shows the focus mark once the calendar has the focus
// from the keyboard.
class CalendarView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int rows = 6;
    static constexpr int columns = 7;

    explicit CalendarView(QWidget *parent = nullptr);
    ~CalendarView() override;

    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &color);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);
    QColor selectionColor() const { return m_selectionColor; }
    void setSelectionColor(const QColor &color);
    QColor todayMarkerColor() const { return m_todayMarkerColor; }
    void setTodayMarkerColor(const QColor &color);
    QColor dayMarkerColor() const { return m_dayMarkerColor; }
    void setDayMarkerColor(const QColor &color);

    // Not owned; it must outlive the calendar or be cleared first.
    CalendarViewDelegate *delegate() const { return m_delegate; }
    void setDelegate(CalendarViewDelegate *delegate) { m_delegate = delegate; }

    // A day of the month shown. Until the first setDate() it is the moment
    // the calendar was made, unconverted.
    QDateTime date() const { return m_date; }
    // Shows the month of the local calendar day of `date`; an invalid date is
    // ignored.
    void setDate(const QDateTime &date);

    const std::optional<QDateTime> &selectedDate() const { return m_selectedDate; }
    // Selects the local calendar day of `date` (none for nothing or an
    // invalid date) and marks its cell when that day is shown.
    void setSelectedDate(const std::optional<QDateTime> &date);

    // The root view and what it holds, in column order / row by row.
    CalendarBackground *rootView() const { return m_root; }
    QLabel *calendarTitle() const { return m_calendarTitle; }
    const QList<QLabel *> &dayLabels() const { return m_dayLabels; }
    const QList<QList<CalendarCell *>> &dayCells() const { return m_dayCells; }

    // The first direct child of the root view named `identifier`, or none.
    QWidget *viewByID(const QString &identifier) const;

    // Whether the cell shows the day the keys move and the mark goes on it.
    bool marksKeyboardDay(const CalendarCell *cell) const;

    // Refills the cells from `date` and `selectedDate`.
    void layoutCalendar();

    // 00:00 UTC of the local calendar day of `date` (invalid stays invalid).
    static QDateTime toUTC(const QDateTime &date);
    // 00:00 UTC of day `day` of the month of `date`; days past the month's
    // end run on into the next.
    QDateTime monthDay(int day) const;
    int lastDayOfTheMonth() const;
    // Column 0 to 6 of a week day counted 1 = Sunday to 7 = Saturday.
    int colForDay(int weekDay) const;
    // 00:00 UTC of the local calendar day of AlarmCalendar::current().now().
    QDateTime today() const;

    // Same UTC year, month and day; false when either is missing.
    static bool isSameDate(const std::optional<QDateTime> &a, const std::optional<QDateTime> &b);
    // "year-month-day" of the UTC day, without padding.
    static QString dd(const QDateTime &date);

public slots:
    void nextMonth();
    void prevMonth();
    void cellClicked(CalendarCell *cell);

signals:
    // Every click on a cell, with what the delegate is handed.
    void dateSelected(const std::optional<QDateTime> &date);

protected:
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void buildInterface();
    void fillDayLabels();
    void showTitle();
    void stepMonth(int step);
    void updateCells();
    void moveKeyboardDay(int days);
    CalendarCell *cellOf(const QDateTime &day) const;

    QColor m_backgroundColor = Qt::white;
    QColor m_textColor = Qt::black;
    QColor m_selectionColor = Qt::red;
    QColor m_todayMarkerColor = Qt::green;
    QColor m_dayMarkerColor;
    CalendarViewDelegate *m_delegate = nullptr;
    QDateTime m_date;
    std::optional<QDateTime> m_selectedDate;
    bool m_titleShown = false;
    bool m_keyboardDayShown = false;

    CalendarBackground *m_root = nullptr;
    QLabel *m_calendarTitle = nullptr;
    QList<QLabel *> m_dayLabels;
    QList<QList<CalendarCell *>> m_dayCells;
};
