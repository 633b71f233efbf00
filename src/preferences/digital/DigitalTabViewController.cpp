/*
 * Describes to the shared part tab view which settings page each digital tab creates and which tab
 * belongs to which sketch part. The constructor hands this to the base class, so the descriptor is
 * built by a static function before the object exists.
 */
#include "preferences/digital/DigitalTabViewController.h"

#include "core/ClockIdentifiers.h"
#include "core/ClockNotifications.h"
#include "core/ClockTypes.h"
#include "preferences/digital/DigitalAlarmsController.h"
#include "preferences/digital/DigitalBackgroundController.h"
#include "preferences/digital/DigitalBorderController.h"
#include "preferences/digital/DigitalDateController.h"
#include "preferences/digital/DigitalTimeController.h"

PartTabView::Descriptor DigitalTabViewController::digitalTabs()
{
    using P = DigitalPanel;
    PartTabView::Descriptor d;
    // The factories create their pages without a parent, so the caller has to take ownership.
    d.rows = {
        {rawValue(P::digitalBorder), [] { return new DigitalBorderController; }},
        {rawValue(P::digitalDate), [] { return new DigitalDateController; }},
        {rawValue(P::digitalTime), [] { return new DigitalTimeController; }},
        {rawValue(P::digitalBackground), [] { return new DigitalBackgroundController; }},
        {rawValue(P::digitalAlarms), [] { return new DigitalAlarmsController; }},
    };
    // Each part has a tab of its own, numbered alike.
    static_assert(enumCount<DigitalPanel> == enumCount<DigitalItems>);
    // The part number is the index, so partTabs[n] is panel n. The assertion compares counts
    // alone; the two enums must also keep the same order.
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
