/*
 * Runs the world-clock page: a top row with the UTC time and buttons, the scrolled clock grid, and
 * a placeholder laid over the grid while it holds no clocks. The constructor builds and wires the
 * parts once, while showEvent and hideEvent start and stop the timers and the redraw observer, so
 * these rest while the page is hidden. The buttons reach the add-clock view, the converter and the
 * settings page through functions shared by all pages, which have to be set from outside. Changes
 * to the grid or the desktop clocks meet in colectionDidChange.
 */
#include "worldclock/WorldClockViewController.h"

#include "core/ColorHelpers.h"
#include "core/Notifications.h"
#include "platform/NotificationCenter.h"
#include "ui/Popover.h"
#include "ui/buttons/AddButton.h"
#include "ui/buttons/ListButton.h"
#include "ui/buttons/SampleTextButton.h"
#include "ui/theme/Ink.h"
#include "ui/controls/views/BottomTableFadeLine.h"
#include "ui/controls/views/FilledView.h"
#include "ui/controls/views/TopTableFadeLine.h"
#include "ui/theme/InterfaceColors.h"
#include "worldclock/CityTable.h"
#include "worldclock/ClockCollection.h"
#include "worldclock/WorldClockDesktopController.h"
#include "worldclock/ZoneTimeArithmetic.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// One holder for all pages, empty until set and created at first use. Handing out a reference lets
// the setter assign through it and the action call through it.
std::function<void(WorldClockViewController *)> &addClockOpener()
{
    static std::function<void(WorldClockViewController *)> open;
    return open;
}

std::function<void(WorldClockViewController *)> &converterOpener()
{
    static std::function<void(WorldClockViewController *)> open;
    return open;
}

std::function<QWidget *()> &settingsPageMaker()
{
    static std::function<QWidget *()> make;
    return make;
}

constexpr int gridWidth = 700;
// The label shows only hours and minutes; ten looks a second bring a new minute up within about a
// tenth of a second.
constexpr int utcIntervalMs = 100;
constexpr int goToTopDelayMs = 300;

// The settings' labels take the panels' label colour: the popover's own
// background where they read on it, else the preferences' side panel.
void colourSettingsPopover(Popover *popover)
{
    QColor background = InterfaceColors::worldClockPopoverBackgroundColor();
    if (contrastRatio(InterfaceColors::allLabelsColors(), background) < readableContrast) {
        background = InterfaceColors::preferencesLeftBackground();
        // Without transparency the contrast does not depend on what lies under the popover.
        background.setAlpha(255);
    }
    popover->setBackgroundColor(background);
    // The radios' captions draw in the palette's text colour.
    QPalette palette = popover->palette();
    palette.setColor(QPalette::Window, background);
    // The ink is worked out against the ground finally chosen, so this has to come after the swap
    // above.
    palette.setColor(QPalette::WindowText, Ink::on(background, InterfaceColors::allLabelsColors()));
    popover->setPalette(palette);
}

} // namespace

void WorldClockViewController::setOpenAddClock(std::function<void(WorldClockViewController *)> open)
{
    // addNewClockAction reads the holder at each call, so a new opener counts from the next click,
    // also for pages already built.
    addClockOpener() = std::move(open);
}

void WorldClockViewController::setOpenTimeConverter(std::function<void(WorldClockViewController *)> open)
{
    converterOpener() = std::move(open);
}

void WorldClockViewController::setSettingsPageMaker(std::function<QWidget *()> make)
{
    // Has to be set before a page first opens its settings: the popover gets its content once,
    // when it is made.
    settingsPageMaker() = std::move(make);
}

WorldClockViewController::WorldClockViewController(QWidget *parent)
    : QWidget(parent),
      m_scroller(new QScrollArea(this)),
      m_grid(new ClockCollection(m_scroller)),
      m_deleteLabel(new QLabel(QStringLiteral("Release outside the list to pin the clock on the desktop"), this)),
      m_noClocks(new FilledView(this)),
      m_noClocksText(new QLabel(QStringLiteral("No world clocks yet"), m_noClocks)),
      m_addFirst(new SampleTextButton(m_noClocks)),
      m_topLine(new TopTableFadeLine(this)),
      m_bottomLine(new BottomTableFadeLine(this)),
      m_addButton(new AddButton(this)),
      m_settingsButton(new ListButton(this)),
      m_differencesButton(new SampleTextButton(this)),
      m_utcTimeLabel(new QLabel(this)),
      m_utcTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("worldClockMenuItem"));
    m_addButton->setObjectName(QStringLiteral("addButton"));
    m_settingsButton->setObjectName(QStringLiteral("settingsButton"));
    m_differencesButton->setObjectName(QStringLiteral("worldClockDifferencesButton"));
    m_differencesButton->setTitle(QStringLiteral("Time converter"));
    m_differencesButton->setFixedWidth(120);
    m_utcTimeLabel->setObjectName(QStringLiteral("utcTimeLabel"));
    m_utcTimeLabel->setStyleSheet(QStringLiteral("font-size: 14px;"));
    m_deleteLabel->setObjectName(QStringLiteral("deleteLabel"));
    m_deleteLabel->setAlignment(Qt::AlignCenter);
    m_topLine->setFixedHeight(5);
    m_bottomLine->setFixedHeight(5);

    // The scroll view's frame is the grid's inside: a clock released outside
    // it goes to the desktop.
    m_scroller->setObjectName(QStringLiteral("scroller"));
    m_scroller->setFrameShape(QFrame::NoFrame);
    m_scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The grid is worked with the pointer; the frame around it would be a
    // focus stop that shows nothing.
    m_scroller->setFocusPolicy(Qt::NoFocus);
    // The grid keeps its own size instead of being stretched to the viewport; placePlaceholder
    // relies on its width.
    m_scroller->setWidgetResizable(false);
    m_scroller->setStyleSheet(
        QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    m_scroller->viewport()->setAutoFillBackground(false);
    // Room for the scroll bar is added, so it does not cut into the grid's 700.
    m_scroller->setMaximumWidth(gridWidth + m_scroller->verticalScrollBar()->sizeHint().width());
    m_grid->setDeleteMesage(m_deleteLabel);
    QSizePolicy keepRoom = m_deleteLabel->sizePolicy();
    // The hint keeps its room while hidden. If showing it shrank the scroller, the frame that
    // decides whether a clock is released outside would move in mid-drag.
    keepRoom.setRetainSizeWhenHidden(true);
    m_deleteLabel->setSizePolicy(keepRoom);
    // With the grid as context the call is dropped if the grid is destroyed within the delay.
    QTimer::singleShot(goToTopDelayMs, m_grid, &ClockCollection::goToTop);

    m_noClocks->setObjectName(QStringLiteral("noWorldClocksAdded"));
    m_noClocks->setCornerRadius(8);
    m_noClocksText->setAlignment(Qt::AlignCenter);
    m_noClocksText->setWordWrap(true);
    m_addFirst->setObjectName(QStringLiteral("addAFirstClockButton"));
    m_addFirst->setTitle(QStringLiteral("Add a first clock"));
    m_addFirst->setFixedWidth(140);
    auto *placeholderLayout = new QVBoxLayout(m_noClocks);
    placeholderLayout->addStretch(1);
    placeholderLayout->addWidget(m_noClocksText);
    placeholderLayout->addWidget(m_addFirst, 0, Qt::AlignHCenter);
    placeholderLayout->addStretch(1);

    auto *top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(m_utcTimeLabel);
    top->addStretch(1);
    top->addWidget(m_differencesButton);
    top->addWidget(m_settingsButton);
    top->addWidget(m_addButton);

    auto *centre = new QHBoxLayout;
    centre->addStretch(1);
    // The scroller takes nearly all the width until it reaches its maximum; beyond that the two
    // stretches share the rest evenly and keep it centred.
    centre->addWidget(m_scroller, 100);
    centre->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(30, 40, 30, 16);
    layout->setSpacing(8);
    layout->addLayout(top);
    layout->addWidget(m_topLine);
    layout->addLayout(centre, 1);
    layout->addWidget(m_bottomLine);
    layout->addWidget(m_deleteLabel);

    // Tab reads the page as the eye does: the top row left to right, then
    // the grid or, without clocks, the placeholder's button.
    setTabOrder(m_differencesButton, m_settingsButton);
    setTabOrder(m_settingsButton, m_addButton);
    // Qt orders no widget that takes no focus, as the grid without clocks:
    // the placeholder's button follows Add in any case.
    setTabOrder(m_addButton, m_addFirst);
    // For a focusable grid these two calls yield Add, grid, placeholder's button.
    setTabOrder(m_addButton, m_grid);
    setTabOrder(m_grid, m_addFirst);

    connect(m_addButton, &AddButton::actionSent, this, &WorldClockViewController::addNewClockAction);
    connect(m_addFirst, &SampleTextButton::actionSent, this, &WorldClockViewController::addNewClockAction);
    connect(m_settingsButton, &ListButton::actionSent, this, &WorldClockViewController::settingWorldClockAction);
    connect(m_differencesButton, &SampleTextButton::actionSent, this,
            &WorldClockViewController::showWorldClockDifferencesAction);
    connect(m_grid, &ClockCollection::colectionDidChange, this, &WorldClockViewController::colectionDidChange);
    connect(m_utcTimer, &QTimer::timeout, this, &WorldClockViewController::updateUTCTimeValue);
    m_utcTimer->setInterval(utcIntervalMs);

    NotificationCenter &center = NotificationCenter::defaultCenter();
    // These three observers live as long as the page, so a style change or an add request also
    // reaches it while hidden. Their handlers capture this, which is why the destructor removes
    // them.
    center.addObserver(this, QString::fromLatin1(InterfaceColorNotification::worldClockInterface),
                       [this](const Notification &) { updateWorldClockColors(); });
    center.addObserver(this, openAddANewWorldClockInterfaceNotificationvj,
                       [this](const Notification &) { addNewClockAction(); });
    // The placeholder's text counts desktop clocks, so it can go stale without any change in the
    // grid.
    center.addObserver(this, desktopWorldClocksStored, [this](const Notification &) { colectionDidChange(); });

    updateWorldClockColors();
    updateUTCTimeValue();
    colectionDidChange();
}

WorldClockViewController::~WorldClockViewController()
{
    NotificationCenter::defaultCenter().removeObserver(this);
    // The cities are read again, in the background, the next time it shows.
    CityTable::release();
}

QString WorldClockViewController::utcTimeText()
{
    const ZoneTimeArithmetic::HourAndMinute utc = ZoneTimeArithmetic::zoneHourAndMinute(QStringLiteral("UTC"));
    return QStringLiteral("UTC Time: ") + QString::asprintf("%02d:%02d", utc.hour, utc.minute);
}

void WorldClockViewController::updateUTCTimeValue()
{
    const QString text = utcTimeText();
    // Setting the label only when the text differs spares it needless work at each tick.
    if (m_utcTimeLabel->text() != text)
        m_utcTimeLabel->setText(text);
}

void WorldClockViewController::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The add-clock view searches the cities: read them while the page shows.
    CityTable::loadInBackground();
    m_grid->goToTop();
    NotificationCenter &center = NotificationCenter::defaultCenter();
    // Removed first, so a second showing without a hide between does not register the handler
    // twice.
    center.removeObserver(this, wrldClockNotificationRedrawAllClocks);
    center.addObserver(this, wrldClockNotificationRedrawAllClocks, [this](const Notification &) { redrawClocks(); });
    // Makes up for redraw requests that came while the page was hidden and had no observer for
    // them.
    redrawClocks();
    m_grid->startRefreshTimers();
    updateUTCTimeValue();
    m_utcTimer->start();
    // The style may have changed while the page was away.
    updateWorldClockColors();
    colectionDidChange();
}

void WorldClockViewController::hideEvent(QHideEvent *event)
{
    // Only the redraw observer goes; the ones from the constructor stay.
    NotificationCenter::defaultCenter().removeObserver(this, wrldClockNotificationRedrawAllClocks);
    m_grid->stopRefreshTimers();
    m_utcTimer->stop();
    QWidget::hideEvent(event);
}

void WorldClockViewController::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The placeholder is in no layout, so it must follow each resize by hand.
    placePlaceholder();
}

void WorldClockViewController::placePlaceholder()
{
    // Over the grid's place, as wide as the grid itself.
    const QRect area = m_scroller->geometry();
    // The scroller can be wider than the grid, by the scroll bar's room for instance, and the
    // smaller width wins.
    const int w = std::min(area.width(), m_grid->width());
    m_noClocks->setGeometry(area.x(), area.y(), w, area.height());
    // Raised so that its button, and not the grid below, gets the pointer.
    m_noClocks->raise();
}

void WorldClockViewController::colectionDidChange()
{
    // Only the grid's own list decides whether the placeholder shows; desktop clocks just change
    // its wording.
    const bool empty = m_grid->clocksInfo().isEmpty();
    // The keyboard stays on the page when the last clock goes or the first
    // comes: the placeholder's button and the grid take each other's turn.
    const bool gridHadFocus = m_grid->hasFocus();
    // Both focus answers are taken before setVisible, because Qt moves the focus on when the
    // widget holding it is hidden.
    const bool placeholderHadFocus = m_noClocks->isAncestorOf(QApplication::focusWidget());
    // Clocks on the desktop are world clocks too: the placeholder counts them.
    const qsizetype onDesktop = WorldClockDesktopController::desktopClockInfos().size();
    m_noClocksText->setText(onDesktop == 0 ? QStringLiteral("No world clocks yet")
                            : onDesktop == 1
                                ? QStringLiteral("1 world clock on the desktop, none in this list yet")
                                : QStringLiteral("%1 world clocks on the desktop, none in this list yet").arg(onDesktop));
    m_noClocks->setVisible(empty);
    placePlaceholder();
    // Comes after setVisible, as a hidden widget cannot take the focus. When the focus was
    // elsewhere it is left there.
    if (empty && gridHadFocus)
        m_addFirst->setFocus(Qt::OtherFocusReason);
    else if (!empty && placeholderHadFocus)
        m_grid->setFocus(Qt::OtherFocusReason);
}

void WorldClockViewController::redrawClocks()
{
    m_grid->redrawClocks();
}

void WorldClockViewController::updateWorldClockColors()
{
    m_topLine->setColor(InterfaceColors::worldClockTopAndBotopmLinesColor());
    m_bottomLine->setColor(InterfaceColors::worldClockTopAndBotopmLinesColor());
    const QColor buttons = InterfaceColors::worldClockAddAndSettingsAndOtherButtonsColor();
    m_addButton->setColor(buttons);
    m_settingsButton->setColor(buttons);
    m_differencesButton->setTextColor(buttons);
    m_addFirst->setTextColor(buttons);
    // Its focus mark reads on the placeholder's dimmed panel.
    m_addFirst->setFocusGround(m_noClocks->backgroundColor());
    // The name keeps the alpha, as #AARRGGBB, so a see-through colour stays so in the style sheet.
    const QString utc = InterfaceColors::worldClockUtcTimeColor().name(QColor::HexArgb);
    // A new sheet replaces the old one whole, so the font size has to be given again.
    m_utcTimeLabel->setStyleSheet(QStringLiteral("font-size: 14px; color: %1;").arg(utc));
    const QString message = InterfaceColors::worldClockDeleteInfoLabelColor().name(QColor::HexArgb);
    m_deleteLabel->setStyleSheet(QStringLiteral("font-size: 13px; color: %1;").arg(message));
    // A quiet white on the dimmed panel, unless the style's page is too light
    // for it to read there.
    const QColor under = composedOver(m_noClocks->backgroundColor(), InterfaceColors::preferencesCenterBackground());
    const QString quiet = Ink::on(under, QColor(255, 255, 255, 170)).name(QColor::HexArgb);
    m_noClocksText->setStyleSheet(
        QStringLiteral("color: %1; background: transparent; font-size: 18px;").arg(quiet));
}

void WorldClockViewController::addNewClockAction()
{
    // The open view is found by its object name among the page's direct children, so a second
    // click or notification does nothing. The opener has to give its view that name and this
    // parent, or views would pile up.
    if (findChild<QWidget *>(QLatin1String(addClockViewName), Qt::FindDirectChildrenOnly))
        return;
    if (addClockOpener())
        addClockOpener()(this);
}

void WorldClockViewController::showWorldClockDifferencesAction()
{
    // Guards the converter alone: an open add-clock view does not hold it back.
    if (findChild<QWidget *>(QLatin1String(converterViewName), Qt::FindDirectChildrenOnly))
        return;
    if (converterOpener())
        converterOpener()(this);
}

void WorldClockViewController::settingWorldClockAction()
{
    // The button toggles: a shown popover closes, a hidden one is shown again with the content it
    // had, and the first click builds it.
    if (m_settingsPopover && m_settingsPopover->isShown()) {
        m_settingsPopover->close();
        return;
    }
    if (!m_settingsPopover) {
        m_settingsPopover = new Popover(QStringLiteral("settingWorldClock"), this);
        if (settingsPageMaker())
            m_settingsPopover->setContentViewController(settingsPageMaker()());
        // Its ground and the palette are kept: a switch of style while it
        // shows must repaint both.
        Popover *popover = m_settingsPopover;
        Ink::follow(popover, [popover] { colourSettingsPopover(popover); });
    }
    // The button's and the window's rectangles are both in screen coordinates, so the popover can
    // be placed from the two together.
    const QRect anchor(m_settingsButton->mapToGlobal(QPoint(0, 0)), m_settingsButton->size());
    m_settingsPopover->showRelativeToRect(anchor, window()->geometry());
}
