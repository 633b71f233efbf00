/*
 * Describes the hybrid settings tabs to PartTabView, which does the switching. Each row pairs a
 * HybridPanel key with a maker for its page, and partTabs translates a sketch part number into
 * such a key. The link to the sketch is the notification name, which HybridSketchController puts
 * into its own descriptor too.
 */
#include "preferences/hybrid/HybridTabViewController.h"

#include "core/ClockIdentifiers.h"
#include "core/ClockNotifications.h"
#include "core/ClockTypes.h"
#include "preferences/hybrid/HybridAlarmController.h"
#include "preferences/hybrid/HybridBackgroundController.h"
#include "preferences/hybrid/HybridBorderController.h"
#include "preferences/hybrid/HybridDateController.h"
#include "preferences/hybrid/HybridTimeController.h"

PartTabView::Descriptor HybridTabViewController::hybridTabs()
{
    using P = HybridPanel;
    PartTabView::Descriptor d;
    d.rows = {
        {rawValue(P::hybridBorder), [] { return new HybridBorderController; }},
        {rawValue(P::hybridAlarm), [] { return new HybridAlarmController; }},
        {rawValue(P::hybridTime), [] { return new HybridTimeController; }},
        {rawValue(P::hybridDate), [] { return new HybridDateController; }},
        {rawValue(P::hybridBackground), [] { return new HybridBackgroundController; }},
    };
    // Each part has a tab of its own, numbered alike.
    static_assert(enumCount<HybridPanel> == enumCount<HybridItems>);
    // A key's position in partTabs is its part number. The assertion above compares counts alone,
    // so a new part must also take the same position in both enums.
    for (int part = 0; part < enumCount<HybridItems>; ++part)
        d.partTabs.append(rawValue(static_cast<HybridPanel>(part)));
    d.selectionName = QString(notificationHybridSketchChangeSelection934875983);
    // Agrees with the sketch's initialPart, which is the border as well; change the two together.
    d.initialTab = rawValue(P::hybridBorder);
    return d;
}

HybridTabViewController::HybridTabViewController(QWidget *parent) : PartTabView(hybridTabs(), parent)
{
    setObjectName(QString(clockTypeRow(ClockType::Hybrid).panelSetIdentifier));
}
