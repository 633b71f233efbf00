/*
 * Builds the General, Quotes and Quiet hours tabs, and fills their controls from the stored
 * defaults each time the page is shown. A click runs an action that stores the new value and,
 * where something must follow at once, tells that part of the program. Quiet hours live both in
 * the hour boxes and in a map shared with QuotesController; setStateForButtonWithTag changes the
 * two together, saves the map and sets up the quotes again, while the group boxes are worked out
 * from their hours. The page is also the delegate of the side menu and, after playing a quote, of
 * the shared speaker, and its destructor gives up both.
 */
#include "preferences/settings/SettingsViewController.h"

#include "core/QuotesTable.h"
#include "core/QuotesController.h"
#include "platform/NotificationCenter.h"
#include "platform/Speaker.h"
#include "platform/UserDefaults.h"
#include "preferences/onboarding/StartupSettings.h"
#include "preferences/interface/CustomInterfaceEntry.h"
#include "ui/controls/layout/PanelRows.h"
#include "ui/ProgressIndicator.h"
#include "ui/buttons/OneShotTimer.h"
#include "ui/buttons/LightButton.h"
#include "core/ColorHelpers.h"
#include "ui/buttons/ButtonSupport.h"
#include "ui/buttons/PlayButton.h"
#include "ui/buttons/PopUpBorderedButton.h"
#include "ui/buttons/RoundCheckBoxButton.h"
#include "ui/controls/text/UnifiedTextField.h"
#include "ui/controls/text/UnifiedTextFieldInformative.h"
#include "ui/controls/views/FilledView.h"
#include "ui/theme/InterfaceThemes.h"
#include "ui/theme/Ink.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/windows/AppCommands.h"
#include "ui/windows/AppWindows.h"
#include "ui/windows/WindowDesktopState.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The dynamic property that marks widgets for later lookup: 0 to 23 on the hour boxes and
// captionTag on the caption above them. The group boxes carry none.
const char *const tagProperty = "tag";

UserDefaults &defaults()
{
    return UserDefaults::standard();
}

// A missing sender reads as off.
bool checked(const QAbstractButton *sender)
{
    return sender && sender->isChecked();
}

using PanelRows::setChecked;

// Makes a check box whose click runs a method of the page with the box as sender. It listens to
// clicked, which Qt does not emit when code changes the state, so filling the page from the
// defaults runs no action. With the page as context, the connection ends when the page does.
RoundCheckBoxButton *switchWithAction(QWidget *parent, SettingsViewController *page,
                                        void (SettingsViewController::*action)(QAbstractButton *))
{
    auto *box = new RoundCheckBoxButton(parent);
    QObject::connect(box, &QAbstractButton::clicked, page, [page, box, action] { (page->*action)(box); });
    return box;
}

// Two digits, padded with a zero: 7 becomes "07:00".
QString hourTitle(int hour)
{
    return QStringLiteral("%1:00").arg(hour, 2, 10, QLatin1Char('0'));
}

} // namespace

SettingsViewController::SettingsViewController(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TPSettingsViewController"));
    auto *root = new QHBoxLayout(this);
    root->setContentsMargins(20, 20, 20, 20);
    root->setSpacing(20);

    m_verticalMenuBackground = new FilledView(this);
    m_verticalMenuBackground->setFixedWidth(180);
    m_verticalMenuBackground->setCornerRadius(8);
    auto *menuColumn = new QVBoxLayout(m_verticalMenuBackground);
    menuColumn->setContentsMargins(0, 16, 0, 16);
    m_verticalMenuView = new SettingsMenuView(m_verticalMenuBackground);
    menuColumn->addWidget(m_verticalMenuView);
    root->addWidget(m_verticalMenuBackground);

    m_settingsTabs = new QStackedWidget(this);
    // The order is fixed by the side menu, whose item index is used directly as the tab's index: 0
    // General, 1 Quotes, 2 Quiet hours.
    m_settingsTabs->addWidget(makeGeneralTab());
    m_settingsTabs->addWidget(makeQuotesTab());
    m_settingsTabs->addWidget(makeQuietHoursTab());
    root->addWidget(m_settingsTabs, 1);

    // The page's view is loaded: the quiet hours as stored.
    QuotesController::quietTimesState() = defaults().dictionaryForKey(QStringLiteral("QuietTimesState"));
    NotificationCenter::defaultCenter().addObserver(this, QString::fromUtf8(InterfaceColorNotification::verticalMenuRedraw),
                                                    [this](const Notification &) { updateVerticalMenuBgColorWithNotification(); });
    // The notification reports later changes; this call gives the menu its first colour.
    updateVerticalMenuBgColorWithNotification();
    // The hour boxes hold their titles' inks in a palette: a switch of style
    // while the page shows must give them the new ones.
    Ink::follow(this, [this] { applyLabelsColorToHourBoxes(); });
    // A theme saved while the page shows (the interface colours window
    // stands beside it) is a style to choose at once.
    NotificationCenter::defaultCenter().addObserver(this, QString::fromLatin1(interfaceThemesStoredNotification),
                                                    [this](const Notification &) { listInterfaceStyles(); });
}

SettingsViewController::~SettingsViewController()
{
    // Another object may have become the delegate since, so each is cleared only while it still
    // points here. The menu is a child widget and still exists at this point.
    if (speaker().delegate() == this)
        speaker().setDelegate(nullptr);
    if (m_verticalMenuView->delegate() == this)
        m_verticalMenuView->setDelegate(nullptr);
}

// Makes the controls without their stored values, which viewWillAppear sets. The tab has no parent
// here; the stacked widget takes ownership when it is added.
QWidget *SettingsViewController::makeGeneralTab()
{
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("General"));
    QVBoxLayout *column = PanelRows::pageColumn(tab, QStringLiteral("General"));

    m_generalRunOnStartupButton = switchWithAction(tab, this, &SettingsViewController::runOnStartupAction);
    column->addLayout(PanelRows::buttonRow(m_generalRunOnStartupButton, QStringLiteral("Start Tempelo PRO at login"), tab));
    m_runOnStartupMessage = PanelRows::caption(QString(), tab);
    m_runOnStartupMessage->setObjectName(QStringLiteral("runOnStartupMessage"));
    m_runOnStartupMessage->setWordWrap(true);
    // Stays hidden until runOnStartupAction has something to say.
    m_runOnStartupMessage->hide();
    column->addWidget(m_runOnStartupMessage);

    m_generalHideDockIconButton = switchWithAction(tab, this, &SettingsViewController::HideDockIconAction);
    m_hideDockIconLabel = PanelRows::caption(QStringLiteral("Hide the taskbar entry"), tab);
    m_hideDockIconIndicatorSpinner = new ProgressIndicator(tab);
    m_hideDockIconIndicatorSpinner->hide();
    QHBoxLayout *dockRow = PanelRows::buttonRow(m_generalHideDockIconButton, m_hideDockIconLabel);
    dockRow->insertWidget(2, m_hideDockIconIndicatorSpinner);
    column->addLayout(dockRow);

    m_genealShowAlarmsOnStaturBarButton =
        switchWithAction(tab, this, &SettingsViewController::showAlarmsOnStatusBarAction);
    column->addLayout(PanelRows::buttonRow(m_genealShowAlarmsOnStaturBarButton,
                                           QStringLiteral("Show the alarms icon in the tray"), tab));
    m_generalBlackAndWhiteIconButton = switchWithAction(tab, this, &SettingsViewController::blackAndWhiteStatusAction);
    column->addLayout(PanelRows::buttonRow(m_generalBlackAndWhiteIconButton,
                                           QStringLiteral("Black and white tray icons"), tab));
    m_generalShowTextUndeIconButton = switchWithAction(tab, this, &SettingsViewController::showTextUnderIconsAction);
    column->addLayout(PanelRows::buttonRow(m_generalShowTextUndeIconButton,
                                           QStringLiteral("Show labels under the menu icons"), tab));
    // Mirrors the labels setting of the interface colours; the switch above sets it.
    auto *labelsMirror = new QCheckBox(tab);
    labelsMirror->setObjectName(QStringLiteral("showHideLabelsButton"));
    labelsMirror->hide();
    m_showHideLabelsButton = labelsMirror;
    m_generalKeepClockOnAllSpaces = switchWithAction(tab, this, &SettingsViewController::updatePlaceOnAllSpaces);
    column->addLayout(PanelRows::buttonRow(m_generalKeepClockOnAllSpaces,
                                           QStringLiteral("Keep the clock on all workspaces"), tab));
    m_showInfoTipsButton = switchWithAction(tab, this, &SettingsViewController::updateDidYouKnowState);
    column->addLayout(PanelRows::buttonRow(m_showInfoTipsButton, QStringLiteral("Show \"Did you know?\" tips"), tab));

    m_generalInterfaceStyle = new PopUpBorderedButton(tab);
    m_generalInterfaceStyle->setObjectName(QStringLiteral("generalInterfaceStyle"));
    // The action reads the choice from the button's title, so the title is both what is shown and
    // what is stored.
    connect(m_generalInterfaceStyle, &QAbstractButton::clicked, this, [this] { applyAStyle(m_generalInterfaceStyle); });
    QGridLayout *grid = PanelRows::captionGrid();
    PanelRows::addRow(grid, 0, PanelRows::caption(QStringLiteral("Interface style"), tab), m_generalInterfaceStyle);
    // The colours of the interface are edited beside the choice of their theme.
    grid->addWidget(new CustomInterfaceEntry(tab), 0, 2, Qt::AlignLeft | Qt::AlignVCenter);
    grid->setColumnStretch(3, 1);
    column->addSpacing(8);
    column->addLayout(grid);

    auto *helpButton = new LightButton(tab);
    helpButton->setObjectName(QStringLiteral("helpButton"));
    helpButton->setTitle(QStringLiteral("User guide"));
    helpButton->setFixedSize(120, 28);
    connect(helpButton, &LightButtonBase::actionSent, this, &SettingsViewController::showHelp);
    column->addStretch(1);
    column->addWidget(helpButton, 0, Qt::AlignLeft);
    return tab;
}

QWidget *SettingsViewController::makeQuotesTab()
{
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("Quotes"));
    QVBoxLayout *column = PanelRows::pageColumn(tab, QStringLiteral("Quotes"));
    m_quotesEnableButton = switchWithAction(tab, this, &SettingsViewController::setQuotesStateAction);
    column->addLayout(PanelRows::buttonRow(m_quotesEnableButton, QStringLiteral("Speak a quote every full hour"), tab));
    m_quotesEnableNotificationsButton =
        switchWithAction(tab, this, &SettingsViewController::setQuotesNotificationStateAction);
    column->addLayout(PanelRows::buttonRow(m_quotesEnableNotificationsButton,
                                           QStringLiteral("Also show each quote as a notification"), tab));

    m_voicePopUpButton = new PopUpBorderedButton(tab);
    m_voicePopUpButton->setObjectName(QStringLiteral("voicePopUpButton"));
    // The voices this machine can speak with; a choice becomes the speaker's
    // voice identifier as any short voice name does.
    const QStringList voices = Speaker::availableVoices();
    m_voicePopUpButton->setItems(voices);
    // With no voices installed this is an empty title rather than a read past the end, and the
    // button is disabled just below.
    m_voicePopUpButton->setTitle(voices.value(0));
    m_voicePopUpButton->setEnabled(!voices.isEmpty());
    connect(m_voicePopUpButton, &QAbstractButton::clicked, this,
            [this] { selectAVoiceForQuotesAction(m_voicePopUpButton); });
    QGridLayout *grid = PanelRows::captionGrid();
    PanelRows::addRow(grid, 0, PanelRows::caption(QStringLiteral("Voice"), tab), m_voicePopUpButton);
    column->addSpacing(8);
    column->addLayout(grid);

    m_quotesMultilineLabelWithQuote = new UnifiedTextFieldInformative(tab);
    m_quotesMultilineLabelWithQuote->setObjectName(QStringLiteral("quotesMultilineLabelWithQuote"));
    m_quotesMultilineLabelWithQuote->setAlign(2);
    m_quotesMultilineLabelWithQuote->setWordWrap(true);
    m_quotesMultilineLabelWithQuote->setMinimumHeight(70);
    QFont quoteFont = m_quotesMultilineLabelWithQuote->font();
    quoteFont.setPixelSize(17);
    quoteFont.setItalic(true);
    m_quotesMultilineLabelWithQuote->setFont(quoteFont);
    m_quotesPlayTestButton = new PlayButton(tab);
    m_quotesPlayTestButton->setObjectName(QStringLiteral("quotesPlayTestButton"));
    m_quotesPlayTestButton->setFixedSize(40, 40);
    // A starting tint; applyLabelsColorToHourBoxes replaces it with one suited to the ground.
    m_quotesPlayTestButton->setTintColor(QColor(230, 230, 230));
    connect(m_quotesPlayTestButton, &QAbstractButton::clicked, this, &SettingsViewController::playARandomQuoteAction);
    column->addSpacing(16);
    column->addWidget(m_quotesMultilineLabelWithQuote);
    column->addWidget(m_quotesPlayTestButton, 0, Qt::AlignHCenter);
    column->addStretch(1);
    return tab;
}

QWidget *SettingsViewController::makeQuietHoursTab()
{
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("Quiet hours"));
    QVBoxLayout *column = PanelRows::pageColumn(tab, QStringLiteral("Quiet hours"));
    m_enableQuietHoursButton = switchWithAction(tab, this, &SettingsViewController::quiteHoursStateAction);
    column->addLayout(PanelRows::buttonRow(m_enableQuietHoursButton, QStringLiteral("No quotes in the hours below"), tab));

    // Parent of the caption, the hour boxes and the group boxes: the tag searches look among its
    // children, and its palette colours their titles. The switch for the quiet hours stays
    // outside, so it can still be clicked while the rest is grey.
    m_quietHoursHContainer = new QWidget(tab);
    m_quietHoursHContainer->setObjectName(QStringLiteral("quietHoursHContainer"));
    auto *grid = new QGridLayout(m_quietHoursHContainer);
    grid->setContentsMargins(0, 8, 0, 0);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(12);
    UnifiedTextField *caption =
        PanelRows::caption(QStringLiteral("Check the hours in which no quote is spoken:"), m_quietHoursHContainer);
    // The tag lets the caption grey together with the boxes.
    caption->setProperty(tagProperty, captionTag);
    grid->addWidget(caption, 0, 0, 1, 7);

    // One row of the grid: the title of its group box, the member that receives the box, the
    // action for a click on it, and its hours. The hours come from the same lists that the actions
    // and quietHoursCeckStates use, so layout and behaviour agree.
    struct Group
    {
        const char *title;
        RoundCheckBoxButton **outlet;
        void (SettingsViewController::*action)(QAbstractButton *);
        QList<int> hours;
    };
    const Group groups[] = {
        {"Morning", &m_quietHoursMixMorningButton, &SettingsViewController::quitHoursMornigSwitchAction, morningHours()},
        {"Day", &m_quietHoursMixDayButton, &SettingsViewController::quietHoursDaySwitchStateAction, dayHours()},
        {"Evening", &m_quietHoursMixEveningButton, &SettingsViewController::quiteHoursEveningSwitchStateAction,
         eveningHours()},
        {"Night", &m_quietHoursMixNightButton, &SettingsViewController::quiteHoursNightSwitchStateAction, nightHours()},
    };
    // The hour boxes are made in the order 0 to 23; the grid places them by group.
    QList<RoundCheckBoxButton *> boxes;
    // Made in ascending order so that an hour is also its index in the list, which boxes.at relies
    // on below.
    for (int hour = 0; hour < 24; ++hour) {
        auto *box = new RoundCheckBoxButton(hourTitle(hour), m_quietHoursHContainer);
        box->setProperty(tagProperty, hour);
        connect(box, &QAbstractButton::clicked, this, [this, box] { quietHoursChangeSomeDate(box); });
        boxes << box;
    }
    int row = 1;
    // Tab as the grid reads: each group's row, its name then its hours.
    QWidget *lastStop = nullptr;
    // Chains each widget after the one before it; the first has no predecessor and is only
    // remembered.
    const auto tabTo = [&lastStop](QWidget *stop) {
        if (lastStop)
            QWidget::setTabOrder(lastStop, stop);
        lastStop = stop;
    };
    for (const Group &group : groups) {
        // Gets no tag, so a search for an hour passes it by.
        RoundCheckBoxButton *groupBox = switchWithAction(m_quietHoursHContainer, this, group.action);
        groupBox->setText(QString::fromLatin1(group.title));
        groupBox->setMinimumWidth(100);
        *group.outlet = groupBox;
        grid->addWidget(groupBox, row, 0);
        tabTo(groupBox);
        for (int i = 0; i < group.hours.size(); ++i) {
            // Column 0 holds the group box, so the hours start one further on: the third hour of a
            // group, i = 2, goes to column 3.
            grid->addWidget(boxes.at(group.hours.at(i)), row, i + 1);
            tabTo(boxes.at(group.hours.at(i)));
        }
        ++row;
    }
    grid->setColumnStretch(7, 1);
    column->addWidget(m_quietHoursHContainer);
    column->addStretch(1);
    return tab;
}

// Gives -1 for no widget or no tag, a value that is never an hour.
int SettingsViewController::tagOf(const QWidget *view)
{
    const QVariant tag = view ? view->property(tagProperty) : QVariant();
    // An invalid variant would convert to 0, which is the tag of midnight, so validity is tested
    // first.
    return tag.isValid() ? tag.toInt() : -1;
}

// Appearance ------------------------------------------------------------------

void SettingsViewController::showEvent(QShowEvent *event)
{
    // A show that comes from the window system, such as a restored window, keeps the controls as
    // they are; otherwise they are filled before the base class handles the event.
    if (!event->spontaneous())
        viewWillAppear();
    QWidget::showEvent(event);
}

void SettingsViewController::hideEvent(QHideEvent *event)
{
    // Speech goes on: only the spinner stops.
    if (!event->spontaneous())
        m_hideDockIconIndicatorSpinner->stopAnimation();
    QWidget::hideEvent(event);
}

// Brings all three tabs in line with the stored values. The hour boxes are filled before the group
// boxes are worked out, and the enabled state follows from the quiet hours switch, so that switch
// is set first.
void SettingsViewController::viewWillAppear()
{
    m_verticalMenuView->setDelegate(this);
    setChecked(m_showHideLabelsButton, InterfaceColors::showPrincipalMenuLabels());
    UserDefaults &store = defaults();
    setChecked(m_generalHideDockIconButton, !store.boolForKey(QStringLiteral("DockIconIsHidden")));
    // These keys must be spelt exactly as in the actions that write them, odd spellings included;
    // a change on one side alone would make the box show a different setting.
    const std::pair<QAbstractButton *, const char *> switches[] = {
        {m_genealShowAlarmsOnStaturBarButton, "PlaceAlarmsIconOnStatusBar"},
        {m_generalBlackAndWhiteIconButton, "BlackAndWhiteStatusIcon"},
        {m_generalKeepClockOnAllSpaces, "KeepClockFaceOnAllSpaces"},
        {m_generalShowTextUndeIconButton, "ShowTextUnedrIcons"},
        {m_showInfoTipsButton, "DisplayInfoTipsInApplication"},
        {m_quotesEnableButton, "ApplicationEnableQuotes"},
        {m_quotesEnableNotificationsButton, "AplicationDeliverNotificationsWithQuoteText"},
    };
    for (const auto &[button, key] : switches)
        setChecked(button, store.boolForKey(QString::fromLatin1(key)));
    // What the desktop will do, whatever the key says.
    setChecked(m_generalRunOnStartupButton, StartupSettings::launchOnStartup());
    showNewQuote();
    setChecked(m_enableQuietHoursButton, store.boolForKey(QStringLiteral("QuietHoursState")));
    applyUserDefaultsStateToButtons();
    // Runs the same action as a click to grey or enable the boxes; on the way it stores the value
    // just read again and sets up the quotes.
    quiteHoursStateAction(m_enableQuietHoursButton);
    updateVerticalMenuBgColorWithNotification();
    applyLabelsColorToHourBoxes();

    listInterfaceStyles();
}

// Refills the pop-up from the stored themes. It runs on each appearance and whenever a theme is
// saved.
void SettingsViewController::listInterfaceStyles()
{
    // The themes in the file's own order.
    m_generalInterfaceStyle->setButtonTitles(loadInterfaceThemes().keys().join(QLatin1Char('|')));
    const QVariant style = defaults().object(QString::fromLatin1(interfaceStyleDefaultsKey));
    // A missing or mistyped setting shows as "Default".
    m_generalInterfaceStyle->setTitle(UserDefaults::isString(style) ? style.toString() : QStringLiteral("Default"));
}

void SettingsViewController::applyLabelsColorToHourBoxes()
{
    // The hour and group boxes carry their own titles; they read like the
    // page's captions. Switched off they dim, as far as they still read.
    QPalette palette = m_quietHoursHContainer->palette();
    // The inks depend on the ground actually under the container, so it is looked up on each call.
    const QColor ground = ButtonSupport::groundUnder(m_quietHoursHContainer);
    const QColor text = Ink::on(ground, InterfaceColors::allLabelsColors());
    // Active and Inactive get the same ink, so the titles do not change when the window loses
    // focus. The child boxes inherit the container's palette.
    palette.setColor(QPalette::Active, QPalette::WindowText, text);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, text);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, ButtonSupport::switchedOff(text, ground));
    m_quietHoursHContainer->setPalette(palette);
    // The quote's play glyph reads there too.
    m_quotesPlayTestButton->setTintColor(Ink::on(ground, QColor(230, 230, 230), Ink::Kind::Mark));
}

void SettingsViewController::updateVerticalMenuBgColorWithNotification()
{
    m_verticalMenuBackground->setBackgroundColor(InterfaceColors::verticalMenuBackgroundColor());
    m_verticalMenuBackground->update();
}

// Called by the side menu as its delegate. An index without a tab leaves the present one in place.
void SettingsViewController::menuDidSelectNewItemWithIndexOfItem(int index)
{
    if (index >= 0 && index < m_settingsTabs->count())
        m_settingsTabs->setCurrentIndex(index);
}

// General ---------------------------------------------------------------------

void SettingsViewController::HideDockIconAction(QAbstractButton *sender)
{
    m_hideDockIconIndicatorSpinner->show();
    m_hideDockIconIndicatorSpinner->startAnimation();
    // The box stays disabled until the timer fires, so a second click cannot start another round
    // during the pause.
    if (sender)
        sender->setEnabled(false);
    m_hideDockIconLabel->setEnabled(false);
    OneShotTimer::schedule(this, dockSwitchPauseMsec, [this] { reactivateHideDockIconButton(); });
    defaults().setBool(QStringLiteral("DockIconIsHidden"), !checked(sender));
}

// Undoes what HideDockIconAction did to the row once the pause is over, and then passes the
// setting on.
void SettingsViewController::reactivateHideDockIconButton()
{
    m_generalHideDockIconButton->setEnabled(true);
    m_hideDockIconIndicatorSpinner->stopAnimation();
    m_hideDockIconIndicatorSpinner->hide();
    m_hideDockIconLabel->setEnabled(true);
    // The setting is read again from the defaults, so what is passed on is the value stored when
    // the timer fires.
    AppCommands::shared().callSetDockIconVisible(defaults().boolForKey(QStringLiteral("DockIconIsHidden")));
}

void SettingsViewController::runOnStartupAction(QAbstractButton *sender)
{
    // The switch shows what the desktop will do: a refused change is taken back.
    const StartupSettings::LoginChange change = StartupSettings::setLaunchOnStartup(checked(sender), this);
    // The box is set to the resulting state, which may differ from the click. This does not emit
    // clicked, so the action does not run again.
    if (sender)
        setChecked(sender, change.on);
    m_runOnStartupMessage->setText(change.message);
    // A change with nothing to report clears and hides any message left from an earlier attempt.
    m_runOnStartupMessage->setVisible(!change.message.isEmpty());
}

void SettingsViewController::showAlarmsOnStatusBarAction(QAbstractButton *sender)
{
    defaults().setBool(QStringLiteral("PlaceAlarmsIconOnStatusBar"), checked(sender));
    AppCommands::shared().callPlaceAlarmsStatusItem(checked(sender));
}

void SettingsViewController::blackAndWhiteStatusAction(QAbstractButton *sender)
{
    // The update call is given no value, so the setting is stored before it.
    defaults().setBool(QStringLiteral("BlackAndWhiteStatusIcon"), checked(sender));
    AppCommands::shared().callUpdateStatusItemImages();
}

void SettingsViewController::showTextUnderIconsAction(QAbstractButton *sender)
{
    defaults().setBool(QStringLiteral("ShowTextUnedrIcons"), checked(sender));
    // The setter posts the labels notification the principal menu follows.
    InterfaceColors::setShowPrincipalMenuLabels(checked(sender));
}

// Applies the interface theme named by the pop-up's title.
void SettingsViewController::applyAStyle(PopUpBorderedButton *sender)
{
    const QString name = sender->title();
    // A name with no theme behind it gives a variant that is not a map, and the style in use and
    // the stored name stay as they are.
    const QVariant theme = loadInterfaceThemes().value(name);
    if (!UserDefaults::isMap(theme))
        return;
    defaults().setString(QString::fromLatin1(interfaceStyleDefaultsKey), name);
    // The colours are loaded before the change is announced, because those who follow the style,
    // this page among them, read them again on the announcement.
    InterfaceColors::loadThemeWithDictionary(theme.toMap());
    Ink::announceStyleChange();
}

void SettingsViewController::updatePlaceOnAllSpaces(QAbstractButton *sender)
{
    // Without a clock window there is nothing to move, and the choice is only stored. Otherwise it
    // goes to the top-level window that holds the clock.
    if (QWidget *window = currentClockWindowController())
        WindowDesktopState::of(window->window()).setOnAllWorkspaces(checked(sender));
    defaults().setBool(QStringLiteral("KeepClockFaceOnAllSpaces"), checked(sender));
}

void SettingsViewController::updateDidYouKnowState(QAbstractButton *sender)
{
    defaults().setBool(QStringLiteral("DisplayInfoTipsInApplication"), checked(sender));
}

void SettingsViewController::showHelp()
{
    AppCommands::shared().callShowHelp();
}

// Quotes ----------------------------------------------------------------------

void SettingsViewController::setQuotesStateAction(QAbstractButton *sender)
{
    defaults().setBool(QStringLiteral("ApplicationEnableQuotes"), checked(sender));
    // At once: switched off, no quote is left armed for the next hour.
    QuotesController::setupQuotes();
}

void SettingsViewController::setQuotesNotificationStateAction(QAbstractButton *sender)
{
    defaults().setBool(QStringLiteral("AplicationDeliverNotificationsWithQuoteText"), checked(sender));
    // Run after the setting is stored, since the call takes no value of its own.
    QuotesController::setupQuotes();
}

void SettingsViewController::selectAVoiceForQuotesAction(PopUpBorderedButton *sender)
{
    // This is the shared speaker, so the choice is not limited to the test button.
    speaker().setVoice(sender->title());
}

// Puts the page back to its resting state with another quote: play glyph, plain text, no part in
// red. It runs on each appearance and when the speaker reports to its delegate.
void SettingsViewController::showNewQuote()
{
    const auto quote = randomQuote();
    m_quotesPlayTestButton->setType(MediaButtonType::play);
    m_quotesPlayTestButton->update();
    // While speaking, the label was switched to rich text; without this a quote containing < or &
    // would be read as markup.
    m_quotesMultilineLabelWithQuote->setTextFormat(Qt::PlainText);
    m_quotesMultilineLabelWithQuote->setText(QLatin1Char('"') + quote.first + QLatin1Char('"'));
}

// One button for both: a click while the speaker is busy, whoever started it, stops it, and the
// next click speaks the quote shown.
void SettingsViewController::playARandomQuoteAction()
{
    Speaker &voice = speaker();
    if (voice.isSpeaking()) {
        voice.stop();
        return;
    }
    // The page becomes the delegate before speech starts, so that progress from the first word on
    // is reported here.
    voice.setDelegate(this);
    // The quotation marks are part of the text handed over, so they count in the positions
    // reported back during speech.
    voice.setText(m_quotesMultilineLabelWithQuote->text());
    voice.play();
    m_quotesPlayTestButton->setType(MediaButtonType::stop);
    m_quotesPlayTestButton->update();
}

// The arguments do not matter here: whatever is reported, a new quote is shown and the play glyph
// comes back.
void SettingsViewController::speakerWithController(Speaker *, bool)
{
    showNewQuote();
}

// Redraws the quote with everything spoken so far in red. For the text "Be brave" with its marks,
// ten characters, location 4 and length 5 give end 9: the opening mark stays plain, Be brave turns
// red, and the closing mark stays plain.
void SettingsViewController::speechSynthesizer(int location, int length, const QString &text)
{
    // The opening quotation mark stays plain; the spoken part grows in red,
    // a red that reads on the page.
    const int end = std::clamp(location + length, 1, int(text.size()));
    const QColor spoken = Ink::of(m_quotesMultilineLabelWithQuote, QColor(Qt::red));
    m_quotesMultilineLabelWithQuote->setTextFormat(Qt::RichText);
    // Each piece is escaped because the label now reads markup. All four values go into a single
    // arg call, so a percent sign followed by a digit in the quote is not taken for a placeholder.
    m_quotesMultilineLabelWithQuote->setText(
        QStringLiteral("<div align=\"center\">%1<span style=\"color:%4\">%2</span>%3</div>")
            .arg(text.left(1).toHtmlEscaped(), text.mid(1, end - 1).toHtmlEscaped(), text.mid(end).toHtmlEscaped(),
                 spoken.name()));
}

// Quiet hours -----------------------------------------------------------------

RoundCheckBoxButton *SettingsViewController::getHourButtonWithTag(int tag) const
{
    // The range test also keeps out -1, which would otherwise match the untagged group boxes.
    if (tag < 0 || tag > 23)
        return nullptr;
    const auto boxes = m_quietHoursHContainer->findChildren<RoundCheckBoxButton *>();
    for (RoundCheckBoxButton *box : boxes) {
        if (tagOf(box) == tag)
            return box;
    }
    return nullptr;
}

// An hour without a box counts as not quiet.
bool SettingsViewController::getStateForButtonWithTag(int tag) const
{
    const RoundCheckBoxButton *box = getHourButtonWithTag(tag);
    return box && box->isChecked();
}

// Changes one hour in all its places: the box, the shared map and the stored defaults; then the
// quotes are set up anew. A tag that is no hour changes nothing.
void SettingsViewController::setStateForButtonWithTag(int tag, bool state)
{
    RoundCheckBoxButton *box = getHourButtonWithTag(tag);
    if (!box)
        return;
    setChecked(box, state);
    // A reference to the map QuotesController holds, so the insertion takes effect there at once
    // and not just in the defaults.
    QVariantMap &quiet = QuotesController::quietTimesState();
    // The key is the plain number, "7" and not "07"; applyUserDefaultsStateToButtons looks it up
    // in the same form.
    quiet.insert(QString::number(tag), state);
    defaults().setObject(QStringLiteral("QuietTimesState"), quiet);
    QuotesController::setupQuotes();
}

void SettingsViewController::enableOrDisableAccesToAllButtonsWithState(bool enabled)
{
    // Named one by one because they have no tag for the search below to find. The casts give the
    // list a single element type.
    for (QWidget *group : {static_cast<QWidget *>(m_quietHoursMixMorningButton), static_cast<QWidget *>(m_quietHoursMixDayButton),
                           static_cast<QWidget *>(m_quietHoursMixEveningButton),
                           static_cast<QWidget *>(m_quietHoursMixNightButton)})
        group->setEnabled(enabled);
    // Takes the caption and the hour boxes by their tags. The class is checked too, so another
    // widget with a tag in that range would be left alone.
    const auto views = m_quietHoursHContainer->findChildren<QWidget *>();
    for (QWidget *view : views) {
        const int tag = tagOf(view);
        if (tag == captionTag || (tag >= 0 && tag <= 23 && qobject_cast<RoundCheckBoxButton *>(view)))
            view->setEnabled(enabled);
    }
}

// Shows the stored hours without writing anything back.
void SettingsViewController::applyUserDefaultsStateToButtons()
{
    const QVariantMap stored = defaults().dictionaryForKey(QStringLiteral("QuietTimesState"));
    for (int hour = 0; hour < 24; ++hour) {
        if (RoundCheckBoxButton *box = getHourButtonWithTag(hour)) {
            // A missing or mistyped hour shows as not quiet.
            const QVariant value = stored.value(QString::number(hour));
            setChecked(box, UserDefaults::isBool(value) && value.toBool());
        }
    }
    // Comes last, since the group boxes are worked out from the hour boxes just set.
    quietHoursCeckStates();
}

// Checks a group's box when all its hours are checked, so a single free hour unchecks it. Setting
// the box does not run its action, so the hours are not written again.
void SettingsViewController::quietHoursCeckStates()
{
    const std::pair<RoundCheckBoxButton *, QList<int>> groups[] = {
        {m_quietHoursMixMorningButton, morningHours()},
        {m_quietHoursMixDayButton, dayHours()},
        {m_quietHoursMixEveningButton, eveningHours()},
        {m_quietHoursMixNightButton, nightHours()},
    };
    for (const auto &[group, hours] : groups) {
        const bool all =
            std::all_of(hours.cbegin(), hours.cend(), [this](int hour) { return getStateForButtonWithTag(hour); });
        setChecked(group, all);
    }
}

// Greys or enables the hours, stores the switch and sets up the quotes. The hours keep their
// checks while it is off, so switching it on again brings back the same selection.
void SettingsViewController::quiteHoursStateAction(QAbstractButton *sender)
{
    const bool on = checked(sender);
    enableOrDisableAccesToAllButtonsWithState(on);
    defaults().setBool(QStringLiteral("QuietHoursState"), on);
    QuotesController::setupQuotes();
}

// Gives the hours of a group the state of its box. Each hour goes through
// setStateForButtonWithTag, so the map is saved and the quotes are set up once per hour. The
// clicked box already shows the result and needs no recount.
void SettingsViewController::groupSwitch(const QList<int> &hours, QAbstractButton *sender)
{
    for (int hour : hours)
        setStateForButtonWithTag(hour, checked(sender));
}

void SettingsViewController::quitHoursMornigSwitchAction(QAbstractButton *sender)
{
    groupSwitch(morningHours(), sender);
}

void SettingsViewController::quietHoursDaySwitchStateAction(QAbstractButton *sender)
{
    groupSwitch(dayHours(), sender);
}

void SettingsViewController::quiteHoursEveningSwitchStateAction(QAbstractButton *sender)
{
    groupSwitch(eveningHours(), sender);
}

void SettingsViewController::quiteHoursNightSwitchStateAction(QAbstractButton *sender)
{
    groupSwitch(nightHours(), sender);
}

// A click on a single hour may complete or break its group, so the group boxes are worked out
// again: unchecking one hour of a full group unchecks the group's box as well.
void SettingsViewController::quietHoursChangeSomeDate(QAbstractButton *sender)
{
    setStateForButtonWithTag(tagOf(sender), checked(sender));
    quietHoursCeckStates();
}
