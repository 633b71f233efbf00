/*
 * Builds a fixed-size panel of four pages with its navigation and runs it from first show to
 * fade-out. The constructor creates the pages and fills the member pointers; each show then
 * refreshes the texts and switches from the current settings and starts watching the arrow keys
 * through a filter on the application. Clicking a switch writes its setting straight away. Skip
 * and Get started share one closing path: the view fades, its window closes and the status popover
 * opens. Hiding or destroying the view ends the key watch.
 */
#include "preferences/onboarding/WhatsNewController.h"

#include "preferences/onboarding/OnboardingLabel.h"
#include "core/ColorHelpers.h"
#include "core/WebAddresses.h"
#include "preferences/onboarding/StartupSettings.h"
#include "ui/buttons/FocusMark.h"
#include "ui/buttons/SwitchButton.h"
#include "ui/controls/navigation/TabsPageControlView.h"
#include "ui/controls/views/FilledView.h"
#include "ui/controls/windows/TransparentWindowBase.h"
#include "ui/icons/IconsKit.h"
#include "ui/windows/AppCommands.h"
#include "ui/theme/Ink.h"

#include <QApplication>
#include <QDesktopServices>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Shared by all instances. It changes only together with an instance's own m_keyMonitorInstalled,
// so it equals the number of filters in place.
int keyMonitors = 0;

// The orange of the welcome, deep enough for white to read on it.
const QColor accent = Ink::on(Qt::white, QColor::fromRgbF(1.0f, 0.333f, 0.0f, 1.0f));

// The window's own dark panel, whatever the interface style, and the faint
// fill and frame of its plain buttons.
const QColor panel(30, 30, 34, 245);
// Both are translucent white, so their visible colour depends on the panel below. makeButton
// composes them over it to get solid colours for the focus mark.
const QColor plainFill(255, 255, 255, 30);
const QColor plainFrame(255, 255, 255, 70);

QPushButton *makeButton(const QString &title, QWidget *parent, bool prominent = false)
{
    auto *button = new QPushButton(title, parent);
    button->setCursor(Qt::PointingHandCursor);
    // Focus comes by Tab only, so clicking a button does not move the focus to it.
    button->setFocusPolicy(Qt::TabFocus);
    // The plain style spends 1px on its frame and 5px on vertical padding, the prominent one 6px
    // on padding alone, so the text has the same inset from the top in both.
    button->setStyleSheet(prominent ? QStringLiteral("QPushButton { color: white; background: %1; border: none;"
                                                     " border-radius: 6px; padding: 6px 16px; outline: none; }")
                                          .arg(cssRgba(accent))
                                    : QStringLiteral("QPushButton { color: white; background: %1;"
                                                     " border: 1px solid %2; border-radius: 6px; padding: 5px 12px;"
                                                     " outline: none; }")
                                          .arg(cssRgba(plainFill), cssRgba(plainFrame)));
    // The mark of every other control in place of the style's own, made to
    // read on what it covers: the accent fill, or the faint fill and the
    // frame drawn over it.
    const QColor plainGround = composedOver(plainFill, panel);
    FocusMark::attach(button, 6,
                      prominent ? FocusMark::Beneath{panel, accent}
                                : FocusMark::Beneath{plainGround, composedOver(plainFrame, plainGround)});
    return button;
}

// The principal menu's icons in a row, the picture of the first page.
class IconRow : public QWidget
{
public:
    using QWidget::QWidget;
    QSize sizeHint() const override { return {360, 80}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        using Draw = void (*)(QPainter &, const QColor &, const QColor &, bool);
        // The 4 and 3 in the total width below stand for this array's length and its gaps; adding
        // an icon means changing them too, or the row is no longer centred.
        const Draw icons[] = {&IconsKit::drawCustomize, &IconsKit::drawAlarm, &IconsKit::drawWorldclock,
                              &IconsKit::drawSettings};
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // At the hinted 360 by 80 the side is min(64, 80) = 64, the total 4 * 64 + 3 * 24 = 328
        // and the first x (360 - 328) / 2 = 16. A lower widget shrinks the icons, while the gap
        // stays 24.
        const qreal side = std::min<qreal>(64, height());
        const qreal gap = 24;
        const qreal total = 4 * side + 3 * gap;
        qreal x = (width() - total) / 2;
        for (Draw draw : icons) {
            // The icons draw in canvasSize units, so each gets its own shift and scale. Without
            // the restore these would add up and the next x would be measured from the wrong
            // origin.
            p.save();
            p.translate(x, (height() - side) / 2);
            p.scale(side / IconsKit::canvasSize, side / IconsKit::canvasSize);
            draw(p, Qt::white, accent, true);
            p.restore();
            x += side + gap;
        }
    }
};

// Makes an empty page and hands its layout back through the out pointer, so the caller can fill
// it. The layout belongs to the returned widget.
QWidget *page(QWidget *parent, QVBoxLayout **layout)
{
    auto *w = new QWidget(parent);
    *layout = new QVBoxLayout(w);
    (*layout)->setContentsMargins(40, 24, 40, 8);
    (*layout)->setSpacing(12);
    return w;
}
} // namespace

// The page builders need m_tabs to exist, since they parent their pages to it, and they set the
// heading, the intro label and the switches that viewWillAppear uses without a null check. All
// four must therefore run before the first show.
WhatsNewController::WhatsNewController(QWidget *parent)
    : QWidget(parent), m_tabs(new QStackedWidget(this)), m_pageController(new TabsPageControlView(this)),
      m_previousButton(makeButton(QStringLiteral("‹ Previous"), this)),
      m_nextButton(makeButton(QStringLiteral("Next ›"), this)), m_skipButton(makeButton(QStringLiteral("Skip"), this)),
      m_getStartedButton(makeButton(QStringLiteral("Get started"), this, true))
{
    setObjectName(QStringLiteral("TPWhatsNewController"));
    // Leaves the corners outside the rounded background clear.
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(640, 420);

    auto *background = new FilledView(this);
    background->setBackgroundColor(panel);
    Ink::setGround(this, panel);
    background->setCornerRadius(12);
    background->setGeometry(rect());
    // The background is created after the stack and the buttons, so as the newest sibling it would
    // cover them if it were not lowered.
    background->lower();

    m_tabs->addWidget(makeIntroPage());
    m_tabs->addWidget(makeFeaturesPage());
    m_tabs->addWidget(makeSettingsPage());
    m_tabs->addWidget(makeProductsPage());
    m_tabs->setCurrentIndex(0);
    // Pages slide in from the side they come from, and the dots follow.
    m_pageController->setAnimateTabChange(true);
    // The stack ends at y 330, above the arrows at 338 and the dots at 344. These hand-set
    // positions hold because the view's size is fixed.
    m_tabs->setGeometry(0, 0, width(), 330);

    // Centred at (640 - 100) / 2 = 270. Its middle is at y 344 + 8 = 352, level with that of the
    // arrows at 338 + 15 = 353.
    m_pageController->setGeometry((width() - 100) / 2, 344, 100, 16);
    m_previousButton->setGeometry(24, 338, 110, 30);
    // 134 is the button's width of 110 plus the 24 margin that the left-hand buttons have; the 144
    // below is 120 plus 24.
    m_nextButton->setGeometry(width() - 134, 338, 110, 30);
    m_skipButton->setGeometry(24, 378, 80, 28);
    m_getStartedButton->setGeometry(width() - 144, 378, 120, 30);

    // Return turns the page while there is a next one, then gets started.
    TransparentWindowBase::setDefaultButton(m_nextButton);
    TransparentWindowBase::setDefaultButton(m_getStartedButton);
    connect(m_skipButton, &QAbstractButton::clicked, this, &WhatsNewController::skipAction);
    connect(m_getStartedButton, &QAbstractButton::clicked, this, &WhatsNewController::getStartedAction);
}

WhatsNewController::~WhatsNewController()
{
    // When the base destructor runs, this class's hideEvent can no longer be reached, so a view
    // destroyed while shown would leave the shared count one too high.
    removeKeyMonitor();
}

QString WhatsNewController::introText(bool itemsInTray)
{
    const QString features = QStringLiteral("A clock for your desktop with six faces to choose from, alarms, world "
                                            "clocks and break-time reminders. ");
    return features + (itemsInTray ? QStringLiteral("Everything lives behind the icons in the panel's tray.")
                                   : QStringLiteral("Everything lives behind the icons in the small strip at the "
                                                    "top right of the screen."));
}

QWidget *WhatsNewController::makeIntroPage()
{
    QVBoxLayout *layout = nullptr;
    QWidget *w = page(m_tabs, &layout);
    // This text stays only while the window has no title; viewWillAppear replaces it otherwise.
    m_heading = new OnboardingLabel(QStringLiteral("Welcome to Tempelo PRO"), 26, true, w);
    m_heading->setWordWrap(false);
    m_heading->setAlignment(Qt::AlignHCenter);
    layout->addWidget(m_heading);
    // The stretch of 1 gives the icon row the height the two labels leave over.
    layout->addWidget(new IconRow(w), 1);
    // The tray wording is a starting value; each show sets the text anew from where the items are.
    m_introLabel = new OnboardingLabel(introText(true), 15, false, w);
    m_introLabel->setAlignment(Qt::AlignHCenter);
    layout->addWidget(m_introLabel);
    return w;
}

QWidget *WhatsNewController::makeFeaturesPage()
{
    QVBoxLayout *layout = nullptr;
    QWidget *w = page(m_tabs, &layout);
    layout->addWidget(new OnboardingLabel(QStringLiteral("What you can do"), 22, true, w));
    const char *lines[] = {
        "• Pick analog, digital, hybrid, bend or one of two fantasy faces, and style every part of it.",
        "• Save a look as a theme and come back to it from the themes pages.",
        "• Set alarms with their own sounds; the clock face shows when the next one rings.",
        "• Keep world clocks in the tray or on the desktop.",
        "• Let break time remind you to rest your eyes, and hear a quote every hour.",
    };
    // The bullets are not ASCII, so the literals are read as UTF-8.
    for (const char *line : lines)
        layout->addWidget(new OnboardingLabel(QString::fromUtf8(line), 14, false, w));
    layout->addStretch(1);
    return w;
}

QWidget *WhatsNewController::makeSettingsPage()
{
    QVBoxLayout *layout = nullptr;
    QWidget *w = page(m_tabs, &layout);
    layout->addWidget(new OnboardingLabel(QStringLiteral("Start-up and tray"), 22, true, w));
    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(14);
    // Takes the member pointer by reference, so making the switch also fills the field that the
    // accessors and viewWillAppear read.
    auto addRow = [&](SwitchButton *&button, const QString &title, void (WhatsNewController::*action)()) {
        // An empty QGridLayout already reports one row, so the five switches land in rows 1 to 5
        // and row 0 stays empty.
        const int row = grid->rowCount();
        grid->addWidget(new OnboardingLabel(title, 14, false, w), row, 0);
        button = new SwitchButton(w);
        button->setFixedSize(button->sizeHint());
        grid->addWidget(button, row, 1, Qt::AlignRight);
        connect(button, &QAbstractButton::clicked, this, action);
    };
    addRow(m_launchOnStartup, QStringLiteral("Start Tempelo PRO at login"),
           &WhatsNewController::launchOnStartupAction);
    addRow(m_hideDockIcon, QStringLiteral("Hide the taskbar entry"), &WhatsNewController::hideDockIconAction);
    addRow(m_blackAndWhite, QStringLiteral("Black and white tray icons"),
           &WhatsNewController::useBlackAndWhiteIconAction);
    addRow(m_alarms, QStringLiteral("Alarms in the tray"), &WhatsNewController::showAlarmsOnStatusBarAction);
    addRow(m_worldClock, QStringLiteral("World clocks in the tray"),
           &WhatsNewController::placeWorldClockInStatusBarAction);
    layout->addLayout(grid);
    layout->addStretch(1);
    return w;
}

QWidget *WhatsNewController::makeProductsPage()
{
    QVBoxLayout *layout = nullptr;
    QWidget *w = page(m_tabs, &layout);
    layout->addWidget(new OnboardingLabel(QStringLiteral("More from the makers of Tempelo PRO"), 22, true, w));
    // Like addRow, this fills the member through the reference. The name's stretch of 1 pushes the
    // button to the right edge.
    auto addProduct = [&](QAbstractButton *&button, const QString &name, void (WhatsNewController::*action)()) {
        auto *row = new QHBoxLayout;
        row->addWidget(new OnboardingLabel(name, 16, true, w), 1);
        button = makeButton(QStringLiteral("More about %1").arg(name), w);
        connect(button, &QAbstractButton::clicked, this, action);
        row->addWidget(button);
        layout->addLayout(row);
    };
    addProduct(m_veilor, QStringLiteral("Veilor"), &WhatsNewController::moreAboutVeilor);
    addProduct(m_gaugely, QStringLiteral("Gaugely"), &WhatsNewController::moreAboutGaugely);
    addProduct(m_netwarden, QStringLiteral("Netwarden"), &WhatsNewController::moreAboutNetwarden);
    layout->addStretch(1);
    return w;
}

// Also runs when the window comes back from being minimised: the settings are read again, and the
// flag in installKeyMonitor prevents a second count.
void WhatsNewController::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    viewWillAppear();
    installKeyMonitor();
}

void WhatsNewController::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    removeKeyMonitor();
}

// Refreshes what may have changed while the view was hidden. The heading keeps its present text
// when the view is itself the top-level window or the window has no title.
void WhatsNewController::viewWillAppear()
{
    // The first page greets as the window is titled: welcome on the first
    // run, what's new after an update.
    if (QWidget *w = window(); w != this && !w->windowTitle().isEmpty())
        m_heading->setText(w->windowTitle());
    // The items move between tray and strip as a tray comes and goes.
    m_introLabel->setText(introText(AppCommands::shared().callStatusItemsInTray()));
    m_pageController->setTabView(m_tabs);
    m_pageController->setNextAccesoryButton(m_nextButton);
    m_pageController->setPreviousAccesoryButton(m_previousButton);
    // setChecked does not emit clicked, the signal the switches are connected to, so filling them
    // in writes nothing back to the settings.
    m_launchOnStartup->setChecked(StartupSettings::launchOnStartup());
    m_hideDockIcon->setChecked(StartupSettings::dockIconHidden());
    m_blackAndWhite->setChecked(StartupSettings::blackAndWhiteIcons());
    m_alarms->setChecked(StartupSettings::alarmsOnStatusBar());
    m_worldClock->setChecked(StartupSettings::worldClockOnStatusBar());
}

void WhatsNewController::installKeyMonitor()
{
    if (m_keyMonitorInstalled)
        return;
    // On the application object the filter sees a key press before the focused child does,
    // whichever child that is.
    qApp->installEventFilter(this);
    m_keyMonitorInstalled = true;
    ++keyMonitors;
}

void WhatsNewController::removeKeyMonitor()
{
    // Hiding and then destroying the view calls this twice; the flag lets only the first call
    // lower the count.
    if (!m_keyMonitorInstalled)
        return;
    qApp->removeEventFilter(this);
    m_keyMonitorInstalled = false;
    --keyMonitors;
}

int WhatsNewController::installedKeyMonitors()
{
    return keyMonitors;
}

bool WhatsNewController::eventFilter(QObject *watched, QEvent *event)
{
    // A key press reaches the native window object before the widget. Skipping receivers that are
    // not widgets keeps one press from counting twice and makes the cast below valid.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto *receiver = static_cast<QWidget *>(watched);
    if (receiver->window() != window())
        return false;
    // If a child ignores Right, its parent gets the same event next and the press counts as passed
    // up. The address alone would not do, since a later event may reuse it: a new press on that
    // child has a receiver that is not the last one's parent, so it is acted on.
    const bool passedUp = event == m_lastKey && m_lastKeyReceiver && m_lastKeyReceiver->parentWidget() == receiver;
    // Only compared, never dereferenced, because the event may be gone once it has been delivered.
    m_lastKey = event;
    // Updated for passed-up presses too, so the chain can be followed over several levels, each
    // receiver being the parent of the one before.
    m_lastKeyReceiver = receiver;
    if (!passedUp)
        keyDown(static_cast<QKeyEvent *>(event));
    // The filter only observes; returning true would keep the key from the focused control.
    return false;
}

// Modifiers are not looked at, so Ctrl+Right turns the page as well. Keys other than left and
// right do nothing.
void WhatsNewController::keyDown(QKeyEvent *event)
{
    // A button of no window: the page control hides the sender at the ends,
    // and the keys must not hide the visible arrows.
    QPushButton detached;
    if (event->key() == Qt::Key_Right)
        m_pageController->moveToNextTab(&detached);
    else if (event->key() == Qt::Key_Left)
        m_pageController->moveToPreviousTab(&detached);
}

void WhatsNewController::launchOnStartupAction()
{
    // The switch takes on what the setter returns, which may differ from what was clicked. The
    // other four switches keep their clicked state.
    m_launchOnStartup->setChecked(StartupSettings::setLaunchOnStartup(m_launchOnStartup->isChecked()));
}

void WhatsNewController::hideDockIconAction()
{
    StartupSettings::setDockIconHidden(m_hideDockIcon->isChecked());
}

void WhatsNewController::useBlackAndWhiteIconAction()
{
    StartupSettings::setBlackAndWhiteIcons(m_blackAndWhite->isChecked());
}

void WhatsNewController::showAlarmsOnStatusBarAction()
{
    StartupSettings::setAlarmsOnStatusBar(m_alarms->isChecked());
}

void WhatsNewController::placeWorldClockInStatusBarAction()
{
    StartupSettings::setWorldClockOnStatusBar(m_worldClock->isChecked());
}

void WhatsNewController::moreAboutNetwarden()
{
    QDesktopServices::openUrl(WebAddresses::netwardenAppPage());
}

void WhatsNewController::moreAboutVeilor()
{
    QDesktopServices::openUrl(WebAddresses::veilorAppPage());
}

void WhatsNewController::moreAboutGaugely()
{
    QDesktopServices::openUrl(WebAddresses::gaugelyAppPage());
}

void WhatsNewController::skipAction()
{
    closeWindow();
}

void WhatsNewController::getStartedAction()
{
    closeWindow();
}

void WhatsNewController::closeWindow()
{
    // A second click during the 600 ms fade would otherwise start another one, and the close and
    // the popover would come twice.
    if (m_closing)
        return;
    m_closing = true;
    // The window is clear but for this view, so fading the view fades the
    // window, with or without a compositor.
    auto *opacity = new QGraphicsOpacityEffect(this);
    // The effect's default opacity is 0.7, so without this line the view would jump to that before
    // fading. The animation has no start value and begins from what is set here.
    opacity->setOpacity(1.0);
    setGraphicsEffect(opacity);
    auto *fade = new QPropertyAnimation(opacity, "opacity", this);
    fade->setDuration(fadeOutMs);
    fade->setEndValue(0.0);
    // With this view as the context, the handler does not run if the view is destroyed during the
    // fade.
    connect(fade, &QAbstractAnimation::finished, this, [this] {
        // Cleared before the close, so no member is touched after it. The popover follows last,
        // once the window has been told to close.
        m_closing = false;
        window()->close();
        StartupSettings::showStatusPopover();
    });
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}
