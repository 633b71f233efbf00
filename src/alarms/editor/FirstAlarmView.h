#pragma once

#include "alarms/AlarmRepeat.h"

#include <QDateTime>
#include <QPointer>
#include <QWidget>

#include <optional>

class CustomAlarmTextField;
class CalendarView;
class Popover;
class QDateEdit;
class QTimeEdit;
class AddImageRoundControl;
class AlarmWindowController;
class LightButton;
class PopUpBorderedButton;
class SegmentedView;
class UnifiedAlarmLabel;

// The alarm editor's first page: name, picture, description and the repeat
// mode with the one option control the mode needs (week days, day of month,
// a specific date picked in a month calendar, or an interval). It writes
// these into intermediateAlarm when the user leaves the page, and asks the
// editor to check the entries again whenever the mode, the days or the date
// change.
//
// The repeat titles are the texts alarms store (AlarmRepeat's table), in the
// modes' order, so they are not translated.
class FirstAlarmView : public QWidget
{
    Q_OBJECT
public:
    explicit FirstAlarmView(QWidget *parent = nullptr);
    ~FirstAlarmView() override;

    static QStringList repeatTitles();
    // The mode the chooser shows.
    RepeatMode repeatMode() const;
    // The week-day codes the alarm rules read, in item order.
    static QString weekDayTitles();

    CustomAlarmTextField *alarmNameTextField() const { return m_name; }
    AddImageRoundControl *alarmImage() const { return m_image; }
    CustomAlarmTextField *alarmDescription() const { return m_description; }
    PopUpBorderedButton *repeatTime() const { return m_repeat; }
    SegmentedView *weekDaysButton() const { return m_weekDays; }
    PopUpBorderedButton *monthDayButton() const { return m_monthDay; }
    LightButton *specificDateOpenCalendarButton() const { return m_openCalendar; }
    QDateEdit *specificDatePicker() const { return m_datePicker; }
    QTimeEdit *specificIntervalPicker() const { return m_intervalPicker; }
    Popover *calendarPopover() const { return m_calendarPopover; }
    CalendarView *calendar() const { return m_calendar; }
    // The option controls of every mode, in the order they are hidden.
    QList<QWidget *> optionControls() const;
    // Which option controls show for a repeat mode.
    QList<QWidget *> optionControlsFor(RepeatMode mode) const;

    void setMasterController(AlarmWindowController *controller) { m_master = controller; }

    // The date picker's value: a moment whose calendar day is the picked one.
    QDateTime specificDateValue() const { return m_pickedDate; }
    void setSpecificDateValue(const QDateTime &date);
    // The picker's day at the given time (its seconds kept); one day later
    // when that moment has passed.
    QDateTime specificDateAt(int hour, int minute) const;
    // The picker's day at the given time, not moved.
    QDateTime pickedMomentAt(int hour, int minute) const;

    void repeatTimeAction();
    void weekDaysSelectionChangeAction();
    void openCalendarToSelectASpecificDate();
    void didSelectDate(const std::optional<QDateTime> &date);
    // Selected week-day titles in item order.
    QStringList selectedWeekDays() const;

    // Defaults of a new alarm; filling from a stored one.
    void initValues();
    void loadAlarm(const class AlarmObject &alarm);
    void saveCurrentValuesToAuxAlarm();

private:
    void checkEntries();

    AddImageRoundControl *m_image;
    CustomAlarmTextField *m_name;
    CustomAlarmTextField *m_description;
    PopUpBorderedButton *m_repeat;
    UnifiedAlarmLabel *m_labelDays;
    SegmentedView *m_weekDays;
    UnifiedAlarmLabel *m_labelMonthDay;
    PopUpBorderedButton *m_monthDay;
    UnifiedAlarmLabel *m_labelSpecificDate;
    LightButton *m_openCalendar;
    QDateEdit *m_datePicker;
    UnifiedAlarmLabel *m_labelSpecificInterval;
    QTimeEdit *m_intervalPicker;
    Popover *m_calendarPopover = nullptr;
    CalendarView *m_calendar = nullptr;
    QDateTime m_pickedDate;
    QPointer<AlarmWindowController> m_master;
};
