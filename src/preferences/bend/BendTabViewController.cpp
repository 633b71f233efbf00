/*
 * Describes the bend tab set as data and leaves all behaviour to PartTabView. Its constructor
 * calls each row's maker, listens for the selection notification and turns the part number into a
 * tab through partTabs. The tab keys come from BendPanel in both lists, so a number leads to a
 * page only while the two agree.
 */
#include "preferences/bend/BendTabViewController.h"

#include "core/ClockIdentifiers.h"
#include "core/ClockNotifications.h"
#include "core/ClockTypes.h"
#include "preferences/bend/BendAlarmsController.h"
#include "preferences/bend/BendBackgroundController.h"
#include "preferences/bend/BendBorderController.h"
#include "preferences/bend/BendDateController.h"
#include "preferences/bend/BendHandController.h"
#include "preferences/bend/BendTicksAndNumbersController.h"

PartTabView::Descriptor BendTabViewController::bendTabs()
{
    using P = BendPanel;
    using Hand = BendHandController::Hand;
    PartTabView::Descriptor d;
    // The makers run once each, while the base class is being constructed, so all seven pages
    // exist from the start.
    d.rows = {
        {rawValue(P::bendBorder), [] { return new BendBorderController; }},
        {rawValue(P::bendTicks), [] { return new BendTicksAndNumbersController; }},
        {rawValue(P::bendDate), [] { return new BendDateController; }},
        {rawValue(P::bendHoursAndMinutes), [] { return new BendHandController(Hand::HoursAndMinutes); }},
        {rawValue(P::bendSeconds), [] { return new BendHandController(Hand::Seconds); }},
        {rawValue(P::bendBackground), [] { return new BendBackgroundController; }},
        {rawValue(P::bendAlarms), [] { return new BendAlarmsController; }},
    };
    // Each part has a tab of its own, numbered alike.
    static_assert(enumCount<BendPanel> == enumCount<BendItems>);
    // A part number is cast straight to a panel, so BendPanel and BendItems must keep the same
    // order; the assertion above compares only their counts.
    for (int part = 0; part < enumCount<BendItems>; ++part)
        d.partTabs.append(rawValue(static_cast<BendPanel>(part)));
    d.selectionName = QString(notificationBendSketchChangeSelection08743658793);
    d.initialTab = rawValue(P::bendBorder);
    return d;
}

BendTabViewController::BendTabViewController(QWidget *parent) : PartTabView(bendTabs(), parent)
{
    setObjectName(QString(clockTypeRow(ClockType::Bend).panelSetIdentifier));
}
