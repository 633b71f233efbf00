#include "app/CustomAppMenu.h"

#include "app/AppDelegate.h"
#include "core/Globals.h"
#include "core/WebAddresses.h"
#include "platform/UserDefaults.h"
#include "platform/WebBrowser.h"
#include "ui/Popover.h"
#include "ui/buttons/KeyboardRows.h"
#include "ui/controls/navigation/CustomMenuItem.h"
#include "ui/controls/views/FilledView.h"
#include "ui/icons/CustomAppMenuIcon.h"
#include "ui/windows/AppWindows.h"
#include "ui/windows/WindowHelpers.h"
#include "ui/windows/WindowPlacement.h"
#include "ui/theme/Ink.h"
#include "worldclock/WorldClockDesktopController.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>

#include <algorithm>

namespace {

constexpr int rowHeight = 30;
constexpr int iconSize = 16;
constexpr int textLeft = 42;
constexpr int margin = 8;

// Glyph kinds of the menu's icon view.
enum IconType { gear = 0, centreClock = 1, arrangeLayers = 3, power = 5, lockedPadlock = 6, unlockedPadlock = 7,
                star = 8 };

void closeMenuPopover()
{
    if (statusMenuPopover().isShown())
        statusMenuPopover().close();
}

QString lockCaption(bool anchored)
{
    return anchored ? QCoreApplication::translate("CustomAppMenu", "Unlock position", "Right mouse down menu option")
                    : QCoreApplication::translate("CustomAppMenu", "Lock position", "Right mouse down menu option");
}

// Between a caption and the keys on its right.
constexpr int keysGap = 16;

QWidget *separator(QWidget *parent, int y, int width)
{
    auto *line = new QWidget(parent);
    line->setGeometry(margin + 4, y, width - 2 * (margin + 4), 1);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, QColor(0, 0, 0, 28));
    line->setPalette(palette);
    return line;
}

void setTextColor(QLabel *label, const QColor &color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

} // namespace

CustomAppMenu::CustomAppMenu(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CustomAppMenu"));
    // Wide enough that the desktop clocks' caption ends well before its keys
    // begin, in whatever font and length the keys are named.
    const QString desktopCaption = QStringLiteral("Desktop world clock");
    const QString keysText = WorldClockDesktopController::nextClockKeys().toString(QKeySequence::NativeText);
    const QFontMetrics metrics(font());
    m_width = std::max(menuWidth, textLeft + metrics.horizontalAdvance(desktopCaption) + keysGap +
                                      metrics.horizontalAdvance(keysText) + 2 * margin);
    m_panel = new FilledView(this);
    m_panel->setCornerRadius(0);
    // The icons read as marks on what the menu paints.
    Ink::setGround(m_panel, popoverBackgroundColor());

    int y = margin;
    addRow(QStringLiteral("preferencesRow"), gear, QStringLiteral("Preferences…"), &CustomAppMenu::openPreferencesWindow,
           y);
    separator(m_panel, y + 3, m_width);
    y += 7;

    auto *heading = new QLabel(QStringLiteral("Clock window"), m_panel);
    QFont small = heading->font();
    small.setPixelSize(11);
    heading->setFont(small);
    // Quieter than the rows, yet read on the menu.
    setTextColor(heading, Ink::on(popoverBackgroundColor(), QColor(0x8a, 0x8a, 0x8a)));
    heading->setGeometry(textLeft, y, m_width - textLeft, 20);
    auto *arrange = new CustomAppMenuIcon(m_panel);
    arrange->setType(arrangeLayers);
    arrange->setGeometry(14, y + 2, iconSize, iconSize);
    y += 20;

    m_levelOnTopLabel = addRow(QStringLiteral("levelOnTopRow"), -1, QStringLiteral("Above all windows"),
                               &CustomAppMenu::arrangeClockOnTop, y)
                            ->findChild<QLabel *>();
    m_levelNormalLabel = addRow(QStringLiteral("levelNormalRow"), -1, QStringLiteral("Among other windows"),
                                &CustomAppMenu::arrangeClockNormal, y)
                             ->findChild<QLabel *>();
    m_levelBehindLabel = addRow(QStringLiteral("levelBehindRow"), -1, QStringLiteral("Behind all windows"),
                                &CustomAppMenu::arrangeClockBehind, y)
                             ->findChild<QLabel *>();
    separator(m_panel, y + 3, m_width);
    y += 7;

    addRow(QStringLiteral("centerRow"), centreClock, QStringLiteral("Center clock"), &CustomAppMenu::centerClockAction,
           y);
    CustomMenuItem *lock = addRow(QStringLiteral("lockRow"), unlockedPadlock, lockCaption(false),
                                    &CustomAppMenu::changeLockStateForClock, y);
    m_lockOrUnlockLabel = lock->findChild<QLabel *>();
    m_lockOrUnlockIcon = lock->findChild<CustomAppMenuIcon *>();
    // The desktop world clocks are in no window list: the menu names the
    // keys that reach them from any window of the program.
    CustomMenuItem *desktopClocks =
        addRow(QStringLiteral("desktopClocksRow"), -1, desktopCaption, &CustomAppMenu::nextDesktopClockAction, y);
    auto *keys = new QLabel(keysText, desktopClocks);
    keys->setObjectName(QStringLiteral("keys"));
    keys->setGeometry(textLeft, 0, m_width - textLeft - 2 * margin, rowHeight);
    keys->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTextColor(keys, m_labelColor);
    separator(m_panel, y + 3, m_width);
    y += 7;

    addRow(QStringLiteral("rateRow"), star, QStringLiteral("Rate Tempelo PRO"), &CustomAppMenu::rateHoroluxAction, y);
    addRow(QStringLiteral("quitRow"), power, QStringLiteral("Quit Tempelo PRO"), &CustomAppMenu::quitAction, y);
    y += margin;

    setFixedSize(m_width, y);
    m_panel->setGeometry(rect());
    highlightLevel(LevelCaption::Normal);
}

CustomMenuItem *CustomAppMenu::addRow(const QString &name, int iconType, const QString &caption,
                                        void (CustomAppMenu::*action)(), int &y)
{
    auto *row = new CustomMenuItem(m_panel);
    row->setObjectName(name);
    // The bar at the row's edge shows only as the gap a slid row leaves.
    row->setHoverColor(popoverBackgroundColor());
    row->setBackgroundColor(popoverBackgroundColor());
    row->setGeometry(0, y, m_width, rowHeight);
    if (iconType >= 0) {
        auto *icon = new CustomAppMenuIcon(row);
        icon->setType(iconType);
        icon->setGeometry(14, (rowHeight - iconSize) / 2, iconSize, iconSize);
    }
    auto *label = new QLabel(caption, row);
    label->setGeometry(textLeft, 0, m_width - textLeft - margin, rowHeight);
    setTextColor(label, m_labelColor);
    connect(row, &CustomMenuItem::triggered, this, action);
    y += rowHeight;
    return row;
}

CustomMenuItem *CustomAppMenu::row(const QString &name) const
{
    return findChild<CustomMenuItem *>(name);
}

void CustomAppMenu::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    viewWillAppear();
    // The keys of a popover go to its focus, the popover itself when none:
    // the panel takes them so that the arrows find the rows.
    if (!focusWidget())
        setFocus(Qt::PopupFocusReason);
}

void CustomAppMenu::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // The panel is kept: a row lit by the keyboard must not show lit at the next opening.
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
}

void CustomAppMenu::highlightFirstRow()
{
    KeyboardRows::focusEnd<CustomMenuItem>(m_panel, true, Qt::PopupFocusReason);
}

void CustomAppMenu::keyPressEvent(QKeyEvent *event)
{
    // The arrows reach the panel only while no row has the focus: they move
    // on from the row under the pointer, else into the first or the last.
    const QList<CustomMenuItem *> rows = KeyboardRows::rowsOf<CustomMenuItem>(m_panel);
    const auto hovered =
        std::find_if(rows.begin(), rows.end(), [](const CustomMenuItem *row) { return row->isHover(); });
    if (KeyboardRows::stepInto<CustomMenuItem>(m_panel, hovered == rows.end() ? nullptr : *hovered, event)) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CustomAppMenu::viewWillAppear()
{
    m_panel->setBackgroundColor(popoverBackgroundColor());
    m_panel->update();
    showLockState();
    showDesktopClocksState();
    highlightLevel(captionForLevel(clockWindowLevel(currentClockWindowController())));
}

CustomAppMenu::LevelCaption CustomAppMenu::captionForLevel(qint64 level)
{
    if (level == clockWindowLevelAbove)
        return LevelCaption::OnTop;
    if (level == clockWindowLevelBehind)
        return LevelCaption::Behind;
    return LevelCaption::Normal;
}

void CustomAppMenu::highlightLevel(LevelCaption caption)
{
    setTextColor(m_levelOnTopLabel, caption == LevelCaption::OnTop ? m_selectedLevelColor : m_labelColor);
    setTextColor(m_levelNormalLabel, caption == LevelCaption::Normal ? m_selectedLevelColor : m_labelColor);
    setTextColor(m_levelBehindLabel, caption == LevelCaption::Behind ? m_selectedLevelColor : m_labelColor);
}

void CustomAppMenu::showLockState()
{
    m_lockOrUnlockLabel->setText(lockCaption(clockIsAnchored));
    m_lockOrUnlockIcon->setType(clockIsAnchored ? lockedPadlock : unlockedPadlock);
}

void CustomAppMenu::showDesktopClocksState()
{
    // With no desktop world clock the row has nothing to reach: switched
    // off, read as such, and passed by the arrows as every switched-off row.
    const bool reachable = WorldClockDesktopController::hasClockToReach();
    CustomMenuItem *desktopClocks = row(QStringLiteral("desktopClocksRow"));
    if (desktopClocks->hasFocus() && !reachable)
        desktopClocks->clearFocus();
    desktopClocks->setEnabled(reachable);
    const QColor ink = Ink::on(popoverBackgroundColor(), m_labelColor, Ink::Kind::Text,
                               reachable ? Ink::State::Normal : Ink::State::SwitchedOff);
    for (QLabel *label : desktopClocks->findChildren<QLabel *>())
        setTextColor(label, ink);
}

void CustomAppMenu::openPreferencesWindow()
{
    closeMenuPopover();
    if (AppDelegate *delegate = AppDelegate::shared())
        delegate->showPreferencesWindow();
}

void CustomAppMenu::arrangeClock(qint64 level)
{
    highlightLevel(captionForLevel(level));
    closeMenuPopover();
    if (QWidget *window = currentClockWindowController())
        setClockWindowLevel(window, level);
    UserDefaults::standard().setInteger(QStringLiteral("ClockWindowLevelKey"), level);
}

void CustomAppMenu::arrangeClockOnTop()
{
    arrangeClock(clockWindowLevelAbove);
}

void CustomAppMenu::arrangeClockNormal()
{
    arrangeClock(clockWindowLevelNormal);
}

void CustomAppMenu::arrangeClockBehind()
{
    arrangeClock(clockWindowLevelBehind);
}

void CustomAppMenu::centerClockAction()
{
    closeMenuPopover();
    saveUsersClockWindowOrigin();
    QWidget *window = currentClockWindowController();
    if (!window)
        return;
    centreOnScreen(window);
    // A clock the window manager closed (Alt+F4) is only hidden: it comes back here.
    if (window->isHidden() || window->isMinimized())
        bringToFront(window);
}

void CustomAppMenu::changeLockStateForClock()
{
    clockIsAnchored = !clockIsAnchored;
    UserDefaults::standard().setBool(QStringLiteral("ClockIsAchoredOnDesktop"), clockIsAnchored);
    showLockState();
    closeMenuPopover();
}

// There is no application store to rate in: the product's page stands in.
// The menu goes as the browser comes up, as after every other row: left
// open, it would hold the keyboard and take the user's next Esc.
void CustomAppMenu::rateHoroluxAction()
{
    closeMenuPopover();
    WebBrowser::openOrNotify(WebAddresses::appPage());
}

void CustomAppMenu::nextDesktopClockAction()
{
    closeMenuPopover();
    WorldClockDesktopController::giveKeyboardToNextClock();
}

void CustomAppMenu::quitAction()
{
    closeMenuPopover();
    if (AppDelegate *delegate = AppDelegate::shared())
        delegate->requestQuit();
}
