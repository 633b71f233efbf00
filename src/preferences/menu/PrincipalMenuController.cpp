/*
 * Lays the five entries out in a column and supplies their colours and label switch. Everything is
 * pushed by resetProperties(), which runs at construction, on each paint and when label visibility
 * changes. The entries' setters ignore values they already have, and this is what lets a paint
 * call it without setting off endless repaints.
 */
#include "preferences/menu/PrincipalMenuController.h"

#include "core/Notifications.h"
#include "platform/NotificationCenter.h"
#include "preferences/menu/AlarmsMenuItem.h"
#include "preferences/menu/BreakTimeMenuItem.h"
#include "preferences/menu/CustomizeMenuItem.h"
#include "preferences/menu/SettingsMenuItem.h"
#include "preferences/menu/WorldClockMenuItem.h"
#include "ui/theme/InterfaceColors.h"

#include <QVBoxLayout>

namespace {
// One value shared by every menu, made at first use; the setter writes through the returned
// reference.
qreal &insetValue()
{
    static qreal inset = 9.0;
    return inset;
}
} // namespace

qreal PrincipalMenuController::insetTrackingAreaValue()
{
    return insetValue();
}

void PrincipalMenuController::setInsetTrackingAreaValue(qreal inset)
{
    insetValue() = inset;
}

// The entries are created in menu order, which is also their order as children; the arrow keys in
// PrincipalMenuItem walk them that way. Members are initialised in the order of their declaration,
// so reordering them in the class would change the keyboard path.
PrincipalMenuController::PrincipalMenuController(QWidget *parent)
    : QWidget(parent),
      m_customize(new CustomizeMenuItem(this)),
      m_alarms(new AlarmsMenuItem(this)),
      m_worldClock(new WorldClockMenuItem(this)),
      m_breakTime(new BreakTimeMenuItem(this)),
      m_settings(new SettingsMenuItem(this))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    for (PrincipalMenuItem *item : items()) {
        item->setFixedSize(item->sizeHint());
        column->addWidget(item, 0, Qt::AlignHCenter);
    }
    // Takes up the spare height, so the entries stay together at the top.
    column->addStretch(1);

    resetProperties();
    NotificationCenter &center = NotificationCenter::defaultCenter();
    center.addObserver(this, QString::fromUtf8(InterfaceColorNotification::iconsSelection),
                       [this](const Notification &) { update(); });
    center.addObserver(this, QString::fromUtf8(InterfaceColorNotification::icons),
                       [this](const Notification &) { update(); });
    center.addObserver(this, notificationUpdateLabelsVisibility,
                       [this](const Notification &) { updateLabelsVisibility(); });
}

QColor PrincipalMenuController::color() const
{
    return InterfaceColors::leftMenuIconColor();
}

QColor PrincipalMenuController::selectedColor() const
{
    return InterfaceColors::leftMenuIconSelectionColor();
}

std::array<PrincipalMenuItem *, 5> PrincipalMenuController::items() const
{
    return {m_customize, m_alarms, m_worldClock, m_breakTime, m_settings};
}

void PrincipalMenuController::resetProperties()
{
    const auto all = items();
    for (PrincipalMenuItem *item : all)
        item->setShowLabel(m_showLabels);
    for (PrincipalMenuItem *item : all) {
        item->setColor(color());
        // The glow uses the selection colour too, so a change of that one colour reaches both.
        item->setShadowColor(selectedColor());
        item->setSelectedColor(selectedColor());
    }
}

void PrincipalMenuController::updateLabelsVisibility()
{
    m_showLabels = InterfaceColors::showPrincipalMenuLabels();
    resetProperties();
}

void PrincipalMenuController::paintEvent(QPaintEvent *)
{
    // The menu has no drawing of its own; a redraw is where new colours land.
    resetProperties();
}
