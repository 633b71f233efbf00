/*
 * Stacks the five menu entries and keeps their colours and caption switch in step with the
 * interface settings. Colour notifications request a repaint, and paintEvent() then runs
 * resetProperties(), which copies the current values into every entry. The labels notification
 * takes a shorter way and calls resetProperties() at once. The hover inset is a single value
 * shared by the whole process, not one per menu.
 */
#include "preferences/menu/TPPricipalMenuController.h"

#include "core/Notifications.h"
#include "platform/NotificationCenter.h"
#include "preferences/menu/TPAlarmsMenuItem.h"
#include "preferences/menu/TPBreakTimeMenuItem.h"
#include "preferences/menu/TPCustomizeMenuItem.h"
#include "preferences/menu/TPSettingsMenuItem.h"
#include "preferences/menu/TPWorldClockMenuItem.h"
#include "ui/theme/InterfaceColors.h"

#include <QVBoxLayout>

namespace {
qreal &insetValue()
{
    // Created at the first call, so it is ready whenever another file asks for it.
    static qreal inset = 9.0;
    return inset;
}
} // namespace

qreal TPPricipalMenuController::insetTrackingAreaValue()
{
    return insetValue();
}

void TPPricipalMenuController::setInsetTrackingAreaValue(qreal inset)
{
    insetValue() = inset;
}

TPPricipalMenuController::TPPricipalMenuController(QWidget *parent)
    : QWidget(parent),
      m_customize(new TPCustomizeMenuItem(this)),
      m_alarms(new TPAlarmsMenuItem(this)),
      m_worldClock(new TPWorldClockMenuItem(this)),
      m_breakTime(new TPBreakTimeMenuItem(this)),
      m_settings(new TPSettingsMenuItem(this))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    for (PrincipalMenuItem *item : items()) {
        // The fixed 90 by 70 keeps the layout from resizing entries; five of them with four gaps
        // of 4 take 366 pixels, and the stretch below absorbs the rest.
        item->setFixedSize(item->sizeHint());
        column->addWidget(item, 0, Qt::AlignHCenter);
    }
    column->addStretch(1);

    resetProperties();
    NotificationCenter &center = NotificationCenter::defaultCenter();
    // A hidden menu gets no paint, so new colours reach the entries when it is next shown.
    center.addObserver(this, QString::fromUtf8(InterfaceColorNotification::iconsSelection),
                       [this](const Notification &) { update(); });
    center.addObserver(this, QString::fromUtf8(InterfaceColorNotification::icons),
                       [this](const Notification &) { update(); });
    center.addObserver(this, notificationUpdateLabelsVisibility,
                       [this](const Notification &) { updateLabelsVisibility(); });
}

QColor TPPricipalMenuController::color() const
{
    return InterfaceColors::leftMenuIconColor();
}

QColor TPPricipalMenuController::selectedColor() const
{
    return InterfaceColors::leftMenuIconSelectionColor();
}

std::array<PrincipalMenuItem *, 5> TPPricipalMenuController::items() const
{
    return {m_customize, m_alarms, m_worldClock, m_breakTime, m_settings};
}

// Since setShowLabels() and the colour getters push nothing themselves, a change reaches the
// entries only through here.
void TPPricipalMenuController::resetProperties()
{
    const auto all = items();
    for (PrincipalMenuItem *item : all)
        item->setShowLabel(m_showLabels);
    for (PrincipalMenuItem *item : all) {
        item->setColor(color());
        item->setShadowColor(selectedColor());
        item->setSelectedColor(selectedColor());
    }
}

void TPPricipalMenuController::updateLabelsVisibility()
{
    // Overwrites whatever setShowLabels() stored before.
    m_showLabels = InterfaceColors::showPrincipalMenuLabels();
    resetProperties();
}

void TPPricipalMenuController::paintEvent(QPaintEvent *)
{
    // The menu has no drawing of its own; a redraw is where new colours land.
    resetProperties();
}
