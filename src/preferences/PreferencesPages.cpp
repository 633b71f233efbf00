#include "preferences/PreferencesPages.h"

#include "preferences/alarms/AlarmTableViewController.h"
#include "preferences/customize/CustomizeController.h"
#include "preferences/settings/SettingsViewController.h"

#include <QHash>
#include <QWidget>

namespace {

QHash<int, PreferencesPages::Maker> &makers()
{
    static QHash<int, PreferencesPages::Maker> table;
    return table;
}

} // namespace

void PreferencesPages::setPageMaker(PreferencesMenuItem item, Maker maker)
{
    makers().insert(rawNumber(item), std::move(maker));
}

QWidget *PreferencesPages::makePage(PreferencesMenuItem item)
{
    if (const Maker maker = makers().value(rawNumber(item))) {
        if (QWidget *page = maker())
            return page;
    }
    if (item == PreferencesMenuItem::customizeMenuItem)
        return new CustomizeController;
    if (item == PreferencesMenuItem::settingsMenuItem)
        return new SettingsViewController;
    if (item == PreferencesMenuItem::alarmsMenuItem)
        return new AlarmTableViewController;
    // Every page is put in at start-up; one that is not stays an empty page
    // under its name, so the menu's pages keep their places.
    auto *page = new QWidget;
    page->setObjectName(identifier(item));
    return page;
}
