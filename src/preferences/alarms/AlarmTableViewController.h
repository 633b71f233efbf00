#pragma once

#include <QWidget>

#include <functional>

class AlarmRowsView;
class QLabel;
class QLineEdit;
class QTimeEdit;
class AddButton;
class BottomTableFadeLine;
class RemoveButton;
class SampleTextButton;
class TopTableFadeLine;

// The alarms page of the preferences window: every stored alarm as a row in
// the order of allAlarms, with add, remove and edit below the list. The page
// keeps no model of its own: it rebuilds its rows whenever the alarms change
// ("notificationUpdateAllAlarmsTable") and follows the alarm-table colours.
//
// Removing deletes the stored record first; only when that succeeded do the
// list, the timers and the row go. A store or delete that fails is shown on
// the page and leaves everything as it was.
//
// Add and edit (the Edit button, a double click on a row, Return on the
// lit one) open the alarm editor through the opener installed with
// setOpenAlarmEditor(). While none is installed, add opens a small form on
// the page that sets an alarm's time and name.
class AlarmTableViewController : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmTableViewController(QWidget *parent = nullptr);

    // What the editor button does; the editor reads isEditingAlarm and
    // editingAlarmUuid.
    static void setOpenAlarmEditor(std::function<void()> open);

    AlarmRowsView *alarmsTable() const { return m_table; }
    TopTableFadeLine *topLine() const { return m_topLine; }
    BottomTableFadeLine *bottomLine() const { return m_bottomLine; }
    AddButton *addAlarmButton() const { return m_add; }
    RemoveButton *removeAlarmButton() const { return m_remove; }
    SampleTextButton *editAlarmButton() const { return m_edit; }
    QLabel *noAlarmsInfoView() const { return m_noAlarms; }
    QLabel *errorLabel() const { return m_error; }
    QWidget *quickAlarmForm() const { return m_form; }

    void addANewAlarmButtonAction();
    void editCurrentSelectedAlarm();
    void removeCurrentSelectedAlarm();
    void reloadTable();
    void updateTableColors();

    // The small form's fields and its "Set" (stores a one-time alarm).
    QTimeEdit *quickAlarmTime() const { return m_formTime; }
    QLineEdit *quickAlarmName() const { return m_formName; }
    void setQuickAlarm();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void selectionChanged(int row);
    void refreshNoAlarmsHint();
    void showError(const QString &message);
    void fireEditorButton();

    AlarmRowsView *m_table;
    TopTableFadeLine *m_topLine;
    BottomTableFadeLine *m_bottomLine;
    AddButton *m_add;
    RemoveButton *m_remove;
    SampleTextButton *m_edit;
    QLabel *m_noAlarms;
    QLabel *m_error;
    QWidget *m_form;
    QTimeEdit *m_formTime;
    QLineEdit *m_formName;
};
