#pragma once

#include <QWidget>

#include <functional>

class AlarmRowsView;
class QLabel;
class SampleTextButton;

// The content of the menu-bar alarms popover: every stored alarm as a row
// with its on/off check box, and a button that opens the alarms page of the
// preferences. It cannot add, edit or remove alarms. The rows are rebuilt
// each time the popover is about to show; changes made elsewhere while it is
// open show at the next showing.
class StatusAlarms : public QWidget
{
    Q_OBJECT
public:
    // `openAlarms` brings the preferences window up on its alarms page.
    explicit StatusAlarms(std::function<void()> openAlarms = {}, QWidget *parent = nullptr);

    AlarmRowsView *tableView() const { return m_table; }
    QLabel *noAlarmsLabel() const { return m_noAlarms; }
    QLabel *errorLabel() const { return m_error; }
    SampleTextButton *openAlarmsButton() const { return m_open; }

    // Rebuilds the rows from allAlarms (also done on every show).
    void reloadData();
    void openAlarms();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showError(const QString &message);

    std::function<void()> m_openAlarms;
    AlarmRowsView *m_table;
    QLabel *m_noAlarms;
    QLabel *m_error;
    SampleTextButton *m_open;
};
