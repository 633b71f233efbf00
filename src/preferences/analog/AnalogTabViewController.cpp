/*
 * Connects the analog sketch to the settings tabs. A descriptor lists a page factory for each of
 * the seven tabs and maps the nine sketch parts onto them; the base class gets it at construction
 * together with the name of the sketch's selection notification. The three hands share one tab, so
 * a second notification tells that tab which hand was picked.
 */
#include "preferences/analog/AnalogTabViewController.h"

#include "core/ClockIdentifiers.h"
#include "core/ClockNotifications.h"
#include "platform/NotificationCenter.h"
#include "preferences/analog/AnalogAlarmsController.h"
#include "preferences/analog/AnalogBackgroundAndSizeController.h"
#include "preferences/analog/AnalogBorderController.h"
#include "preferences/analog/AnalogDateController.h"
#include "preferences/analog/AnalogHandsTabController.h"
#include "preferences/analog/AnalogNumbersController.h"
#include "preferences/analog/AnalogTicksController.h"

#include <utility>

PartTabView::Descriptor AnalogTabViewController::analogTabs()
{
    using P = AnalogPanel;
    PartTabView::Descriptor d;
    d.rows = {
        {rawValue(P::analogBorder), [] { return new AnalogBorderController; }},
        {rawValue(P::analogTicks), [] { return new AnalogTicksController; }},
        {rawValue(P::analogDate), [] { return new AnalogDateController; }},
        {rawValue(P::analogNumbers), [] { return new AnalogNumbersController; }},
        {rawValue(P::analogHands), [] { return new AnalogHandsTabController; }},
        {rawValue(P::analogBackground), [] { return new AnalogBackgroundAndSizeController; }},
        {rawValue(P::analogAlarms), [] { return new AnalogAlarmsController; }},
    };
    using I = AnalogItems;
    const std::pair<AnalogItems, AnalogPanel> partTabs[] = {
        {I::border, P::analogBorder},   {I::ticks, P::analogTicks},           {I::date, P::analogDate},
        {I::numbers, P::analogNumbers}, {I::hours, P::analogHands},           {I::minutes, P::analogHands},
        {I::seconds, P::analogHands},   {I::background, P::analogBackground}, {I::alarms, P::analogAlarms},
    };
    // The list is indexed by part number, so the numbers must lie between 0 and the enum count
    // less one. An enumerator absent from the table would keep an empty tab name.
    d.partTabs = QStringList(enumCount<AnalogItems>);
    for (const auto &[item, panel] : partTabs)
        d.partTabs[rawNumber(item)] = rawValue(panel);
    d.selectionName = QString(notificationAnalogSketchChangeSelection11225);
    d.initialTab = rawValue(P::analogBorder);
    // Captures nothing, so it does not depend on any controller's lifetime. Parts other than hands
    // give an empty name and post nothing.
    d.afterSelect = [](int part) {
        const QString hand = handForPart(part);
        if (!hand.isEmpty())
            NotificationCenter::defaultCenter().post(notificationAnalogHandsPanelChangeSelection, hand);
    };
    return d;
}

// Builds a fresh descriptor on each call, which creates no pages because the rows hold only
// factories.
QStringList AnalogTabViewController::tabIdentifiers()
{
    return analogTabs().tabIdentifiers();
}

QString AnalogTabViewController::tabForPart(int part)
{
    return analogTabs().tabForPart(part);
}

// The returned names equal the object names that the minutes and seconds pages give themselves, so
// they must not be translated or changed on one side alone.
QString AnalogTabViewController::handForPart(int part)
{
    // A number outside the enum falls back to the border, which reaches the default branch and
    // yields an empty string.
    switch (enumFromNumber<AnalogItems>(part).value_or(AnalogItems::border)) {
    case AnalogItems::hours:
        return QStringLiteral("hours");
    case AnalogItems::minutes:
        return QStringLiteral("minutes");
    case AnalogItems::seconds:
        return QStringLiteral("seconds");
    default:
        return {};
    }
}

AnalogTabViewController::AnalogTabViewController(QWidget *parent) : PartTabView(analogTabs(), parent)
{
    setObjectName(QStringLiteral("TPAnalogTabViewController"));
}
