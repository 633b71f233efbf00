#pragma once

#include "breaktime/settings/BreakTimeStepByStepSettingsControllerProtocol.h"
#include "breaktime/settings/TPBreakTimeMenuView.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class BreakTimeGradientsController;
class QAbstractButton;
class QButtonGroup;
class QStackedWidget;
class TPFilledView;
class TPLightButton;
class TPRadioButton;
class TPRoundCheckBoxBotton;
class TPSegmentedView;
class TPSlider;
class TPStepperView;
class TPUnifiedTextField;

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
                            public TPBreakTimeMenuViewDelegate,
                            public BreakTimeStepByStepSettingsControllerProtocol
{
    Q_OBJECT
public:
    // The sections in menu order.
    enum Tab { general = 0, schedule = 1, appearance = 2, exceptions = 3 };
    static constexpr int intervalMinimum = 3;
    static constexpr int intervalMaximum = 120;
    static constexpr int lengthMinimum = 1;
    static constexpr int lengthMaximum = 30;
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
    TPBreakTimeMenuView *verticalMenu() const { return m_verticalMenu; }
    QStackedWidget *optionsTabView() const override { return m_optionsTabView; }
    TPFilledView *verticalMenuBackground() const { return m_verticalMenuBackground; }
    TPUnifiedTextField *lenghtOfBreakMinutesLabel() const { return m_lenghtOfBreakMinutesLabel; }
    TPRoundCheckBoxBotton *enforceBreakStateButton() const { return m_enforceBreakStateButton; }
    TPRoundCheckBoxBotton *enableBreakTimeButton() const { return m_enableBreakTimeButton; }
    TPSlider *timeBetweenBreaksSlider() const { return m_timeBetweenBreaksSlider; }
    TPSlider *lenghtOfBreakSlider() const { return m_lenghtOfBreakSlider; }
    TPUnifiedTextField *timeBetweenBreaksTextField() const { return m_timeBetweenBreaksTextField; }
    TPUnifiedTextField *lenghtOfBreaksTextField() const { return m_lenghtOfBreaksTextField; }
    TPSegmentedView *activeDaysSegment() const { return m_activeDaysSegment; }
    TPStepperView *programBeginHourStepper() const { return m_programBeginHourStepper; }
    TPStepperView *programBeginMinuteStepper() const { return m_programBeginMinuteStepper; }
    TPStepperView *programEndHourStepper() const { return m_programEndHourStepper; }
    TPStepperView *programEndMinuteStepper() const { return m_programEndMinuteStepper; }
    TPRoundCheckBoxBotton *keepBreakTimeEnabledAlwaysButton() const { return m_keepBreakTimeEnabledAlwaysButton; }
    TPUnifiedTextField *activeDaysLabel() const { return m_activeDaysLabel; }
    TPUnifiedTextField *programBeginAtLabel() const { return m_programBeginAtLabel; }
    TPUnifiedTextField *programEndAtLabel() const { return m_programEndAtLabel; }
    QWidget *rememberToEnableView() const { return m_rememberToEnableView; }
    // The last wizard presented; null once it has gone.
    QWidget *stepByStepController() const { return m_stepByStepController; }
    TPRadioButton *showQuotesButton() const { return m_showQuotesButton; }
    TPRadioButton *showExerciseButton() const { return m_showExerciseButton; }
    TPRadioButton *showFunFactsButton() const { return m_showFunFactsButton; }
    TPRadioButton *showIronjawJokeButton() const { return m_showIronjawJokeButton; }
    QButtonGroup *contentTypeGroup() const { return m_contentTypeGroup; }
    TPRoundCheckBoxBotton *useRandomBackgroundButton() const { return m_useRandomBackgroundButton; }
    BreakTimeGradientsController *gradientsController() const { return m_gradientsController; }
    TPLightButton *previewButton() const { return m_previewButton; }
    TPLightButton *wizardButton() const { return m_wizardButton; }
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
    TPBreakTimeMenuView *m_verticalMenu = nullptr;
    QStackedWidget *m_optionsTabView = nullptr;
    TPFilledView *m_verticalMenuBackground = nullptr;
    TPUnifiedTextField *m_lenghtOfBreakMinutesLabel = nullptr;
    TPRoundCheckBoxBotton *m_enforceBreakStateButton = nullptr;
    TPRoundCheckBoxBotton *m_enableBreakTimeButton = nullptr;
    TPSlider *m_timeBetweenBreaksSlider = nullptr;
    TPSlider *m_lenghtOfBreakSlider = nullptr;
    TPUnifiedTextField *m_timeBetweenBreaksTextField = nullptr;
    TPUnifiedTextField *m_lenghtOfBreaksTextField = nullptr;
    TPSegmentedView *m_activeDaysSegment = nullptr;
    TPStepperView *m_programBeginHourStepper = nullptr;
    TPStepperView *m_programBeginMinuteStepper = nullptr;
    TPStepperView *m_programEndHourStepper = nullptr;
    TPStepperView *m_programEndMinuteStepper = nullptr;
    TPRoundCheckBoxBotton *m_keepBreakTimeEnabledAlwaysButton = nullptr;
    TPUnifiedTextField *m_activeDaysLabel = nullptr;
    TPUnifiedTextField *m_programBeginAtLabel = nullptr;
    TPUnifiedTextField *m_programEndAtLabel = nullptr;
    QWidget *m_rememberToEnableView = nullptr;
    QPointer<QWidget> m_stepByStepController;
    TPRadioButton *m_showQuotesButton = nullptr;
    TPRadioButton *m_showExerciseButton = nullptr;
    TPRadioButton *m_showFunFactsButton = nullptr;
    TPRadioButton *m_showIronjawJokeButton = nullptr;
    QButtonGroup *m_contentTypeGroup = nullptr;
    TPRoundCheckBoxBotton *m_useRandomBackgroundButton = nullptr;
    BreakTimeGradientsController *m_gradientsController = nullptr;
    TPLightButton *m_previewButton = nullptr;
    TPLightButton *m_wizardButton = nullptr;
    QWidget *m_exceptionsSection = nullptr;
    bool m_configurationWasOpened = false;
};
