/*
 * Builds four switch panels and a Next button, and moves the panels in and out with staggered
 * position animations. The first show parks the panels, loads the switches from StartupSettings
 * and, one turn of the event loop later, starts the entry timers. The last panel closes each
 * phase: on the way in its arrival reveals Next, on the way out it brings the third page.
 * m_leaving tells the two phases apart. Each switch writes its setting when clicked, so Next has
 * nothing to save.
 */
#include "preferences/onboarding/WelcomeSecondViewController.h"

#include "preferences/onboarding/OnboardingLabel.h"
#include "preferences/onboarding/StartupSettings.h"
#include "ui/buttons/SwitchButton.h"
#include "preferences/onboarding/WelcomeThirdViewController.h"
#include "preferences/onboarding/WelcomeWindow.h"
#include "ui/buttons/LightButtonStandard.h"
#include "ui/controls/views/FilledView.h"

#include <QLabel>
#include <QPropertyAnimation>
#include <QTimer>

namespace {

// Rows are matched by index with panelRestY, both stagger tables, the actions array and
// m_switches, so a change of order has to be made in all of them.
struct PanelText
{
    const char *title;
    const char *detail;
};

// Panels from the top down, as they arrive.
constexpr PanelText panelTexts[4] = {
    {"Start at login", "Tempelo PRO starts with your desktop session."},
    {"Hide the taskbar entry", "Keep only the tray icons; the clock stays on the desktop."},
    {"Black and white icons", "Tray icons without colour, to match a monochrome panel."},
    {"World clocks in the tray", "An icon that lists your world clocks in a click."},
};
// Steps of 76 with panels 66 high leave a gap of 10 between neighbours.
constexpr int panelRestY[4] = {300, 224, 148, 72};
constexpr int panelHeight = 66;
// The last panel must also be the last to finish, because the end of each phase hangs on it: entry
// ends after 700 + 800 = 1500 ms, exit after 300 + 850 = 1150 ms.
constexpr int staggerInMs[4] = {0, 100, 400, 700};
constexpr int staggerOutMs[4] = {0, 100, 200, 300};
} // namespace

WelcomeSecondViewController::WelcomeSecondViewController(QWidget *parent)
    : QWidget(parent), m_preferencesTitleLabel(new OnboardingLabel(QStringLiteral("A few settings to start"), 30, true, this)),
      m_nextButton(new LightButtonStandard(this)),
      m_launchOnStartupMessage(new OnboardingLabel(QString(), 13, false, this))
{
    setObjectName(QStringLiteral("WelcomeSecondViewController"));
    resize(WelcomeWindow::pageSize);
    m_preferencesTitleLabel->resize(width(), 48);
    m_preferencesTitleLabel->setAlignment(Qt::AlignCenter);
    WelcomeWindow::placeView(m_preferencesTitleLabel, {0, 400});
    // A child hidden explicitly stays hidden when its page is shown; viewDidAppear brings the
    // title back.
    m_preferencesTitleLabel->hide();

    using Action = void (WelcomeSecondViewController::*)();
    const Action actions[4] = {&WelcomeSecondViewController::launchOnStartupAction,
                               &WelcomeSecondViewController::hideDockIconAction,
                               &WelcomeSecondViewController::useBlackAndWhiteIconAction,
                               &WelcomeSecondViewController::placeWorldClockInStatusBarAction};
    for (int i = 0; i < 4; ++i) {
        auto *panel = new FilledView(this);
        panel->setBackgroundColor(QColor(255, 255, 255, 22));
        panel->setCornerRadius(0);
        panel->resize(width(), panelHeight);
        QLabel *title = new OnboardingLabel(QString::fromUtf8(panelTexts[i].title), 17, true, panel);
        title->setGeometry(120, 8, 480, 26);
        QLabel *detail = new OnboardingLabel(QString::fromUtf8(panelTexts[i].detail), 13, false, panel);
        detail->setGeometry(120, 34, 480, 22);
        auto *button = new SwitchButton(panel);
        // Centred vertically: (66 - 22) / 2 leaves 22 pixels above and below the switch.
        button->setGeometry(width() - 170, (panelHeight - 22) / 2, 38, 22);
        // clicked comes from the user only, not from setChecked, so loading or correcting a switch
        // in code does not write the setting again.
        connect(button, &QAbstractButton::clicked, this, actions[i]);
        m_panels[i] = panel;
        m_switches[i] = button;
    }

    // Beside Next, beneath the panels: it stays where the panels pass.
    m_launchOnStartupMessage->setWordWrap(true);
    m_launchOnStartupMessage->resize(600, 56);
    WelcomeWindow::placeView(m_launchOnStartupMessage, {20, 8});
    m_launchOnStartupMessage->hide();

    m_nextButton->resize(120, 36);
    m_nextButton->setTitle(QStringLiteral("Next"));
    TransparentWindowBase::setDefaultButton(m_nextButton);
    WelcomeWindow::placeView(m_nextButton, {640, 16});
    connect(m_nextButton, &LightButtonStandard::actionSent, this, &WelcomeSecondViewController::nextButtonAction);
}

// A widget can receive several show events, for instance when it is hidden and shown again;
// m_appeared keeps the entry from starting over.
void WelcomeSecondViewController::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_appeared)
        return;
    m_appeared = true;
    viewWillAppear();
    // The zero timer lets the show event finish before the movement begins.
    QTimer::singleShot(0, this, &WelcomeSecondViewController::viewDidAppear);
}

void WelcomeSecondViewController::viewWillAppear()
{
    for (FilledView *panel : m_panels)
        WelcomeWindow::placeView(panel, {0, -100});
    m_nextButton->hide();
    m_switches[0]->setChecked(StartupSettings::launchOnStartup());
    m_switches[1]->setChecked(StartupSettings::dockIconHidden());
    m_switches[2]->setChecked(StartupSettings::blackAndWhiteIcons());
    m_switches[3]->setChecked(StartupSettings::worldClockOnStatusBar());
}

void WelcomeSecondViewController::viewDidAppear()
{
    m_preferencesTitleLabel->show();
    for (int i = 0; i < 4; ++i) {
        // Giving this as context drops a pending timer if the page is destroyed first; i is
        // captured by value because the loop has ended by then.
        QTimer::singleShot(staggerInMs[i], this, [this, i] {
            if (!m_leaving)
                movePanel(i, panelRestY[i], entryMs, i == 3);
        });
    }
}

// No start value is set, so the animation begins wherever the panel is at that moment. The same
// method therefore serves the entry from below and the exit from the resting place.
void WelcomeSecondViewController::movePanel(int index, int y, int ms, bool last)
{
    auto *move = new QPropertyAnimation(m_panels[index], "pos", this);
    move->setDuration(ms);
    move->setEasingCurve(QEasingCurve::OutCubic);
    move->setEndValue(WelcomeWindow::fromDesign(m_panels[index], {0, y}));
    if (last) {
        connect(move, &QAbstractAnimation::finished, this, [this] {
            // Read when the movement ends, not when it starts, so one handler covers both phases.
            if (m_leaving) {
                if (auto *welcome = qobject_cast<WelcomeWindow *>(window()))
                    welcome->setContentViewController(new WelcomeThirdViewController);
            } else {
                m_nextButton->show();
            }
        });
    }
    move->start(QAbstractAnimation::DeleteWhenStopped);
}

void WelcomeSecondViewController::nextButtonAction()
{
    // A second click during the exit would start the movements again and install the third page
    // twice.
    if (m_leaving)
        return;
    m_leaving = true;
    m_launchOnStartupMessage->hide();
    auto *rise = new QPropertyAnimation(m_preferencesTitleLabel, "pos", this);
    rise->setDuration(250);
    // Widget coordinates grow downwards, unlike the design ones, so subtracting 100 moves the
    // title up.
    rise->setEndValue(m_preferencesTitleLabel->pos() - QPoint(0, 100));
    rise->start(QAbstractAnimation::DeleteWhenStopped);
    for (int i = 0; i < 4; ++i) {
        QTimer::singleShot(staggerOutMs[i], this, [this, i] {
            if (i == 3)
                m_nextButton->hide();
            movePanel(i, 600, exitMs, i == 3);
        });
    }
}

void WelcomeSecondViewController::launchOnStartupAction()
{
    // The click has already flipped the switch, so isChecked() is the wish and change.on the
    // result. If the user turns it off but keeps an own entry, the switch goes back to on and the
    // message explains it; a later success returns an empty message, which hides the label.
    const StartupSettings::LoginChange change = StartupSettings::setLaunchOnStartup(m_switches[0]->isChecked(), this);
    m_switches[0]->setChecked(change.on);
    m_launchOnStartupMessage->setText(change.message);
    m_launchOnStartupMessage->setVisible(!change.message.isEmpty());
}

void WelcomeSecondViewController::hideDockIconAction()
{
    StartupSettings::setDockIconHidden(m_switches[1]->isChecked());
}

void WelcomeSecondViewController::useBlackAndWhiteIconAction()
{
    StartupSettings::setBlackAndWhiteIcons(m_switches[2]->isChecked());
}

void WelcomeSecondViewController::placeWorldClockInStatusBarAction()
{
    StartupSettings::setWorldClockOnStatusBar(m_switches[3]->isChecked());
}
