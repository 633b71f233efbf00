/*
 * Holds one panel set per row of the clock-type table and shows the one whose identifier is
 * posted. changeToAnotherTab drops the first call, objects that are not strings and immediate
 * repeats before it looks up the type.
 */
#include "preferences/customize/PanelsTabsController.h"

#include "core/ClockTypes.h"
#include "core/Globals.h"
#include "core/Notifications.h"
#include "core/TrackingSystem.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "preferences/customize/CustomizePages.h"

PanelsTabsController::PanelsTabsController(QWidget *parent) : QStackedWidget(parent)
{
    setObjectName(QStringLiteral("TPPanelsTabsController"));
    NotificationCenter::defaultCenter().addObserver(this, notificationChangeCustomizePanelsSet,
                                                    [this](const Notification &n) { changeToAnotherTab(n.object); });
    // Pages are picked by clockTypeIndex, so the table's order must agree with it.
    for (const ClockTypeRow &row : clockTypeTable())
        addWidget(CustomizePages::makePanelSet(row.type));
    // With no clock on the desktop the first set stays selected.
    if (const std::optional<ClockType> type = clockTypeFromIndex(currentClockType))
        setCurrentIndex(clockTypeIndex(*type));
}

QString PanelsTabsController::panelSetIdentifierAt(int index)
{
    const std::optional<ClockType> type = clockTypeFromIndex(index);
    return type ? QString(clockTypeRow(*type).panelSetIdentifier) : QString();
}

void PanelsTabsController::changeToAnotherTab(const QVariant &object)
{
    // The first call is used up whatever its object is, and m_lastTab stays empty.
    if (m_firstCall) {
        m_firstCall = false;
        return;
    }
    if (!UserDefaults::isString(object))
        return;
    const QString name = object.toString();
    if (name == m_lastTab)
        return;
    // Noted before the lookup, so an unknown name is remembered too, but neither switches the page
    // nor is tracked.
    m_lastTab = name;
    if (const std::optional<ClockType> type = clockTypeForPanelSet(name)) {
        setCurrentIndex(clockTypeIndex(*type));
        TrackingSystem::trackEvent(QStringLiteral("Customize"), {{QStringLiteral("changeClock"), name}});
    }
}
