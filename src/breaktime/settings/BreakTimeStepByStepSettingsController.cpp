/*
 * Builds and runs a five-step set-up wizard whose steps are pages of one stack, moved through by a
 * button at the foot of each page. The constructor makes the pages first, because the signal
 * wiring and the colouring use the controls they create. When shown, the wizard lists the
 * installed applications once and fills its controls with proposed values. Those values reach
 * BreakTimeOptions and UserDefaults only through the last step's button, while a checked exception
 * is stored at once. Finishing, skipping and Esc all leave through slideOut() and closeWizard(),
 * which tells the delegate and arms the break timer again.
 */
#include "breaktime/settings/BreakTimeStepByStepSettingsController.h"

#include "breaktime/BreakTimeMechanism.h"
#include "breaktime/BreakTimeOptions.h"
#include "breaktime/settings/BreakTimeStepByStepSettingsControllerProtocol.h"
#include "breaktime/settings/InstalledAppsTableView.h"
#include "core/ColorHelpers.h"
#include "platform/UserDefaults.h"
#include "ui/buttons/LightButtonStandard.h"
#include "ui/buttons/ButtonSupport.h"
#include "ui/buttons/SwitchButton.h"
#include "ui/controls/navigation/SegmentedView.h"
#include "ui/controls/sliders/Slider.h"
#include "ui/controls/steppers/StepperView.h"
#include "ui/controls/text/UnifiedTextField.h"
#include "ui/controls/views/FilledView.h"
#include "ui/controls/views/FloatingImage.h"
#include "ui/icons/MenuIconsKit.h"
#include "ui/theme/Ink.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/windows/KeyboardCover.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPropertyAnimation>
#include <QShowEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The welcome pages' accent, so the wizard reads as one of them.
const QColor accent(255, 85, 0, 230);

// White, wrapping text as on the welcome pages.
QLabel *pageText(const QString &text, int pixelSize, bool bold, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont f = label->font();
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    label->setFont(f);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    // White is only the starting colour: applyInks() replaces this sheet on the marked labels
    // inside the step stack. The band's heading lies outside the stack, so it stays white and the
    // band's fill is adapted to it instead.
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    // Made readable on the wizard's panel as the page appears.
    label->setProperty("pageText", true);
    return label;
}

UnifiedTextField *caption(const QString &text, int pixelSize, QWidget *parent)
{
    auto *label = new UnifiedTextField(text, parent);
    QFont f = label->font();
    f.setPixelSize(pixelSize);
    label->setFont(f);
    label->setAlign(0);
    return label;
}

LightButtonStandard *pageButton(const QString &title, QWidget *parent)
{
    auto *button = new LightButtonStandard(parent);
    button->setTitle(title);
    button->setFixedSize(170, 38);
    return button;
}

// setRange() also pulls the current value into the range, so reading the slider never gives a
// number outside low to high, even before a value is proposed.
Slider *minutesSlider(int low, int high, QWidget *parent)
{
    auto *slider = new Slider(parent);
    slider->setOrientation(Qt::Horizontal);
    slider->setRange(low, high);
    slider->setFixedWidth(320);
    return slider;
}

// Used for both halves of a time: hours pass 23 and step by 1, minutes pass 59 and step by 5. The
// minimum is 0 for both.
StepperView *timeStepper(int high, int step, QWidget *parent)
{
    auto *stepper = new StepperView(parent);
    stepper->setFixedSize(110, 28);
    stepper->setMinValue(0);
    stepper->setMaxValue(float(high));
    stepper->setStepValue(float(step));
    stepper->setDisplayTimeValues(true);
    // The style's label colour; the fills are faint tints of it, so the
    // field shows on a light panel as on a dark one.
    Ink::follow(stepper, [stepper] {
        const QColor ink = InterfaceColors::allLabelsColors();
        stepper->setValueLabelColor(ink);
        stepper->setBackgroundColor(ButtonSupport::withAlpha(ink, 0.11));
        stepper->setBorderColor(ButtonSupport::withAlpha(ink, 0.35));
        stepper->setControlsColor(ButtonSupport::withAlpha(ink, 0.2));
    });
    return stepper;
}

// A step: title and text at the top, its controls in the middle, the button
// that leaves it at the bottom.
QVBoxLayout *stepColumn(QWidget *step, const QString &title, const QString &text)
{
    // The returned column is still open: the caller adds its controls below the text and then the
    // button, so the order of the calls is the order on the page.
    auto *column = new QVBoxLayout(step);
    // At the wizard's starting width of 820, the side margins leave 820 - 2 * 60 = 700 pixels,
    // which holds the 560-pixel text below.
    column->setContentsMargins(60, 28, 60, 24);
    column->setSpacing(14);
    column->addWidget(pageText(title, 30, true, step));
    // Wrapped text asks its layout for no height of its own: fixed here.
    QLabel *body = pageText(text, 16, false, step);
    body->setFixedWidth(560);
    body->setMinimumHeight(body->heightForWidth(560));
    column->addWidget(body, 0, Qt::AlignHCenter);
    column->addSpacing(12);
    return column;
}

// The stretch takes up the spare height, so the button stays at the bottom however few controls
// the step has. The exceptions step does without this, because its list takes the spare height
// itself.
void endColumn(QVBoxLayout *column, QWidget *button)
{
    column->addStretch(1);
    column->addWidget(button, 0, Qt::AlignHCenter);
}

} // namespace

BreakTimeStepByStepSettingsController::BreakTimeStepByStepSettingsController(QWidget *parent)
    : QWidget(parent), m_backgroundView(new FilledView(this)), m_stepTabView(new QStackedWidget)
{
    setObjectName(QStringLiteral("stepByStepSettings"));
    resize(820, 620);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(m_backgroundView);
    m_backgroundView->setCornerRadius(0);

    auto *panel = new QVBoxLayout(m_backgroundView);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->setSpacing(0);

    auto *band = new FilledView(m_backgroundView);
    // The accent's hue, deep enough for the white heading to read on it.
    Ink::follow(band, [band] {
        // The accent is slightly transparent (alpha 230 of 255), so it is first laid over the page
        // background to get the colour as seen. Ink::on() then takes white as the ground and
        // returns a shade that reads on it; contrast works both ways, so white reads on that shade
        // too.
        band->setBackgroundColor(
            Ink::on(Qt::white, composedOver(accent, InterfaceColors::preferencesCenterBackground())));
        band->update();
    });
    band->setCornerRadius(0);
    band->setFixedHeight(84);
    auto *bandColumn = new QVBoxLayout(band);
    bandColumn->addWidget(pageText(tr("Break time"), 36, true, band));
    panel->addWidget(band);

    m_stepTabView->setParent(m_backgroundView);
    m_stepTabView->setObjectName(QStringLiteral("stepTabView"));
    // The order of these calls fixes the page indexes that showStep() is given: 0 welcome, 1
    // duration, 2 schedule, 3 exceptions, 4 enforce. Each builder also fills the members for its
    // controls, so all five must run before the connections below.
    m_stepTabView->addWidget(makeWelcomeStep());
    m_stepTabView->addWidget(makeDurationStep());
    m_stepTabView->addWidget(makeScheduleStep());
    m_stepTabView->addWidget(makeExceptionsStep());
    m_stepTabView->addWidget(makeEnforceStep());
    // The stack gets the height that the band and the bottom row leave: at 620 pixels that is 620
    // - 84 - (24 + 12) = 500.
    panel->addWidget(m_stepTabView, 1);

    // A child of the background and not of a page, so it stays in view on every step.
    m_skipButton = new LightButtonStandard(m_backgroundView);
    m_skipButton->setObjectName(QStringLiteral("skipButton"));
    m_skipButton->setTitle(tr("Skip"));
    m_skipButton->setFixedSize(42, 24);
    m_skipButton->setBgOpacity(0);
    auto *bottom = new QHBoxLayout;
    bottom->setContentsMargins(16, 0, 16, 12);
    bottom->addWidget(m_skipButton, 0, Qt::AlignLeft);
    bottom->addStretch(1);
    panel->addLayout(bottom);
    connect(m_skipButton, &LightButtonBase::actionSent, this, &BreakTimeStepByStepSettingsController::skipButtonAction);
    // Esc leaves the wizard, not the preferences window under it, and
    // leaves it unanswered: it comes again, as it would had it never shown.
    KeyboardCover::install(this, [this] { cancelAction(); });

    using Move = void (BreakTimeStepByStepSettingsController::*)(LightButtonBase *);
    // Entry i is the move made by the button on step i, so this order must match m_nextButtons:
    // entry 1 leaves the duration step for the page at index 2. The last step has no entry,
    // because its button ends the wizard.
    const Move moves[stepCount - 1] = {&BreakTimeStepByStepSettingsController::beginConfigurationAction,
                                       &BreakTimeStepByStepSettingsController::moveToThirdStep,
                                       &BreakTimeStepByStepSettingsController::moveToFourthStep,
                                       &BreakTimeStepByStepSettingsController::moveToFifthStep};
    for (int i = 0; i < stepCount - 1; ++i) {
        LightButtonStandard *button = m_nextButtons[i];
        button->setObjectName(QStringLiteral("nextButton%1").arg(i));
        const Move move = moves[i];
        // The button and the move are captured by value, since both variables are gone after this
        // turn of the loop. The button is handed on so that showStep() can clear its hover look.
        connect(button, &LightButtonBase::actionSent, this, [this, button, move] { (this->*move)(button); });
    }
    connect(m_startUsingBreaktimeButton, &LightButtonBase::actionSent, this,
            &BreakTimeStepByStepSettingsController::startUsingBreaktimeButtonAction);
    connect(m_timeBetweenBrakesSlider, &QSlider::valueChanged, this,
            &BreakTimeStepByStepSettingsController::timeBetweenBrakesSliderAction);
    connect(m_lenghtOfBreakSlider, &QSlider::valueChanged, this,
            &BreakTimeStepByStepSettingsController::lenghtOfBreaSliderAction);
    // clicked, unlike toggled, is sent for the user's clicks but not for setChecked(). Code that
    // changes the switch or shows the page again must therefore call setScheduleControlsEnabled()
    // itself, as viewWillAppear() does.
    connect(m_keepEnabledBreakTimeAlwaysButton, &QAbstractButton::clicked, this,
            &BreakTimeStepByStepSettingsController::keepEnableBreakAlwaysAction);

    // The space bar checks the selected application, as a click would.
    m_userInstalledAppsTable->setMyDelegate(this);
    // The sliders took their first values from setRange() before their signals were connected, so
    // the two labels are filled by hand here.
    m_timeBetweenBrakesValueLabel->setText(QString::number(m_timeBetweenBrakesSlider->value()));
    m_lenghtOfBreakValueLabel->setText(QString::number(m_lenghtOfBreakSlider->value()));
    // A switch of style while the wizard is open repaints it whole.
    Ink::follow(this, [this] { applyInks(); });
}

QWidget *BreakTimeStepByStepSettingsController::makeWelcomeStep()
{
    // Made without a parent: the stack adopts the page when the constructor adds it. The same
    // holds for the other step builders.
    auto *step = new QWidget;
    step->setObjectName(QStringLiteral("welcomeStep"));
    QVBoxLayout *column = stepColumn(
        step, tr("Rest your eyes, stretch your back"),
        tr("Tempelo PRO can remind you to take a short break while you work. In four quick steps, choose how long "
           "you work between breaks, on which days and hours breaks come, which applications hold them back and "
           "whether a break can be skipped."));
    auto *picture = new FloatingImage(step);
    picture->setFixedSize(200, 200);
    // The painter captures nothing and uses only the file's constant accent, so it can be called
    // at any later repaint. The 16-pixel inset on each side leaves a 168-pixel square of the
    // 200-pixel picture.
    picture->setPainter([](QPainter &p, const QRectF &r) {
        MenuIconsKit::drawBreakTime(p, r.adjusted(16, 16, -16, -16), MenuIconsKit::ResizingBehavior::AspectFit,
                                      accent, accent, false);
    });
    // Together with the equal stretch added by endColumn(), this centres the picture in the space
    // between the text and the button.
    column->addStretch(1);
    column->addWidget(picture, 0, Qt::AlignHCenter);
    m_nextButtons[0] = pageButton(tr("Let's set it up"), step);
    endColumn(column, m_nextButtons[0]);
    return step;
}

QWidget *BreakTimeStepByStepSettingsController::makeDurationStep()
{
    auto *step = new QWidget;
    step->setObjectName(QStringLiteral("durationStep"));
    QVBoxLayout *column =
        stepColumn(step, tr("Work and rest"), tr("How long do you work before a break, and how long does it last?"));

    // These ranges also bound what the wizard can store: 5 to 120 minutes between breaks and,
    // below, 1 to 30 minutes for a break.
    m_timeBetweenBrakesSlider = minutesSlider(5, 120, step);
    m_timeBetweenBrakesSlider->setObjectName(QStringLiteral("timeBetweenBrakesSlider"));
    m_timeBetweenBrakesValueLabel = caption(QString(), 22, step);
    m_timeBetweenBrakesValueLabel->setObjectName(QStringLiteral("timeBetweenBrakesValueLabel"));
    m_timeBetweenBrakesValueLabel->setAlign(1);
    // A fixed width keeps the grid still while the number grows from one digit to three, as from 5
    // to 120.
    m_timeBetweenBrakesValueLabel->setFixedWidth(44);
    m_lenghtOfBreakSlider = minutesSlider(1, 30, step);
    m_lenghtOfBreakSlider->setObjectName(QStringLiteral("lenghtOfBreakSlider"));
    m_lenghtOfBreakValueLabel = caption(QString(), 22, step);
    m_lenghtOfBreakValueLabel->setObjectName(QStringLiteral("lenghtOfBreakValueLabel"));
    m_lenghtOfBreakValueLabel->setAlign(1);
    m_lenghtOfBreakValueLabel->setFixedWidth(44);
    // Kept in a member because lenghtOfBreaSliderAction() changes the word when the length is 1.
    // The unit of the interval below can be a local label, since an interval of at least 5 is
    // always plural.
    m_lenghtOfBreakMinLabel = caption(tr("minutes"), 16, step);
    m_lenghtOfBreakMinLabel->setObjectName(QStringLiteral("lenghtOfBreakMinLabel"));
    m_lenghtOfBreakMinLabel->setFixedWidth(70);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(28);
    grid->addWidget(caption(tr("Time between breaks"), 16, step), 0, 0);
    grid->addWidget(m_timeBetweenBrakesSlider, 0, 1);
    grid->addWidget(m_timeBetweenBrakesValueLabel, 0, 2);
    auto *intervalUnit = caption(tr("minutes"), 16, step);
    // The same width as the unit under it, so the column does not move when that one changes
    // between "minute" and "minutes".
    intervalUnit->setFixedWidth(70);
    grid->addWidget(intervalUnit, 0, 3);
    grid->addWidget(caption(tr("Length of a break"), 16, step), 1, 0);
    grid->addWidget(m_lenghtOfBreakSlider, 1, 1);
    grid->addWidget(m_lenghtOfBreakValueLabel, 1, 2);
    grid->addWidget(m_lenghtOfBreakMinLabel, 1, 3);
    // The stretches on both sides centre the grid at its own width instead of spreading its
    // columns over the page.
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addLayout(grid);
    row->addStretch(1);
    column->addSpacing(20);
    column->addLayout(row);

    m_nextButtons[1] = pageButton(tr("Next"), step);
    endColumn(column, m_nextButtons[1]);
    return step;
}

QWidget *BreakTimeStepByStepSettingsController::makeScheduleStep()
{
    auto *step = new QWidget;
    step->setObjectName(QStringLiteral("scheduleStep"));
    QVBoxLayout *column = stepColumn(step, tr("When breaks come"),
                                     tr("Breaks come on the days you pick, between the beginning and the end of "
                                        "your working hours. Or keep them on at every hour of every day."));

    auto *always = new SwitchButton(step);
    always->setFixedSize(always->sizeHint());
    always->setObjectName(QStringLiteral("keepEnabledBreakTimeAlwaysButton"));
    m_keepEnabledBreakTimeAlwaysButton = always;

    m_activeDaysLabel = caption(tr("Days"), 16, step);
    m_activeDaysLabel->setObjectName(QStringLiteral("activeDaysLabel"));
    m_activeDaysSegment = new SegmentedView(step);
    m_activeDaysSegment->setObjectName(QStringLiteral("activeDaysSegment"));
    // Several days can be chosen together, as the Monday to Friday proposal in viewWillAppear()
    // needs.
    m_activeDaysSegment->setSigleSlectionMode(false);
    // viewWillAppear() selects days by these exact titles, so the two lists must change together.
    // They are not passed through tr(): a translated title would no longer match the names used
    // there.
    m_activeDaysSegment->setButtonTitles(QStringLiteral("Mo|Tu|We|Th|Fr|Sa|Su"));
    m_activeDaysSegment->setBorderWidth(1);
    m_activeDaysSegment->setFixedSize(320, 30);
    // The style's inks on the wizard's panel: a chosen day's fill stands out
    // from the panel as a mark, a day not chosen is a faint tint of the
    // labels' colour, and each title reads on its own fill.
    Ink::follow(m_activeDaysSegment, [segment = m_activeDaysSegment] {
        // The panel is the ground on which the other colours are judged, so its own transparency
        // is dropped first. The tint for a day not chosen stays translucent and is laid over this
        // solid colour further down.
        QColor panel = InterfaceColors::preferencesLeftBackground();
        panel.setAlpha(255);
        const QColor labels = InterfaceColors::allLabelsColors();
        const QColor notChosen = ButtonSupport::withAlpha(labels, 0.11);
        segment->setTextColor(labels);
        segment->setBackgroundColor(notChosen);
        segment->setBorderColor(Ink::on(panel, labels, Ink::Kind::Mark));
        // Read beside a day not chosen, which lies a shade off the panel.
        segment->setSelectionColor(
            Ink::on(composedOver(notChosen, panel), InterfaceColors::sketchSelectionColor(), Ink::Kind::Mark));
    });

    m_programBeginLabel = caption(tr("Breaks begin at"), 16, step);
    m_programBeginLabel->setObjectName(QStringLiteral("programBeginLabel"));
    m_programEndLabel = caption(tr("Breaks end at"), 16, step);
    m_programEndLabel->setObjectName(QStringLiteral("programEndLabel"));
    // Each time is held as two separate numbers, hour and minute, from here to the stored options.
    // The hour stops at 23, so midnight as an end can only be entered as hour 0.
    m_programBeginHour = timeStepper(23, 1, step);
    m_programBeginHour->setObjectName(QStringLiteral("programBeginHour"));
    m_programBeginMinute = timeStepper(59, 5, step);
    m_programBeginMinute->setObjectName(QStringLiteral("programBeginMinute"));
    m_programEndHour = timeStepper(23, 1, step);
    m_programEndHour->setObjectName(QStringLiteral("programEndHour"));
    m_programEndMinute = timeStepper(59, 5, step);
    m_programEndMinute->setObjectName(QStringLiteral("programEndMinute"));

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(22);
    // The layout is returned without a parent, and the grid takes ownership of it in addLayout().
    // The stretch at the end keeps the two fields together at the left of their cell.
    auto timeRow = [step](StepperView *hour, StepperView *minute) {
        auto *row = new QHBoxLayout;
        row->setSpacing(8);
        row->addWidget(hour);
        row->addWidget(caption(QStringLiteral(":"), 18, step));
        row->addWidget(minute);
        row->addStretch(1);
        return row;
    };
    grid->addWidget(caption(tr("Breaks at every hour of every day"), 16, step), 0, 0);
    grid->addWidget(always, 0, 1, Qt::AlignLeft);
    grid->addWidget(m_activeDaysLabel, 1, 0);
    grid->addWidget(m_activeDaysSegment, 1, 1);
    grid->addWidget(m_programBeginLabel, 2, 0);
    grid->addLayout(timeRow(m_programBeginHour, m_programBeginMinute), 2, 1);
    grid->addWidget(m_programEndLabel, 3, 0);
    grid->addLayout(timeRow(m_programEndHour, m_programEndMinute), 3, 1);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addLayout(grid);
    row->addStretch(1);
    column->addSpacing(10);
    column->addLayout(row);

    m_nextButtons[2] = pageButton(tr("Next"), step);
    endColumn(column, m_nextButtons[2]);
    return step;
}

QWidget *BreakTimeStepByStepSettingsController::makeExceptionsStep()
{
    auto *step = new QWidget;
    step->setObjectName(QStringLiteral("exceptionsStep"));
    QVBoxLayout *column =
        stepColumn(step, tr("Exceptions"),
                   tr("No break starts while one of the checked applications is in front, so a presentation or a "
                      "video call is never interrupted."));

    m_scrollViewForTable = new FilledView(step);
    m_scrollViewForTable->setObjectName(QStringLiteral("scrollViewForTable"));
    m_scrollViewForTable->setCornerRadius(6);
    m_scrollViewForTable->setFixedWidth(460);
    auto *frame = new QVBoxLayout(m_scrollViewForTable);
    frame->setContentsMargins(1, 4, 1, 4);
    // The list starts empty; gatherInstalledApplications() fills it at the first show.
    m_userInstalledAppsTable = new InstalledAppsTableView(m_scrollViewForTable);
    m_userInstalledAppsTable->setObjectName(QStringLiteral("userInstalledAppsTable"));
    frame->addWidget(m_userInstalledAppsTable);
    // The list's frame is the part that grows, so the button below it reaches the bottom without
    // the stretch of endColumn().
    column->addWidget(m_scrollViewForTable, 1, Qt::AlignHCenter);

    m_nextButtons[3] = pageButton(tr("Next"), step);
    column->addSpacing(8);
    column->addWidget(m_nextButtons[3], 0, Qt::AlignHCenter);
    return step;
}

QWidget *BreakTimeStepByStepSettingsController::makeEnforceStep()
{
    auto *step = new QWidget;
    step->setObjectName(QStringLiteral("enforceStep"));
    QVBoxLayout *column = stepColumn(
        step, tr("Take the break"),
        tr("A break screen shows a skip button. Turn this on to be sure you step away from the screen."));

    // viewWillAppear() turns this switch off at each show, so enforcement is stored as on only if
    // the user turns it on in this run of the wizard.
    auto *enforce = new SwitchButton(step);
    enforce->setFixedSize(enforce->sizeHint());
    enforce->setObjectName(QStringLiteral("enforceBreakButton"));
    m_enforceBreakButton = enforce;
    auto *row = new QHBoxLayout;
    row->setSpacing(16);
    row->addStretch(1);
    row->addWidget(caption(tr("Breaks cannot be skipped"), 16, step));
    row->addWidget(enforce);
    row->addStretch(1);
    column->addSpacing(20);
    column->addLayout(row);

    m_startUsingBreaktimeButton = pageButton(tr("Start using break time"), step);
    m_startUsingBreaktimeButton->setObjectName(QStringLiteral("startUsingBreaktimeButton"));
    // Replaces the 170 pixels set by pageButton(), to give the longer title room.
    m_startUsingBreaktimeButton->setFixedWidth(220);
    endColumn(column, m_startUsingBreaktimeButton);
    return step;
}

// Gives null for any index without a button of this kind: 0 to 3 have one, while -1 or 4 do not,
// the last step having its start button instead. Callers must check the result.
LightButtonStandard *BreakTimeStepByStepSettingsController::nextButton(int step) const
{
    return step >= 0 && step < stepCount - 1 ? m_nextButtons[step] : nullptr;
}

void BreakTimeStepByStepSettingsController::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A spontaneous show comes from the window system, as when a minimised window is restored.
    // Going on then would put the proposals back over what the user has already entered.
    if (event->spontaneous())
        return;
    // Reading every desktop entry takes a moment: only a wizard the user sees
    // pays for it, and only once.
    if (!m_gathered) {
        m_gathered = true;
        gatherInstalledApplications();
    }
    // Runs at every show made by the program, not just the first, so a wizard hidden and shown
    // again starts from the proposals.
    viewWillAppear();
}

void BreakTimeStepByStepSettingsController::gatherInstalledApplications()
{
    m_allUserApps = InstalledApplicationInfo::installedApplications();
    m_userInstalledAppsTable->setCheckableApps(m_allUserApps);
}

void BreakTimeStepByStepSettingsController::viewWillAppear()
{
    // The options are read again before the exceptions are copied, so the copy matches what is
    // stored. cancelAction() puts this copy back, so it must be taken before the user can check an
    // application.
    BreakTimeOptions::loadBreakTimeOptions();
    m_exceptionsAtOpen = BreakTimeOptions::activeAppsIDs();
    // Proposals, not the stored options: the wizard is for a fresh start.
    m_timeBetweenBrakesSlider->setValue(54);
    m_lenghtOfBreakSlider->setValue(2);
    // A slider sends valueChanged only when its value really changes, so the texts are set
    // directly and do not depend on where the sliders stood.
    m_timeBetweenBrakesValueLabel->setText(QStringLiteral("54"));
    m_lenghtOfBreakValueLabel->setText(QStringLiteral("2"));
    m_activeDaysSegment->setSelectedItems(
        {QStringLiteral("Mo"), QStringLiteral("Tu"), QStringLiteral("We"), QStringLiteral("Th"), QStringLiteral("Fr")});
    // The proposed working hours run from 9:00 to 17:00.
    m_programBeginHour->setIntegerValue(9);
    m_programBeginMinute->setIntegerValue(0);
    m_programEndHour->setIntegerValue(17);
    m_programEndMinute->setIntegerValue(0);
    // The switch is not reset here, so after a second show it may still be on. The schedule
    // controls are matched to it by hand, as no click will report its state.
    setScheduleControlsEnabled(!m_keepEnabledBreakTimeAlwaysButton->isChecked());
    m_enforceBreakButton->setChecked(false);
    applyInks();
}

// Takes all colours again from the current style. It can run at any switch of style as well as at
// each show, and it touches controls of every step, so the constructor registers it only after all
// pages are built.
void BreakTimeStepByStepSettingsController::applyInks()
{
    // The focus marks read on the wizard's panel.
    const QColor panel = InterfaceColors::preferencesLeftBackground();
    m_activeDaysSegment->setFocusGround(panel);
    m_activeDaysSegment->setupLayers();
    m_backgroundView->setBackgroundColor(panel);
    m_backgroundView->update();
    // The steps' white texts, where a light style's panel would hide them,
    // and whatever else reads its ground from here.
    setProperty("interfaceGround", panel);
    // Ink::on() starts from white and adapts it where white would not read on the panel.
    // QColor::name() gives the plain #rrggbb form without alpha, which a style sheet accepts.
    const QString ink = QStringLiteral("color: %1; background: transparent;").arg(Ink::on(panel, Qt::white).name());
    // The search goes through all pages, hidden ones too, so no step comes up later in an old
    // colour. Labels without the mark are left alone, and an unchanged sheet is not set again,
    // since that would make Qt polish the label anew for nothing.
    for (QLabel *text : m_stepTabView->findChildren<QLabel *>())
        if (text->property("pageText").toBool() && text->styleSheet() != ink)
            text->setStyleSheet(ink);
    for (LightButtonStandard *button : {m_nextButtons[0], m_nextButtons[1], m_nextButtons[2], m_nextButtons[3],
                                        m_startUsingBreaktimeButton, m_skipButton})
        button->setFocusGround(panel);
    // Both switches are reached here as plain buttons, and the focus ground belongs to
    // SwitchButton, so each is cast first; another kind of button would simply be passed over.
    for (QAbstractButton *toggle : {m_keepEnabledBreakTimeAlwaysButton, m_enforceBreakButton})
        if (auto *switchButton = qobject_cast<SwitchButton *>(toggle))
            switchButton->setFocusGround(panel);
    m_scrollViewForTable->setBackgroundColor(InterfaceColors::preferencesCenterBackground());
    // The names in the pages' label colour, on that panel.
    QPalette names = m_userInstalledAppsTable->palette();
    // Qt widgets differ in the role they draw text with: labels use WindowText, item views use
    // Text. Both are set so that the names get the same colour either way.
    names.setColor(QPalette::WindowText, InterfaceColors::allLabelsColors());
    names.setColor(QPalette::Text, InterfaceColors::allLabelsColors());
    m_userInstalledAppsTable->setPalette(names);
}

void BreakTimeStepByStepSettingsController::showStep(int index, LightButtonBase *sender)
{
    QWidget *focus = QApplication::focusWidget();
    // The widget itself is tested separately because isAncestorOf() is false for it. When the
    // focus is elsewhere or nowhere, the step changes without taking the keyboard away from
    // another widget.
    const bool keysHere = focus && (focus == this || isAncestorOf(focus));
    // Held by the wizard meanwhile: the stack would hand the keys on from
    // the button that goes away to the step's first control as for no
    // reason, and a list given them so shows no row lit for them.
    if (keysHere)
        setFocus(Qt::OtherFocusReason);
    // Must come before the search below, which accepts only visible controls: those of a page not
    // yet current would all be passed over.
    m_stepTabView->setCurrentIndex(index);
    // The keyboard goes on with the step: to its first control, not to
    // wherever the chain hands it from the button that went away.
    if (keysHere) {
        QWidget *step = m_stepTabView->currentWidget();
        // The focus chain is a ring that also runs through widgets outside the step, so each
        // candidate is checked for belonging to it, and the walk ends when it is back at the step.
        // If nothing qualifies, the wizard keeps the focus it took above.
        for (QWidget *w = step->nextInFocusChain(); w && w != step; w = w->nextInFocusChain()) {
            // Comparing the masked policy with TabFocus accepts controls reached by Tab, including
            // those with StrongFocus, and rejects click-only ones. Disabled controls are passed
            // over, such as the days and times while breaks are always on. A widget with a focus
            // proxy is left out because it would pass the focus to another widget.
            if (step->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isEnabled() &&
                w->isVisible() && !w->focusProxy()) {
                w->setFocus(Qt::TabFocusReason);
                break;
            }
        }
    }
    // The button goes away under the pointer and would keep its hover look
    // for when its step comes back.
    if (sender) {
        // sendEvent() delivers before it returns, so the event can live on the stack; postEvent()
        // would need one on the heap.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(sender, &leave);
    }
}

void BreakTimeStepByStepSettingsController::beginConfigurationAction(LightButtonBase *sender)
{
    showStep(1, sender);
}

// The names of these moves count steps from one, while the stack counts from zero, so the third
// step is index 2.
void BreakTimeStepByStepSettingsController::moveToThirdStep(LightButtonBase *sender)
{
    showStep(2, sender);
}

void BreakTimeStepByStepSettingsController::moveToFourthStep(LightButtonBase *sender)
{
    showStep(3, sender);
}

void BreakTimeStepByStepSettingsController::moveToFifthStep(LightButtonBase *sender)
{
    showStep(4, sender);
}

// Only the label follows the slider. The number is stored when the start button reads the slider,
// so skipping or cancelling has nothing to undo here.
void BreakTimeStepByStepSettingsController::timeBetweenBrakesSliderAction(int value)
{
    m_timeBetweenBrakesValueLabel->setText(QString::number(value));
}

void BreakTimeStepByStepSettingsController::lenghtOfBreaSliderAction(int value)
{
    m_lenghtOfBreakValueLabel->setText(QString::number(value));
    // Only 1 takes the singular: 1 gives "minute", 2 and above give "minutes".
    m_lenghtOfBreakMinLabel->setText(value == 1 ? tr("minute") : tr("minutes"));
}

void BreakTimeStepByStepSettingsController::keepEnableBreakAlwaysAction()
{
    setScheduleControlsEnabled(!m_keepEnabledBreakTimeAlwaysButton->isChecked());
}

void BreakTimeStepByStepSettingsController::setScheduleControlsEnabled(bool enabled)
{
    // The captions are disabled with their fields, so the whole block looks inactive. Disabling
    // keeps the values: they return unchanged when the switch goes off, and the start button
    // stores them even while it is on.
    const QList<QWidget *> controls{m_activeDaysLabel,  m_programBeginLabel,  m_programEndLabel, m_activeDaysSegment,
                                    m_programBeginHour, m_programBeginMinute, m_programEndHour,  m_programEndMinute};
    for (QWidget *control : controls)
        control->setEnabled(enabled);
}

void BreakTimeStepByStepSettingsController::startUsingBreaktimeButtonAction()
{
    // The button can still be pressed while the wizard slides away; a second press would start
    // another slide and close the wizard twice.
    if (m_closing)
        return;
    // This only starts the animation and returns. closeWizard() runs later from the event loop, so
    // the timer it arms already finds the values stored below.
    slideOut({});
    // Stored while the wizard slides, so the page finds every value in place
    // when it takes over.
    UserDefaults &store = UserDefaults::standard();
    // Each option is written twice: to the static field the running program reads, and under its
    // key so that it survives a restart. Changing only the field would be undone by the next
    // loadBreakTimeOptions(). The exceptions are missing here because each check has stored them
    // already.
    BreakTimeOptions::userDidConfigureBreakTime = true;
    store.setBool(QStringLiteral("BTUserDidConfiguredBreakTime"), true);
    BreakTimeOptions::enableBreakTime = true;
    store.setBool(QStringLiteral("BTEnableBreakTime"), true);
    // The field is set from the control first and the store from the field, so the two cannot
    // differ: with the slider left at its proposal, both get 54.
    BreakTimeOptions::timeBetweenBreaks = m_timeBetweenBrakesSlider->value();
    store.setInteger(QStringLiteral("BTTimeBetweenBreaks"), BreakTimeOptions::timeBetweenBreaks);
    BreakTimeOptions::lengthOfBreak = m_lenghtOfBreakSlider->value();
    store.setInteger(QStringLiteral("BTLenghtOfBreak"), BreakTimeOptions::lengthOfBreak);
    BreakTimeOptions::enableBreakTimeAlways = m_keepEnabledBreakTimeAlwaysButton->isChecked();
    store.setBool(QStringLiteral("BTenableBreakTimeAlways"), BreakTimeOptions::enableBreakTimeAlways);
    // In the order of the week, not of the clicks.
    BreakTimeOptions::activeDays = m_activeDaysSegment->selectedItemsAsString();
    store.setString(QStringLiteral("BTActiveDays"), BreakTimeOptions::activeDays);
    // The times are stored even when breaks are always on, so a schedule is in place if that
    // switch is later turned off.
    BreakTimeOptions::programBeginTimeHour = m_programBeginHour->integerValue();
    store.setInteger(QStringLiteral("BTProgramBeginTimeHour"), BreakTimeOptions::programBeginTimeHour);
    BreakTimeOptions::programBeginTimeMinute = m_programBeginMinute->integerValue();
    store.setInteger(QStringLiteral("BTProgramBeginTimeMinute"), BreakTimeOptions::programBeginTimeMinute);
    BreakTimeOptions::programEndTimeHour = m_programEndHour->integerValue();
    store.setInteger(QStringLiteral("BTProgramEndTimeHour"), BreakTimeOptions::programEndTimeHour);
    BreakTimeOptions::programEndTimeMinute = m_programEndMinute->integerValue();
    store.setInteger(QStringLiteral("BTProgramEndTimeMinute"), BreakTimeOptions::programEndTimeMinute);
    BreakTimeOptions::enforceBreakTime = m_enforceBreakButton->isChecked();
    store.setBool(QStringLiteral("BTEnforceBreakTime"), BreakTimeOptions::enforceBreakTime);
}

void BreakTimeStepByStepSettingsController::skipButtonAction()
{
    if (m_closing)
        return;
    // Only the wizard is done with; the schedule stays as it was, and so do
    // the exceptions checked on the way.
    slideOut([] {
        // Runs at the end of the slide but before closeWizard() calls the delegate, so the page
        // already finds the wizard marked as done. enableBreakTime is not touched, so skipping
        // does not turn breaks on.
        BreakTimeOptions::userDidConfigureBreakTime = true;
        UserDefaults::standard().setBool(QStringLiteral("BTUserDidConfiguredBreakTime"), true);
    });
}

void BreakTimeStepByStepSettingsController::cancelAction()
{
    // Also guards the exceptions: Esc pressed during the slide after the start button would
    // otherwise put the old list back over the one just accepted.
    if (m_closing)
        return;
    // A check stores its exception at once; a cancelled wizard keeps none.
    if (BreakTimeOptions::activeAppsIDs() != m_exceptionsAtOpen)
        BreakTimeOptions::setActiveAppsIDs(m_exceptionsAtOpen);
    // Nothing is passed to run before closing, so userDidConfigureBreakTime keeps its value. That
    // is the difference from skipping, which sets it.
    slideOut({});
}

void BreakTimeStepByStepSettingsController::slideOut(std::function<void()> beforeClosing)
{
    // Set before anything else and never cleared, since the wizard is deleted after the slide. The
    // three ways out test it to run only once.
    m_closing = true;
    // The animation is a child of the wizard, so it goes with it if the wizard is destroyed in
    // mid-slide, and closeWizard() is then not called.
    auto *slide = new QPropertyAnimation(this, "pos", this);
    slide->setDuration(slideMs);
    // No start value is set, so the slide begins at the current position. A wizard 820 pixels wide
    // ends at x = 820 in its parent, just past the right edge if it fills the parent.
    slide->setEndValue(QPoint(width(), 0));
    connect(slide, &QAbstractAnimation::finished, this, [this, beforeClosing = std::move(beforeClosing)] {
        // An empty std::function throws when called, and two of the three callers pass one, so it
        // is tested first.
        if (beforeClosing)
            beforeClosing();
        closeWizard();
    });
    slide->start(QAbstractAnimation::DeleteWhenStopped);
}

void BreakTimeStepByStepSettingsController::closeWizard()
{
    // The page's controls are back before the wizard hides, so the keyboard
    // goes back to the control that opened it.
    if (m_delegate)
        m_delegate->stepByStepSettingsDidClose();
    hide();
    // This runs inside the finished signal of an animation the wizard owns. Deleting at once would
    // destroy the sender during its own signal, so the deletion waits for the event loop.
    deleteLater();
    // Reached by all three ways out. After the start button the timer is armed with the new
    // interval; after a skip or Esc, with the schedule as it was.
    BreakTimeMechanism::armBreakTimer();
}
