#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

#include <functional>

class QWidget;

// What the application delegate needs of the subsystems around it: alarms,
// world clocks, the break-time reminder and quotes, the menus, onboarding
// and help pages. Each subsystem installs its operations here when it starts
// existing; until then an empty entry does nothing (or yields nothing), so
// the launch runs the same steps either way.
class NeighbourServices
{
public:
    static NeighbourServices &instance();

    // Alarms.
    std::function<void()> clearAllAlarms;
    // Body of the alarm load's write transaction: appends every stored alarm
    // record to the list and reschedules after each; false on failure.
    std::function<bool(QSqlDatabase &)> loadAlarmsFromDatabase;
    std::function<void()> rescheduleAllAlarms;
    std::function<void()> invalidateAllAlarmTimers;
    std::function<int()> alarmCount;

    // World clocks and time converter.
    std::function<void()> restoreLastClocks;
    std::function<void()> rearangeAllWorldClocks;
    // The archive of the desktop world clocks as stored under
    // "WorldClocksAvailableOnDesktop": those shown now, in list order, and
    // before the start has put out the stored ones, those as well; unset
    // while no world clocks are installed.
    std::function<QVariant()> desktopClocksToStore;

    // Break-time reminder and quotes.
    std::function<void()> loadBreakTimeOptions;
    std::function<void()> armBreakTimer;
    std::function<void()> setupQuotes;

    // Help.
    std::function<void()> downloadLastVersionInfo;

    // Popover and window contents; the caller owns what is returned. While
    // unset (or making nothing) a popover stays empty and the tip and the
    // what's-new window are not shown.
    std::function<QWidget *()> makeWorldClockStatusItemController;
    std::function<QWidget *()> makeStatusAlarms;
    std::function<QWidget *()> makeWhatsNewController;
    std::function<QWidget *()> makeInfoTipsViewController;
    std::function<QWidget *()> makeHelpViewController;

    // What the maker makes; null while it is unset.
    static QWidget *made(const std::function<QWidget *()> &maker) { return maker ? maker() : nullptr; }

private:
    NeighbourServices() = default;
};
