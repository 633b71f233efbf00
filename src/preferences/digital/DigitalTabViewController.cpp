#include "preferences/digital/DigitalTabViewController.h"

#include "core/ClockIdentifiers.h"
#include "core/ClockNotifications.h"
#include "core/ClockTypes.h"

PartTabView::Descriptor DigitalTabViewController::digitalTabs()
{
    using P = DigitalPanel;
    PartTabView::Descriptor d;
    // A part's page goes in as the row's maker; until then a placeholder
    // names the part.
    using Row = PartTabView::Row;
    d.rows = {
        Row::comingSoon(rawValue(P::digitalBorder), QStringLiteral("digital border")),
        Row::comingSoon(rawValue(P::digitalDate), QStringLiteral("digital date")),
        Row::comingSoon(rawValue(P::digitalTime), QStringLiteral("digital time")),
        Row::comingSoon(rawValue(P::digitalBackground), QStringLiteral("digital background")),
        Row::comingSoon(rawValue(P::digitalAlarms), QStringLiteral("digital alarm indicator")),
    };
    // Each part has a tab of its own, numbered alike.
    static_assert(enumCount<DigitalPanel> == enumCount<DigitalItems>);
    for (int part = 0; part < enumCount<DigitalItems>; ++part)
        d.partTabs.append(rawValue(static_cast<DigitalPanel>(part)));
    d.selectionName = QString(notificationDigitalSketchChangeSelection631654);
    d.initialTab = rawValue(P::digitalBorder);
    return d;
}

DigitalTabViewController::DigitalTabViewController(QWidget *parent) : PartTabView(digitalTabs(), parent)
{
    setObjectName(QString(clockTypeRow(ClockType::Digital).panelSetIdentifier));
}
