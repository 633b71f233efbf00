#include "preferences/analog/AnalogTabViewController.h"

#include "core/ClockIdentifiers.h"
#include "core/ClockNotifications.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "preferences/analog/AnalogAlarmsController.h"
#include "preferences/analog/AnalogBackgroundAndSizeController.h"
#include "preferences/analog/AnalogBorderController.h"
#include "preferences/analog/AnalogDateController.h"
#include "preferences/analog/AnalogHandsTabController.h"
#include "preferences/analog/AnalogNumbersController.h"
#include "preferences/analog/AnalogTicksController.h"
#include "preferences/panels/PanelPlaceholder.h"

#include <vector>

namespace {

struct TabRow
{
    AnalogPanel panel;
    AnalogTabViewController::PageMaker make; // empty: a placeholder naming `part`
    const char *part;
};

// Which page each tab holds, in page order. A page not built yet keeps an
// empty maker and shows a placeholder until its class lands here.
const std::vector<TabRow> &tabRows()
{
    static const std::vector<TabRow> rows{
        {AnalogPanel::analogBorder, [] { return new AnalogBorderController; }, "border"},
        {AnalogPanel::analogTicks, [] { return new AnalogTicksController; }, "ticks"},
        {AnalogPanel::analogDate, [] { return new AnalogDateController; }, "date"},
        {AnalogPanel::analogNumbers, [] { return new AnalogNumbersController; }, "numbers"},
        {AnalogPanel::analogHands, [] { return new AnalogHandsTabController; }, "hands"},
        {AnalogPanel::analogBackground, [] { return new AnalogBackgroundAndSizeController; }, "background"},
        {AnalogPanel::analogAlarms, [] { return new AnalogAlarmsController; }, "alarm indicator"},
    };
    return rows;
}

} // namespace

QStringList AnalogTabViewController::tabIdentifiers()
{
    QStringList identifiers;
    for (const TabRow &row : tabRows())
        identifiers.append(rawValue(row.panel));
    return identifiers;
}

QString AnalogTabViewController::tabForPart(int part)
{
    const std::optional<AnalogItems> item = enumFromNumber<AnalogItems>(part);
    if (!item)
        return {};
    switch (*item) {
    case AnalogItems::border:
        return rawValue(AnalogPanel::analogBorder);
    case AnalogItems::ticks:
        return rawValue(AnalogPanel::analogTicks);
    case AnalogItems::date:
        return rawValue(AnalogPanel::analogDate);
    case AnalogItems::numbers:
        return rawValue(AnalogPanel::analogNumbers);
    case AnalogItems::hours:
    case AnalogItems::minutes:
    case AnalogItems::seconds:
        return rawValue(AnalogPanel::analogHands);
    case AnalogItems::background:
        return rawValue(AnalogPanel::analogBackground);
    case AnalogItems::alarms:
        return rawValue(AnalogPanel::analogAlarms);
    }
    return {};
}

QString AnalogTabViewController::handForPart(int part)
{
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

AnalogTabViewController::AnalogTabViewController(QWidget *parent) : QStackedWidget(parent)
{
    setObjectName(QStringLiteral("TPAnalogTabViewController"));
    for (const TabRow &row : tabRows()) {
        QWidget *page = row.make ? row.make() : nullptr;
        if (!page)
            page = new PanelPlaceholder(
                QStringLiteral("The analog %1 settings arrive soon.").arg(QString::fromLatin1(row.part)));
        page->setProperty("tabIdentifier", rawValue(row.panel));
        addWidget(page);
    }
    NotificationCenter::defaultCenter().addObserver(this, notificationAnalogSketchChangeSelection11225,
                                                    [this](const Notification &n) { changeToAnotherTab(n.object); });
    selectTab(rawValue(AnalogPanel::analogBorder));
}

void AnalogTabViewController::selectTab(const QString &identifier)
{
    if (QWidget *shown = page(identifier))
        setCurrentWidget(shown);
}

QString AnalogTabViewController::selectedIdentifier() const
{
    const QWidget *shown = currentWidget();
    return shown ? shown->property("tabIdentifier").toString() : QString();
}

QWidget *AnalogTabViewController::page(const QString &identifier) const
{
    for (int i = 0; i < count(); ++i)
        if (widget(i)->property("tabIdentifier").toString() == identifier)
            return widget(i);
    return nullptr;
}

void AnalogTabViewController::changeToAnotherTab(const QVariant &object)
{
    if (!UserDefaults::isIntegral(object))
        return;
    const qlonglong number = object.toLongLong();
    if (number < 0 || number >= enumCount<AnalogItems>)
        return;
    const int part = int(number);
    selectTab(tabForPart(part));
    const QString hand = handForPart(part);
    if (!hand.isEmpty())
        NotificationCenter::defaultCenter().post(notificationAnalogHandsPanelChangeSelection, hand);
}
