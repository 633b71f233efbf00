#pragma once

#include "breaktime/BreakTimeOptions.h"
#include "breaktime/settings/BreakTimeMenuView.h"
#include "breaktime/settings/BreakTimeStepByStepSettingsControllerProtocol.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class BreakTimeGradientsController;
class QAbstractButton;
class QButtonGroup;
class QStackedWidget;
class FilledView;
class LightButton;
class RadioButton;
class RoundCheckBoxButton;
class SegmentedView;
class Slider;
class StepperView;
class UnifiedTextField;

// The break-time page of the preferences: a vertical menu over four sections
// (General, Schedule, Appearance, Exceptions). Every control edits one
// BreakTimeOptions value and stores its key at once; only the enable switch
// and the two sliders re-arm the break cycle, the rest is read when next
// needed. Each time the page comes into view the options are read again and
// the controls show them; until the user has been through the set-up wizard,
// the wizard covers the controls instead, and is presented once until it
// closes. The page can also show a break at once, as a preview that can
// always be skipped and that leaves the enforcement setting alone.
class BreakTimeController : public QWidget,
                            public BreakTimeMenuViewDelegate,
                            public BreakTimeStepByStepSettingsControllerProtocol
{
    Q_OBJECT
public:
    // The sections in menu order.
    enum Tab { general = 0, schedule = 1, appearance = 2, exceptions = 3 };
    static constexpr int intervalMinimum = BreakTimeOptions::intervalMinimum;
    static constexpr int intervalMaximum = BreakTimeOptions::intervalMaximum;
    static constexpr int lengthMinimum = BreakTimeOptions::lengthMinimum;
    static constexpr int lengthMaximum = BreakTimeOptions::lengthMaximum;
    // The wizard slides in this fast, from the page's right edge.
    static constexpr double wizardSlideSeconds = 0.01;

    // Where the Exceptions section and the wizard come from; tests put in
    // their own. An empty maker restores the real ones.
    using ExceptionsSectionMaker = std::function<QWidget *(QWidget *parent)>;
    using WizardMaker = std::function<QWidget *(BreakTimeController *page)>;
    static void setExceptionsSectionMaker(ExceptionsSectionMaker maker);
    static void setWizardMaker(WizardMaker maker);

    explicit BreakTimeController(QWidget *parent = nullptr);
    ~BreakTimeController() override;

    // Outlets.
    QWidget *viewWithControls() const { return m_viewWithControls; }
    BreakTimeMenuView *verticalMenu() const { return m_verticalMenu; }
    QStackedWidget *optionsTabView() const override { return m_optionsTabView; }
    FilledView *verticalMenuBackground() const { return m_verticalMenuBackground; }
    UnifiedTextField *lenghtOfBreakMinutesLabel() const { return m_lenghtOfBreakMinutesLabel; }
    RoundCheckBoxButton *enforceBreakStateButton() const { return m_enforceBreakStateButton; }
    RoundCheckBoxButton *enableBreakTimeButton() const { return m_enableBreakTimeButton; }
    Slider *timeBetweenBreaksSlider() const { return m_timeBetweenBreaksSlider; }
    Slider *lenghtOfBreakSlider() const { return m_lenghtOfBreakSlider; }
    UnifiedTextField *timeBetweenBreaksTextField() const { return m_timeBetweenBreaksTextField; }
    UnifiedTextField *lenghtOfBreaksTextField() const { return m_lenghtOfBreaksTextField; }
    SegmentedView *activeDaysSegment() const { return m_activeDaysSegment; }
    StepperView *programBeginHourStepper() const { return m_programBeginHourStepper; }
    StepperView *programBeginMinuteStepper() const { return m_programBeginMinuteStepper; }
    StepperView *programEndHourStepper() const { return m_programEndHourStepper; }
    StepperView *programEndMinuteStepper() const { return m_programEndMinuteStepper; }
    RoundCheckBoxButton *keepBreakTimeEnabledAlwaysButton() const { return m_keepBreakTimeEnabledAlwaysButton; }
    UnifiedTextField *activeDaysLabel() const { return m_activeDaysLabel; }
    UnifiedTextField *programBeginAtLabel() const { return m_programBeginAtLabel; }
    UnifiedTextField *programEndAtLabel() const { return m_programEndAtLabel; }
    QWidget *rememberToEnableView() const { return m_rememberToEnableView; }
    // The last wizard presented; null once it has gone.
    QWidget *stepByStepController() const { return m_stepByStepController; }
    RadioButton *showQuotesButton() const { return m_showQuotesButton; }
    RadioButton *showExerciseButton() const { return m_showExerciseButton; }
    RadioButton *showFunFactsButton() const { return m_showFunFactsButton; }
    RadioButton *showIronjawJokeButton() const { return m_showIronjawJokeButton; }
    QButtonGroup *contentTypeGroup() const { return m_contentTypeGroup; }
    RoundCheckBoxButton *useRandomBackgroundButton() const { return m_useRandomBackgroundButton; }
    BreakTimeGradientsController *gradientsController() const { return m_gradientsController; }
    LightButton *previewButton() const { return m_previewButton; }
    LightButton *wizardButton() const { return m_wizardButton; }
    QWidget *exceptionsSection() const { return m_exceptionsSection; }
    bool configurationWasOpened() const { return m_configurationWasOpened; }

    // Actions; each reads the control it belongs to.
    void enableOrDisableBreakTime();
    void timeBetweenBreaksSliderAction();
    void lenghtOfBreakSliderAction();
    void enableEnforceBreakAction();
    void keepEnabledBreakTimeAlwaysAction();
    void activeDaysSegmentAction();
    void programBeginHourStepperAction();
    void programBeginMinuteStepperAction();
    void programEndHourStepperAction();
    void programEndMinuteStepperAction();
    void useRandomBackgroundAction();
    // The sender is one of the four content radio buttons; its tag is the
    // content type.
    void chooseContentTypeToShowOnBreak(QAbstractButton *sender);
    void previewBreakTime();
    void showBreakTimeWizzard();

    // Fills the General and Schedule controls from the options.
    void updateControlsFromOptions();
    // Hides the controls and slides a new wizard over the page.
    void presentWizard(double seconds);
    void setScheduleControlsEnabled(bool enabled);
    void updateVerticalMenuBgColorWithNotification();
    // Every time the page comes into view.
    void viewWillAppear();
    void viewDidDisappear();

    void stepByStepSettingsDidClose() override;

    // The word after the break length: "minute" for exactly 1, else "minutes",
    // translated when a translation exists.
    static QString unitWordForLength(int minutes);
    // The selected titles in the order of the segment's titles, joined by "|".
    static QString daysString(const QStringList &segmentTitles, const QStringList &selectedTitles);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *makeGeneralTab();
    QWidget *makeScheduleTab();
    QWidget *makeAppearanceTab();
    QWidget *makeExceptionsTab();
    void showContentTypeFromOptions();

    QWidget *m_viewWithControls = nullptr;
    BreakTimeMenuView *m_verticalMenu = nullptr;
    QStackedWidget *m_optionsTabView = nullptr;
    FilledView *m_verticalMenuBackground = nullptr;
    UnifiedTextField *m_lenghtOfBreakMinutesLabel = nullptr;
    RoundCheckBoxButton *m_enforceBreakStateButton = nullptr;
    RoundCheckBoxButton *m_enableBreakTimeButton = nullptr;
    Slider *m_timeBetweenBreaksSlider = nullptr;
    Slider *m_lenghtOfBreakSlider = nullptr;
    UnifiedTextField *m_timeBetweenBreaksTextField = nullptr;
    UnifiedTextField *m_lenghtOfBreaksTextField = nullptr;
    SegmentedView *m_activeDaysSegment = nullptr;
    StepperView *m_programBeginHourStepper = nullptr;
    StepperView *m_programBeginMinuteStepper = nullptr;
    StepperView *m_programEndHourStepper = nullptr;
    StepperView *m_programEndMinuteStepper = nullptr;
    RoundCheckBoxButton *m_keepBreakTimeEnabledAlwaysButton = nullptr;
    UnifiedTextField *m_activeDaysLabel = nullptr;
    UnifiedTextField *m_programBeginAtLabel = nullptr;
    UnifiedTextField *m_programEndAtLabel = nullptr;
    QWidget *m_rememberToEnableView = nullptr;
    QPointer<QWidget> m_stepByStepController;
    RadioButton *m_showQuotesButton = nullptr;
    RadioButton *m_showExerciseButton = nullptr;
    RadioButton *m_showFunFactsButton = nullptr;
    RadioButton *m_showIronjawJokeButton = nullptr;
    QButtonGroup *m_contentTypeGroup = nullptr;
    RoundCheckBoxButton *m_useRandomBackgroundButton = nullptr;
    BreakTimeGradientsController *m_gradientsController = nullptr;
    LightButton *m_previewButton = nullptr;
    LightButton *m_wizardButton = nullptr;
    QWidget *m_exceptionsSection = nullptr;
    bool m_configurationWasOpened = false;
};
