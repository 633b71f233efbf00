#pragma once

#include "breaktime/settings/InstalledApplicationInfo.h"

#include <QList>
#include <QWidget>

#include <functional>

class BreakTimeStepByStepSettingsControllerProtocol;
class LightButtonBase;
class QAbstractButton;
class QStackedWidget;
class TPFilledView;
class TPInstaledAppsTableView;
class TPLightButtonStandard;
class TPSegmentedView;
class TPSlider;
class TPStepperView;
class TPUnifiedTextField;

// The break-time set-up wizard, laid over the break settings page until the
// user has been through it once. Five steps, forward only: a welcome, the
// work interval and break length, the days and hours of the break
// programme, the exception applications and whether breaks can be skipped.
// Each time it comes into view it proposes 54 and 2 minutes, Monday to
// Friday, 9:00 to 17:00, breaks skippable, whatever is stored. Finishing
// stores every value shown and turns the reminder on; skipping stores only
// that the user has been through it. Either way it slides out, re-arms the
// break cycle, removes itself and tells its delegate once. The exception
// check boxes write their option at once, so they hold even after a skip.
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
    TPFilledView *backgroundView() const { return m_backgroundView; }
    TPFilledView *scrollViewForTable() const { return m_scrollViewForTable; }
    QStackedWidget *stepTabView() const { return m_stepTabView; }
    TPUnifiedTextField *lenghtOfBreakMinLabel() const { return m_lenghtOfBreakMinLabel; }
    TPSlider *timeBetweenBrakesSlider() const { return m_timeBetweenBrakesSlider; }
    TPSlider *lenghtOfBreakSlider() const { return m_lenghtOfBreakSlider; }
    TPUnifiedTextField *timeBetweenBrakesValueLabel() const { return m_timeBetweenBrakesValueLabel; }
    TPUnifiedTextField *lenghtOfBreakValueLabel() const { return m_lenghtOfBreakValueLabel; }
    TPUnifiedTextField *activeDaysLabel() const { return m_activeDaysLabel; }
    TPUnifiedTextField *programBeginLabel() const { return m_programBeginLabel; }
    TPUnifiedTextField *programEndLabel() const { return m_programEndLabel; }
    TPSegmentedView *activeDaysSegment() const { return m_activeDaysSegment; }
    TPStepperView *programBeginHour() const { return m_programBeginHour; }
    TPStepperView *programBeginMinute() const { return m_programBeginMinute; }
    TPStepperView *programEndHour() const { return m_programEndHour; }
    TPStepperView *programEndMinute() const { return m_programEndMinute; }
    QAbstractButton *keepEnabledBreakTimeAlwaysButton() const { return m_keepEnabledBreakTimeAlwaysButton; }
    QAbstractButton *enforceBreakButton() const { return m_enforceBreakButton; }
    TPInstaledAppsTableView *userInstalledAppsTable() const { return m_userInstalledAppsTable; }
    // The applications offered, gathered when the wizard is first shown.
    const QList<InstalledApplicationInfo> &allUserApps() const { return m_allUserApps; }

    // The button that moves on from each of steps 0 to 3, the finish button
    // on step 4 and the skip button shown on every step.
    TPLightButtonStandard *nextButton(int step) const;
    TPLightButtonStandard *startUsingBreaktimeButton() const { return m_startUsingBreaktimeButton; }
    TPLightButtonStandard *skipButton() const { return m_skipButton; }

    // Actions.
    void beginConfigurationAction(LightButtonBase *sender);
    void moveToThirdStep(LightButtonBase *sender);
    void moveToFourthStep(LightButtonBase *sender);
    void moveToFifthStep(LightButtonBase *sender);
    void startUsingBreaktimeButtonAction();
    void skipButtonAction();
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
    void gatherInstalledApplications();
    void showStep(int index, LightButtonBase *sender);
    // Slides the wizard out to the right and then closes it; `beforeClosing`
    // runs once the slide is over.
    void slideOut(std::function<void()> beforeClosing);
    void closeWizard();

    BreakTimeStepByStepSettingsControllerProtocol *m_delegate = nullptr;
    TPFilledView *m_backgroundView = nullptr;
    TPFilledView *m_scrollViewForTable = nullptr;
    QStackedWidget *m_stepTabView = nullptr;
    TPUnifiedTextField *m_lenghtOfBreakMinLabel = nullptr;
    TPSlider *m_timeBetweenBrakesSlider = nullptr;
    TPSlider *m_lenghtOfBreakSlider = nullptr;
    TPUnifiedTextField *m_timeBetweenBrakesValueLabel = nullptr;
    TPUnifiedTextField *m_lenghtOfBreakValueLabel = nullptr;
    TPUnifiedTextField *m_activeDaysLabel = nullptr;
    TPUnifiedTextField *m_programBeginLabel = nullptr;
    TPUnifiedTextField *m_programEndLabel = nullptr;
    TPSegmentedView *m_activeDaysSegment = nullptr;
    TPStepperView *m_programBeginHour = nullptr;
    TPStepperView *m_programBeginMinute = nullptr;
    TPStepperView *m_programEndHour = nullptr;
    TPStepperView *m_programEndMinute = nullptr;
    QAbstractButton *m_keepEnabledBreakTimeAlwaysButton = nullptr;
    QAbstractButton *m_enforceBreakButton = nullptr;
    TPInstaledAppsTableView *m_userInstalledAppsTable = nullptr;
    QList<InstalledApplicationInfo> m_allUserApps;

    TPLightButtonStandard *m_nextButtons[stepCount - 1] = {};
    TPLightButtonStandard *m_startUsingBreaktimeButton = nullptr;
    TPLightButtonStandard *m_skipButton = nullptr;
    bool m_gathered = false;
    bool m_closing = false;
};
