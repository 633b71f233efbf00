/*
 * Builds the page's controls at fixed places, with the option controls of the repeat modes sharing
 * one row, and shows just the ones the chosen mode needs. The mode is read back from the repeat
 * chooser's title, and the picked day lives in m_pickedDate, which the date field mirrors: typing,
 * the calendar popover and loading all end there. initValues or loadAlarm fills the page first.
 * saveCurrentValuesToAuxAlarm then copies it to the shared intermediateAlarm, taking hour and
 * minute from the master controller if one is set.
 */
#include "alarms/editor/FirstAlarmView.h"

#include "alarms/AlarmCalendar.h"
#include "alarms/AlarmsController.h"
#include "alarms/calendar/CalendarView.h"
#include "alarms/editor/AlarmWindowController.h"
#include "alarms/editor/CustomAlarmTextField.h"
#include "alarms/editor/IntervalTimeEdit.h"
#include "alarms/editor/UnifiedAlarmLabel.h"
#include "alarms/pictures/AddImageRoundControl.h"
#include "ui/Popover.h"
#include "ui/buttons/LightButton.h"
#include "ui/buttons/PopUpBorderedButton.h"
#include "ui/controls/navigation/SegmentedView.h"

#include <QDateEdit>
#include <QTimeEdit>

namespace {

// The labels can share one place because a single mode's controls show at a time. The "Repeat"
// label, which stays visible, is moved to its own row afterwards.
UnifiedAlarmLabel *optionLabel(const QString &text, QWidget *parent)
{
    auto *label = new UnifiedAlarmLabel(parent);
    label->setText(text);
    label->setGeometry(10, 150, 95, 26);
    return label;
}

// Gives "1|2|...|31", the bar-separated form the choosers take their titles in.
QString monthDayTitles()
{
    QStringList days;
    for (int d = 1; d <= 31; ++d)
        days.append(QString::number(d));
    return days.join(QLatin1Char('|'));
}

} // namespace

// Each control gets the page as its parent, so Qt deletes it with the page. m_pickedDate stays
// invalid until initValues or loadAlarm sets it, and the methods that read it allow for that.
FirstAlarmView::FirstAlarmView(QWidget *parent)
    : QWidget(parent),
      m_image(new AddImageRoundControl(this)),
      m_name(new CustomAlarmTextField(this)),
      m_description(new CustomAlarmTextField(this)),
      m_repeat(new PopUpBorderedButton(this)),
      m_labelDays(optionLabel(tr("Days"), this)),
      m_weekDays(new SegmentedView(this)),
      m_labelMonthDay(optionLabel(tr("Day of month"), this)),
      m_monthDay(new PopUpBorderedButton(this)),
      m_labelSpecificDate(optionLabel(tr("Date"), this)),
      m_openCalendar(new LightButton(this)),
      m_datePicker(new QDateEdit(this)),
      m_labelSpecificInterval(optionLabel(tr("Every"), this)),
      m_intervalPicker(new IntervalTimeEdit(this))
{
    setObjectName(QStringLiteral("view1"));
    m_image->setObjectName(QStringLiteral("alarmImage"));
    m_image->setGeometry(20, 14, 80, 80);
    m_name->setObjectName(QStringLiteral("alarmNameTextField"));
    m_name->setGeometry(115, 18, 254, 28);
    m_description->setObjectName(QStringLiteral("alarmDescription"));
    m_description->setGeometry(115, 58, 254, 28);

    auto *repeatLabel = optionLabel(tr("Repeat"), this);
    repeatLabel->setGeometry(10, 110, 95, 26);
    m_repeat->setObjectName(QStringLiteral("repeatTime"));
    m_repeat->setButtonTitles(repeatTitles().join(QLatin1Char('|')));
    m_repeat->setGeometry(115, 110, 200, 26);
    m_repeat->setPopoverWidth(200);

    m_weekDays->setObjectName(QStringLiteral("weekDaysButton"));
    m_weekDays->setSigleSlectionMode(false);
    m_weekDays->setButtonTitles(weekDayTitles());
    m_weekDays->setGeometry(115, 150, 254, 26);
    m_weekDays->setupLayers();

    m_monthDay->setObjectName(QStringLiteral("monthDayButton"));
    m_monthDay->setButtonTitles(monthDayTitles());
    // initValues leaves this title alone, so a new alarm starts from day 1 and saving finds a
    // number here.
    m_monthDay->setTitle(QStringLiteral("1"));
    m_monthDay->setGeometry(115, 150, 80, 26);
    m_monthDay->setPopoverWidth(80);

    m_datePicker->setObjectName(QStringLiteral("specificDatePicker"));
    m_datePicker->setDisplayFormat(QStringLiteral("d MMM yyyy"));
    m_datePicker->setGeometry(115, 150, 140, 26);
    m_openCalendar->setObjectName(QStringLiteral("specificDateOpenCalendarButton"));
    m_openCalendar->setTitle(tr("Calendar"));
    m_openCalendar->setBorderWidth(1);
    m_openCalendar->setCorenrRadius(4);
    m_openCalendar->setGeometry(265, 150, 90, 26);

    m_intervalPicker->setObjectName(QStringLiteral("specificIntervalPicker"));
    m_intervalPicker->setDisplayFormat(QStringLiteral("H:mm"));
    // Also left alone by initValues: a new alarm's interval is 1:00 until it is changed.
    m_intervalPicker->setTime(QTime(1, 0));
    m_intervalPicker->setGeometry(115, 150, 90, 26);

    // A child hidden explicitly stays hidden when the page is shown, so no option control appears
    // before repeatTimeAction picks the right ones.
    for (QWidget *control : optionControls())
        control->hide();

    connect(m_repeat, &QAbstractButton::clicked, this, &FirstAlarmView::repeatTimeAction);
    connect(m_weekDays, &SegmentedView::actionSent, this, &FirstAlarmView::weekDaysSelectionChangeAction);
    connect(m_openCalendar, &LightButton::actionSent, this, &FirstAlarmView::openCalendarToSelectASpecificDate);
    // A date typed into the picker counts like one picked in the calendar.
    connect(m_datePicker, &QDateEdit::dateChanged, this, [this](QDate date) {
        // Before a first value is set there is nothing to replace. A change to the day already
        // picked is dropped too, which keeps that moment's time of day.
        if (!m_pickedDate.isValid() || m_pickedDate.date() == date)
            return;
        const AlarmCalendar cal = AlarmCalendar::current();
        m_pickedDate = cal.makeDate(date.year(), date.month(), date.day(), 0, 0, 0);
        checkEntries();
    });
}

FirstAlarmView::~FirstAlarmView() = default;

// Titles come from the same table that modeOf reads, so a chosen title leads back to its mode and
// can be stored as it is.
QStringList FirstAlarmView::repeatTitles()
{
    QStringList titles;
    for (RepeatMode mode : AlarmRepeat::modes())
        titles.append(AlarmRepeat::storedText(mode));
    return titles;
}

// The title is the only record of the mode. Code that sets the title must call repeatTimeAction
// afterwards, or the option controls of the former mode stay on show.
RepeatMode FirstAlarmView::repeatMode() const
{
    return AlarmRepeat::modeOf(m_repeat->title());
}

// This order is also the order of the saved days. The codes are stored in the alarm joined by
// bars, such as "Mo|We", so a changed code would no longer match the alarms already stored.
QString FirstAlarmView::weekDayTitles()
{
    return QStringLiteral("Mo|Tu|We|Th|Fr|Sa|Su");
}

// A control added for a mode has to be listed here as well, or it stays visible when another mode
// is chosen.
QList<QWidget *> FirstAlarmView::optionControls() const
{
    return {m_labelDays,         m_weekDays,   m_labelMonthDay,         m_monthDay,      m_labelSpecificDate,
            m_datePicker,        m_openCalendar, m_labelSpecificInterval, m_intervalPicker};
}

QList<QWidget *> FirstAlarmView::optionControlsFor(RepeatMode mode) const
{
    switch (mode) {
    case RepeatMode::Weekly:
        return {m_labelDays, m_weekDays};
    case RepeatMode::Monthly:
        return {m_labelMonthDay, m_monthDay};
    case RepeatMode::SpecificDate:
        return {m_labelSpecificDate, m_datePicker, m_openCalendar};
    case RepeatMode::SpecificInterval:
        return {m_labelSpecificInterval, m_intervalPicker};
    case RepeatMode::OneTime:
    case RepeatMode::Daily:
        break;
    }
    // One-time and daily alarms need no option, so nothing shows in the row below the chooser.
    return {};
}

void FirstAlarmView::setSpecificDateValue(const QDateTime &date)
{
    m_pickedDate = date;
    // Without the block, dateChanged could run the typed-date handler, which may put a midnight in
    // place of the moment just stored and start a check in the middle of loading.
    const QSignalBlocker quiet(m_datePicker);
    m_datePicker->setDate(AlarmCalendar::current().local(date).date());
}

QDateTime FirstAlarmView::pickedMomentAt(int hour, int minute) const
{
    const AlarmCalendar cal = AlarmCalendar::current();
    // With no day picked yet, today stands in. The seconds come from the picked moment: a value of
    // 14:05:42 asked for at 7 and 30 gives 07:30:42 on the same day, while a day from the calendar
    // has 0 seconds.
    const QDateTime picked = m_pickedDate.isValid() ? m_pickedDate : cal.now();
    const int second = cal.local(picked).time().second();
    return cal.makeDate(cal.year(picked), cal.month(picked), cal.day(picked), hour, minute, second);
}

QDateTime FirstAlarmView::specificDateAt(int hour, int minute) const
{
    const AlarmCalendar cal = AlarmCalendar::current();
    const QDateTime moment = pickedMomentAt(hour, minute);
    // At 10:00 with today picked, 9:00 becomes tomorrow at 9:00 and 11:00 stays today. One day is
    // added at most, so a day further back remains in the past.
    return cal.isPast(moment) ? cal.addDays(moment, 1) : moment;
}

void FirstAlarmView::checkEntries()
{
    // m_master is a QPointer: it turns null when the controller is destroyed, and the page then
    // works without checks.
    if (m_master)
        m_master->checkForLogicalErrors();
}

void FirstAlarmView::repeatTimeAction()
{
    // The chooser already has its new title here, so the check sees the new mode. Hiding every
    // option control first spares any memory of the former mode.
    checkEntries();
    for (QWidget *control : optionControls())
        control->hide();
    for (QWidget *control : optionControlsFor(repeatMode()))
        control->show();
}

void FirstAlarmView::weekDaysSelectionChangeAction()
{
    checkEntries();
}

void FirstAlarmView::openCalendarToSelectASpecificDate()
{
    // Made at the first opening and reused later; until then calendarPopover() and calendar()
    // return null.
    if (!m_calendarPopover) {
        m_calendarPopover = new Popover(QStringLiteral("calendarPopover"), this);
        m_calendar = new CalendarView;
        m_calendar->setTodayMarkerColor(Qt::red);
        m_calendar->setSelectionColor(Qt::lightGray);
        connect(m_calendar, &CalendarView::dateSelected, this, &FirstAlarmView::didSelectDate);
        m_calendarPopover->setContentViewController(m_calendar);
        m_calendarPopover->setContentSize(m_calendar->size());
    }
    if (m_calendarPopover->isShown())
        return;
    // Each opening starts from the picked day, whatever was browsed the last time.
    m_calendar->setDate(m_pickedDate.isValid() ? m_pickedDate : AlarmCalendar::current().now());
    // The button takes the focus only from the keyboard, so its focus says
    // how the calendar was opened.
    const bool byKeyboard = m_openCalendar->hasFocus();
    const QRect anchor(m_openCalendar->mapToGlobal(QPoint(0, 0)), m_openCalendar->size());
    m_calendarPopover->showRelativeToRect(anchor);
    // byKeyboard was read before the popover was shown, since showing it can move the focus off
    // the button.
    m_calendar->setFocus(byKeyboard ? Qt::TabFocusReason : Qt::PopupFocusReason);
}

void FirstAlarmView::didSelectDate(const std::optional<QDateTime> &date)
{
    if (m_calendarPopover)
        m_calendarPopover->close();
    // An empty cell hands no day over: the picker keeps its date.
    if (!date)
        return;
    // The calendar hands over the picked day's midnight in UTC; the alarm is
    // for that calendar day here, whatever side of UTC "here" is.
    const QDate day = date->toTimeZone(QTimeZone::utc()).date();
    // At five hours behind UTC, midnight UTC on the 5th is 19:00 on the 4th. Taking the day in UTC
    // keeps the 5th, and makeDate then gives that day's midnight in the calendar used here.
    const AlarmCalendar cal = AlarmCalendar::current();
    setSpecificDateValue(cal.makeDate(day.year(), day.month(), day.day(), 0, 0, 0));
    checkEntries();
}

QStringList FirstAlarmView::selectedWeekDays() const
{
    QStringList days;
    const QStringList selected = m_weekDays->selectedItems();
    // Walking the items, not the selection, makes the result independent of click order: We chosen
    // before Mo still gives Mo, We.
    for (const QString &title : m_weekDays->items()) {
        if (selected.contains(title))
            days.append(title);
    }
    return days;
}

void FirstAlarmView::initValues()
{
    m_name->setText(QString());
    m_name->setPlaceholderText(tr("Enter alarm name..."));
    m_description->setText(QString());
    m_description->setPlaceholderText(tr("Description..."));
    m_image->reset();
    m_repeat->setTitle(AlarmRepeat::storedText(RepeatMode::OneTime));
    // Needs the title set just before, from which it takes the mode.
    repeatTimeAction();
    setSpecificDateValue(AlarmCalendar::current().now());
}

void FirstAlarmView::loadAlarm(const AlarmObject &alarm)
{
    m_name->setText(alarm.name.isEmpty() ? tr("My alarm") : alarm.name);
    if (!alarm.imageName.isEmpty())
        m_image->setImageName(alarm.imageName);
    m_description->setText(alarm.descriptionMessage);
    const QString days = alarm.weekDaysToRepeat;
    // Splitting an empty string gives a list with one empty entry, not an empty list, so no days
    // is handled apart.
    m_weekDays->setSelectedItems(days.isEmpty() ? QStringList() : days.split(QLatin1Char('|')));
    m_weekDays->setupLayers();
    m_monthDay->setTitle(QString::number(alarm.monthDayToRepeat));
    const AlarmCalendar cal = AlarmCalendar::current();
    const QDateTime now = cal.now();
    const QDateTime interval = cal.makeDate(cal.year(now), cal.month(now), cal.day(now), alarm.specificIntervalHour,
                                            alarm.specificIntervalMinute, now.time().second());
    m_intervalPicker->setTime(QTime(cal.hour(interval), cal.minute(interval)));
    setSpecificDateValue(alarm.specificDate ? *alarm.specificDate : now);
    // A text of another case, or of no mode, shows as the mode it rings by.
    m_repeat->setTitle(AlarmRepeat::storedText(alarm.repeatMode()));
    // Comes after the days, the date and the title, so the check it starts finds the loaded
    // values.
    repeatTimeAction();
}

// Writes the options of every mode, not just the chosen one, so the record keeps them whichever
// mode is stored.
void FirstAlarmView::saveCurrentValuesToAuxAlarm()
{
    intermediateAlarm.name = m_name->text();
    intermediateAlarm.descriptionMessage = m_description->text();
    intermediateAlarm.imageName = m_image->imageName();
    intermediateAlarm.repeatInterval = AlarmRepeat::storedText(repeatMode());
    intermediateAlarm.weekDaysToRepeat = selectedWeekDays().join(QLatin1Char('|'));
    intermediateAlarm.monthDayToRepeat = m_monthDay->title().toLongLong();
    const QTime interval = m_intervalPicker->time();
    intermediateAlarm.specificIntervalHour = interval.hour();
    intermediateAlarm.specificIntervalMinute = interval.minute();
    // The record's own time is the fallback when no controller is there to ask for the dials.
    int hour = int(intermediateAlarm.alarmTimeHour);
    int minute = int(intermediateAlarm.alarmTimeMinute);
    if (m_master) {
        hour = m_master->alarmHour();
        minute = m_master->alarmMinute();
    }
    intermediateAlarm.specificDate = specificDateAt(hour, minute);
}
