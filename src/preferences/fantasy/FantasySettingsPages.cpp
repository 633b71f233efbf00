/*
 * Registers two makers under each fantasy face's clock type, one for its sketch page and one for
 * its part tabs.
 */
#include "preferences/fantasy/FantasySettingsPages.h"

#include "preferences/customize/CustomizePages.h"
#include "preferences/fantasy/FantasyController.h"
#include "preferences/fantasy/FantasySettingsVariant.h"
#include "preferences/fantasy/FantasyTabViewController.h"

void FantasySettingsPages::registerPages()
{
    for (const FantasySettingsVariant *v : {&FantasySettingsVariant::minutes(), &FantasySettingsVariant::seconds()}) {
        // The closures keep only the pointer, which stays valid because both variants are
        // function-local statics.
        CustomizePages::setSketchPageMaker(v->type(), [v] { return new FantasyController(*v); });
        CustomizePages::setPanelSetMaker(v->type(), [v] { return new FantasyTabViewController(*v); });
    }
}
