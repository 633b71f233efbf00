/*
 * Builds the break settings page, a menu beside a stack of four tabs, and ties its controls to the
 * shared BreakTimeOptions values. A user's change runs an action that writes the option and then
 * the stored default, and some actions also re-arm the break timer. The other way, showing the
 * page loads the options and copies them into the controls. Until the user has configured breaks,
 * a step-by-step wizard slides over the page instead, and its closing brings the controls back,
 * filled anew. The flag m_configurationWasOpened keeps a second wizard from opening over the
 * first.
 */
#include "breaktime/settings/BreakTimeController.h"

#include "breaktime/BreakTimeGradientsController.h"
#include "breaktime/BreakTimeMechanism.h"
#include "breaktime/BreakTimeOptions.h"
#include "breaktime/BreakTimeWindow.h"
#include "breaktime/settings/BreakTimeExceptionsSection.h"
#include "breaktime/settings/BreakTimeStepByStepSettingsController.h"
#include "core/Globals.h"
#include "core/Notifications.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "ui/controls/layout/PanelRows.h"
#include "ui/buttons/LightButton.h"
#include "ui/buttons/RadioButton.h"
#include "ui/buttons/RoundCheckBoxButton.h"
#include "ui/controls/navigation/SegmentedView.h"
#include "ui/controls/sliders/Slider.h"
#include "ui/controls/steppers/StepperView.h"
#include "ui/controls/text/UnifiedTextField.h"
#include "ui/controls/views/FilledView.h"
#include "ui/theme/Ink.h"
#include "ui/buttons/ButtonSupport.h"
#include "ui/theme/InterfaceColors.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPropertyAnimation>
#include <QShowEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The maker lives in a function so that it is constructed at the first call, whatever the order in
// which other static objects are set up. The reference lets the setter replace it in place. An
// empty maker selects the built-in section.
BreakTimeController::ExceptionsSectionMaker &exceptionsSectionMaker()
{
    static BreakTimeController::ExceptionsSectionMaker maker;
    return maker;
}

// Holds the wizard's maker in the same way; here an empty one makes presentWizard() build the
// standard wizard.
BreakTimeController::WizardMaker &wizardMaker()
{
    static BreakTimeController::WizardMaker maker;
    return maker;
}

// What the page asks of its Exceptions section; a stand-in section is left alone.
enum class SectionCall { startObserving, stopObserving, reload };
// The cast gives null for a null pointer as well as for a widget of another class, so the page can
// make these calls at any point of its life without asking which section it holds.
void tellExceptionsSection(QWidget *widget, SectionCall call)
{
    auto *section = dynamic_cast<BreakTimeExceptionsSection *>(widget);
    if (!section)
        return;
    switch (call) {
    case SectionCall::startObserving:
        section->startObservingRemovals();
        break;
    case SectionCall::stopObserving:
        section->stopObservingRemovals();
        break;
    case SectionCall::reload:
        section->reloadExceptions();
        break;
    }
}

using PanelRows::buttonRow;
using PanelRows::caption;
using PanelRows::captionGrid;
using PanelRows::pageColumn;
using PanelRows::setChecked;

UserDefaults &defaults()
{
    return UserDefaults::standard();
}

// The range also clamps whatever setValue() is given later. That is why
// updateControlsFromOptions() reads the value back from the slider for its texts, rather than
// using the option.
Slider *slider(int minimum, int maximum, QWidget *parent)
{
    auto *control = new Slider(parent);
    control->setOrientation(Qt::Horizontal);
    control->setRange(minimum, maximum);
    control->setSingleStep(1);
    control->setPageStep(5);
    control->setFixedWidth(220);
    return control;
}

// Starts empty; the slider actions and updateControlsFromOptions() fill it. The fixed width keeps
// the unit word beside it in place when the number goes from one digit to two.
UnifiedTextField *valueField(QWidget *parent)
{
    auto *field = caption(QString(), parent);
    field->setAlignType(3);
    field->setFixedWidth(32);
    return field;
}

// Both ends are included: a maximum of 23 gives the hours 0 to 23, and 59 the minutes 0 to 59.
StepperView *stepper(int maximum, bool twoDigits, QWidget *parent)
{
    auto *control = new StepperView(parent);
    control->setMinValue(0);
    control->setMaxValue(float(maximum));
    control->setStepValue(1);
    control->setDisplayTimeValues(twoDigits);
    control->setFixedSize(96, 26);
    // Faint tints of the style's label colour, so the field shows on a light
    // page as on a dark one; taken again at each switch of style.
    Ink::follow(control, [control] {
        const QColor ink = InterfaceColors::allLabelsColors();
        control->setBackgroundColor(ButtonSupport::withAlpha(ink, 0.08));
        control->setBorderColor(ButtonSupport::withAlpha(ink, 0.35));
        control->setValueLabelColor(ink);
        control->setControlsColor(ButtonSupport::withAlpha(ink, 0.12));
    });
    return control;
}

LightButton *lightButton(const QString &title, QWidget *parent)
{
    auto *button = new LightButton(parent);
    button->setTitle(title);
    button->setFixedSize(150, 28);
    return button;
}

} // namespace

// Has to be called before a page is constructed, because the constructor builds the Exceptions tab
// and asks for the maker just then. A page that already exists keeps its section.
void BreakTimeController::setExceptionsSectionMaker(ExceptionsSectionMaker maker)
{
    exceptionsSectionMaker() = std::move(maker);
}

// Unlike the section's maker, this one is looked up each time a wizard is presented, so a change
// also reaches existing pages at their next wizard.
void BreakTimeController::setWizardMaker(WizardMaker maker)
{
    wizardMaker() = std::move(maker);
}

// All the controls sit in m_viewWithControls rather than on the page itself. The wizard is a
// direct child of the page, so presentWizard() can hide the controls with one call and leave the
// wizard showing.
BreakTimeController::BreakTimeController(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("BreakTimeController"));
    m_viewWithControls = new QWidget(this);
    m_viewWithControls->setObjectName(QStringLiteral("viewWithControls"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_viewWithControls);

    auto *root = new QHBoxLayout(m_viewWithControls);
    root->setContentsMargins(20, 20, 20, 20);
    root->setSpacing(20);

    m_verticalMenuBackground = new FilledView(m_viewWithControls);
    m_verticalMenuBackground->setObjectName(QStringLiteral("verticalMenuBackground"));
    m_verticalMenuBackground->setFixedWidth(180);
    m_verticalMenuBackground->setCornerRadius(8);
    auto *menuColumn = new QVBoxLayout(m_verticalMenuBackground);
    menuColumn->setContentsMargins(0, 16, 0, 16);
    m_verticalMenu = new BreakTimeMenuView(m_verticalMenuBackground);
    m_verticalMenu->setObjectName(QStringLiteral("verticalMenu"));
    menuColumn->addWidget(m_verticalMenu);
    root->addWidget(m_verticalMenuBackground);

    m_optionsTabView = new QStackedWidget(m_viewWithControls);
    m_optionsTabView->setObjectName(QStringLiteral("optionsTabView"));
    // The order of adding fixes the stack's indexes: General 0, Schedule 1, Appearance 2,
    // Exceptions 3. Each tab is made without a parent and becomes the stack's child here.
    m_optionsTabView->addWidget(makeGeneralTab());
    m_optionsTabView->addWidget(makeScheduleTab());
    m_optionsTabView->addWidget(makeAppearanceTab());
    m_optionsTabView->addWidget(makeExceptionsTab());
    root->addWidget(m_optionsTabView, 1);

    // The colour follows the interface for the life of the page.
    NotificationCenter::defaultCenter().addObserver(this, QString(verticalMenuRedrawNotification437),
                                                    [this](const Notification &) { updateVerticalMenuBgColorWithNotification(); });
    // Set only when all four tabs are in the stack, so the menu cannot call a page that is still
    // half built.
    m_verticalMenu->setDelegate(this);
    updateVerticalMenuBgColorWithNotification();
}

BreakTimeController::~BreakTimeController()
{
    // The menu is a child widget, destroyed by the QWidget destructor after this body has run, so
    // until then it would hold a pointer to a page already partly gone. A delegate set by someone
    // else in the meantime is left in place.
    if (m_verticalMenu->delegate() == this)
        m_verticalMenu->setDelegate(nullptr);
}

QWidget *BreakTimeController::makeGeneralTab()
{
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("General"));
    QVBoxLayout *column = pageColumn(tab, QStringLiteral("General"));

    m_enableBreakTimeButton = new RoundCheckBoxButton(tab);
    m_enableBreakTimeButton->setObjectName(QStringLiteral("enableBreakTimeButton"));
    // clicked comes from a press by the user and not from setChecked(), so filling the page from
    // the options does not run this action. The sliders' valueChanged makes no such difference,
    // hence the signal blockers in updateControlsFromOptions().
    connect(m_enableBreakTimeButton, &QAbstractButton::clicked, this, &BreakTimeController::enableOrDisableBreakTime);
    column->addLayout(buttonRow(m_enableBreakTimeButton, caption(QStringLiteral("Remind me to take breaks"), tab)));

    auto *hint = caption(QStringLiteral("Break reminders are off. Turn them on to get up, stretch and rest your eyes "
                                        "at regular intervals."),
                         tab);
    hint->setWordWrap(true);
    m_rememberToEnableView = hint;
    m_rememberToEnableView->setObjectName(QStringLiteral("rememberToEnableView"));
    column->addWidget(m_rememberToEnableView);

    m_timeBetweenBreaksSlider = slider(intervalMinimum, intervalMaximum, tab);
    m_timeBetweenBreaksSlider->setObjectName(QStringLiteral("timeBetweenBreaksSlider"));
    m_timeBetweenBreaksTextField = valueField(tab);
    m_timeBetweenBreaksTextField->setObjectName(QStringLiteral("timeBetweenBreaksTextField"));
    // Connected after slider() has set the range. Setting a range can itself move the value, from
    // 0 up to the minimum for instance, and that early change must not be stored as the user's
    // choice.
    connect(m_timeBetweenBreaksSlider, &QSlider::valueChanged, this, &BreakTimeController::timeBetweenBreaksSliderAction);

    m_lenghtOfBreakSlider = slider(lengthMinimum, lengthMaximum, tab);
    m_lenghtOfBreakSlider->setObjectName(QStringLiteral("lenghtOfBreakSlider"));
    m_lenghtOfBreaksTextField = valueField(tab);
    m_lenghtOfBreaksTextField->setObjectName(QStringLiteral("lenghtOfBreaksTextField"));
    // Used for the unit word alone. The page has not loaded the options yet at this point, so
    // viewWillAppear() sets the word again from the slider.
    const int length = BreakTimeOptions::asShown(BreakTimeOptions::Choice::length, BreakTimeOptions::lengthOfBreak);
    m_lenghtOfBreakMinutesLabel = caption(unitWordForLength(length), tab);
    m_lenghtOfBreakMinutesLabel->setObjectName(QStringLiteral("lenghtOfBreakMinutesLabel"));
    connect(m_lenghtOfBreakSlider, &QSlider::valueChanged, this, &BreakTimeController::lenghtOfBreakSliderAction);

    QGridLayout *grid = captionGrid();
    grid->addWidget(caption(QStringLiteral("Work between breaks"), tab), 0, 0);
    grid->addWidget(m_timeBetweenBreaksSlider, 0, 1);
    grid->addWidget(m_timeBetweenBreaksTextField, 0, 2);
    // Any number but 1 gives the plural, so 2 merely asks for that word. This label is not kept in
    // a member, as the interval's unit never changes, while the length's does.
    grid->addWidget(caption(unitWordForLength(2), tab), 0, 3);
    grid->addWidget(caption(QStringLiteral("Length of a break"), tab), 1, 0);
    grid->addWidget(m_lenghtOfBreakSlider, 1, 1);
    grid->addWidget(m_lenghtOfBreaksTextField, 1, 2);
    grid->addWidget(m_lenghtOfBreakMinutesLabel, 1, 3);
    // The empty fifth column takes the spare width, which keeps the captions, sliders and values
    // together at the left.
    grid->setColumnStretch(4, 1);
    column->addSpacing(8);
    column->addLayout(grid);

    m_enforceBreakStateButton = new RoundCheckBoxButton(tab);
    m_enforceBreakStateButton->setObjectName(QStringLiteral("enforceBreakStateButton"));
    connect(m_enforceBreakStateButton, &QAbstractButton::clicked, this, &BreakTimeController::enableEnforceBreakAction);
    column->addSpacing(8);
    column->addLayout(buttonRow(m_enforceBreakStateButton, caption(QStringLiteral("Breaks cannot be skipped"), tab)));

    m_previewButton = lightButton(QStringLiteral("Preview a break"), tab);
    m_previewButton->setObjectName(QStringLiteral("previewButton"));
    connect(m_previewButton, &LightButtonBase::actionSent, this, &BreakTimeController::previewBreakTime);
    m_wizardButton = lightButton(QStringLiteral("Set-up assistant"), tab);
    m_wizardButton->setObjectName(QStringLiteral("wizardButton"));
    connect(m_wizardButton, &LightButtonBase::actionSent, this, &BreakTimeController::showBreakTimeWizzard);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addWidget(m_previewButton);
    buttons->addWidget(m_wizardButton);
    buttons->addStretch(1);
    column->addStretch(1);
    column->addLayout(buttons);
    return tab;
}

// Builds the tab for the days and hours of the reminders. The controls start without the user's
// values: updateControlsFromOptions() fills them in and also decides, from the check box at the
// top, whether they are enabled.
QWidget *BreakTimeController::makeScheduleTab()
{
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("Schedule"));
    QVBoxLayout *column = pageColumn(tab, QStringLiteral("Schedule"));

    m_keepBreakTimeEnabledAlwaysButton = new RoundCheckBoxButton(tab);
    m_keepBreakTimeEnabledAlwaysButton->setObjectName(QStringLiteral("keepBreakTimeEnabledAlwaysButton"));
    connect(m_keepBreakTimeEnabledAlwaysButton, &QAbstractButton::clicked, this,
            &BreakTimeController::keepEnabledBreakTimeAlwaysAction);
    column->addLayout(buttonRow(m_keepBreakTimeEnabledAlwaysButton,
                                caption(QStringLiteral("Remind me on every day, at any hour"), tab)));

    m_activeDaysLabel = caption(QStringLiteral("Active days"), tab);
    m_activeDaysLabel->setObjectName(QStringLiteral("activeDaysLabel"));
    m_activeDaysSegment = new SegmentedView(tab);
    m_activeDaysSegment->setObjectName(QStringLiteral("activeDaysSegment"));
    // Several days may be selected together; daysString() joins them into one string.
    m_activeDaysSegment->setSigleSlectionMode(false);
    // The two-letter names the scheduler compares with the day.
    m_activeDaysSegment->setButtonTitles(QStringLiteral("Mo|Tu|We|Th|Fr|Sa|Su"));
    m_activeDaysSegment->setSelectedItems({});
    m_activeDaysSegment->setFixedSize(294, 26);
    m_activeDaysSegment->setupLayers();
    connect(m_activeDaysSegment, &SegmentedView::actionSent, this, &BreakTimeController::activeDaysSegmentAction);

    m_programBeginAtLabel = caption(QStringLiteral("Begin at"), tab);
    m_programBeginAtLabel->setObjectName(QStringLiteral("programBeginAtLabel"));
    m_programBeginHourStepper = stepper(23, false, tab);
    m_programBeginHourStepper->setObjectName(QStringLiteral("programBeginHourStepper"));
    m_programBeginMinuteStepper = stepper(59, true, tab);
    m_programBeginMinuteStepper->setObjectName(QStringLiteral("programBeginMinuteStepper"));
    m_programEndAtLabel = caption(QStringLiteral("End at"), tab);
    m_programEndAtLabel->setObjectName(QStringLiteral("programEndAtLabel"));
    m_programEndHourStepper = stepper(23, false, tab);
    m_programEndHourStepper->setObjectName(QStringLiteral("programEndHourStepper"));
    m_programEndMinuteStepper = stepper(59, true, tab);
    m_programEndMinuteStepper->setObjectName(QStringLiteral("programEndMinuteStepper"));
    connect(m_programBeginHourStepper, &StepperView::actionSent, this, &BreakTimeController::programBeginHourStepperAction);
    connect(m_programBeginMinuteStepper, &StepperView::actionSent, this,
            &BreakTimeController::programBeginMinuteStepperAction);
    connect(m_programEndHourStepper, &StepperView::actionSent, this, &BreakTimeController::programEndHourStepperAction);
    connect(m_programEndMinuteStepper, &StepperView::actionSent, this, &BreakTimeController::programEndMinuteStepperAction);

    // Wraps hour, colon and minute in one widget so that they fill a single grid cell. The
    // steppers were made on the tab, and adding them to this layout makes them children of the
    // holder.
    auto timeRow = [tab](StepperView *hour, StepperView *minute) {
        auto *holder = new QWidget(tab);
        auto *row = new QHBoxLayout(holder);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(8);
        row->addWidget(hour);
        // In the labels' weight the colon's dots are thinner than two pixels
        // and never light one wholly at 1x, so they read fainter than their
        // ink; bold, they reach it.
        UnifiedTextField *colon = caption(QStringLiteral(":"), holder);
        QFont bold = colon->font();
        bold.setBold(true);
        colon->setFont(bold);
        row->addWidget(colon);
        row->addWidget(minute);
        row->addStretch(1);
        return holder;
    };
    QGridLayout *grid = captionGrid();
    grid->addWidget(m_activeDaysLabel, 0, 0);
    grid->addWidget(m_activeDaysSegment, 0, 1, Qt::AlignLeft);
    grid->addWidget(m_programBeginAtLabel, 1, 0);
    grid->addWidget(timeRow(m_programBeginHourStepper, m_programBeginMinuteStepper), 1, 1, Qt::AlignLeft);
    grid->addWidget(m_programEndAtLabel, 2, 0);
    grid->addWidget(timeRow(m_programEndHourStepper, m_programEndMinuteStepper), 2, 1, Qt::AlignLeft);
    grid->setColumnStretch(2, 1);
    column->addSpacing(8);
    column->addLayout(grid);
    column->addStretch(1);
    return tab;
}

QWidget *BreakTimeController::makeAppearanceTab()
{
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("Appearance"));
    QVBoxLayout *column = pageColumn(tab, QStringLiteral("Appearance"));

    column->addWidget(caption(QStringLiteral("Show during a break:"), tab));
    m_contentTypeGroup = new QButtonGroup(tab);
    m_contentTypeGroup->setExclusive(true);
    auto *radios = new QHBoxLayout;
    radios->setSpacing(24);
    // Each row names the member that receives the button, so one loop can create all four and
    // still leave them reachable by name. The enum value in the row links a button to the option
    // it stands for.
    const struct
    {
        RadioButton **outlet;
        const char *name;
        const char *title;
        BreakContentType type;
    } contents[] = {
        {&m_showQuotesButton, "showQuotesButton", "Quote", BreakContentType::quote},
        {&m_showExerciseButton, "showExerciseButton", "Exercise", BreakContentType::healthAdvice},
        {&m_showFunFactsButton, "showFunFactsButton", "Fun fact", BreakContentType::funFact},
        {&m_showIronjawJokeButton, "showIronjawJokeButton", "Joke", BreakContentType::joke},
    };
    for (const auto &content : contents) {
        // The caption beside the radio, in the labels' colour, as on the other pages.
        auto *radio = new RadioButton(tab);
        radio->setObjectName(QString::fromLatin1(content.name));
        // The content type's number serves as the button's id in the group.
        // chooseContentTypeToShowOnBreak() can therefore store the id as it is, and
        // showContentTypeFromOptions() can find the button by the stored number.
        m_contentTypeGroup->addButton(radio, int(content.type));
        auto *pair = new QHBoxLayout;
        pair->setSpacing(6);
        pair->addWidget(radio);
        pair->addWidget(caption(QString::fromLatin1(content.title), tab));
        radios->addLayout(pair);
        *content.outlet = radio;
    }
    radios->addStretch(1);
    column->addLayout(radios);
    // The group sends buttonClicked for a user's click only, so checking a radio from the options
    // does not come back through this slot.
    connect(m_contentTypeGroup, &QButtonGroup::buttonClicked, this,
            &BreakTimeController::chooseContentTypeToShowOnBreak);

    m_useRandomBackgroundButton = new RoundCheckBoxButton(tab);
    m_useRandomBackgroundButton->setObjectName(QStringLiteral("useRandomBackgroundButton"));
    connect(m_useRandomBackgroundButton, &QAbstractButton::clicked, this, &BreakTimeController::useRandomBackgroundAction);
    column->addSpacing(8);
    column->addLayout(buttonRow(m_useRandomBackgroundButton,
                                caption(QStringLiteral("A random background for every break"), tab)));

    m_gradientsController = new BreakTimeGradientsController(tab);
    m_gradientsController->setObjectName(QStringLiteral("gradientsController"));
    // The list grows with the page up to this height; beyond it the spare room goes to the stretch
    // at the end of the column.
    m_gradientsController->setMaximumHeight(240);
    column->addSpacing(8);
    column->addWidget(caption(QStringLiteral("Background"), tab));
    column->addWidget(m_gradientsController, 1);
    column->addStretch(1);
    return tab;
}

QWidget *BreakTimeController::makeExceptionsTab()
{
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("Exceptions"));
    QVBoxLayout *column = pageColumn(tab, QStringLiteral("Exceptions"));
    // The maker is called once for each page, with the tab as the parent to use. Its result is
    // used at once without a test, so it must return a widget, whereas a wizard maker may return
    // null.
    m_exceptionsSection =
        exceptionsSectionMaker() ? exceptionsSectionMaker()(tab) : new BreakTimeExceptionsSection(tab);
    m_exceptionsSection->setObjectName(QStringLiteral("exceptionsSection"));
    column->addWidget(m_exceptionsSection, 1);
    return tab;
}

// Runs after the click has switched the check box, so isChecked() is the new state. The timer is
// armed last, when the option already holds that state.
void BreakTimeController::enableOrDisableBreakTime()
{
    const bool on = m_enableBreakTimeButton->isChecked();
    m_rememberToEnableView->setVisible(!on);
    BreakTimeOptions::enableBreakTime = on;
    defaults().setBool(QStringLiteral("BTEnableBreakTime"), on);
    BreakTimeMechanism::armBreakTimer();
}

// Runs at every change of the slider's value, so a drag can store several values and arm the timer
// several times on its way. A setValue() call would land here too unless the slider's signals are
// blocked.
void BreakTimeController::timeBetweenBreaksSliderAction()
{
    const int value = m_timeBetweenBreaksSlider->value();
    m_timeBetweenBreaksTextField->setText(QString::number(value));
    BreakTimeOptions::timeBetweenBreaks = value;
    defaults().setInteger(QStringLiteral("BTTimeBetweenBreaks"), value);
    BreakTimeMechanism::armBreakTimer();
}

// Does for the length what the interval's action does, and renews the unit word besides: going
// from 2 to 1 turns "minutes" into "minute".
void BreakTimeController::lenghtOfBreakSliderAction()
{
    const int value = m_lenghtOfBreakSlider->value();
    m_lenghtOfBreaksTextField->setText(QString::number(value));
    BreakTimeOptions::lengthOfBreak = value;
    defaults().setInteger(QStringLiteral("BTLenghtOfBreak"), value);
    m_lenghtOfBreakMinutesLabel->setText(unitWordForLength(value));
    BreakTimeMechanism::armBreakTimer();
}

// The timer is left alone here, since this choice concerns whether a break can be skipped and not
// when it comes.
void BreakTimeController::enableEnforceBreakAction()
{
    const bool on = m_enforceBreakStateButton->isChecked();
    BreakTimeOptions::enforceBreakTime = on;
    defaults().setBool(QStringLiteral("BTEnforceBreakTime"), on);
}

// Called by updateControlsFromOptions() as well as by a click, because the schedule controls have
// to follow the check box in both cases. In the first case it stores the value that was just read
// from the option.
void BreakTimeController::keepEnabledBreakTimeAlwaysAction()
{
    const bool on = m_keepBreakTimeEnabledAlwaysButton->isChecked();
    setScheduleControlsEnabled(!on);
    BreakTimeOptions::enableBreakTimeAlways = on;
    defaults().setBool(QStringLiteral("BTenableBreakTimeAlways"), on);
}

// With Fr and Mo selected the stored string is "Mo|Fr", in the segment's order. With nothing
// selected it is empty, and updateControlsFromOptions() turns that back into an empty selection.
void BreakTimeController::activeDaysSegmentAction()
{
    const QString days = daysString(m_activeDaysSegment->items(), m_activeDaysSegment->selectedItems());
    BreakTimeOptions::activeDays = days;
    defaults().setObject(QStringLiteral("BTActiveDays"), days);
}

// The default is written from the option rather than from the stepper again, so the two always
// receive the same number.
void BreakTimeController::programBeginHourStepperAction()
{
    BreakTimeOptions::programBeginTimeHour = m_programBeginHourStepper->integerValue();
    defaults().setInteger(QStringLiteral("BTProgramBeginTimeHour"), BreakTimeOptions::programBeginTimeHour);
}

// Hour and minute are kept as two separate integers: a start at 9:05 is stored as hour 9 and
// minute 5. Changing one leaves the other untouched.
void BreakTimeController::programBeginMinuteStepperAction()
{
    BreakTimeOptions::programBeginTimeMinute = m_programBeginMinuteStepper->integerValue();
    defaults().setInteger(QStringLiteral("BTProgramBeginTimeMinute"), BreakTimeOptions::programBeginTimeMinute);
}

void BreakTimeController::programEndHourStepperAction()
{
    BreakTimeOptions::programEndTimeHour = m_programEndHourStepper->integerValue();
    defaults().setInteger(QStringLiteral("BTProgramEndTimeHour"), BreakTimeOptions::programEndTimeHour);
}

void BreakTimeController::programEndMinuteStepperAction()
{
    BreakTimeOptions::programEndTimeMinute = m_programEndMinuteStepper->integerValue();
    defaults().setInteger(QStringLiteral("BTProgramEndTimeMinute"), BreakTimeOptions::programEndTimeMinute);
}

// Changes the option alone; the list of backgrounds on the same tab stays as it is.
void BreakTimeController::useRandomBackgroundAction()
{
    const bool on = m_useRandomBackgroundButton->isChecked();
    BreakTimeOptions::useRandomBackground = on;
    defaults().setBool(QStringLiteral("BTAppearenceUseRandomBackground"), on);
}

void BreakTimeController::chooseContentTypeToShowOnBreak(QAbstractButton *sender)
{
    // The group answers -1 for a button it does not hold, and such a number must not be stored as
    // a content type.
    const int tag = m_contentTypeGroup->id(sender);
    if (tag < 0)
        return;
    BreakTimeOptions::infoContent = tag;
    defaults().setInteger(QStringLiteral("BTAppearenceInfoContent"), tag);
}

void BreakTimeController::previewBreakTime()
{
    // A preview must always be skippable, yet the user's enforcement setting
    // stays as it is: the break is opened unenforced instead.
    if (isBreakScreenShowing)
        return;
    // Raised before the window opens, so a second request arriving meanwhile is turned away above.
    // Nothing here lowers the flag again: another preview is possible only after it has been
    // cleared elsewhere.
    isBreakScreenShowing = true;
    BreakTimeWindow::openBreak(BreakTimeWindow::Enforcement::unenforced);
}

// The flag stays set while a wizard is open and is cleared in stepByStepSettingsDidClose(), so
// pressing the button again cannot stack a second wizard on the first.
void BreakTimeController::showBreakTimeWizzard()
{
    if (m_configurationWasOpened)
        return;
    presentWizard(wizardSlideSeconds);
    m_configurationWasOpened = true;
}

// Copies the options as they stand into the General and Schedule controls without loading them, so
// a caller that needs the stored values must load them first. The random background and the
// content type are not covered; viewWillAppear() sets those.
void BreakTimeController::updateControlsFromOptions()
{
    setChecked(m_enableBreakTimeButton, BreakTimeOptions::enableBreakTime);
    m_rememberToEnableView->setVisible(!BreakTimeOptions::enableBreakTime);

    {
        // Without the blocker a changed value would run the slider's action, which would store the
        // number again and re-arm the break timer merely because the page was shown.
        const QSignalBlocker blocker(m_timeBetweenBreaksSlider);
        m_timeBetweenBreaksSlider->setValue(BreakTimeOptions::timeBetweenBreaks);
    }
    // Taken from the slider, not from the option: an option above the slider's maximum is clamped,
    // and the text then agrees with the knob.
    m_timeBetweenBreaksTextField->setText(QString::number(m_timeBetweenBreaksSlider->value()));
    {
        const QSignalBlocker blocker(m_lenghtOfBreakSlider);
        m_lenghtOfBreakSlider->setValue(BreakTimeOptions::lengthOfBreak);
    }
    m_lenghtOfBreaksTextField->setText(QString::number(m_lenghtOfBreakSlider->value()));
    // The unit follows the value here too: after the wizard the page is not
    // shown again, and "2 minute" would stay.
    m_lenghtOfBreakMinutesLabel->setText(unitWordForLength(m_lenghtOfBreakSlider->value()));

    const QString days = BreakTimeOptions::activeDays;
    // Splitting an empty string yields a list with one empty entry, not an empty list, so that
    // case is handled apart. "Mo|We" becomes the two titles Mo and We.
    m_activeDaysSegment->setSelectedItems(days.isEmpty() ? QStringList() : days.split(QLatin1Char('|')));
    m_activeDaysSegment->updateCustomCells();
    m_activeDaysSegment->update();

    setChecked(m_keepBreakTimeEnabledAlwaysButton, BreakTimeOptions::enableBreakTimeAlways);
    // Called by hand because setting a check box in code sends no clicked signal, and the schedule
    // controls would keep the enabled state they had before.
    keepEnabledBreakTimeAlwaysAction();

    // The steppers show any number they are given; what they show is what
    // the scheduler counts with.
    using Choice = BreakTimeOptions::Choice;
    m_programBeginHourStepper->setIntegerValue(
        BreakTimeOptions::asShown(Choice::hour, BreakTimeOptions::programBeginTimeHour));
    m_programBeginMinuteStepper->setIntegerValue(
        BreakTimeOptions::asShown(Choice::minute, BreakTimeOptions::programBeginTimeMinute));
    m_programEndHourStepper->setIntegerValue(
        BreakTimeOptions::asShown(Choice::hour, BreakTimeOptions::programEndTimeHour));
    m_programEndMinuteStepper->setIntegerValue(
        BreakTimeOptions::asShown(Choice::minute, BreakTimeOptions::programEndTimeMinute));

    setChecked(m_enforceBreakStateButton, BreakTimeOptions::enforceBreakTime);
}

// Puts a wizard just outside the right edge, shows it, hides the controls beneath and slides it in
// over the given number of seconds. Callers set m_configurationWasOpened themselves; this method
// neither tests nor changes it.
void BreakTimeController::presentWizard(double seconds)
{
    const WizardMaker &maker = wizardMaker();
    // Only the built-in wizard is given this page as its delegate here. A maker receives the page
    // as its argument and has to arrange for stepByStepSettingsDidClose() on its own, or the
    // controls stay hidden after its wizard is done.
    if (maker) {
        m_stepByStepController = maker(this);
    } else {
        auto *wizard = new BreakTimeStepByStepSettingsController(this);
        wizard->setDelegate(this);
        m_stepByStepController = wizard;
    }
    QWidget *wizard = m_stepByStepController;
    // With no wizard to show, the method leaves before the controls are hidden, so the page
    // remains usable.
    if (!wizard)
        return;
    // setParent() moves a widget to 0, 0 and hides it, so it has to come before the geometry is
    // set and before show().
    if (wizard->parentWidget() != this)
        wizard->setParent(this);
    // In from the right edge, over everything else on the page.
    wizard->setGeometry(width(), 0, width(), height());
    wizard->show();
    wizard->raise();
    // Hidden only once the wizard shows: a wizard opened by Set-up assistant
    // finds the keyboard on the page it covers and takes it, and gives it
    // back to that button, rather than to the stop the hidden button would
    // hand it on to beside the page.
    m_viewWithControls->hide();
    // No start value is given, so the slide begins where the wizard stands: on a page 800 wide it
    // runs from 800, 0 to 0, 0. As the wizard's child, the animation goes away with it if the
    // wizard is deleted on the way.
    auto *slide = new QPropertyAnimation(wizard, "pos", wizard);
    // Seconds become whole milliseconds, 0.25 giving 250. Zero, a negative number or a fraction
    // below one millisecond is raised to 1, so the duration is always positive.
    slide->setDuration(qMax(1, int(seconds * 1000)));
    slide->setEndValue(QPoint(0, 0));
    slide->start(QAbstractAnimation::DeleteWhenStopped);
}

// Switches the widgets one by one instead of the whole tab, because the check box that brings them
// back sits on the same tab and must stay usable.
void BreakTimeController::setScheduleControlsEnabled(bool enabled)
{
    // The list's type is spelled out because the members are pointers to different classes, from
    // which a common QWidget pointer would not be deduced.
    for (QWidget *control : std::initializer_list<QWidget *>{
             m_activeDaysLabel, m_activeDaysSegment, m_programBeginAtLabel, m_programBeginHourStepper,
             m_programBeginMinuteStepper, m_programEndAtLabel, m_programEndHourStepper, m_programEndMinuteStepper})
        control->setEnabled(enabled);
}

void BreakTimeController::updateVerticalMenuBgColorWithNotification()
{
    if (!m_verticalMenuBackground)
        return;
    m_verticalMenuBackground->setBackgroundColor(InterfaceColors::verticalMenuBackgroundColor());
    m_verticalMenuBackground->update();
}

// Runs each time the page is shown by the program. The options are loaded before any control is
// filled, and the section starts observing before its list is reloaded, which leaves no gap
// between the two.
void BreakTimeController::viewWillAppear()
{
    tellExceptionsSection(m_exceptionsSection, SectionCall::startObserving);
    BreakTimeOptions::loadBreakTimeOptions();
    // An unconfigured user gets the wizard, and the controls are filled when it closes. If the
    // page is hidden and shown again with the wizard still open, neither branch runs and that
    // wizard stays.
    if (BreakTimeOptions::userDidConfigureBreakTime) {
        updateControlsFromOptions();
    } else if (!m_configurationWasOpened) {
        presentWizard(wizardSlideSeconds);
        m_configurationWasOpened = true;
    }
    tellExceptionsSection(m_exceptionsSection, SectionCall::reload);
    // Set here for both branches, since updateControlsFromOptions() does not touch this check box.
    setChecked(m_useRandomBackgroundButton, BreakTimeOptions::useRandomBackground);
    showContentTypeFromOptions();
    // When the wizard branch was taken, the controls were not filled. Reading the slider makes the
    // word fit the number the slider really holds.
    m_lenghtOfBreakMinutesLabel->setText(unitWordForLength(m_lenghtOfBreakSlider->value()));
    updateVerticalMenuBgColorWithNotification();
}

// Ends what viewWillAppear() began, so the section observes removals only while the page is shown.
void BreakTimeController::viewDidDisappear()
{
    tellExceptionsSection(m_exceptionsSection, SectionCall::stopObserving);
}

// Checks the radio for the stored content type and then writes that radio's id back. If no button
// has the number, the joke is chosen and stored, so the option and the radio agree from then on.
void BreakTimeController::showContentTypeFromOptions()
{
    const int content = BreakTimeOptions::asShown(BreakTimeOptions::Choice::content, BreakTimeOptions::infoContent);
    QAbstractButton *button = m_contentTypeGroup->button(content);
    if (!button)
        button = m_showIronjawJokeButton;
    setChecked(button, true);
    const int tag = m_contentTypeGroup->id(button);
    BreakTimeOptions::infoContent = tag;
    defaults().setInteger(QStringLiteral("BTAppearenceInfoContent"), tag);
}

// Called by the wizard when it is done. The controls come back, the cleared flag lets the
// assistant be opened again, and the General and Schedule tabs take over what the options now hold
// before the timer is armed.
void BreakTimeController::stepByStepSettingsDidClose()
{
    m_viewWithControls->show();
    m_configurationWasOpened = false;
    updateControlsFromOptions();
    BreakTimeMechanism::armBreakTimer();
    tellExceptionsSection(m_exceptionsSection, SectionCall::reload);
}

// Only 1 takes the singular; 0 and every other number take the plural.
QString BreakTimeController::unitWordForLength(int minutes)
{
    return minutes == 1 ? QCoreApplication::translate("Localizable", "minute")
                        : QCoreApplication::translate("Localizable", "minutes");
}

// The outer loop runs over the segment's titles, so the result follows the week and not the order
// of selection: selecting Su, then Tu gives "Tu|Su". A selected title that the segment does not
// have is dropped.
QString BreakTimeController::daysString(const QStringList &segmentTitles, const QStringList &selectedTitles)
{
    QString result;
    for (const QString &title : segmentTitles) {
        for (const QString &selected : selectedTitles) {
            // Titles must match exactly, capitals included.
            if (selected != title)
                continue;
            if (!result.isEmpty())
                result += QLatin1Char('|');
            result += selected;
        }
    }
    return result;
}

void BreakTimeController::showEvent(QShowEvent *event)
{
    // A spontaneous event comes from the window system, as when a minimised window is restored.
    // The page was not closed in that case, so nothing is loaded again and no wizard is opened.
    if (!event->spontaneous())
        viewWillAppear();
    QWidget::showEvent(event);
}

void BreakTimeController::hideEvent(QHideEvent *event)
{
    // The same test as in showEvent() keeps the two in step: minimising the window does not stop
    // the observing, just as restoring it does not start it.
    if (!event->spontaneous())
        viewDidDisappear();
    QWidget::hideEvent(event);
}

// The base class goes first, then a visible wizard resting at 0, 0 takes the page's new size. The
// position tells one that has arrived from one still sliding in.
void BreakTimeController::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The wizard keeps covering the whole page.
    if (m_stepByStepController && m_stepByStepController->isVisible() && m_stepByStepController->pos() == QPoint(0, 0))
        m_stepByStepController->resize(size());
}
