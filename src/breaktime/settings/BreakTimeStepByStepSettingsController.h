#pragma once

#include "breaktime/settings/InstalledApplicationInfo.h"

#include <QList>
#include <QWidget>

#include <functional>

class BreakTimeStepByStepSettingsControllerProtocol;
class LightButtonBase;
class QAbstractButton;
class QStackedWidget;
class FilledView;
class InstalledAppsTableView;
class LightButtonStandard;
class SegmentedView;
class Slider;
class StepperView;
class UnifiedTextField;

// The break-time set-up wizard, laid over the break settings page until the
// user has been through it once. Five steps, forward only: a welcome, the
// work interval and break length, the days and hours of the break
// programme, the exception applications and whether breaks can be skipped.
// Each time it comes into view it proposes 54 and 2 minutes, Monday to
// Friday, 9:00 to 17:00, breaks skippable, whatever is stored. Finishing
// stores every value shown and turns the reminder on; skipping stores only
// that the user has been through it; Esc stores nothing. Each way it slides
// out, re-arms the break cycle, removes itself and tells its delegate once.
// The exception check boxes write their option at once, so they hold even
// after a skip or Esc.
class BreakTimeStepByStepSettingsController : public QWidget
{
    Q_OBJECT
public:
    static constexpr int stepCount = 5;
    static constexpr int slideMs = 500;

    explicit BreakTimeStepByStepSettingsController(QWidget *parent = nullptr);

    BreakTimeStepByStepSettingsControllerProtocol *delegate() const { return m_delegate; }
    void setDelegate(BreakTimeStepByStepSettingsControllerProtocol *delegate) { m_delegate = delegate; }

    // Outlets.
    FilledView *backgroundView() const { return m_backgroundView; }
    FilledView *scrollViewForTable() const { return m_scrollViewForTable; }
    QStackedWidget *stepTabView() const { return m_stepTabView; }
    UnifiedTextField *lenghtOfBreakMinLabel() const { return m_lenghtOfBreakMinLabel; }
    Slider *timeBetweenBrakesSlider() const { return m_timeBetweenBrakesSlider; }
    Slider *lenghtOfBreakSlider() const { return m_lenghtOfBreakSlider; }
    UnifiedTextField *timeBetweenBrakesValueLabel() const { return m_timeBetweenBrakesValueLabel; }
    UnifiedTextField *lenghtOfBreakValueLabel() const { return m_lenghtOfBreakValueLabel; }
    UnifiedTextField *activeDaysLabel() const { return m_activeDaysLabel; }
    UnifiedTextField *programBeginLabel() const { return m_programBeginLabel; }
    UnifiedTextField *programEndLabel() const { return m_programEndLabel; }
    SegmentedView *activeDaysSegment() const { return m_activeDaysSegment; }
    StepperView *programBeginHour() const { return m_programBeginHour; }
    StepperView *programBeginMinute() const { return m_programBeginMinute; }
    StepperView *programEndHour() const { return m_programEndHour; }
    StepperView *programEndMinute() const { return m_programEndMinute; }
    QAbstractButton *keepEnabledBreakTimeAlwaysButton() const { return m_keepEnabledBreakTimeAlwaysButton; }
    QAbstractButton *enforceBreakButton() const { return m_enforceBreakButton; }
    InstalledAppsTableView *userInstalledAppsTable() const { return m_userInstalledAppsTable; }
    // The applications offered, gathered when the wizard is first shown.
    const QList<InstalledApplicationInfo> &allUserApps() const { return m_allUserApps; }

    // The button that moves on from each of steps 0 to 3, the finish button
    // on step 4 and the skip button shown on every step.
    LightButtonStandard *nextButton(int step) const;
    LightButtonStandard *startUsingBreaktimeButton() const { return m_startUsingBreaktimeButton; }
    LightButtonStandard *skipButton() const { return m_skipButton; }

    // Actions.
    void beginConfigurationAction(LightButtonBase *sender);
    void moveToThirdStep(LightButtonBase *sender);
    void moveToFourthStep(LightButtonBase *sender);
    void moveToFifthStep(LightButtonBase *sender);
    void startUsingBreaktimeButtonAction();
    void skipButtonAction();
    // Esc: the wizard slides out storing nothing, so it comes again.
    void cancelAction();
    void timeBetweenBrakesSliderAction(int value);
    void lenghtOfBreaSliderAction(int value);
    void keepEnableBreakAlwaysAction();

    void setScheduleControlsEnabled(bool enabled);
    bool isClosing() const { return m_closing; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *makeWelcomeStep();
    QWidget *makeDurationStep();
    QWidget *makeScheduleStep();
    QWidget *makeExceptionsStep();
    QWidget *makeEnforceStep();

    void viewWillAppear();
    // The panel, its texts and controls in the style's colours.
    void applyInks();
    void gatherInstalledApplications();
    void showStep(int index, LightButtonBase *sender);
    // Slides the wizard out to the right and then closes it; `beforeClosing`
    // runs once the slide is over.
    void slideOut(std::function<void()> beforeClosing);
    void closeWizard();

    BreakTimeStepByStepSettingsControllerProtocol *m_delegate = nullptr;
    FilledView *m_backgroundView = nullptr;
    FilledView *m_scrollViewForTable = nullptr;
    QStackedWidget *m_stepTabView = nullptr;
    UnifiedTextField *m_lenghtOfBreakMinLabel = nullptr;
    Slider *m_timeBetweenBrakesSlider = nullptr;
    Slider *m_lenghtOfBreakSlider = nullptr;
    UnifiedTextField *m_timeBetweenBrakesValueLabel = nullptr;
    UnifiedTextField *m_lenghtOfBreakValueLabel = nullptr;
    UnifiedTextField *m_activeDaysLabel = nullptr;
    UnifiedTextField *m_programBeginLabel = nullptr;
    UnifiedTextField *m_programEndLabel = nullptr;
    SegmentedView *m_activeDaysSegment = nullptr;
    StepperView *m_programBeginHour = nullptr;
    StepperView *m_programBeginMinute = nullptr;
    StepperView *m_programEndHour = nullptr;
    StepperView *m_programEndMinute = nullptr;
    QAbstractButton *m_keepEnabledBreakTimeAlwaysButton = nullptr;
    QAbstractButton *m_enforceBreakButton = nullptr;
    InstalledAppsTableView *m_userInstalledAppsTable = nullptr;
    QList<InstalledApplicationInfo> m_allUserApps;

    LightButtonStandard *m_nextButtons[stepCount - 1] = {};
    LightButtonStandard *m_startUsingBreaktimeButton = nullptr;
    LightButtonStandard *m_skipButton = nullptr;
    bool m_gathered = false;
    bool m_closing = false;
    // The exceptions as the wizard found them: Esc puts them back.
    QStringList m_exceptionsAtOpen;
};
