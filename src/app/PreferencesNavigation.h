#pragma once

#include <QObject>

class TaskbarPolicy;
class TipPresenter;

// Opens the preferences window and turns it to a page: the world-clock page
// with the add-a-clock sheet, or the alarms page. Every opening loads the
// world-clock display settings first, and every window it opens follows the
// taskbar setting in force.
class PreferencesNavigation : public QObject
{
    Q_OBJECT
public:
    // Both must outlive the navigation.
    PreferencesNavigation(const TaskbarPolicy &taskbar, TipPresenter &tips, QObject *parent = nullptr);

    // Brings an open window forward as it is; a new one also offers a tip.
    void showPreferencesWindow();
    void openPreferencesToAddWorldClock();
    void openPreferencesOnAlarmsPage();

    void selectWorldClockPageAndAddClock();
    void selectAlarmsMenuItem();
    static void loadWorldClockDisplayDefaults();

private:
    void openPreferences(bool addWorldClock);
    // Replaces the recorded window by a new one brought to the front.
    void openNewPreferencesWindow();

    const TaskbarPolicy &m_taskbar;
    TipPresenter &m_tips;
};
