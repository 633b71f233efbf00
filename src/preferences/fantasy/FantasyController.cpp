/*
 * Describes a fantasy face's sketch page to the shared clock settings page, which the constructor
 * passes on.
 */
#include "preferences/fantasy/FantasyController.h"

#include "preferences/fantasy/FantasySettingsVariant.h"
#include "preferences/fantasy/FantasySketchController.h"

ClockSettingsPage::Descriptor FantasyController::fantasyPage(const FantasySettingsVariant &variant)
{
    ClockSettingsPage::Descriptor d;
    d.type = variant.type();
    d.title = variant.title;
    // Captures the variant by reference, so it must outlive the descriptor and its copies.
    d.makeSketch = [&variant](QWidget *parent) { return new FantasySketchController(variant, parent); };
    return d;
}

FantasyController::FantasyController(const FantasySettingsVariant &variant, QWidget *parent)
    : ClockSettingsPage(fantasyPage(variant), parent)
{
}
