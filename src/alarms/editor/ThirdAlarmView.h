#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class StepperView;
class UnifiedAlarmLabel;

// The alarm editor's last page: an overview of the alarm about to be set
// (filled by the editor each time the user comes forward from the sound
// page) and the two stop settings of the ringing window, read only when
// "Set" is pressed.
class ThirdAlarmView : public QWidget
{
    Q_OBJECT
public:
    explicit ThirdAlarmView(QWidget *parent = nullptr);

    UnifiedAlarmLabel *overviewName() const { return m_overviewName; }
    UnifiedAlarmLabel *overviewRepeat() const { return m_overviewRepeat; }
    UnifiedAlarmLabel *overviewAlertType() const { return m_overviewAlertType; }
    QLabel *overViewImageDescription() const { return m_image; }
    StepperView *stopAfterStepper() const { return m_stopAfter; }
    QCheckBox *closeWindowsAfterStopStateButton() const { return m_closeAfterStop; }

    // Writes the stop settings into intermediateAlarm.
    void saveCurrentSettings();
    // Fills the stop settings from a stored alarm.
    void loadStopSettings(qint64 stopAfterSeconds, bool closeWindowAfterStop);

private:
    UnifiedAlarmLabel *m_overviewName;
    UnifiedAlarmLabel *m_overviewRepeat;
    UnifiedAlarmLabel *m_overviewAlertType;
    QLabel *m_image;
    StepperView *m_stopAfter;
    QCheckBox *m_closeAfterStop;
};
