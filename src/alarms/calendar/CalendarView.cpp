/*
 * Shows one month as a grid of day cells and lets the user pick a day by mouse or keyboard. m_date
 * gives both the shown month and the day the keys move from; m_selectedDate is separate, and each
 * layout applies it again. Grid days and the selection are 00:00 UTC of a calendar day, and days
 * are compared by their UTC date. Setting a date, stepping a month or moving by key into another
 * month lays out the cells and rewrites the title. A click, Space or Enter ends in cellClicked(),
 * which tells the delegate before emitting dateSelected().
 */
#include "alarms/calendar/CalendarView.h"

#include "alarms/AlarmCalendar.h"
#include "alarms/calendar/CalendarBackground.h"
#include "alarms/calendar/CalendarCell.h"
#include "alarms/calendar/CalendarViewDelegate.h"
#include "ui/buttons/ButtonSupport.h"
#include "ui/buttons/KeyboardRows.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QTimeZone>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The calendar's own layout, sized for a popover.
constexpr int cellSize = 30;
constexpr int gridLeft = 5;
constexpr int labelsTop = 30;
constexpr int labelsHeight = 16;
constexpr int gridTop = labelsTop + labelsHeight + 2;
constexpr QSize calendarSize(2 * gridLeft + CalendarView::columns * cellSize,
                             gridTop + CalendarView::rows * cellSize + 2);

QDate utcDay(const QDateTime &date)
{
    return date.toTimeZone(QTimeZone::utc()).date();
}

QDateTime utcMidnight(const QDate &day)
{
    return QDateTime(day, QTime(0, 0), QTimeZone::utc());
}

// Qt counts Monday = 1 ... Sunday = 7; the calendar counts Sunday = 1 ... Saturday = 7.
int sundayFirst(int qtDayOfWeek)
{
    // Sunday: 7 % 7 + 1 = 1; Monday: 1 % 7 + 1 = 2.
    return qtDayOfWeek % 7 + 1;
}

QString firstLetterUpper(const QString &text, const QLocale &locale)
{
    if (text.isEmpty())
        return text;
    // A character outside the basic plane takes two UTF-16 units, which must be upper-cased
    // together.
    const qsizetype first = text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1;
    return locale.toUpper(text.left(first)) + text.mid(first);
}

} // namespace

CalendarView::CalendarView(QWidget *parent)
    : QWidget(parent)
    , m_dayMarkerColor(QColor::fromRgbF(1.0f / 3, 1.0f / 3, 1.0f / 3))
    , m_date(AlarmCalendar::current().now())
{
    setFocusPolicy(Qt::TabFocus);
    // Must come before the loops below, which find the labels and cells by the object names given
    // in there.
    buildInterface();

    for (int i = 1; i <= columns; ++i)
        m_dayLabels.append(qobject_cast<QLabel *>(viewByID(QStringLiteral("day%1").arg(i))));
    for (int r = 0; r < rows; ++r) {
        m_dayCells.append(QList<CalendarCell *>());
        for (int c = 1; c <= columns; ++c) {
            // Cell names count from c1, row by row: with seven columns, the third cell of the
            // second row is c10.
            auto *cell = qobject_cast<CalendarCell *>(viewByID(QStringLiteral("c%1").arg(columns * r + c)));
            connect(cell, &QAbstractButton::clicked, this, [this, cell] { cellClicked(cell); });
            m_dayCells[r].append(cell);
            cell->setOwner(this);
        }
    }
    fillDayLabels();
    m_root->setBackgroundColor(m_backgroundColor);
    layoutCalendar();
}

CalendarView::~CalendarView() = default;

void CalendarView::buildInterface()
{
    setFixedSize(calendarSize);
    m_root = new CalendarBackground(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_root);

    m_calendarTitle = new QLabel(m_root);
    m_calendarTitle->setObjectName(QStringLiteral("calendarTitle"));
    m_calendarTitle->setAlignment(Qt::AlignCenter);
    m_calendarTitle->setFont(ButtonSupport::systemFont(14, QFont::DemiBold));
    m_calendarTitle->setGeometry(34, 4, calendarSize.width() - 68, 24);

    const auto monthButton = [this](const char *name, const QString &glyph, int x, void (CalendarView::*action)()) {
        auto *button = new QToolButton(m_root);
        button->setObjectName(QLatin1String(name));
        button->setAutoRaise(true);
        // Clicking a month button leaves the keyboard focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        button->setText(glyph);
        button->setFont(ButtonSupport::systemFont(18));
        button->setGeometry(x, 5, 24, 22);
        connect(button, &QToolButton::clicked, this, action);
    };
    monthButton("prevMonthButton", QStringLiteral("\u2039"), gridLeft + 3, &CalendarView::prevMonth);
    monthButton("nextMonthButton", QStringLiteral("\u203A"), calendarSize.width() - gridLeft - 27, &CalendarView::nextMonth);

    for (int c = 0; c < columns; ++c) {
        auto *label = new QLabel(m_root);
        label->setObjectName(QStringLiteral("day%1").arg(c + 1));
        label->setAlignment(Qt::AlignCenter);
        label->setFont(ButtonSupport::systemFont(10, QFont::Medium));
        label->setGeometry(gridLeft + c * cellSize, labelsTop, cellSize, labelsHeight);
    }
    for (int i = 0; i < rows * columns; ++i) {
        auto *cell = new CalendarCell(m_root);
        cell->setObjectName(QStringLiteral("c%1").arg(i + 1));
        cell->setFont(ButtonSupport::systemFont(13));
        cell->setGeometry(gridLeft + (i % columns) * cellSize, gridTop + (i / columns) * cellSize, cellSize, cellSize);
    }
    // m_dayCells is still empty at this point, so this only sets the palettes of the title,
    // buttons and day labels.
    updateCells();
}

void CalendarView::fillDayLabels()
{
    if (m_dayLabels.size() != columns)
        return;
    const QLocale loc = locale();
    for (int i = 0; i < columns; ++i) {
        // QLocale numbers Monday 1 to Saturday 6 and Sunday 7, so only Sunday, at i = 0, needs a
        // special case.
        const int qtDay = i == 0 ? Qt::Sunday : i;
        m_dayLabels[colForDay(i + 1)]->setText(loc.toUpper(loc.standaloneDayName(qtDay, QLocale::ShortFormat)));
    }
}

void CalendarView::showTitle()
{
    const QDate shown = utcDay(m_date);
    const QString month = firstLetterUpper(locale().standaloneMonthName(shown.month()), locale());
    m_calendarTitle->setText(QStringLiteral("%1, %2").arg(month).arg(shown.year()));
    // Lets changeEvent() rewrite the title in a new language without filling one that has not been
    // shown yet.
    m_titleShown = true;
}

void CalendarView::updateCells()
{
    QPalette pal = m_calendarTitle->palette();
    pal.setColor(QPalette::WindowText, m_textColor);
    pal.setColor(QPalette::ButtonText, m_textColor);
    m_calendarTitle->setPalette(pal);
    for (auto *button : m_root->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly))
        button->setPalette(pal);
    // The same palette is reused for the weekday labels, so this must follow the title and
    // buttons, which take the text colour.
    pal.setColor(QPalette::WindowText, m_dayMarkerColor);
    for (auto *label : m_root->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
        if (label != m_calendarTitle)
            label->setPalette(pal);
    for (const auto &row : std::as_const(m_dayCells))
        for (auto *cell : row)
            cell->update();
}

void CalendarView::setBackgroundColor(const QColor &color)
{
    m_backgroundColor = color;
    m_root->setBackgroundColor(color);
    updateCells();
}

void CalendarView::setTextColor(const QColor &color)
{
    m_textColor = color;
    updateCells();
}

void CalendarView::setSelectionColor(const QColor &color)
{
    m_selectionColor = color;
    updateCells();
}

void CalendarView::setTodayMarkerColor(const QColor &color)
{
    m_todayMarkerColor = color;
    updateCells();
}

void CalendarView::setDayMarkerColor(const QColor &color)
{
    m_dayMarkerColor = color;
    updateCells();
}

void CalendarView::setDate(const QDateTime &date)
{
    if (!date.isValid())
        return;
    // This also moves the keyboard day, while the selection stays as it is.
    m_date = toUTC(date);
    layoutCalendar();
    showTitle();
}

void CalendarView::setSelectedDate(const std::optional<QDateTime> &date)
{
    // The shown month does not change. A selected day outside it marks no cell now, and
    // layoutCalendar() marks it once its month is shown.
    m_selectedDate = date && date->isValid() ? std::optional(toUTC(*date)) : std::nullopt;
    for (const auto &row : std::as_const(m_dayCells))
        for (auto *cell : row)
            cell->setSelected(isSameDate(cell->representedDate(), m_selectedDate));
}

QWidget *CalendarView::viewByID(const QString &identifier) const
{
    // Looks only at direct children of m_root, so the named widgets must be created with m_root as
    // their parent.
    for (QObject *child : m_root->children())
        if (child->isWidgetType() && child->objectName() == identifier)
            return static_cast<QWidget *>(child);
    return nullptr;
}

void CalendarView::layoutCalendar()
{
    for (const auto &row : std::as_const(m_dayCells))
        for (auto *cell : row) {
            // Every cell is emptied first, since days of the previous month would otherwise remain
            // before the 1st and after the last day.
            cell->setRepresentedDate(std::nullopt);
            cell->setSelected(false);
        }
    if (!m_date.isValid())
        return;

    const QDateTime first = monthDay(1);
    // Only the first row starts part-way. For a month beginning on Wednesday in a Sunday-first
    // week, sundayFirst(3) is 4 and the column is 3: days 1 to 4 fill the first row and day 5
    // opens the next at column 0.
    int column = colForDay(sundayFirst(utcDay(first).dayOfWeek()));
    const int count = lastDayOfTheMonth();
    int day = 1;
    for (int r = 0; r < rows && day <= count; ++r) {
        for (; column < columns && day <= count; ++column, ++day) {
            CalendarCell *cell = m_dayCells[r][column];
            cell->setRepresentedDate(monthDay(day));
            cell->setSelected(isSameDate(cell->representedDate(), m_selectedDate));
        }
        column = 0;
    }
}

// Turns a moment into its local calendar day, written as 00:00 UTC. At UTC-5, 23:30 on 5 March is
// already 6 March in UTC, yet the result is 5 March 00:00 UTC. The argument is read as a moment,
// so passing a result in again can give the day before in a zone west of UTC.
QDateTime CalendarView::toUTC(const QDateTime &date)
{
    if (!date.isValid())
        return {};
    return utcMidnight(AlarmCalendar::current().local(date).date());
}

QDateTime CalendarView::monthDay(int day) const
{
    const QDate shown = utcDay(m_date);
    return utcMidnight(QDate(shown.year(), shown.month(), 1).addDays(day - 1));
}

int CalendarView::lastDayOfTheMonth() const
{
    return utcDay(m_date).daysInMonth();
}

int CalendarView::colForDay(int weekDay) const
{
    // With Monday as first day, Sunday gives 1 - 2 = -1 and wraps to the last column, while Monday
    // gives 0.
    const int column = weekDay - sundayFirst(locale().firstDayOfWeek());
    return column < 0 ? column + columns : column;
}

QDateTime CalendarView::today() const
{
    return toUTC(AlarmCalendar::current().now());
}

// A missing or invalid date equals nothing, not even another missing one, so blank cells are not
// marked as selected when there is no selection.
bool CalendarView::isSameDate(const std::optional<QDateTime> &a, const std::optional<QDateTime> &b)
{
    if (!a || !b || !a->isValid() || !b->isValid())
        return false;
    return utcDay(*a) == utcDay(*b);
}

QString CalendarView::dd(const QDateTime &date)
{
    const QDate day = utcDay(date);
    // Month and day are not padded: 5 March 2024 gives "2024-3-5".
    return QStringLiteral("%1-%2-%3").arg(day.year()).arg(day.month()).arg(day.day());
}

void CalendarView::nextMonth()
{
    stepMonth(1);
}

void CalendarView::prevMonth()
{
    stepMonth(-1);
}

void CalendarView::stepMonth(int step)
{
    const QDate shown = utcDay(m_date);
    if (!shown.isValid())
        return;
    int year = shown.year();
    // The wrap below corrects by a single year, which is enough for the steps of 1 and -1 passed
    // in.
    int month = shown.month() + step;
    if (month > 12) {
        month = 1;
        ++year;
    } else if (month < 1) {
        month = 12;
        --year;
    }
    // The day is kept where the new month has it, and otherwise held at the
    // month's last day: rolling 31 January on to 3 March would skip February.
    const QDate firstOfMonth(year, month, 1);
    // QDate has no year 0, so stepping back from January of year 1 changes nothing.
    if (!firstOfMonth.isValid())
        return;
    // From 31 January 2023, min(31, 28) - 1 = 27 days after 1 February gives 28 February. The
    // shortened day is kept, so the next step leads to 28 March.
    m_date = utcMidnight(firstOfMonth.addDays(std::min(shown.day(), firstOfMonth.daysInMonth()) - 1));
    layoutCalendar();
    showTitle();
}

// Takes mouse clicks and the keyboard's choice alike. A blank cell clears the selection and
// reports an empty date. m_date is left alone, so the arrow keys do not continue from a clicked
// day.
void CalendarView::cellClicked(CalendarCell *cell)
{
    if (!cell)
        return;
    for (const auto &row : std::as_const(m_dayCells))
        for (auto *other : row)
            other->setSelected(false);
    cell->setSelected(true);
    m_selectedDate = cell->representedDate();
    // The delegate usually closes the popover, which may take the calendar with it.
    const QPointer<CalendarView> alive(this);
    // A local copy, because the member is gone if the delegate's call destroys the calendar.
    const std::optional<QDateTime> picked = m_selectedDate;
    if (m_delegate)
        m_delegate->didSelectDate(picked);
    if (alive)
        emit dateSelected(picked);
}

void CalendarView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LocaleChange || !m_root)
        return;
    fillDayLabels();
    // The new locale may start the week on another day, which moves the dates to other columns as
    // well as the labels.
    layoutCalendar();
    if (m_titleShown)
        showTitle();
}

bool CalendarView::marksKeyboardDay(const CalendarCell *cell) const
{
    // The mark follows m_date, not the selection, and needs both the focus and an earlier sign of
    // keyboard use.
    return m_keyboardDayShown && hasFocus() && cell && isSameDate(cell->representedDate(), m_date);
}

CalendarCell *CalendarView::cellOf(const QDateTime &day) const
{
    for (const auto &row : m_dayCells)
        for (auto *cell : row)
            if (isSameDate(cell->representedDate(), day))
                return cell;
    return nullptr;
}

void CalendarView::moveKeyboardDay(int days)
{
    const QDate from = utcDay(m_date);
    const QDate to = from.isValid() ? from.addDays(days) : QDate();
    if (!to.isValid())
        return;
    m_date = utcMidnight(to);
    // Within the month the cells keep their dates, and the repaint in keyPressEvent() moves the
    // mark. Down from 28 January lands on 4 February and needs a new layout and title.
    if (to.year() != from.year() || to.month() != from.month()) {
        layoutCalendar();
        showTitle();
    }
}

void CalendarView::keyPressEvent(QKeyEvent *event)
{
    if (!KeyboardRows::isPlain(event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
        moveKeyboardDay(-1);
        break;
    case Qt::Key_Right:
        moveKeyboardDay(1);
        break;
    case Qt::Key_Up:
        moveKeyboardDay(-columns);
        break;
    case Qt::Key_Down:
        moveKeyboardDay(columns);
        break;
    case Qt::Key_PageUp:
        prevMonth();
        break;
    case Qt::Key_PageDown:
        nextMonth();
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_keyboardDayShown = true;
        event->accept();
        cellClicked(cellOf(m_date));
        // Returns at once, because the choice may have destroyed the calendar; the flag and the
        // event are therefore dealt with before the call.
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    m_keyboardDayShown = true;
    event->accept();
    updateCells();
}

void CalendarView::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // Focus that arrives in another way shows no mark until one of the handled keys is pressed.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        m_keyboardDayShown = true;
    updateCells();
}

void CalendarView::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    // A calendar opened again by the mouse shows no mark until a key asks.
    m_keyboardDayShown = false;
    updateCells();
}
