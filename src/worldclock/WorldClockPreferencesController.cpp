/*
 * Shows the world-clock settings and carries them between the stored defaults, the controls and
 * the global variables that drawing code reads. Each time the page is shown, viewWillAppear()
 * takes the stored values into the controls and globals. A click goes the other way: the handler
 * reads its control and stores the new value, and the style, indicator and format handlers also
 * set a global. The tray setting is stored at once too, but its item may have to wait until the
 * popup holding this page hides, which eventFilter() watches for.
 */
#include "worldclock/WorldClockPreferencesController.h"

#include "core/Globals.h"
#include "core/Notifications.h"
#include "platform/NotificationCenter.h"
#include "platform/StatusItemHost.h"
#include "platform/UserDefaults.h"
#include "ui/controls/layout/PanelRows.h"
#include "ui/buttons/PopUpBorderedButton.h"
#include "ui/buttons/RadioButton.h"
#include "ui/buttons/RoundCheckBoxButton.h"
#include "ui/controls/text/UnifiedTextField.h"
#include "ui/controls/text/UnifiedTextFieldTitle.h"
#include "ui/windows/AppCommands.h"

#include <QDebug>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// The radios carry their stored value under this property: 0 for text, 1 for icon.
const char *const tagProperty = "tag";

using PanelRows::caption;
using PanelRows::setChecked;

UserDefaults &defaults()
{
    return UserDefaults::standard();
}

// The global has to be set before this is posted, since clocks take it from there when they draw.
void redrawAllClocks()
{
    NotificationCenter::defaultCenter().post(wrldClockNotificationRedrawAllClocks);
}

} // namespace

WorldClockPreferencesController::WorldClockPreferencesController(QWidget *parent)
    : QWidget(parent),
      m_clockStyle(new PopUpBorderedButton(this)),
      m_dayNightIndicatorString(new RadioButton(QStringLiteral("Text"), this)),
      m_dayNightIndicatorIcon(new RadioButton(QStringLiteral("Icon"), this)),
      m_use24HoursTimeFormatButton(new RoundCheckBoxButton(this)),
      m_placeWorldClockOnStatusBar(new RoundCheckBoxButton(this))
{
    setObjectName(QStringLiteral("settingWorldClock"));
    m_clockStyle->setObjectName(QStringLiteral("clockStyle"));
    // The order of the titles matters: the index of the chosen one is what gets stored as the
    // style, and viewWillAppear() uses it to find the title again.
    m_clockStyle->setButtonTitles(styleTitles().join(QLatin1Char('|')));
    m_dayNightIndicatorString->setObjectName(QStringLiteral("dayNightIndicatorString"));
    m_dayNightIndicatorString->setProperty(tagProperty, 0);
    m_dayNightIndicatorIcon->setObjectName(QStringLiteral("dayNightIndicatorIcon"));
    m_dayNightIndicatorIcon->setProperty(tagProperty, 1);
    m_use24HoursTimeFormatButton->setObjectName(QStringLiteral("use24HoursTimeFormatButton"));
    m_placeWorldClockOnStatusBar->setObjectName(QStringLiteral("placeWorldClockOnStatusBar"));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 16);
    column->setSpacing(10);
    auto *title = new UnifiedTextFieldTitle(this);
    title->setText(QStringLiteral("World clock"));
    column->addWidget(title);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);
    grid->setColumnMinimumWidth(0, 130);
    grid->addWidget(caption(QStringLiteral("Clock style"), this), 0, 0);
    grid->addWidget(m_clockStyle, 0, 1, Qt::AlignLeft);
    grid->addWidget(caption(QStringLiteral("Day/night indicator"), this), 1, 0);
    auto *radios = new QHBoxLayout;
    radios->setSpacing(16);
    radios->addWidget(m_dayNightIndicatorString);
    radios->addWidget(m_dayNightIndicatorIcon);
    radios->addStretch(1);
    grid->addLayout(radios, 1, 1);
    column->addLayout(grid);

    auto switchRow = [this, column](RoundCheckBoxButton *box, const QString &text) {
        auto *row = new QHBoxLayout;
        row->setSpacing(8);
        row->addWidget(box);
        row->addWidget(caption(text, this));
        row->addStretch(1);
        column->addLayout(row);
    };
    switchRow(m_use24HoursTimeFormatButton, QStringLiteral("Use the 24-hour format"));
    switchRow(m_placeWorldClockOnStatusBar, QStringLiteral("Show world clocks in the tray"));
    column->addStretch(1);

    // The handlers hang on clicked(), which Qt sends for a click but not for a checked state set
    // in code, so filling the controls in viewWillAppear() does not write the settings back.
    connect(m_clockStyle, &QAbstractButton::clicked, this, [this] { changeClockStyleAction(m_clockStyle); });
    for (RadioButton *radio : {m_dayNightIndicatorString, m_dayNightIndicatorIcon})
        connect(radio, &QAbstractButton::clicked, this, [this, radio] { changeDayNightIndicatorAction(radio); });
    connect(m_use24HoursTimeFormatButton, &QAbstractButton::clicked, this,
            [this] { changeTimeFormatAction(m_use24HoursTimeFormatButton); });
    connect(m_placeWorldClockOnStatusBar, &QAbstractButton::clicked, this,
            [this] { placeWorldClockOnStatusBarAction(m_placeWorldClockOnStatusBar); });
}

int WorldClockPreferencesController::tagOf(const QObject *control)
{
    if (!control)
        return -1;
    const QVariant tag = control->property(tagProperty);
    // An invalid variant would turn into 0, which is the tag of the text radio, so a control
    // without a tag is told apart here and gives -1.
    return tag.isValid() ? tag.toInt() : -1;
}

void WorldClockPreferencesController::viewWillAppear()
{
    const qint64 style = defaults().integerForKey(kClockStyleForWorldClock());
    // A style outside the three is left for what it is, in the page and in
    // the faces; the stored value is not corrected.
    if (style >= 0 && style <= 2) {
        // The range was checked on the 64-bit value, before the narrowing to int, so a huge stored
        // number cannot wrap into a valid style.
        worldClockStyle = int(style);
        m_clockStyle->setTitle(styleTitles().at(int(style)));
    }

    const qint64 indicator = defaults().integerForKey(kDayNightIndicatorWorldClock());
    if (indicator == 0 || indicator == 1) {
        // Both radios are set explicitly: they are exclusive only while one of
        // them is checked.
        m_dayNightIndicatorString->setAutoExclusive(false);
        // Qt refuses to uncheck the checked button of an auto-exclusive group. With the text radio
        // taken out of the group, a change from icon to text can uncheck the icon radio first and
        // check the text radio after it.
        setChecked(m_dayNightIndicatorIcon, indicator == 1);
        setChecked(m_dayNightIndicatorString, indicator == 0);
        m_dayNightIndicatorString->setAutoExclusive(true);
        worldClockDayNightAsIcon = indicator == 1;
    }

    // Only a stored 1 means 24 hours; 0 or another number gives the 12-hour format. The global
    // holds the opposite of the stored setting, here and in changeTimeFormatAction().
    const bool twentyFourHours = defaults().integerForKey(kUse24HoursFormatForWorldClock()) == 1;
    setChecked(m_use24HoursTimeFormatButton, twentyFourHours);
    worldClockUses12HourFormat = !twentyFourHours;

    setChecked(m_placeWorldClockOnStatusBar, defaults().boolForKey(kPlaceWorldClockOnStatusBar()));
}

// The sender is used without a check and must not be null, unlike in the handlers for the two
// switches.
void WorldClockPreferencesController::changeClockStyleAction(PopUpBorderedButton *sender)
{
    qInfo().noquote() << QStringLiteral("Change world clock style: ") + sender->title();
    const int index = sender->indexOfSelectedItem();
    if (index >= 0 && index <= 2)
        worldClockStyle = index;
    redrawAllClocks();
    defaults().setInteger(kClockStyleForWorldClock(), index);
}

void WorldClockPreferencesController::changeDayNightIndicatorAction(QAbstractButton *sender)
{
    // A tag other than 0 and 1 leaves the global as it was.
    const int tag = tagOf(sender);
    if (tag == 1)
        worldClockDayNightAsIcon = true;
    else if (tag == 0)
        worldClockDayNightAsIcon = false;
    redrawAllClocks();
    defaults().setInteger(kDayNightIndicatorWorldClock(), tag);
}

void WorldClockPreferencesController::changeTimeFormatAction(QAbstractButton *sender)
{
    // Nothing is redrawn here: the clocks and texts take the format at their
    // next draw or fill.
    const bool on = sender && sender->isChecked();
    worldClockUses12HourFormat = !on;
    defaults().setInteger(kUse24HoursFormatForWorldClock(), on ? 1 : 0);
}

void WorldClockPreferencesController::placeWorldClockOnStatusBarAction(QAbstractButton *sender)
{
    const bool on = sender && sender->isChecked();
    // Stored before anything is placed, because placeStatusItem() reads the setting back instead
    // of being told it. If the switch is clicked several times before the popup closes, the last
    // state counts.
    defaults().setBool(kPlaceWorldClockOnStatusBar(), on);
    // A tray host that embeds or drops an icon ends the popup this page is
    // shown in: the item follows the setting once the popover closes.
    QWidget *shownIn = window();
    // Qt::Popup is more than one bit, 0x9, and includes the Qt::Window bit 0x1. A dialog, 0x3,
    // shares that bit, so a test for a nonzero result would take it for a popup; comparing with
    // the whole value does not.
    if (shownIn != this && shownIn->isVisible() && (shownIn->windowFlags() & Qt::Popup) == Qt::Popup) {
        // The filter goes on with the first waiting click only; later ones find it in place.
        if (!m_statusItemPending)
            shownIn->installEventFilter(this);
        m_statusItemPending = true;
        return;
    }
    placeStatusItem();
}

void WorldClockPreferencesController::placeStatusItem()
{
    m_statusItemPending = false;
    // Making the items again adds the world-clock item, new, with the image
    // "BlackAndWhiteStatusIcon" asks for now.
    if (defaults().boolForKey(kPlaceWorldClockOnStatusBar()))
        AppCommands::shared().callUpdateStatusItems();
    else
        AppCommands::shared().callRemoveStatusItem(StatusItemHost::Item::WorldClock);
}

bool WorldClockPreferencesController::eventFilter(QObject *watched, QEvent *event)
{
    // The filter is taken off before the item is placed, so one closing places it once and later
    // closings do nothing until the switch is clicked again. The event is passed on, and the popup
    // hides as usual.
    if (m_statusItemPending && watched == window() && event->type() == QEvent::Hide) {
        watched->removeEventFilter(this);
        placeStatusItem();
    }
    return QWidget::eventFilter(watched, event);
}

void WorldClockPreferencesController::showEvent(QShowEvent *event)
{
    // Runs before the page is painted, so the controls never show old values first. It runs at
    // each showing and so picks up settings changed elsewhere meanwhile.
    viewWillAppear();
    QWidget::showEvent(event);
}
