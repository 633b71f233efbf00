/*
 * Builds the tab view of a face's parts: each row pairs a tab identifier with a closure that
 * creates the page when called. Creation goes through fantasyPartPanel, which picks the page class
 * and its contents, and then fantasyPanel, which names the page and ties it to the settings-load
 * notification. The view gets the same selection name that the sketch posts, which links a click
 * there to a tab here.
 */
#include "preferences/fantasy/FantasyTabViewController.h"

#include "clocks/fantasy/FantasyVariant.h"
#include "core/ClockIdentifiers.h"
#include "core/ClockNotifications.h"
#include "core/ClockTypes.h"
#include "preferences/fantasy/FantasyBackgroundPanel.h"
#include "preferences/fantasy/FantasyDialPanel.h"
#include "preferences/fantasy/FantasySettingsDescriptors.h"
#include "preferences/fantasy/FantasySettingsVariant.h"
#include "preferences/panels/AlarmIndicatorPage.h"
#include "preferences/panels/BorderPanel.h"
#include "preferences/panels/RefreshWhileShown.h"

#include <utility>

namespace {

namespace FSD = FantasySettingsDescriptors;

// The page named after its part, refreshed after a settings load while shown.
template <class Page> QWidget *fantasyPanel(const FantasySettingsVariant &v, FantasyItems part, Page *page,
                                            void (Page::*refresh)())
{
    page->setObjectName(v.objectName(part));
    // The refresh comes in as a member pointer because the page classes reload through different
    // methods. The closure holds the raw page pointer, so it must not run after the page is gone.
    new RefreshWhileShown(page, QString(notificationFantasyMDefaultsValues78364), [page, refresh] {
        (page->*refresh)();
    });
    return page;
}

QWidget *fantasyRowsPanel(const FantasySettingsVariant &v, FantasyItems part, SettingRowsPage::Descriptor rows)
{
    return fantasyPanel<SettingRowsPage>(v, part, new SettingRowsPage(std::move(rows)),
                                         &SettingRowsPage::updateCurrentValues);
}

QWidget *fantasyDialPanel(const FantasySettingsVariant &v, FantasyItems part, SettingRowsPage::Descriptor rows,
                          const FSD::PictureSlot &picture)
{
    auto *page = new FantasyDialPanel(std::move(rows), picture, FSD::recentImages(v, picture.path));
    // Page is named explicitly because deduction would find FantasyDialPanel in one argument and
    // another class in the member pointer; the derived page then converts to its base.
    return fantasyPanel<SettingRowsPage>(v, part, page, &SettingRowsPage::updateCurrentValues);
}

QWidget *fantasyPartPanel(const FantasySettingsVariant &v, FantasyItems part)
{
    switch (part) {
    case FantasyItems::border:
        return fantasyPanel<BorderPanel>(v, part, new BorderPanel(FSD::background(v)),
                                         &BorderPanel::updateCurrentValues);
    case FantasyItems::date:
        return fantasyRowsPanel(v, part, FSD::dateRows(v));
    case FantasyItems::ticks:
        return fantasyRowsPanel(v, part, FSD::ticksRows(v));
    case FantasyItems::weekDays:
        return fantasyDialPanel(v, part, FSD::weekDaysRows(v), FSD::weekDaysPicture(v));
    case FantasyItems::hours:
        return fantasyDialPanel(v, part, FSD::hoursRows(v), FSD::hoursPicture(v));
    case FantasyItems::minutes:
    case FantasyItems::seconds:
        // On Fantasy Minutes, minutes gets plain rows and seconds the dial page with a picture; on
        // Fantasy Seconds it is the reverse.
        if (part == v.bigRingPart)
            return fantasyRowsPanel(v, part, FSD::bigRingRows(v));
        return fantasyDialPanel(v, part, FSD::valueDialRows(v), FSD::valueDialPicture(v));
    case FantasyItems::background:
        return fantasyPanel<BackgroundPanel>(v, part, new FantasyBackgroundPanel(v),
                                             &BackgroundPanel::viewWillAppear);
    case FantasyItems::alarms:
        return fantasyPanel<AlarmIndicatorPage>(v, part, new AlarmIndicatorPage(FSD::alarmIndicator(v)),
                                                &AlarmIndicatorPage::updateCurrentValues);
    }
    return nullptr;
}

} // namespace

PartTabView::Descriptor FantasyTabViewController::fantasyTabs(const FantasySettingsVariant &variant)
{
    PartTabView::Descriptor d;
    // Going by part number puts the tab of part n at index n of partTabs: index 2 is the ticks
    // tab.
    for (int number = 0; number < enumCount<FantasyItems>; ++number) {
        const auto part = static_cast<FantasyItems>(number);
        // The part is captured by value, as it ends with each turn of the loop; the variant is
        // held by reference and must outlive the closure.
        d.rows.push_back({variant.tabForPart(part), [&variant, part] { return fantasyPartPanel(variant, part); }});
        d.partTabs.append(variant.tabForPart(part));
    }
    d.selectionName = QString(variant.selectionName);
    // Must name the same part as the sketch's initialPart, or sketch and tabs would start on
    // different parts.
    d.initialTab = variant.tabForPart(FantasyItems::border);
    return d;
}

FantasyTabViewController::FantasyTabViewController(const FantasySettingsVariant &variant, QWidget *parent)
    : PartTabView(fantasyTabs(variant), parent)
{
    setObjectName(QString(clockTypeRow(variant.type()).panelSetIdentifier));
}
